#include "save_fixture.h"

#include "store/entry_tables.h"
#include "store/search_file.h"
#include "store/winning_file.h"

#include <cstdio>
#include <cstring>
#include <set>

namespace kasuberu {
namespace {

void FillSearchTable(int size)
{
    for (int n = 0; n < size; ++n) {
        SearchEntry entry{};
        std::snprintf(entry.name, sizeof entry.name, "name %d", n);
        std::snprintf(entry.number, sizeof entry.number, "%06d", n);
        PutSearchEntry(n + 1, entry);
    }
    SetSearchCount(size);
}

void FillPrizeTable(int size)
{
    PrizeTable& table = PrizeTableInPlace();
    for (int n = 0; n < size; ++n) {
        PrizeClass& cls = table.classes[n % kPrizeCapacity];
        std::snprintf(cls.name, sizeof cls.name, "class %d", n);
        cls.pairCount = kPairCapacity;
        for (int k = 0; k < kPairCapacity; ++k) {
            std::snprintf(cls.numberPatterns[k], sizeof cls.numberPatterns[k], "*%d", k);
            // Whole strings: a clear empties a pattern by its first byte only, so what an earlier
            // test wrote may still follow it. The bytes are soiled first, so that a pattern
            // written without its end shows in every order of the tests, not only in some.
            std::memset(cls.groupPatterns[k], 'x', sizeof cls.groupPatterns[k]);
            std::snprintf(cls.groupPatterns[k], sizeof cls.groupPatterns[k], "*");
        }
    }
    table.count = size < kPrizeCapacity ? size : kPrizeCapacity;
    table.dirty = 1;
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
