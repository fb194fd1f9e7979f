/*
 * Draws a tournament's bracket from its state, using a member's `points` as the seat number and
 * `wins` as the progress along the tree. Load stores the tournament and redraws before it pushes
 * the screen. UpdateLayout first fades the seats and links and then lights what counts now, so it
 * can run repeatedly on the same widgets. A finished tournament shows the player's trail and
 * place, a running one the trails for the current round and the next pair. OnPlay starts the next
 * match or, after the end, makes a new bracket and redraws.
 */
#include "screens/TournamentLayer.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/GameConstants.h"
#include "foundation/QZ.h"
#include "platform/Ads.h"
#include "profile/QZPlayerSettings.h"
#include "profile/Tournament.h"
#include "profile/TournamentController.h"
#include "ui/MainNavigationManager.h"
#include "ui/NavigationManager.h"
#include "ui/ScreenNavigation.h"
#include "ui/UITools.h"

namespace {

// The three helpers skip a reference that is empty, so a bracket with some sprites left out still
// draws the rest.
void SetAlpha(const engine::Ref<engine::Sprite>& sprite, float alpha) {
    if (engine::Sprite* live = sprite.get()) live->SetAlpha(alpha);
}

void SetColor(const engine::Ref<engine::Sprite>& sprite, engine::Color color) {
    if (engine::Sprite* live = sprite.get()) live->SetColor(color);
}

void ShowSprite(const engine::Ref<engine::Sprite>& sprite, bool shown) {
    if (engine::Sprite* live = sprite.get()) live->gameObject()->SetActive(shown);
}

const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kRed{1, 0, 0, 1};

}  // namespace

void TournamentLayer::Load(Tournament* t, bool push) {
    tournament = t;
    UpdateLayout();
    if (push && tournament)
        if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(this, true);
}

void TournamentLayer::OnEnable() {
    Ads::instance().hideBanner(true);
}

// The returned pointer goes into `flags`, so it is only good until that vector changes.
TournamentLayer::Flag* TournamentLayer::Seat(int slot) {
    if (slot < 0 || slot >= static_cast<int>(flags.size())) return nullptr;
    return &flags[static_cast<size_t>(slot)];
}

