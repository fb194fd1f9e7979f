#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// A menu button that shows the time to the competition's end ("League: ..."), or "Leaderboards" while no
// competition is known to run, with the player's flag.
class LeaderboardsInfoButton : public engine::Component {
public:
    engine::Ref<engine::Label> leaderboardButtonLabel;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Sprite> flagSprite;
    bool prevIsActive = false;

    void UpdateView();
    void Init();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
