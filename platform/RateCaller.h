#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Offers the rate-the-app dialog when the application comes back to the foreground, unless one of the
// listed screens is on top.
class RateCaller : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> noShowLayers;

    // The rate dialog, when the profile and the configuration allow it now.
    static void ShowRate();

protected:
    void OnApplicationPause(bool paused) override;
};
