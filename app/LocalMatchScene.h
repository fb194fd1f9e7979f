#pragma once
#include "screens/GameScreenCopies.h"

namespace engine {
class SceneObject;
}
class GameMechanicsUI;
class GameScreen;
class WinScreen;

namespace app {

// The split-screen bench's game screens and courts, built as the scene's own are.
class BenchMatchCopies : public GameScreenCopies {
public:
    Copy Make(int index, engine::Vector3 offset, engine::Rect viewport) override;
};

// The action-queue match's game screen (two player displays, two side messages, the central message,
// the ball about to be thrown, the connecting overlay and the pause button) under `root`, the court
// objects' holder over the scene's camera, arrow and marker, and the win screen, all inactive and
// registered with the scene's screen stack; and the typed throws' commands. With `ownCourtView` the holder
// has a camera, arrow and marker of its own, which wake when the court is first shown.
struct GameScreenObjects {
    GameMechanicsUI* ui = nullptr;
    GameScreen* screen = nullptr;
    WinScreen* win = nullptr;
};
GameScreenObjects BuildGameScreenObjects(engine::SceneObject* root, bool ownCourtView = false);

// The action-queue match's own objects in the scene "LocalMatchScene", built after its camera, arrow,
// marker and screen stack: the court objects' holder, the game screen with two player displays, two side
// messages, the central message, the ball about to be thrown and the pause button, the win screen, and
// the bench that starts a local game of two people when the scene starts; back to the menu once the
// match has ended.
void BuildLocalMatchObjects();

}  // namespace app
