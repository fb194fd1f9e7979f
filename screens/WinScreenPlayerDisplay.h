#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "online/records/QZBoccePlayer.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

// One player's bar on the result screen: name, flag and star level; the winner's bar swells, the others
// shrink. Its routines are stepped by hand, once a frame, in scaled time.
class WinScreenPlayerDisplay : public engine::Component {
public:
    static constexpr float kWinnerScale = 1.5f;
    static constexpr float kWinnerTime = 1;
    static constexpr float kLoserScale = 0.75f;
    static constexpr float kLoserTime = 0.1f;

    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> starLevelLabel;
    engine::Ref<engine::Sprite> flagSprite;
    // What the animations scale.
    engine::Ref<engine::SceneObject> scalerContainer;

    // At full size and shown; without a profile the name is empty and the level "0".
    void ShowProfile(const QZBoccePlayer::PlayerData* profile);
    // 1 to 1.5 in 1 s with an elastic ease-out.
    engine::Routine ShowAsWinner();
    // 1 to 0.75 in 0.1 s.
    engine::Routine ShowAsLost();

private:
    engine::Routine ScaleTo(float to, float duration, bool elastic);
};
