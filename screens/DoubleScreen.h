#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class SceneObject;
}
class GameArguments;

// The bench of the action-queue match. PlayLocalMatch starts a local game of two people on the
// registered game screen and court; the two panels hold what the bench shows side by side.
class DoubleScreen : public UILayer {
public:
    engine::Ref<engine::SceneObject> screen1;
    engine::Ref<engine::SceneObject> screen2;

    void PlayLocalMatch();
    // New arguments on the registered game screen and court objects.
    static std::shared_ptr<GameArguments> CreateGameArguments(int index);
    // Two local players and the local game type.
    static void FillSinglePlayerArgs(GameArguments& arguments);
};
