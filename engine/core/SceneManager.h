#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"

namespace engine {

// Scenes by name. A scene is a builder that creates its objects. Loading destroys the old scene's
// non-persistent objects (with their destroy callbacks) and runs the new builder; inside a frame the load
// happens at the end of that frame.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // Gives false (logged) for an unregistered name.
    static bool LoadScene(std::string_view name);
    static const std::string& ActiveSceneName();
    static Delegate<void(const std::string&)>& SceneLoaded();

private:
    friend class Engine;
    friend class EngineWorld;
    static void PerformLoad(const std::string& name);
};

}  // namespace engine