void TournamentLayer::UpdateLayout() {
    if (!tournament) return;
    const QZPlayerSettings& profile = QZPlayerSettings::instance();
    // A seat outside the bracket (a damaged file) is left out rather than read.
    for (const LeagueMemberDAO& member : tournament->Participants()) {
        Flag* seat = Seat(member.points);
        if (!seat) continue;
        // The player's flag and name come from the profile rather than from the tournament's own
        // record, so a change there shows at the next redraw.
        if (member.isHuman) {
            GameConstants::SetFlag(seat->flag, profile.Model().flag);
            UITools::ChangeText(seat->name.get(), profile.GetName());
        } else {
            GameConstants::SetFlag(seat->flag, member.flag);
            UITools::ChangeText(seat->name.get(), member.name.value_or(""));
        }
        SetAlpha(seat->bck, fadeOutAlpha);
    }
    // LightTrail touches just the links on a member's path, so all of them are put back to faded
    // white first; otherwise an earlier trail would remain. The alpha goes on after the colour,
    // which carries an alpha of 1.
    for (const TreeLink& link : tree) {
        SetColor(link.horizontal, kWhite);
        SetColor(link.vertical, kWhite);
        SetAlpha(link.horizontal, fadeOutAlpha);
        SetAlpha(link.vertical, fadeOutAlpha);
    }
    const LeagueMemberDAO* opponent = tournament->NextOpponent();

    if (tournament->isTournamentComplete()) {
        const int ranking = tournament->humanRanking();
        // Out in the quarter-finals (ranking 8): the four losers there share the fifth place.
        const int place = ranking >= kSeats ? 4 : ranking;
        UITools::ChangeText(title.get(), "Tournament Done: " + TournamentController::NameForPosition(place));
        UITools::ChangeText(playButtonLabel.get(), "New Tournament");
        // Gold or bronze: the player won the last match.
        const engine::Color color = ranking == 0 || ranking == 2 ? kGreen : kRed;
        if (const LeagueMemberDAO* human = tournament->humanPlayer())
            LightTrail(*human, tournament->CurrentRound() - 1, color, false);
        return;
    }
    if (!opponent) return;

    const int round = tournament->CurrentRound();
    for (LeagueMemberDAO* member : tournament->ParticipantsForRound(round, true))
        LightTrail(*member, round, kWhite, true);
    // Rounds count from 0, so 2 is the last one: eight seats become four, then two.
    const bool lastMatch = round >= 2;
    const LeagueMemberDAO* human = tournament->humanPlayer();
    // Before the last match the pair is reset as well: the flags are hidden and the backgrounds
    // faded, which clears what a previous bracket left there.
    for (size_t i = 0; i < finalFlags.size() && i < 2; ++i) {
        Flag& shown = finalFlags[i];
        ShowSprite(shown.flag, lastMatch);
        SetAlpha(shown.bck, lastMatch ? 1.0f : fadeOutAlpha);
    }
    if (lastMatch) {
        if (!finalFlags.empty() && human) GameConstants::SetFlag(finalFlags[0].flag, profile.Model().flag);
        if (finalFlags.size() > 1) GameConstants::SetFlag(finalFlags[1].flag, opponent->flag);
    }
    UITools::ChangeText(finalName.get(), lastMatch ? tournament->NameForCurrentRound() : "Finals");
    if (Flag* seat = Seat(0)) SetAlpha(seat->bck, 1);
    if (Flag* seat = Seat(opponent->points)) SetAlpha(seat->bck, 1);
    UITools::ChangeText(title.get(),
                        tournament->NameForCurrentRound() + " VS " + opponent->name.value_or(""));
    UITools::ChangeText(playButtonLabel.get(), "Play");
}

void TournamentLayer::LightTrail(const LeagueMemberDAO& member, int lastRound, engine::Color color,
                                 bool byWins) {
    // Works as a cap on the tree level: 0 lights the seat's own link, 1 adds the second level, and
    // 2 or more reaches the last. A negative round still lights the first link.
    lastRound = std::clamp(lastRound, 0, 3);
    const int slot = member.points;
    // A seat outside the bracket lights nothing.
    if (slot < 0 || slot >= kSeats) return;
    // The first link of each level in `tree`. Halving the seat once per level finds the link
    // within it: seat 5 uses link 5, then 8 + 2 = 10, then 12 + 1 = 13.
    static constexpr int kLevelStart[] = {0, 8, 12};
    for (int level = 0; level < 3; ++level) {
        const int index = kLevelStart[level] + (slot >> level);
        engine::Color shown = color;
        // With one win, level 0 is green, level 1 white and level 2 red, as far as `lastRound`
        // lets the path go.
        if (byWins) shown = level < member.wins ? kGreen : level == member.wins ? kWhite : kRed;
        shown.a = 1;
        // A tree with fewer links than expected is tolerated: the missing ones are skipped and the
        // path goes on.
        if (index < static_cast<int>(tree.size())) {
            const TreeLink& link = tree[static_cast<size_t>(index)];
            SetColor(link.horizontal, shown);
            SetColor(link.vertical, shown);
        }
        if (level >= lastRound) break;
    }
}

void TournamentLayer::OnPlay() {
    if (!tournament) return;
    if (!tournament->isTournamentComplete()) {
        // The menu comes back on this bracket after the match.
        MainNavigationManager::InitParameters.loadTournament = tournament;
        if (ScreenNavigation* navigation = ScreenNavigation::instance.get())
            navigation->LoadTournamentMatch(tournament);
        return;
    }
    // The finished bracket is replaced in place, so the pointer held here stays valid. This press
    // only redraws; starting a match takes another one.
    tournament->CreateTournament();
    UpdateLayout();
}
