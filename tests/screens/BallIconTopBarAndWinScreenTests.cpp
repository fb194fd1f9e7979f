/*
 * Checks three separate pieces of the match interface on small scenes built in code: the layered
 * ball icon, the lookup of the top bar and the win screen. The world is reset before and after
 * each test, because the navigation manager and the registered top bar are reached through shared
 * state. The last two tests need a built navigation scene first, since both the bar and the win
 * screen are found or shown through its stack.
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

class MatchServicesTest : public ::testing::Test {
protected:
    void SetUp() override { uitest::ResetWorld(); }
    void TearDown() override { uitest::ResetWorld(); }
};

// The icon's five layers: shadow, body, pattern, light and shade, sized from the icon, drawn above it in
// that order and reused by the next ball; no ball leaves it as it was.
TEST_F(MatchServicesTest, TheBallIconLayersTheCatalogueBall) {
    SceneObject* object = SceneObject::Create("Icon");
    auto* widget = object->AddComponent<Widget>();
    widget->SetDimensions(100, 80);
    widget->SetDepth(10);
    auto* icon = object->AddComponent<UIBocceBall>();
    // The template is a child of the icon itself, so it counts among the icon's children at the
    // end of the test.
    icon->spriteTemplate = SceneObject::Create("Layer", object)->AddComponent<Sprite>();
    icon->shadowScale = {0.55f, 0.3f, 1};
    icon->shadowDisplace = {0.5f, 0.25f, 0};
    BocceShopConfig::BocceConfig bocce;
    bocce.bocceColor = {0.75f, 0.2f, 0.15f, 1};
    bocce.patternColor = {0, 0, 1, 1};
    bocce.patternSpriteName = "PatternStars";
    bocce.bckSpriteName = "BocceMaskRough";
    icon->SetBocceBall(&bocce);
    // A null ball after a real one must change nothing, so all the checks below still see the
    // first ball.
    icon->SetBocceBall(nullptr);
    // The template only serves as the pattern for the layers and must not be drawn itself.
    EXPECT_FALSE(icon->spriteTemplate->gameObject()->activeSelf());
    ASSERT_EQ(icon->sprites.size(), 5u);
    struct Expected {
        const char* sprite;
        Color color;
        int width, height;
    };
    // The shadow is the icon's 100 x 80 scaled by shadowScale: 100 x 0.55 = 55 and 80 x 0.3 = 24.
    // The other four layers keep the full size.
    const Expected layers[] = {{"DiscShadow", Color::black(), 55, 24},
                               {"BocceMaskRough", bocce.bocceColor, 100, 80},
                               {"PatternStars", bocce.patternColor, 100, 80},
                               {"BocceLightOverlay", Color::white(), 100, 80},
                               {"BocceShadow", Color::black(), 100, 80}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Sprite& layer = *icon->sprites[i];
        EXPECT_TRUE(layer.gameObject()->activeSelf());
        EXPECT_EQ(layer.spriteName(), layers[i].sprite);
        EXPECT_EQ(layer.color(), layers[i].color);
        EXPECT_EQ(layer.width(), layers[i].width);
        EXPECT_EQ(layer.height(), layers[i].height);
        // The shadow sits at the icon's own depth, 10, and each layer one higher, up to 14.
        EXPECT_EQ(layer.depth(), 10 + static_cast<int>(i));
    }
    // x = -0.5 x 55, y = -80/2 - 0.25 x 24.
    EXPECT_EQ(icon->sprites[0]->transform().localPosition(), (Vector3{-27.5f, -46, 0}));
    EXPECT_EQ(icon->sprites[1]->transform().localPosition(), (Vector3{0, 0, 0}));

    // The next ball reuses the layers.
    const Sprite* body = icon->sprites[1].get();
    bocce.bckSpriteName = "BocceMask";
    icon->SetBocceBall(&bocce);
    EXPECT_EQ(icon->sprites.size(), 5u);
    EXPECT_EQ(icon->sprites[1].get(), body);
    EXPECT_EQ(body->spriteName(), "BocceMask");
    // Six is the template plus five layers; a second set of layers made for the new ball would
    // raise the count.
    EXPECT_EQ(object->Children().size(), 6u);
}

// The top bar is the one registered with the screen stack; hiding it is safe without one.
TEST_F(MatchServicesTest, TheTopBarIsTheRegisteredOne) {
    TopPanel::Hide();
    EXPECT_EQ(TopPanel::Default(), nullptr);
    uitest::NavigationScene scene;
    auto* panel = SceneObject::Create("TopPanel", scene.root)->AddComponent<TopPanel>();
    // Default() finds the bar through the navigation manager's objects, so it has to be listed
    // here before the lookup.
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
    // The layer starts hidden, so its being active later is the work of Show.
    layer->SetActive(false);
    auto* screen = layer->AddComponent<WinScreen>();

    WinScreen::InitArgs args;
    // Null winnings are allowed and leave the prize at a cost of 0.
    args.IncludeWinnings(nullptr);
    EXPECT_EQ(args.prize.cost, 0);
    GameArguments::Winnings winnings{SingleCurrencyPrice(500, CurrencyType::coins), true};
    args.IncludeWinnings(&winnings);
    EXPECT_EQ(args.prize.cost, 500);
    EXPECT_TRUE(args.showNextMatchButtons);
    std::vector<bool> choices;
    args.onComplete = [&](bool next) { choices.push_back(next); };
    args.players.resize(2);

    screen->Show(args);
    EXPECT_EQ(scene.nav->TopLayer(), layer);
    EXPECT_TRUE(layer->activeSelf());
    EXPECT_EQ(screen->initArgs.players.size(), 2u);
    // Closes the layer and reports true. The second button is then called on the closed layer and
    // still reports, with false, so the order of the two choices tells the buttons apart.
    screen->ButtonCallback_OnNextMatch();
    EXPECT_FALSE(layer->activeSelf());
    screen->ButtonCallback_OnTapToClick();
    EXPECT_EQ(choices, (std::vector<bool>{true, false}));
}

}  // namespace
