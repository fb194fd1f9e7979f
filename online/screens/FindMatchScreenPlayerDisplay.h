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

// A player's card on the find-match screen: the player's name, flag and star level, or the searching
// look while the opponent is not known.
class FindMatchScreenPlayerDisplay : public engine::Component {
public:
    static constexpr float kAnimateInTime = 0.75f;
    static constexpr float kAnimateInStartScale = 2;

    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Sprite> flagSprite;
    engine::Ref<engine::Label> starLevelLabel;
    engine::Ref<engine::SceneObject> searchingContainer;
    engine::Ref<engine::SceneObject> mainContainer;
    engine::Ref<engine::SceneObject> scalerContainer;

    // The card of the profile (null: no name, level 0, no flag).
    void ShowProfile(const QZBoccePlayer::PlayerData* profile);
    void ShowSearching();
    // Scales the card in from twice its size with a bounce, in scaled frame time; stepped by hand.
    engine::Routine DoAnimateIn();

private:
    void SetScale(float scale);
};
