#include "report/result_columns.h"

#include "report/cp932_literal.h"

namespace kasuberu {

const char* ResultColumnCp932Caption(ResultColumn column)
{
    return Cp932Literal(ResultColumnCaption(column));
}

} // namespace kasuberu
