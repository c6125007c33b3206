// A build without libxlsxwriter: the .xlsx export is not offered, and asked for it says so.

#include "export/result_xlsx.h"

namespace kasuberu {

bool ResultXlsxAvailable()
{
    return false;
}

int SaveResultXlsx(const std::filesystem::path&, const ResultView&, const XlsxHeading&,
                   const ClassPrizes&)
{
    return -3;
}

} // namespace kasuberu
