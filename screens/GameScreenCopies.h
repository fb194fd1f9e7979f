#pragma once
#include "engine/core/Math.h"
#include "foundation/Services.h"

class GameMechanicsUI;
class GameScreen;

// Makes a game screen and court objects of their own for one of the split-screen bench's matches. The
// scene's game screen and court cannot simply be copied: their parts point at their own children and at
// the scene's one camera, arrow and marker. Each copy is built fresh instead, with a camera, an arrow and
// a marker of its own, all under its court holder.
class GameScreenCopies {
public:
    static constexpr const char* kServiceName = "GameScreenCopies";

    struct Copy {
        GameScreen* screen = nullptr;
        GameMechanicsUI* ui = nullptr;
    };

    virtual ~GameScreenCopies() = default;
    // A hidden game screen named "gs{index}" beside the registered game screen (at the root without one),
    // and hidden court objects named "ui{index}" moved by `offset`, whose camera draws to `viewport` (in 0..1
    // of the screen).
    virtual Copy Make(int index, engine::Vector3 offset, engine::Rect viewport) = 0;
};
BOCCE_SERVICE(GameScreenCopies);
