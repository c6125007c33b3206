#pragma once
// The checker's own messages, as code page 932 bytes like the program's.

#include "report/cp932_literal.h"
#include "store/records.h"

#include <string>

namespace kasuberu {

inline const char* const kUnknownCommand = Cp932Literal("不明なコマンドです");
inline const char* const kUnknownOption = Cp932Literal("不明なオプションです");
inline const char* const kBadOptionValue = Cp932Literal("オプションの値が正しくありません");
inline const char* const kBadOperandCount = Cp932Literal("引数の数が正しくありません");
inline const char* const kOptionsConflict = Cp932Literal("一緒に指定できないオプションです");
inline const char* const kClassOutOfRange = Cp932Literal("当たり種別の番号が範囲外です");
inline const char* const kArgumentNotText = Cp932Literal("引数が正しい文字列ではありません");
inline const char* const kNotCp932 = Cp932Literal("Shift-JISで表せない文字があります");
inline const char* const kNoConverter = Cp932Literal("Shift-JISの変換ができません");
inline const char* const kWriteFailed = Cp932Literal("書き込みができません");
inline const char* const kGiveTicketsFile =
    Cp932Literal("--out か --append のどちらか一つで検索データのファイルを指定してください");
inline const char* const kGroupTooLong =
    Cp932Literal("組は" + std::to_string(kGroupLimit) + "バイトまでです");
inline const char* const kNumberTooLong =
    Cp932Literal("番号は" + std::to_string(kNumberLimit) + "バイトまでです");
// A printf format: the tail length, then the row's value as the tally shows it.
inline const char* const kNoTicketsInRow = Cp932Literal("下%d桁が %s のくじはありません");

} // namespace kasuberu
