#include "table_fixture.h"

#include "store/entry_tables.h"

namespace kasuberu::test {

void TableFixture::SetUp()
{
    ClearSearchTable();
    ClearPrizeTable();
}

} // namespace kasuberu::test
