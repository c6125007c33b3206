#pragma once
// A draw's prize list as its entry dialogs make it: the classes with their (group, number)
// pattern pairs, and the winning-number file they become.

#include "store/winning_file.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kasuberu {

// The code page 932 encoder (report/cp932_codec.h's Utf8ToCp932): the class names are UTF-8
// here and code page 932 in the file, and this library sits below the converter.
using Cp932Encoder = bool (*)(std::string_view utf8, std::string& out, std::size_t* badOffset);

// One prize class of the list, as the winning-number file lists it but with its name in UTF-8.
using PrizeListClass = WinningFileClass;

// The winning-number file's bytes (code page 932, CR LF) of a prize list whose names encode.
std::string PrizeListFile(const std::vector<PrizeListClass>& list, Cp932Encoder encode);

// What is wrong with a class name that is not empty, as the end of a sentence after the name in
// 「」 ("の名前に制御文字や , は使えません。"), or empty when the file can hold it.
std::string ClassNameFault(const std::string& name, Cp932Encoder encode);

// True when text is `length` ASCII digits.
bool DigitsOfLength(std::string_view text, std::size_t length);

} // namespace kasuberu
