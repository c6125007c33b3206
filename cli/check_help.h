#pragma once
// The usage and help texts of kasuberu-check, written from the table of commands. UTF-8.

#include "cli/check_table.h"

#include <string>

namespace kasuberu {

// "kasuberu-check search [--show all|winners|class=K] ... TICKETS WINNING"
std::string CommandSynopsis(const CheckCommandSpec& command);

// "使い方:" and the synopsis of the command, or of every command when command is nullptr.
std::string CheckUsage(const CheckCommandSpec* command);

// The help of the program (command nullptr): usage, commands, exit statuses; or of one command:
// usage, what it does, its files, its options with their defaults, its exit statuses.
std::string CheckHelp(const CheckCommandSpec* command);

// A help text as the console takes it: code page 932 (UTF-8 kept when it cannot be converted).
std::string ConsoleBytes(std::string_view utf8);

// An option as the synopsis and the help name it: "--show all|winners|class=K".
std::string OptionForm(const CheckOption& option);

// The option's description, with its default when it has one: "...（既定: all）".
std::string OptionDescription(const CheckOption& option);

} // namespace kasuberu
