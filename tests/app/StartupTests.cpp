// The program's own start-up, run as `bocce` runs it: what lower folders reach of the profile works from
// the first frame, without a test filling anything in.
#include <gtest/gtest.h>

#include "app/Boot.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "foundation/QZFormat.h"
#include "match/MatchController.h"
#include "profile/LeagueController.h"
#include "profile/QZPlayerSettings.h"
#include "profile/TournamentController.h"
#include "savedata/ProtoIO.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/UIDialog.h"

namespace {

using engine::SceneObject;

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::ResetWorld();
        // Saved before Boot, because the tests expect the started program to know this name and
        // flag. A failed save or Boot is fatal here, and the test body is then skipped.
        PlayerModel stored;
        stored.name = std::string("lucia");
        stored.flag = 7;
        ASSERT_TRUE(ProtoIO::SaveToFile(QZPlayerSettings::PlayerFilename, stored));
        ASSERT_TRUE(app::Boot());
        engine::Engine::Step(1.0f / 60.0f);
    }
    void TearDown() override { uitest::ResetWorld(); }

    // The menu's screen stack with the dialog, as the menu scene will hold them.
    UIDialog* MakeDialog() {
        scene.Build([&](NavigationManager& nav) { nav.startLayer = scene.Layer("Screen")->gameObject(); });
        auto* object = SceneObject::Create("Dialog", scene.root);
        // Switched off before the component is added, so the dialog is not active while its labels
        // and buttons are still unset.
        object->SetActive(false);
        auto* dialog = object->AddComponent<UIDialog>();
        dialog->dialogObject = object;
        dialog->headerLabel = Label(object, "Header");
        dialog->textLabel = Label(object, "Text");
        // The pairs hold the addresses of the dialog's members, so the loop fills the dialog
        // itself: each round stores a new button and then puts a label under it.
        for (auto [button, label] : {std::pair{&dialog->yesObject, &dialog->yesLabel},
                                     {&dialog->noObject, &dialog->noLabel},
                                     {&dialog->okObject, &dialog->okLabel}}) {
            *button = SceneObject::Create("Button", object);
            *label = Label(button->get(), "Label");
        }
        dialog->signInObject = SceneObject::Create("SignIn", object);
        return dialog;
    }
    static engine::Label* Label(SceneObject* parent, const char* name) {
        return SceneObject::Create(name, parent)->AddComponent<engine::Label>();
    }
    // Reads the profile back from disk, to tell what was saved from what is only in memory. A
    // failed load is recorded as a test failure and gives a default profile, so the caller's own
    // check still runs.
    static PlayerModel Stored() {
        std::optional<PlayerModel> stored;
        EXPECT_TRUE(ProtoIO::LoadFromFile(QZPlayerSettings::PlayerFilename, stored));
        return stored.value_or(PlayerModel{});
    }

    testsupport::TempDataDir dataDir;
    uitest::NavigationScene scene;
};

TEST_F(StartupTest, TextsAndMatchSettingsNameTheProfileFromTheFirstCall) {
    // The profile holds "lucia" in lower case. The text shows it capitalised, while the match
    // parameters below carry it exactly as stored.
    EXPECT_EQ(QZFormat::FormatText(std::string("Well played, [name]!")), "Well played, Lucia!");
    MatchController::MatchParameters settings;
    EXPECT_EQ(settings.player1Name, "lucia");
    EXPECT_EQ(settings.player1Flag, 7);
}

TEST_F(StartupTest, RateRecordsThatThePlayerRatedAndSaves) {
    UIDialog* dialog = MakeDialog();
    dialog->ShowRate();
    ASSERT_EQ(dialog->yesLabel->text(), "Rate");
    // Checked before the answer, so that the change can only come from OnOk and not from showing
    // the dialog.
    EXPECT_FALSE(QZPlayerSettings::instance().Model().playerRatedApp);
    dialog->OnOk();
    EXPECT_TRUE(QZPlayerSettings::instance().Model().playerRatedApp);
    EXPECT_TRUE(Stored().playerRatedApp);
}

TEST_F(StartupTest, LeagueAndTournamentMatchesTakeTheirPlayersFromTheirOwners) {
    LeagueController& league = LeagueController::instance();
    league.CreateLeagueWithFlag(7, "lucia");
    league.model.participants->front().name = "Lucia";  // the league's own entry, not the profile's
    MatchController::MatchParameters leagueMatch;
    leagueMatch.SetLeague(*league.NextOpponent());
    EXPECT_EQ(leagueMatch.player1Name, "Lucia");
    // In a new league the first opponent is entry 0 of the fixed player table, and the flag 4
    // below is that opponent's.
    EXPECT_EQ(leagueMatch.player2Name, LeagueController::leaguePlayers[0].name);
    EXPECT_EQ(leagueMatch.player2Flag, 4);

    Tournament& cup =
        TournamentController::instance().TournamentForType(TournamentController::Tournaments::Olympics);
    MatchController::MatchParameters cupMatch;
    EXPECT_FALSE(cupMatch.SetTournament(&cup));  // no bracket yet: no opponent, no match
    // The refused call leaves the parameters in pass-to-play mode, and the same object is used
    // again once the bracket exists.
    EXPECT_EQ(cupMatch.gameMode, MatchController::GameMode::GameModePassToPlay);
    cup.CreateTournament();
    ASSERT_TRUE(cupMatch.SetTournament(&cup));
    EXPECT_EQ(cupMatch.tournament, &cup);
    // Participants()[1] is the player's first opponent. Its name is optional, so a missing one is
    // compared as an empty string.
    EXPECT_EQ(cupMatch.player2Name, cup.Participants()[1].name.value_or(""));
    EXPECT_EQ(cupMatch.player2Flag, 0);
    EXPECT_EQ(cupMatch.difficulty, 1);
    // CreateTournament is given no flag, so the 7 expected here is the one in the profile saved by
    // SetUp.
    EXPECT_EQ(cupMatch.player1Flag, 7);
}

}  // namespace
