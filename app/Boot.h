#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Registers the game's scenes and loads the first one. Gives false, with the reason logged, when the
// game can't start.
bool Boot();

constexpr int kUnknownCommand = -1;
// Commands other than "play" (tools that print and exit). Gives kUnknownCommand for an unknown one.
int RunCommand(const std::string& command, const std::vector<std::string>& args);
void PrintExtraCommands(std::ostream& out);

}  // namespace app
