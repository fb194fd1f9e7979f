#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Tournament;
struct LeagueMemberDAO;

// The bracket of one tournament: the eight seats with their flags and names, the lit paths of the players
// still in, the pair of the final, a title with the next match (or the place the player ended in) and a
// play button that starts the next match, or a new bracket once the tournament is over.
class TournamentLayer : public UILayer {
public:
    struct Flag {
        engine::Ref<engine::Sprite> flag;
        engine::Ref<engine::Sprite> bck;
        engine::Ref<engine::Label> name;
    };
    struct TreeLink {
        engine::Ref<engine::Sprite> horizontal;
        engine::Ref<engine::Sprite> vertical;
    };

    static constexpr int kSeats = 8;

    // One per seat 0..7.
    std::vector<Flag> flags;
    // Links 0..7 lead from the seats into the quarter-final pairs, 8..11 from the quarter-final winners
    // into the semi-final pairs, 12..13 from the semi-final winners into the final.
    std::vector<TreeLink> tree;
    // The pair of the final or the third-place match.
    std::vector<Flag> finalFlags;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> finalName;
    engine::Ref<engine::Label> playButtonLabel;
    // Not owned: the tournament controller keeps its brackets for the process.
    Tournament* tournament = nullptr;
    // The alpha of idle seats and lines.
    float fadeOutAlpha = 0.25f;

    // Shows that tournament's bracket; opens the screen only when asked and there is a tournament.
    void Load(Tournament* tournament, bool push);
    void UpdateLayout();
    void OnPlay();

protected:
    void OnEnable() override;

private:
    // Lights the member's path from its seat up to round `lastRound`, in `color` or, `byWins`, green for
    // the rounds it won, white for the one it plays and red beyond.
    void LightTrail(const LeagueMemberDAO& member, int lastRound, engine::Color color, bool byWins);
    // The seat's flag; null for a seat outside the bracket.
    Flag* Seat(int slot);
};
