/*
 * Checks a ball icon, the top bar and the win screen on small hand-built objects, without loading
 * the menu scene. The icon needs nothing but its three sprites. The top bar and the win screen
 * work through the screen stack, so their tests create a NavigationScene and call Build before
 * using it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "screens/TopPanel.h"
#include "screens/UIBocceBall.h"
#include "screens/WinScreen.h"
#include "tests/ui/NavigationTestSupport.h"

using namespace engine;

namespace {

// The world is reset on both sides of a test, so objects and navigation state neither come in from
// an earlier test nor leak into the next.
class MatchServicesTest : public ::testing::Test {
protected:
    void SetUp() override { uitest::ResetWorld(); }
    void TearDown() override { uitest::ResetWorld(); }
};

// The layered icon takes the catalogue ball's colours and sprites; no ball leaves it as it was.
TEST_F(MatchServicesTest, TheBallIconShowsTheCatalogueBall) {
    auto* icon = SceneObject::Create("Icon")->AddComponent<UIBocceBall>();
    icon->ball = SceneObject::Create("Ball")->AddComponent<Sprite>();
    icon->pattern = SceneObject::Create("Pattern")->AddComponent<Sprite>();
    icon->background = SceneObject::Create("Background")->AddComponent<Sprite>();
    BocceShopConfig::BocceConfig bocce;
    bocce.bocceColor = {0.75f, 0.2f, 0.15f, 1};
    bocce.patternColor = {0, 0, 1, 1};
    bocce.patternSpriteName = "PatternStars";
    bocce.bckSpriteName = "BocceMask";
    icon->SetBocceBall(&bocce);
    // Called after the real ball and before the checks, so the expectations below cover both
    // calls: the first filled the icon, and the null one changed nothing.
    icon->SetBocceBall(nullptr);
    EXPECT_EQ(icon->ball->color(), bocce.bocceColor);
    EXPECT_EQ(icon->pattern->color(), bocce.patternColor);
    EXPECT_EQ(icon->pattern->spriteName(), "PatternStars");
    EXPECT_EQ(icon->background->spriteName(), "BocceMask");
}

// The top bar is the one registered with the screen stack; hiding it is safe without one.
TEST_F(MatchServicesTest, TheTopBarIsTheRegisteredOne) {
    // Runs before any navigation scene exists, which is the case without a registered bar.
    TopPanel::Hide();
    EXPECT_EQ(TopPanel::Default(), nullptr);
    uitest::NavigationScene scene;
    auto* panel = SceneObject::Create("TopPanel", scene.root)->AddComponent<TopPanel>();
    // Adding the panel to the manager's objects is what lets Default find it; creating the
    // component under the root comes first, but the lookup is expected to go through this list.
    scene.Build([&](NavigationManager& nav) { nav.objects.push_back({panel->gameObject(), false}); });
    ASSERT_EQ(TopPanel::Default(), panel);
    TopPanel::Hide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    TopPanel::Default()->SetActive(true);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

// The win screen takes the winnings when there are any, goes on the screen stack, and reports which
// button was pressed.
TEST_F(MatchServicesTest, TheWinScreenKeepsItsArgumentsAndReportsTheChoice) {
    uitest::NavigationScene scene;
    scene.Build();
    SceneObject* layer = SceneObject::Create("WinScreen", scene.root);
    // Hidden before Show, so the later check that it is active proves Show turned it on.
    layer->SetActive(false);
    auto* screen = layer->AddComponent<WinScreen>();

    WinScreen::InitArgs args;
    // Null stands for a match without winnings and leaves the cost at 0.
    args.IncludeWinnings(nullptr);
    EXPECT_EQ(args.prize.cost, 0);
    GameArguments::Winnings winnings{SingleCurrencyPrice(500, CurrencyType::coins), true};
    args.IncludeWinnings(&winnings);
    EXPECT_EQ(args.prize.cost, 500);
    EXPECT_TRUE(args.showNextMatchButtons);
    std::vector<bool> choices;
    args.onComplete = [&](bool next) { choices.push_back(next); };
    // Two players give the arguments a size that can be recognised in the screen's own initArgs
    // after Show.
    args.players.resize(2);

    screen->Show(args);
    EXPECT_EQ(scene.nav->TopLayer(), layer);
    EXPECT_TRUE(layer->activeSelf());
    EXPECT_EQ(screen->initArgs.players.size(), 2u);
    screen->ButtonCallback_OnNextMatch();
    EXPECT_FALSE(layer->activeSelf());
    // The layer is already hidden by the first button, yet this one still reports. The first press
    // adds true and the second false, so the order in `choices` matters.
    screen->ButtonCallback_OnTapToClick();
    EXPECT_EQ(choices, (std::vector<bool>{true, false}));
}

}  // namespace
