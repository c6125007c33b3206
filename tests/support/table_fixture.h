#pragma once
// Fills the store's tables the way the entry dialogs do, so that each test states its tickets
// and prize classes in a few lines.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kasuberu::test {

struct Ticket
{
    std::string name;
    std::string group;
    std::string number;
};

using Pairs = std::vector<std::pair<std::string, std::string>>; // group and number patterns

class TableFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    // Replaces the search table with tickets.
    static void SetTickets(const std::vector<Ticket>& tickets);
    // Appends a prize class.
    static void AddClass(const std::string& name, const Pairs& pairs);
};

} // namespace kasuberu::test
