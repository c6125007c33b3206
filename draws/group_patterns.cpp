#include "draws/group_patterns.h"

namespace kasuberu {

std::vector<std::string> GroupSpellings(int group)
{
    std::string spelling = std::to_string(group);
    std::vector<std::string> spellings;
    while (spelling.size() <= static_cast<std::size_t>(kJumboGroupDigitsMost)) {
        spellings.push_back(spelling);
        spelling.insert(0, 1, '0');
    }
    return spellings;
}

std::vector<std::string> OtherGroupPatterns(int group)
{
    // The 組 as three digits abc; the spellings are its last k digits and more, k its own length.
    // Every spelling ends in c, ends in bc once it has two digits, and is abc once it has three,
    // and holds only the digits of abc. So a 組 is another when it holds some other digit, or,
    // made of abc's digits, when it ends in a digit other than c, or is "c" while k > 1, or ends
    // in a yc with y other than b, or is "bc" while k is 3, or is a zbc with z other than a.
    const std::string abc = GroupSpellings(group).back();
    const std::size_t k = std::to_string(group).size();
    const char a = abc[0];
    const char b = abc[1];
    const char c = abc[2];
    std::string used; // abc's digits in ascending order, once each
    for (char d = '0'; d <= '9'; ++d) {
        if (abc.find(d) != std::string::npos) {
            used += d;
        }
    }
    std::vector<std::string> patterns;
    for (char d = '0'; d <= '9'; ++d) {
        if (used.find(d) == std::string::npos) {
            patterns.push_back(std::string("*") + d + "*");
        }
    }
    for (const char x : used) {
        if (x != c) {
            patterns.push_back(std::string("*") + x);
        }
    }
    if (k > 1) {
        patterns.emplace_back(1, c);
    }
    for (const char y : used) {
        if (y != b) {
            patterns.push_back(std::string("*") + y + c);
        }
    }
    if (k == 3) {
        patterns.push_back(abc.substr(1));
    }
    for (const char z : used) {
        if (z != a) {
            patterns.push_back(std::string(1, z) + b + c);
        }
    }
    return patterns;
}

} // namespace kasuberu
