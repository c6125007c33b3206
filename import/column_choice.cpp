#include "import/column_choice.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace kasuberu {
namespace {

// Header names in UTF-8.
constexpr std::string_view kFullName = "名前";
constexpr std::string_view kShimei = "氏名";
constexpr std::string_view kFamilyName = "姓";
constexpr std::string_view kGivenName = "名";
constexpr std::string_view kGroup = "組";
constexpr std::string_view kNumber = "番号";

// The header text without the spaces around it, ASCII letters in lower case.
std::string Normalized(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    std::string out(first == std::string_view::npos ? "" : text.substr(first, last - first + 1));
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return out;
}

// The first column whose header is one of names, or -1.
int HeaderColumn(const std::vector<CsvField>& header, std::initializer_list<std::string_view> names)
{
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string text = Normalized(header[i].text);
        if (std::find(names.begin(), names.end(), text) != names.end()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

ColumnChoice GuessColumns(const CsvTable& table)
{
    ColumnChoice choice;
    if (table.records.empty()) {
        return choice;
    }
    const std::vector<CsvField>& header = table.records.front().fields;
    const int name = HeaderColumn(header, {kFullName, kShimei, "name"});
    const int family = HeaderColumn(header, {kFamilyName});
    const int given = HeaderColumn(header, {kGivenName});
    if (name >= 0) {
        choice.name = {name};
    } else if (family >= 0 && given >= 0) {
        choice.name = {family, given};
    }
    choice.group = HeaderColumn(header, {kGroup, "group"});
    choice.number = HeaderColumn(header, {kNumber, "number"});
    choice.header = !choice.name.empty() || choice.group >= 0 || choice.number >= 0;
    if (!choice.header) {
        choice.name = {0};
        choice.group = 1;
        choice.number = 2;
    }
    return choice;
}

int FindColumn(const CsvTable& table, std::string_view given)
{
    if (given.empty()) {
        return -1;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), number);
    if (error == std::errc() && end == given.data() + given.size()) {
        return number >= 1 && number <= ColumnCount(table) ? number - 1 : -1;
    }
    if (table.records.empty()) {
        return -1;
    }
    const std::string wanted = Normalized(given);
    const std::vector<CsvField>& header = table.records.front().fields;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (Normalized(header[i].text) == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int ColumnCount(const CsvTable& table)
{
    return table.columnCount;
}

std::vector<int> ChosenColumns(const ColumnChoice& choice)
{
    std::vector<int> columns = choice.name;
    columns.push_back(choice.group);
    columns.push_back(choice.number);
    return columns;
}

} // namespace kasuberu
