#pragma once
#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
}
class Tournament;

// The bracket of one tournament: a title with the next match (or the place the player ended in) and a
// play button that starts the next match, or a new bracket once the tournament is over.
class TournamentLayer : public UILayer {
public:
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> finalName;
    engine::Ref<engine::Label> playButtonLabel;
    // Not owned: the tournament controller keeps its brackets for the process.
    Tournament* tournament = nullptr;

    // Shows that tournament's bracket; opens the screen only when asked and there is a tournament.
    void Load(Tournament* tournament, bool push);
    void UpdateLayout();
    void OnPlay();

protected:
    void OnEnable() override;
};
