#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

// The central pop-up of the game screen (frame scores, the closing text): pops in with an elastic scale
// over half a second, holds, and hides itself. A new text restarts the pop-up.
class GameScreenCentralMessage : public engine::Component {
public:
    // Seconds of the pop-up before the hold.
    static constexpr float kAppear = 0.5f;

    engine::Ref<engine::Label> label;
    engine::Ref<engine::SceneObject> moverTransform;
    engine::Routine action;

    void ShowWithDuration(const std::string& text, float seconds);
    void Init(const std::string& text);
    void Hide();

protected:
    void Update() override;

private:
    engine::Routine Animate(float seconds);
};

// A side message of one player (whose turn it is, the last ball): slides in from `startPosLocalOffset`
// over half a second, holds, and hides itself.
class GameScreenMessage : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::SceneObject> moverTransform;
    engine::Vector3 startPosLocalOffset;
    engine::Routine action;

    void ShowWithDuration(const std::string& text, float seconds);
    void Init(const std::string& text);
    void Hide();

protected:
    void Update() override;

private:
    engine::Routine Animate(float seconds);
};
