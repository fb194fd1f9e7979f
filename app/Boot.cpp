#include "app/Boot.h"

#include <ostream>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace app {

bool Boot() {
    // Until the menu screens exist the menu scene is an empty placeholder.
    engine::SceneManager::Register("NewMenuScene", [] { engine::SceneObject::Create("MenuRoot"); });
    return engine::SceneManager::LoadScene("NewMenuScene");
}

int RunCommand(const std::string& /*command*/, const std::vector<std::string>& /*args*/) {
    return kUnknownCommand;
}

void PrintExtraCommands(std::ostream& /*out*/) {}

}  // namespace app
