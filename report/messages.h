#pragma once
// The program's fixed texts that the lists and messages share, as code page 932 bytes.

#include "report/cp932_literal.h"

#include <string>

namespace kasuberu {

inline const char* const kFilterAll = Cp932Literal("全表示");
inline const char* const kFilterWinners = Cp932Literal("当たり");
inline const char* const kEnterSearchData = Cp932Literal("検索データを入力してください");
inline const char* const kEnterWinningNumbers = Cp932Literal("当たり番号を入力してください");
inline const char* const kFileNotFound = Cp932Literal("ファイルが見つかりません");
inline const char* const kFileMalformed = Cp932Literal("ファイルが異常です");

// The message after a search that lists every ticket: "%d本、当たっています！(^o^)丿" for
// winners > 0, else "残念！全部はずれです。(T_T)".
std::string SearchOutcomeMessage(int winners);

} // namespace kasuberu
