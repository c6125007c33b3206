#pragma once
// The program's fixed texts that the lists and messages share, as code page 932 bytes (written
// as escapes so that they do not depend on the source file's encoding).

#include <string>

namespace kasuberu {

inline constexpr const char* kFilterAll = "\x91\x53\x95\x5c\x8e\xa6";     // 全表示
inline constexpr const char* kFilterWinners = "\x93\x96\x82\xbd\x82\xe8"; // 当たり

// 検索データを入力してください
inline constexpr const char* kEnterSearchData =
    "\x8c\x9f\x8d\xf5\x83\x66\x81\x5b\x83\x5e\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad"
    "\x82\xbe\x82\xb3\x82\xa2";
// 当たり番号を入力してください
inline constexpr const char* kEnterWinningNumbers =
    "\x93\x96\x82\xbd\x82\xe8\x94\xd4\x8d\x86\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad"
    "\x82\xbe\x82\xb3\x82\xa2";
// ファイルが見つかりません
inline constexpr const char* kFileNotFound =
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x8c\xa9\x82\xc2\x82\xa9\x82\xe8\x82\xdc\x82\xb9"
    "\x82\xf1";
// ファイルが異常です
inline constexpr const char* kFileMalformed =
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x88\xd9\x8f\xed\x82\xc5\x82\xb7";

// The message after a search that lists every ticket: "%d本、当たっています！(^o^)丿" for
// winners > 0, else "残念！全部はずれです。(T_T)".
std::string SearchOutcomeMessage(int winners);

} // namespace kasuberu
