#pragma once
// A fixture over empty tables, which each test fills through table_entries.h.

#include "table_entries.h"

#include <gtest/gtest.h>

namespace kasuberu::test {

class TableFixture : public ::testing::Test
{
protected:
    void SetUp() override;
};

} // namespace kasuberu::test
