/*
 * Plays tournaments through the menu's own screens and checks what the bracket shows after each
 * result. A test opens the menu, goes through the selection to the bracket, reports scores
 * straight to the controller's tournament and has the layer redraw, so no match scene is needed.
 * Titles, flags and the colours of the fourteen links are then read back from the scene, and the
 * purchase test follows the coins as well.
 */
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "profile/PlayerInventory.h"
#include "profile/Tournament.h"
#include "profile/TournamentController.h"
#include "screens/TournamentLayer.h"
#include "screens/TournamentSelectButton.h"
#include "tests/screens/MenuScreensFixture.h"

namespace {

using engine::SceneObject;
using Type = TournamentController::Tournaments;

// A type that opens only once its ownership key is stored.
class BoughtOnlyButton : public TournamentSelectButton {
protected:
    bool IsTypeOwned() const override {
        return PlayerInventory::instance().owned.isOwned(
            PlayerInventory::keyForTournament(static_cast<int>(tournamentType)));
    }
};

class TournamentScreensTest : public MenuScreensFixture {
protected:
    TournamentLayer& Bracket() { return *Find("Tournament")->GetComponent<TournamentLayer>(); }
    Tournament& Friendly() { return TournamentController::instance().TournamentForType(Type::Friendly); }

    // Opens the selection and taps the friendly type's entry.
    void OpenFriendly() {
        Nav()->Push(Find("TournamentSelect"), true);
        Step();
        Tap("TournamentSelect/Types/Table/Friendly");
        Step();
        // A failed ASSERT leaves only this helper; the calling test runs on, so later failures
        // there may stem from this one.
        ASSERT_EQ(Top(), "Tournament");
    }
    // One round as the match scene plays it: the other pairs, then the player's match.
    void PlayRound(bool win) {
        Friendly().AdvanceToNextRound();
        Friendly().ReportHumanScore(win ? 10 : 2, win ? 2 : 10);
        // The scores went to the tournament and not through the layer, so it must redraw before
        // its labels and links are read.
        Bracket().UpdateLayout();
    }
    // The colour of both sprites of link `i` (the horizontal one; they are always set together).
    engine::Color Link(int i) { return Bracket().tree[static_cast<size_t>(i)].horizontal->color(); }
    // Compared as text so that a failed check prints the channels; std::to_string keeps six
    // decimals, so 0.25 becomes "0.250000".
    static std::string Rgba(engine::Color c) {
        return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " +
               std::to_string(c.a);
    }
    // White marks the links of the round about to be played, green a match the player won, red the
    // one lost, and the quarter-opaque white a link not in play.
    const std::string white = Rgba({1, 1, 1, 1}), green = Rgba({0, 1, 0, 1}), red = Rgba({1, 0, 0, 1}),
                      idle = Rgba({1, 1, 1, 0.25f});
};

TEST_F(TournamentScreensTest, TheFirstOpeningMakesTheBracketAndLightsTheQuarterFinals) {
    OpenMenu();
    SceneObject* entry = Find("TournamentSelect/Types/Table/Friendly");
    Nav()->Push(Find("TournamentSelect"), true);
    Step();
    EXPECT_EQ(Text("TournamentSelect/Types/Table/FriendlyMedals/Gold/Count"), "0");
    EXPECT_EQ(entry->GetComponent<engine::Sprite>()->spriteName(), "btn-green");
    EXPECT_FALSE(Find("TournamentSelect/Types/Table/Friendly/Price")->activeSelf());
    EXPECT_TRUE(Find("TournamentSelect/Types/Table/Friendly/tag-friendly")->activeSelf());
    EXPECT_FALSE(Find("TournamentSelect/Types/Table/Friendly/tag-world")->activeSelf());
    EXPECT_TRUE(Find("TournamentSelect/Types/Table/Olympics/tag-olympics")->activeSelf());
    ASSERT_FALSE(Friendly().IsTournamentCreated());
    Tap("TournamentSelect/Types/Table/Friendly");
    Step();
    ASSERT_EQ(Top(), "Tournament");
    ASSERT_TRUE(Friendly().IsTournamentCreated());

    const LeagueMemberDAO* seat1 = nullptr;
    // Here points holds the bracket seat, counted from zero, so the first opponent is found by
    // value and not by list position.
    for (const LeagueMemberDAO& member : Friendly().Participants())
        if (member.points == 1) seat1 = &member;
    ASSERT_NE(seat1, nullptr);
    EXPECT_EQ(Text("Tournament/Title"), "Quarter Finals VS " + seat1->name.value_or(""));
    // The labels count from one: Seat1 is the player in seat 0, Seat2 the member whose points is
    // 1.
    EXPECT_EQ(Text("Tournament/Seats/Seat1/Name"), "lucia");
    EXPECT_EQ(Text("Tournament/Seats/Seat2/Name"), seat1->name.value_or(""));
    EXPECT_EQ(Text("Tournament/Final/FinalName"), "Finals");
    EXPECT_EQ(Text("Tournament/Play/Label"), "Play");
    // Links 0 to 7 belong to the quarter finals, 8 to 11 to the semi-finals, 12 and 13 to the
    // final; only the first round is lit.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(Rgba(Link(i)), i < 8 ? white : idle) << "link " << i;
    EXPECT_EQ(Bracket().flags[0].bck->alpha(), 1);
    EXPECT_EQ(Bracket().flags[1].bck->alpha(), 1);
    EXPECT_EQ(Bracket().flags[2].bck->alpha(), 0.25f);
    EXPECT_FALSE(Bracket().finalFlags[0].flag->gameObject()->activeSelf());
}

// The player's path from seat 0 runs over links 0, 8 and 12, one for each round, and each turns
// green only once its match is won.
TEST_F(TournamentScreensTest, TheTrailFollowsThePlayersWinsToTheMedal) {
    OpenMenu();
    OpenFriendly();
    PlayRound(true);
    PlayRound(true);
    // The final: the player and the opponent side by side.
    const LeagueMemberDAO* opponent = Friendly().NextOpponent();
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(Text("Tournament/Final/FinalName"), "Finals");
    EXPECT_EQ(Text("Tournament/Title"), "Finals VS " + opponent->name.value_or(""));
    EXPECT_TRUE(Bracket().finalFlags[0].flag->gameObject()->activeSelf());
    EXPECT_EQ(Bracket().finalFlags[1].flag->spriteName(),
              Bracket().flags[static_cast<size_t>(opponent->points)].flag->spriteName());
    EXPECT_EQ(Bracket().finalFlags[1].bck->alpha(), 1);
    EXPECT_EQ(Rgba(Link(0)), green);
    EXPECT_EQ(Rgba(Link(8)), green);
    EXPECT_EQ(Rgba(Link(12)), white);

    PlayRound(true);
    EXPECT_EQ(Text("Tournament/Title"), "Tournament Done: Gold Medal");
    EXPECT_EQ(Text("Tournament/Play/Label"), "New Tournament");
    for (int i : {0, 8, 12}) EXPECT_EQ(Rgba(Link(i)), green) << "link " << i;
    EXPECT_EQ(TournamentController::instance().scoreForTournament(0)->gold, 1);

    // A new bracket in its place.
    Tap("Tournament/Play");
    // On a finished tournament the button makes a fresh one instead of starting a match, so the
    // round is 0 again.
    EXPECT_EQ(Friendly().CurrentRound(), 0);
    EXPECT_EQ(Text("Tournament/Play/Label"), "Play");
}

// Links 1 to 7 were white before the match and fade as well: with the player out, no round is left
// open to light.
TEST_F(TournamentScreensTest, KnockedOutInTheQuarterFinalOnlyTheFirstLineIsRed) {
    OpenMenu();
    OpenFriendly();
    PlayRound(false);
    EXPECT_EQ(Text("Tournament/Title"), "Tournament Done: 5 Position");
    EXPECT_EQ(Text("Tournament/Play/Label"), "New Tournament");
    for (int i = 0; i < 14; ++i) EXPECT_EQ(Rgba(Link(i)), i == 0 ? red : idle) << "link " << i;
}

// The price is 15: a purse of 10 is sent to the shop with its coins untouched, while 20 pays and
// leaves 20 - 15 = 5.
TEST_F(TournamentScreensTest, ALockedTypeIsSoldForCoinsOrSendsAShortPurseToTheShop) {
    player.coins = 10;
    OpenMenu();
    SceneObject* object = SceneObject::Create("Locked", Find("TournamentSelect"));
    // Kept inactive while the fields are wired, so that activation below finds them all set when
    // the price and sprite are filled in.
    object->SetActive(false);
    auto* button = object->AddComponent<BoughtOnlyButton>();
    button->tournamentType = Type::WorldChampionship;
    button->usePrerequisit = true;
    button->messageObject = SceneObject::Create("Price", object);
    button->message = button->messageObject->AddComponent<engine::Label>();
    button->background = object->AddComponent<engine::Sprite>();
    button->Shop = Find("Shop");
    button->tournamentLayer = &Bracket();
    Nav()->Push(Find("TournamentSelect"), true);
    object->SetActive(true);
    EXPECT_EQ(button->message->text(), "Coins: 15");
    EXPECT_TRUE(button->messageObject->activeSelf());
    EXPECT_EQ(button->background->spriteName(), "btn-red");

    button->OnClick();
    EXPECT_EQ(DialogHeader(), "Not enough coins!");
    EXPECT_EQ(DialogText(), "You need 15 coins to buy this Tournament");
    EXPECT_EQ(UIDialog::instance->yesLabel->text(), "Shop");
    UIDialog::instance->OnOk();
    EXPECT_EQ(Top(), "Shop");
    EXPECT_EQ(QZPlayerSettings::instance().Model().coins, 10);

    Nav()->Pop(false, true);
    QZPlayerSettings::instance().Model().coins = 20;
    button->OnClick();
    EXPECT_EQ(DialogHeader(), "Buy tournament!");
    // Refusing must cost nothing: a charge here would leave 5 coins, too few for the second try,
    // which would then end in the shop.
    UIDialog::instance->OnCancel();
    EXPECT_EQ(Top(), "TournamentSelect");
    button->OnClick();
    UIDialog::instance->OnOk();
    EXPECT_EQ(QZPlayerSettings::instance().Model().coins, 5);
    EXPECT_TRUE(button->IsOpen());
    EXPECT_EQ(Top(), "Tournament");
    EXPECT_TRUE(
        TournamentController::instance().TournamentForType(Type::WorldChampionship).IsTournamentCreated());
}

// The seat number also serves as an index into the flags, so 99 and -1 fall outside on either
// side; the layout has to skip them and still write the title.
TEST_F(TournamentScreensTest, ASeatOutsideTheBracketIsLeftOut) {
    OpenMenu();
    OpenFriendly();
    Friendly().Participants()[3].points = 99;
    Friendly().Participants()[4].points = -1;
    Bracket().UpdateLayout();
    EXPECT_EQ(Text("Tournament/Title").rfind("Quarter Finals VS ", 0), 0u);
}

}  // namespace
