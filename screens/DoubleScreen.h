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
    // The two contents in the two panels, then this screen on the navigation stack.
    void Show(engine::SceneObject* content1, engine::SceneObject* content2);
    // Moves the content under the panel, fits its widget to the panel's rectangle and shows it. The
    // widgets have no anchors: the fit is made once, for the panel's size at the time.
    static void SetContent(engine::SceneObject* panel, engine::SceneObject* content);
};
