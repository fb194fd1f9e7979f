/*
 * Runs the league screen on top of LeagueController, which holds the members, the rounds and the
 * ranking. Awake makes sure a league is running and builds the rows once; after that Update keeps
 * the labels current and OnEnable refreshes the player's row. OnPlay advances the round and hands
 * the opponent to the match scene.
 */
#include "screens/LeagueMenu.h"

#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Table.h"
#include "foundation/QZFormat.h"
#include "profile/LeagueController.h"
#include "profile/QZPlayerSettings.h"
#include "screens/LeagueListItem.h"
#include "ui/ScreenNavigation.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

namespace {

void StartNewLeague(LeagueController& league) {
    // An absent name and an empty one both become "You", so the player's row is not left blank.
    const PlayerModel& player = QZPlayerSettings::instance().Model();
    const std::string name = player.name && !player.name->empty() ? *player.name : "You";
    league.CreateLeagueWithFlag(player.flag, name);
}

}  // namespace

void LeagueMenu::Awake() {
    league = &LeagueController::instance();
    int finishedPlace = 0;
    if (league->isLeagueInProgress() && league->isLeagueOver()) {
        // Ranks count from 0, so the winner's rank 0 becomes place 1, and 0 stays free to mean
        // that no league had finished. It must be read before the new league replaces the old
        // standings.
        finishedPlace = league->RankForMember(league->HumanPlayer()) + 1;
        StartNewLeague(*league);
    }
    if (!league->isLeagueInProgress()) {
        StartNewLeague(*league);
        league->Save();
    }
    SetLabels();
    BuildTable();
    if (finishedPlace > 0)
        if (UIDialog* dialog = UIDialog::instance.get())
            dialog->ShowOk("League Complete!", "You finished in " + std::to_string(finishedPlace) + " place!",
                           "Ok");
}

void LeagueMenu::SetLabels() {
    // The match index counts from 0, so index 0 shows as round 1.
    UITools::ChangeText(infoLabel.get(), "League Round " + std::to_string(league->CurrentMatch() + 1) + "/" +
                                             std::to_string(league->TotalMatchesForLeague()));
    const LeagueMemberDAO* opponent = league->NextOpponent();
    UITools::ChangeText(nextMatchLabel.get(), league->HumanPlayer().name.value_or("") + " VS " +
                                                  (opponent ? opponent->name.value_or("") : std::string()));
    UITools::ChangeText(buttonLabel.get(), "Play");
    UITools::ChangeSprite(button.get(), "btn-green");
}

void LeagueMenu::BuildTable() {
    if (!listItemTemplate) return;
    int place = 1;
    for (LeagueMemberDAO* member : league->CreateListSortedByRank()) {
        engine::SceneObject* row = listItemTemplate->Instantiate(table ? table->gameObject() : gameObject());
        // Named so that name order is table order.
        row->SetName(QZFormat::IndexName(place));
        auto* item = row->GetComponent<LeagueListItem>();
        if (!item) continue;
        item->SetParams(place, member->name.value_or(""), member->wins, member->points, member->flag);
        // Remembered so that OnEnable can update the name and flag without rebuilding the table.
        if (member->isHuman) humanObject = item;
        list.emplace_back(item);
        ++place;
    }
    Reposition();
}

void LeagueMenu::Reposition() {
    if (engine::Table* t = table.get()) t->Reposition();
}

void LeagueMenu::OnEnable() {
    // Restarts the layout passes in Update for this visit.
    tableReposition = 0;
    LeagueListItem* human = humanObject.get();
    if (!human || !league) return;
    const LeagueMemberDAO& member = league->HumanPlayer();
    UITools::ChangeText(human->name.get(), member.name.value_or(""));
    human->SetFlag(member.flag);
}

void LeagueMenu::Update() {
    // The counter passes the values 0 to 9, which gives ten layout passes after each enabling and
    // then stops them.
    if (tableReposition++ < 10) Reposition();
    SetLabels();
    UILayer::Update();
}

void LeagueMenu::OnPlay() {
    LeagueMemberDAO* next = league ? league->NextOpponent() : nullptr;
    // Without a league or a next opponent the tap ends here, before the round is advanced.
    if (!next) return;
    // A copy: the round is advanced before the match scene takes the opponent.
    const LeagueMemberDAO opponent = *next;
    league->AdvanceToNextRound();
    if (ScreenNavigation* navigation = ScreenNavigation::instance.get())
        navigation->LoadLeagueMatch(opponent);
}

// Waits one frame before laying out the table, so that objects created in the current frame are
// included.
engine::Routine LeagueMenu::LateStart() {
    co_yield engine::NextFrame{};
    Reposition();
}
