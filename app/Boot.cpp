/*
 * Brings the game up and answers the command-line tools. Boot goes through its steps in a fixed
 * order and gives up at the first one that fails, so the first scene loads only with the services
 * and the configuration in place.
 */
#include "app/Boot.h"

#include <iostream>
#include <ostream>

#include "app/MatchScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "foundation/ConfigBase.h"
#include "foundation/Services.h"
#include "savedata/records/ProtoSchemaText.h"
#include "savedata/records/ProtoSerializer.h"

namespace app {

void InstallServices() {
    InstallFlowServices();
    InstallMatchServices();
    InstallLowServices();
}

bool Boot() {
    InstallServices();
    if (!services::CheckInstalled()) return false;
    // Everything reads the configuration; without it stop here, with one clear message.
    if (!ConfigBase::LoadForStartup()) return false;
    RegisterScenes();
    return engine::SceneManager::LoadScene("NewMenuScene");
}

int RunCommand(const std::string& command, const std::vector<std::string>& /*args*/) {
    if (command == "schema") {
        std::cout << proto::WriteProtoSchema(ProtoSerializer::GameRegistry(), "bocce");
        return 0;
    }
    // Differs from the 0 of a command that ran, so a caller can tell the two apart.
    return kUnknownCommand;
}

void PrintExtraCommands(std::ostream& out) {
    out << "  schema            print the .proto schema of every registered record\n";
}

}  // namespace app
