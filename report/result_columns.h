#pragma once
// The result list's columns and their captions, in UTF-8: the window's list, the exported CSV
// and the printed list head their columns with the same words.

#include <array>
#include <string_view>

namespace kasuberu {

enum class ResultColumn
{
    RowNumber,
    Name,
    Group,
    Number,
    Classes, // the printed list heads its sections with the class instead
};

inline constexpr std::array<std::string_view, 5> kResultColumnCaptions = {"Ｎｏ．", "名前", "組",
                                                                          "番号", "当たり種別"};

// The caption of column, in UTF-8.
constexpr std::string_view ResultColumnCaption(ResultColumn column)
{
    return kResultColumnCaptions[static_cast<std::size_t>(column)];
}

// The caption of column as code page 932 bytes, for the exported files.
const char* ResultColumnCp932Caption(ResultColumn column);

} // namespace kasuberu
