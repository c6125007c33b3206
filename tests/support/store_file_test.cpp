#include "store_file_test.h"

#include "file_bytes.h"

#include "store/entry_tables.h"

#include <fstream>
#include <sstream>

namespace kasuberu {

void StoreFileTest::SetUp()
{
    ClearSearchTable();
    ClearPrizeTable();
}

std::string StoreFileTest::PathOf(const std::string& file) const
{
    return (m_dir / file).string();
}

void StoreFileTest::WriteBytes(const std::string& file, const std::string& bytes) const
{
    std::ofstream(m_dir / file, std::ios::binary) << bytes;
}

std::string StoreFileTest::ReadBytes(const std::string& file) const
{
    return test::FileBytes(m_dir / file);
}

std::string StoreFileTest::SearchTableText()
{
    std::ostringstream text;
    const SearchTable& table = SearchTableInPlace();
    for (int n = 0; n < table.count; ++n) {
        const TicketSlot& entry = table.entries[n];
        text << table.Name(n) << '|' << entry.group << '|' << entry.number << '\n';
    }
    return text.str();
}

std::string StoreFileTest::PrizeTableText()
{
    std::ostringstream text;
    const PrizeTable& table = PrizeTableInPlace();
    for (int n = 0; n < table.count; ++n) {
        const PrizeClass& cls = table.classes[n];
        text << cls.name << ':' << cls.pairCount << '\n';
        for (int k = 0; k < cls.pairCount; ++k) {
            text << ' ' << cls.groupPatterns[k] << '|' << cls.numberPatterns[k] << '\n';
        }
    }
    return text.str();
}

} // namespace kasuberu
