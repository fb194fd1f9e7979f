// The program bocce-match-server: it prints its addresses, serves, and stops cleanly on Ctrl-C.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/server/FreePortPair.h"

extern char** environ;

namespace {

TEST(MatchServerProgram, PrintsItsAddressesAndStopsOnInterrupt) {
    // Zero means that no pair was found; the program listens on this port and, for the room, on
    // the next.
    int port = servertest::FreePortPair();
    ASSERT_GT(port, 0);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string portText = std::to_string(port);
    char* argv[] = {const_cast<char*>(BOCCE_MATCH_SERVER_PROGRAM), const_cast<char*>("--port"),
                    portText.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, BOCCE_MATCH_SERVER_PROGRAM, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Without this the parent's own write end would keep the pipe open, and reading it empty after
    // the program's end would block instead of giving end of file.
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[256] = {};
    ASSERT_NE(fgets(line, sizeof line, lines), nullptr);
    EXPECT_EQ(std::string(line), "matchmaking ws://127.0.0.1:" + portText +
                                     "/ room ws://127.0.0.1:" + std::to_string(port + 1) + "/\n");
    kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // False if the signal itself killed the program, so the program has to catch it and exit with
    // 0.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Output stays in the pipe after the program has ended.
    ASSERT_NE(fgets(line, sizeof line, lines), nullptr);
    EXPECT_EQ(std::string(line), "stopped\n");
    fclose(lines);
}

}  // namespace
