#include "draws/user_draws.h"
#include "program_run.h"
#include "temp_folder.h"
#include "user_folder_cases.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kasuberu {
namespace {

// Puts the variables back as they were, so that the tests after this one, in any order, see
// the environment they were started with.
class SavedVariable
{
public:
    explicit SavedVariable(const char* name) : m_name(name)
    {
        const char* value = std::getenv(name);
        m_value = value != nullptr ? value : "";
    }
    ~SavedVariable() { test::SetEnvironment(m_name, m_value); } // empty: unset, as it was
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

private:
    std::string m_name;
    std::string m_value;
};

TEST(UserDrawsFolder, EachSystemReadsItsOwnVariable)
{
    const SavedVariable xdgDataHome("XDG_DATA_HOME");
    const SavedVariable appData("APPDATA");
    const SavedVariable home("HOME");
    const test::TempFolder temp;
    for (const test::UserFolderCase& c : test::UserFolderCases(temp.Path())) {
        test::SetEnvironment("XDG_DATA_HOME", c.xdgDataHome.string());
        test::SetEnvironment("APPDATA", c.appData.string());
        test::SetEnvironment("HOME", c.home.string());
        EXPECT_EQ(UserDrawsFolder(), c.expected) << c.what;
    }
}

} // namespace
} // namespace kasuberu
