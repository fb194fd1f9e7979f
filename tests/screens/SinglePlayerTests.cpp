/*
 * Walks the single-player part of the menu: the league screen with its file and table, the arcade
 * difficulties and a tournament bracket. The paths start at the single-player tab and, where a
 * match is played, end in a load counted by matchLoads, after which the settings are read from
 * MatchController. The league and tournament controllers are shared instances, so a test can
 * prepare or inspect them apart from the screens. The row colours are checked on a row built by
 * hand, without the menu.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"
#include "foundation/GameConstants.h"
#include "profile/LeagueController.h"
#include "profile/Tournament.h"
#include "profile/TournamentController.h"
#include "screens/ArcadeSelectLayer.h"
#include "screens/LeagueListItem.h"
#include "screens/LeagueMenu.h"
#include "tests/screens/MenuScreensFixture.h"

namespace {

using engine::SceneObject;
using GameMode = MatchController::GameMode;

class SinglePlayerTest : public MenuScreensFixture {
protected:
    void OpenLeague() {
        OpenMenu();
        Tap("MainMenu/Tabs/Table/SinglePlayerTab");
        Step();
        Tap("SinglePlayer/Entries/Table/League");
        Step(11);
    }
    static LeagueMenu& League() { return *Find("League")->GetComponent<LeagueMenu>(); }
    // The table's rows as they read: "place name wins points".
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Joining the four labels lets a test compare a whole row at once; a player without wins
        // or points reads "1 lucia 0 0".
        for (const auto& item : League().list)
            rows.push_back(item->place->text() + " " + item->name->text() + " " + item->wins->text() + " " +
                           item->pts->text());
        return rows;
    }
};

TEST_F(SinglePlayerTest, WithoutALeagueFileTheScreenStartsAndSavesRoundOneOfSeven) {
    // Set before the menu opens, since the new league has to take the player's flag from the
    // profile; the sprite check further down depends on it.
    player.flag = 9;
    OpenLeague();
    EXPECT_EQ(Top(), "League");
    EXPECT_TRUE(std::filesystem::exists(dataDir.File(LeagueController::Filename)));
    EXPECT_TRUE(QZPlayerSettings::instance().Model().shownMainMenuTutorial);
    EXPECT_EQ(Text("League/Round"), "League Round 1/7");
    EXPECT_EQ(Text("League/NextMatch"), "lucia VS " + LeagueController::leaguePlayers[0].name);
    EXPECT_EQ(Text("League/Play/Label"), "Play");
    // Eight members leave the player seven opponents, which agrees with the seven rounds in the
    // title.
    ASSERT_EQ(Rows().size(), 8u);
    EXPECT_EQ(Rows()[0], "1 lucia 0 0");  // the player first among equals
    EXPECT_EQ(League().humanObject->flag->spriteName(),
              GameConstants::Instance().CountryForFlag(9).spriteName);

    // Play: the round is counted and the match is against the opponent of the round.
    Tap("League/Play");
    // The load does not have to come in the same frame as the tap, so the test steps for up to
    // three seconds. The settings are read only after that.
    EXPECT_TRUE(StepUntil([&] { return matchLoads == 1; }, 3));
    auto settings = MatchController::InitParameters();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->gameMode, GameMode::GameModeLeague);
    EXPECT_EQ(settings->player2Name, LeagueController::leaguePlayers[0].name);
    EXPECT_EQ(LeagueController::instance().CurrentMatch(), 1);
}

TEST_F(SinglePlayerTest, AFinishedLeagueIsReplacedWithANoticeOfThePlace) {
    ASSERT_TRUE(ProtoIO::SaveToFile(QZPlayerSettings::PlayerFilename, player));
    LeagueController& league = LeagueController::instance();
    league.CreateLeagueWithFlag(3, "lucia");
    // Same order as in play, where the round is counted first and the score comes after the match.
    // Seven rounds, each won 10 to 2, finish the league.
    for (int round = 0; round < 7; ++round) {
        league.AdvanceToNextRound();
        league.ReportGameScore(10, 2);
    }
    // Taken before the screen opens, because opening it replaces the league and its ranking. Ranks
    // start at zero, so rank 0 is announced as place 1.
    const int place = league.RankForMember(league.HumanPlayer()) + 1;
    ASSERT_TRUE(league.isLeagueOver());
    OpenLeague();
    ASSERT_EQ(DialogHeader(), "League Complete!");
    EXPECT_EQ(DialogText(), "You finished in " + std::to_string(place) + " place!");
    EXPECT_EQ(Text("League/Round"), "League Round 1/7");
    // Compares the last four characters, wins and points with their leading spaces. That space
    // matters: a row ending in "10 0" does not pass as " 0 0".
    for (const std::string& row : Rows()) EXPECT_EQ(row.substr(row.size() - 4), " 0 0") << row;
}

TEST_F(SinglePlayerTest, ARowTakesThePlaceColourAndAFlagBelowZeroHidesItsSprite) {
    // The row gets its labels and flag wired by hand here, as no scene does it, and all of them
    // must be set before SetParams.
    SceneObject* object = SceneObject::Create("Row");
    object->AddComponent<engine::Sprite>();
    auto* row = object->AddComponent<LeagueListItem>();
    row->place = SceneObject::Create("Place", object)->AddComponent<engine::Label>();
    row->name = SceneObject::Create("Name", object)->AddComponent<engine::Label>();
    row->pts = SceneObject::Create("Points", object)->AddComponent<engine::Label>();
    row->flag = SceneObject::Create("Flag", object)->AddComponent<engine::Sprite>();
    // Places 2 and 3 share one colour; place 4 checks that this band ends there.
    const std::pair<int, engine::Color> colours[] = {
        {1, row->firstPlaceColor}, {2, row->finalsColor}, {3, row->finalsColor}, {4, row->normalColor}};
    for (const auto& [place, colour] : colours) {
        row->SetParams(place, "Ada", 2, 14, 5);
        EXPECT_EQ(row->mWidget->color(), colour) << place;
    }
    EXPECT_TRUE(row->flag->gameObject()->activeSelf());
    EXPECT_EQ(row->name->text(), "Ada");
    EXPECT_EQ(row->pts->text(), "14");
    row->SetParams(5, "Bo", 0, 0, -1);
    EXPECT_FALSE(row->flag->gameObject()->activeSelf());
}

TEST_F(SinglePlayerTest, ArcadeButtonsStartAtTheirDifficultyAgainstAnyFlagButTheLast) {
    OpenMenu();
    Tap("MainMenu/Tabs/Table/SinglePlayerTab");
    Step();
    const std::pair<const char*, int> buttons[] = {{"Easy", 0}, {"Medium", 1}, {"Hard", 2}};
    for (const auto& [button, difficulty] : buttons) {
        // The counter grows over all three passes, so each waits for a value above its own
        // starting point rather than for a fixed number.
        const int loads = matchLoads;
        Tap(std::string("SinglePlayer/Entries/Table/Arcade/Difficulties/Table/") + button);
        ASSERT_TRUE(StepUntil([&] { return matchLoads > loads; }, 3)) << button;
        EXPECT_EQ(MatchController::InitParameters()->gameMode, GameMode::GameModeArcade);
        EXPECT_EQ(MatchController::InitParameters()->difficulty, difficulty);
        OpenMenu();
        Tap("MainMenu/Tabs/Table/SinglePlayerTab");
        Step();
    }
    std::set<int> flags;
    // Flags are drawn at random, and 2000 draws are meant to hit each permitted one. The set is
    // sorted, so its ends are the lowest and highest flag drawn, and a size of FlagCount - 1 shows
    // there is no gap from 0 to FlagCount - 2.
    for (int i = 0; i < 2000; ++i) flags.insert(ArcadeSelectLayer::ArcadeMatch(0)->player2Flag);
    EXPECT_EQ(*flags.begin(), 0);
    EXPECT_EQ(*flags.rbegin(), GameConstants::FlagCount - 2);
    EXPECT_EQ(static_cast<int>(flags.size()), GameConstants::FlagCount - 1);
}

TEST_F(SinglePlayerTest, ATournamentOpensItsBracketPlaysItsMatchAndTheMenuComesBackOnIt) {
    OpenMenu();
    Tap("MainMenu/Tabs/Table/SinglePlayerTab");
    Step();
    Tap("SinglePlayer/Entries/Table/Tournaments");
    Step();
    Tap("TournamentSelect/Types/Table/Friendly");
    Step();
    ASSERT_EQ(Top(), "Tournament");
    Tournament& cup =
        TournamentController::instance().TournamentForType(TournamentController::Tournaments::Friendly);
    ASSERT_TRUE(cup.IsTournamentCreated());
    EXPECT_EQ(Text("Tournament/Title"), "Quarter Finals VS " + cup.NextOpponent()->name.value_or(""));

    Tap("Tournament/Play");
    ASSERT_TRUE(StepUntil([&] { return matchLoads == 1; }, 3));
    EXPECT_EQ(MatchController::InitParameters()->gameMode, GameMode::GameModeTournament);
    OpenMenu();
    // The stack is listed from the bottom up: the reopened menu puts the bracket above itself
    // without another tap.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenu", "Tournament"}));
}

}  // namespace
