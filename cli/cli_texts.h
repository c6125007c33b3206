#pragma once
// The checker's own texts, as code page 932 bytes like the program's (written as escapes so that
// they do not depend on the source file's encoding).

namespace kasuberu {

// 使い方:
inline constexpr const char* kUsage =
    "\x8e\x67\x82\xa2\x95\xfb:\n"
    "  kasuberu-check search [--show all|winners|class=K] [--encoding utf-8|cp932] TICKETS "
    "WINNING\n"
    "  kasuberu-check search --pdf FILE [--show class=K] TICKETS WINNING\n"
    "  kasuberu-check quick  [--encoding utf-8|cp932] WINNING GROUP NUMBER\n"
    "  kasuberu-check tally  [--digits 1|2] [--row V] [--encoding utf-8|cp932] TICKETS\n"
    "  kasuberu-check --help | --version\n";

// 不明なコマンドです
inline constexpr const char* kUnknownCommand =
    "\x95\x73\x96\xbe\x82\xc8\x83\x52\x83\x7d\x83\x93\x83\x68\x82\xc5\x82\xb7";
// 不明なオプションです
inline constexpr const char* kUnknownOption =
    "\x95\x73\x96\xbe\x82\xc8\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x82\xc5\x82\xb7";
// オプションの値が正しくありません
inline constexpr const char* kBadOptionValue =
    "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x82\xcc\x92\x6c\x82\xaa\x90\xb3\x82\xb5\x82\xad"
    "\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";
// 引数の数が正しくありません
inline constexpr const char* kBadOperandCount =
    "\x88\xf8\x90\x94\x82\xcc\x90\x94\x82\xaa\x90\xb3\x82\xb5\x82\xad\x82\xa0\x82\xe8\x82\xdc"
    "\x82\xb9\x82\xf1";
// 当たり種別の番号が範囲外です
inline constexpr const char* kClassOutOfRange =
    "\x93\x96\x82\xbd\x82\xe8\x8e\xed\x95\xca\x82\xcc\x94\xd4\x8d\x86\x82\xaa\x94\xcd\x88\xcd"
    "\x8a\x4f\x82\xc5\x82\xb7";
// Shift-JISで表せない文字があります
inline constexpr const char* kNotCp932 =
    "Shift-JIS\x82\xc5\x95\x5c\x82\xb9\x82\xc8\x82\xa2\x95\xb6\x8e\x9a\x82\xaa\x82\xa0\x82\xe8"
    "\x82\xdc\x82\xb7";
// Shift-JISの変換ができません
inline constexpr const char* kNoConverter =
    "Shift-JIS\x82\xcc\x95\xcf\x8a\xb7\x82\xaa\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1";
// 書き込みができません
inline constexpr const char* kWriteFailed =
    "\x8f\x91\x82\xab\x8d\x9e\x82\xdd\x82\xaa\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1";
// 組は8バイトまでです
inline constexpr const char* kGroupTooLong =
    "\x91\x67\x82\xcd"
    "8"
    "\x83\x6f\x83\x43\x83\x67\x82\xdc\x82\xc5\x82\xc5\x82\xb7";
// 番号は16バイトまでです
inline constexpr const char* kNumberTooLong =
    "\x94\xd4\x8d\x86\x82\xcd"
    "16"
    "\x83\x6f\x83\x43\x83\x67\x82\xdc\x82\xc5\x82\xc5\x82\xb7";

} // namespace kasuberu
