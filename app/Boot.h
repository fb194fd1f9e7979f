#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Installs one implementation of every service a lower layer calls upward through (foundation/Services.h).
// Boot calls it first and then checks that no declared service is left out; every test program calls it
// once before its first test (tests/support/ServicesEnvironment.cpp); a test that replaced one calls it
// again to get the game's own wiring back.
void InstallServices();

// The flows of the menu's start-up stack, the match settlement and the owners reloaded after a cloud
// conflict (app/FlowServices.cpp); part of InstallServices.
void InstallFlowServices();

// The match's part of InstallServices (app/MatchServices.cpp): how a career match's result shows, and
// the split-screen bench's game screen and court copies.
void InstallMatchServices();

// The part of InstallServices for the foundation and the services layer: the profile's player name, the
// platform's files folder, the scene's cameras, and the screens' dialog, navigation, start-up panel and
// purchase screen (app/LowServices.cpp).
void InstallLowServices();

// Installs the services and checks that none is missing, loads the configuration, registers the game's
// scenes and loads the first one. Gives false, with the reason logged, when the game can't start.
bool Boot();

constexpr int kUnknownCommand = -1;
// Commands other than "play" (tools that print and exit). Gives kUnknownCommand for an unknown one.
int RunCommand(const std::string& command, const std::vector<std::string>& args);
void PrintExtraCommands(std::ostream& out);

}  // namespace app
