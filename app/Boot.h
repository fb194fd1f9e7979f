#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Fills every hook through which a lower folder reaches the profile or another owner above it, so that
// nothing depends on which owner happened to be opened first. Boot calls it before anything else; tests
// that need the game's own wiring call it too.
void InstallHooks();

// Installs one implementation of every service a lower layer calls upward through (foundation/Services.h).
// Boot calls it first and then checks that no declared service is left out; every test program calls it
// once before its first test (tests/support/ServicesEnvironment.cpp).
void InstallServices();
// The part of InstallServices for the foundation and the services layer: the profile's player name, the
// platform's files folder, the scene's cameras, and the screens' dialog, navigation, start-up panel and
// purchase screen (app/LowServices.cpp).
void InstallLowServices();

// Installs the hooks, registers the game's scenes and loads the first one. Gives false, with the reason
// logged, when the game can't start.
bool Boot();

constexpr int kUnknownCommand = -1;
// Commands other than "play" (tools that print and exit). Gives kUnknownCommand for an unknown one.
int RunCommand(const std::string& command, const std::vector<std::string>& args);
void PrintExtraCommands(std::ostream& out);

}  // namespace app
