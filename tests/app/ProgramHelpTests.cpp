// Every program the project ships answers --help (and -h) with its usage on standard output and status
// 0, as a request rather than a mistake.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace programhelptest {

struct Program {
    const char* path;
    // Matched only as a prefix, so a program may add more lines after it without failing the test.
    const char* usage;  // how the usage starts
};

// The paths are macros the build defines. The tools program is added only when its macro exists,
// so a build without it still compiles and checks the others.
std::vector<Program> ShippedPrograms() {
    std::vector<Program> programs = {{BOCCE_PROGRAM, "Usage: bocce [options]"},
                                     {BOCCE_MATCH_SERVER_PROGRAM, "usage: bocce-match-server --port N"},
                                     {BOCCE_BACKEND_PROGRAM, "usage: bocce-backend --port N --data DIR"}};
#ifdef BOCCE_BACKEND_TOOLS_PROGRAM
    programs.push_back({BOCCE_BACKEND_TOOLS_PROGRAM, "Usage: bocce-backend-tools [--data-dir DIR]"});
#endif
    return programs;
}

TEST(ProgramHelpTest, HelpPrintsTheUsageOnStandardOutputAndSucceeds) {
    testsupport::TempDataDir dir;
    const std::string out = dir.File("out.txt").string(), err = dir.File("err.txt").string();
    for (const Program& program : ShippedPrograms()) {
        for (const char* option : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(program.path) + " " + option);
            // The quotes keep a path with spaces in one piece, and /dev/null gives a program that
            // reads input an end of file instead of a wait. Each > empties its file first, so the
            // checks see this run's output only.
            const std::string command = std::string("'") + program.path + "' " + option + " </dev/null >'" +
                                        out + "' 2>'" + err + "'";
            const int raw = std::system(command.c_str());
            // system() returns a wait status, and WEXITSTATUS means something only after a normal
            // exit.
            ASSERT_TRUE(WIFEXITED(raw));
            EXPECT_EQ(WEXITSTATUS(raw), 0);
            // Searching backwards from position 0 can match only at the very start.
            EXPECT_EQ(dir.ReadFile("out.txt").rfind(program.usage, 0), 0u) << dir.ReadFile("out.txt");
            EXPECT_EQ(dir.ReadFile("err.txt"), "");
        }
    }
}

}  // namespace programhelptest
