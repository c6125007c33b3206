#include "save_fixture.h"

#include "store/entry_tables.h"
#include "store/search_file.h"
#include "store/winning_file.h"
#include "table_entries.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace kasuberu {
namespace {

void FillSearchTable(int size)
{
    for (int n = 0; n < size; ++n) {
        char number[kNumberSize];
        std::snprintf(number, sizeof number, "%06d", n);
        test::PutTicket(n + 1, {"name " + std::to_string(n), "", number});
    }
    SetSearchCount(size);
}

void FillPrizeTable(int size)
{
    test::Pairs pairs;
    for (int k = 0; k < kPairCapacity; ++k) {
        pairs.emplace_back("*", "*" + std::to_string(k));
    }
    for (int n = 0; n < size; ++n) {
        // Whole strings: a clear empties a pattern by its first byte only, so what an earlier
        // test wrote may still follow it. The bytes are soiled first, so that a pattern
        // written without its end shows in every order of the tests, not only in some.
        for (char(&pattern)[kGroupSize] :
             PrizeTableInPlace().classes[n % kPrizeCapacity].groupPatterns) {
            std::memset(pattern, 'x', sizeof pattern);
        }
        test::PutClass(n % kPrizeCapacity + 1, "class " + std::to_string(n), pairs);
    }
    SetPrizeCount(size);
}

} // namespace

void PrintTo(const Format& format, std::ostream* stream)
{
    *stream << format.name;
}

::testing::internal::ParamGenerator<Format> BothFormats()
{
    return ::testing::Values(
        Format{"SearchFile", SaveSearchFile, LoadSearchFile, SearchDirty, FillSearchTable},
        Format{"WinningFile", SaveWinningFile, LoadWinningFile, WinningDirty, FillPrizeTable});
}

std::string FormatName(const ::testing::TestParamInfo<Format>& info)
{
    return info.param.name;
}

std::string SaveTest::Listing() const
{
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(m_dir)) {
        names.insert(entry.path().filename().string());
    }
    std::string listing;
    for (const std::string& name : names) {
        listing += name + " ";
    }
    return listing;
}

} // namespace kasuberu
