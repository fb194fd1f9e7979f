/*
 * Tests the ball customisation screen: first its pure rules for accuracy, price text and index
 * wrapping, then the screen itself over a small catalogue of four looks. The fixture installs that
 * catalogue before the menu opens and reaches the screen through the shop. Most tests turn to a
 * look, press save and follow the dialog, checking the balances, the ownership and the saved look
 * separately, since the look on show is only a preview until it is saved. The remaining ones cover
 * clamped indices and the orbiting stage camera. Balances and saved looks must be set on the
 * player before the screen opens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "profile/BocceAssembler.h"
#include "profile/BocceModelConfig.h"
#include "profile/BocceModelPrefabs.h"
#include "profile/PlayerInventory.h"
#include "screens/BocceCustomisationCamera.h"
#include "screens/BocceCustomisationLayer.h"
#include "screens/CustomisationTabController.h"
#include "tests/screens/MenuScreensFixture.h"

namespace {

using Layer = BocceCustomisationLayer;

TEST(CustomisationRulesTest, AccuracyFollowsTheSummedLineInTheAssetsRange) {
    struct Case {
        float line, min, max, accuracy;
    };
    // The cases fit 0.1 + 0.8 x t, where t is the line's place in the range, held between 0 and 1.
    // For 1.15 in 1 to 1.3, t is 0.15 / 0.3 = 0.5, which gives 0.5. In the last case the range of
    // 0.01 is raised to 0.05, so t is 0.025 / 0.05 = 0.5 again.
    const Case cases[] = {
        {1, 1, 1, 0.1f},  // equal lengths: the range floors at 0.05 and t is 0
        {1.3f, 1, 1.3f, 0.9f},    {1.15f, 1, 1.3f, 0.5f}, {0.5f, 1, 1.3f, 0.1f},  // below the range
        {2, 1, 1.3f, 0.9f},                                                       // above it
        {1.025f, 1, 1.01f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Layer::AccuracyFor(c.line, c.min, c.max), c.accuracy, 1e-5) << c.line;
}

TEST(CustomisationRulesTest, AmountsAreNamedAsPlainIntegersCoinsFirst) {
    // Each price is followed by the flag that includes it. With both flags off the text is empty,
    // even though the prices are not 0.
    EXPECT_EQ(Layer::AmountText(150, true, 20, false), "150(Coin)");
    EXPECT_EQ(Layer::AmountText(150, false, 20, true), "20(O$)");
    EXPECT_EQ(Layer::AmountText(1500, true, 20, true), "1500(Coin) and 20(O$)");
    EXPECT_EQ(Layer::AmountText(150, false, 20, false), "");
}

TEST(CustomisationRulesTest, LooksWrapBothWays) {
    // The arguments are the index, the number of looks and whether to go forward. From 3 of 4
    // forward gives 0, from 0 backward gives 3, and a single look stays at 0.
    EXPECT_EQ(CustomisationTabController::UpdateIndex(3, 4, true), 0);
    EXPECT_EQ(CustomisationTabController::UpdateIndex(0, 4, false), 3);
    EXPECT_EQ(CustomisationTabController::UpdateIndex(1, 4, true), 2);
    EXPECT_EQ(CustomisationTabController::UpdateIndex(0, 1, true), 0);
}

class CustomisationTest : public MenuScreensFixture {
protected:
    // Looks of one part, all of line length 1: free, 150 coins, 150 coins and 20 premium, 20 premium.
    void UseLooks() {
        auto config = std::make_unique<BocceModelConfig>();
        BocceModelConfig::BoccePart part;
        part.model = {BocceModelPrefabs::Find("BocceBallSmooth")};
        for (auto [coins, dollars] : {std::pair{0, 0}, {150, 0}, {150, 20}, {0, 20}}) {
            BocceModelConfig::ModelLook look;
            // Named by the list's size before the look is added, so the textures run from Look0 to
            // Look3 and match the indices.
            look.textureName = "Look" + std::to_string(part.look.size());
            look.coinPrice = coins;
            look.dollarPrice = dollars;
            part.look.push_back(look);
        }
        config->bocceModels.push_back(part);
        // The range has no width and the looks share line length 1, so the accuracy bar reads 0.1,
        // as in the first case of the rules test.
        config->difficultyMultRange = {1, 1};
        BocceModelConfig::SetInstanceForTests(std::move(config));
    }
    void OpenCustomisation() {
        // The catalogue has to be replaced before the screens that read it are opened.
        UseLooks();
        OpenMenu();
        Tap("MainMenu/Shop");
        Step();
        Tap("Shop/Pages/Balls/Customise");
        Step();
        ASSERT_EQ(Top(), "Customisation");
    }
    static Layer& Screen() { return *Find("Customisation")->GetComponent<Layer>(); }
    // Turning right wraps past the last look, so any existing look can be reached from any other.
    // The argument must be from 0 to 3, or the loop would not end.
    static void Show(int look) {
        while (Screen().tabs[0]->currentLooksIndex != look) Screen().OnRight();
    }
    static std::string Caption() { return Text("Customisation/Save/Label"); }
    static std::string Price() { return Text("Customisation/Save/Price"); }
    static std::string ButtonSprite() {
        return Find("Customisation/Save")->GetComponent<engine::Sprite>()->spriteName();
    }
    // The look stored in the profile, as opposed to the tab's currentLooksIndex, which follows the
    // arrows before anything is bought.
    static int SavedLook() {
        return QZPlayerSettings::instance().BoccePropertyForType(BoccePropertyType::BocceBall).activeIndex;
    }
    static const PlayerModel& Profile() { return QZPlayerSettings::instance().Model(); }
};

TEST_F(CustomisationTest, EverythingOwnedReadsDoneAndSavesWithoutADialog) {
    OpenCustomisation();
    EXPECT_EQ(Caption(), "Done");
    EXPECT_EQ(Price(), "");
    EXPECT_EQ(Text("Customisation/BallLooks/Message/Label"), "owned");
    EXPECT_FLOAT_EQ(Find("Customisation/AccuracyBar")->GetComponent<engine::Sprite>()->fillAmount(), 0.1f);
    // The stage shows the saved look, in the screen's material.
    BocceAssembler& ball = *Screen().bocceAssembler;
    EXPECT_TRUE(ball.gameObject()->activeInHierarchy());
    ASSERT_EQ(ball.assembledParts.size(), 1u);
    auto renderers = ball.assembledParts[0].model->GetComponentsInChildren<engine::Renderer>();
    ASSERT_FALSE(renderers.empty());
    for (engine::Renderer* renderer : renderers) {
        EXPECT_EQ(renderer->material().name(), "ShopBocce");
        EXPECT_EQ(renderer->material().mainTexture(), "BocceTextures/Look0");
    }
    // The arrow alone must change the texture on the stage, before any save.
    Screen().OnRight();
    for (engine::Renderer* renderer :
         ball.assembledParts[0].model->GetComponentsInChildren<engine::Renderer>())
        EXPECT_EQ(renderer->material().mainTexture(), "BocceTextures/Look1");
    // Back to the free look, so that save has nothing to sell and closes the screen without a
    // dialog.
    Screen().OnLeft();
    Tap("Customisation/Save");
    EXPECT_EQ(DialogHeader(), "");
    EXPECT_EQ(Top(), "Shop");
    // Leaving takes the ball apart and hides the stage, so no model stays behind under the shop.
    EXPECT_TRUE(ball.assembledParts.empty());
    EXPECT_FALSE(Find("CustomisationStage")->activeSelf());
}

TEST_F(CustomisationTest, TheArrowsWrapAndThePriceFollows) {
    OpenCustomisation();
    Tap("Customisation/Previous");
    EXPECT_EQ(Screen().tabs[0]->currentLooksIndex, 3);
    EXPECT_EQ(Text("Customisation/BallLooks/Dollars/Label"), "20");
    EXPECT_FALSE(Find("Customisation/BallLooks/Coins")->activeSelf());
    Tap("Customisation/Next");
    EXPECT_EQ(Screen().tabs[0]->currentLooksIndex, 0);
    // Premium first, then coins.
    Show(2);
    // The price label puts the premium currency first, unlike the dialogs, whose text comes from
    // AmountText with coins first.
    EXPECT_EQ(Price(), "20(O$), 150(Coin)");
    EXPECT_EQ(Caption(), "Buy Now!");
    EXPECT_EQ(Text("Customisation/BallLooks/Coins/Label"), "150");
    EXPECT_EQ(SavedLook(), 0);
}

// 100 coins for a look of 150: red, the shortfall names 150 coins, "Shop" opens the coins tab and nothing
// is paid.
TEST_F(CustomisationTest, AShortfallIsNeverBoughtAndLeadsToTheShop) {
    player.coins = 100;
    OpenCustomisation();
    Show(1);
    EXPECT_EQ(ButtonSprite(), "btn-red");
    Tap("Customisation/Save");
    ASSERT_EQ(DialogHeader(), "Not enough money!");
    EXPECT_EQ(DialogText(), "You need 150(Coin) to buy this Bocce Ball");
    EXPECT_EQ(UIDialog::instance->yesLabel->text(), "Shop");
    EXPECT_EQ(UIDialog::instance->noLabel->text(), "Reset");
    // Called directly, past the check made by the save button, to show that the purchase itself
    // also tests the balance.
    Screen().BuyBocce();  // a buy without the balance shows the same dialog, and pays nothing
    UIDialog::instance->OnOk();
    Step();
    EXPECT_EQ(Top(), "Shop");
    EXPECT_TRUE(Find("Shop/Pages/CoinPacks")->activeSelf());
    EXPECT_EQ(Profile().coins, 100);
    EXPECT_FALSE(PlayerInventory::instance().isOwned(BoccePropertyType::BocceBall, 1));
    // Turning to look 1 and failing to buy it must leave the profile on look 0.
    EXPECT_EQ(SavedLook(), 0);
    // Back from the shop: the saved look again.
    NavigationManager::instance->Pop(false, true);
    Step();
    ASSERT_EQ(Top(), "Customisation");
    EXPECT_EQ(Screen().tabs[0]->currentLooksIndex, 0);

    // A premium shortfall opens the premium tab.
    Show(3);
    // Look 3 costs only premium currency, which this player lacks, so the dialog names 20 and
    // leads to the other shop page.
    Tap("Customisation/Save");
    EXPECT_EQ(DialogText(), "You need 20(O$) to buy this Bocce Ball");
    UIDialog::instance->OnOk();
    Step();
    EXPECT_TRUE(Find("Shop/Pages/DollarPacks")->activeSelf());
}

TEST_F(CustomisationTest, ABuyPaysOnceOwnsTheLookAndStays) {
    player.coins = 200;
    player.orvaneDollars = 30;
    OpenCustomisation();
    Show(2);
    EXPECT_EQ(ButtonSprite(), "btn-green");
    Tap("Customisation/Save");
    ASSERT_EQ(DialogHeader(), "Buy Bocce Ball?");
    EXPECT_EQ(DialogText(), "Buy this bocce ball for 150(Coin) and 20(O$)?");
    UIDialog::instance->OnOk();
    Step();
    // One payment takes both prices: 200 - 150 = 50 coins and 30 - 20 = 10 premium.
    EXPECT_EQ(Profile().coins, 50);
    EXPECT_EQ(Profile().orvaneDollars, 10);
    EXPECT_TRUE(PlayerInventory::instance().isOwned(BoccePropertyType::BocceBall, 2));
    // Buying also saves the look, so no separate save is needed, and the button changes to "Done"
    // while the screen stays open.
    EXPECT_EQ(SavedLook(), 2);
    EXPECT_EQ(Top(), "Customisation");
    EXPECT_EQ(Caption(), "Done");
    Screen().BuyBocce();  // a second buy has nothing left to pay
    EXPECT_EQ(Profile().coins, 50);
    EXPECT_EQ(Profile().orvaneDollars, 10);
}

// The back key with unbought looks asks first; "Exit" drops them and the profile keeps the saved look.
TEST_F(CustomisationTest, LeavingWithUnboughtLooksAsksAndExitDropsThem) {
    player.coins = 1000;
    OpenCustomisation();
    Show(1);
    engine::Input::TapKey(engine::KeyCode::Escape);
    Step();
    ASSERT_EQ(DialogHeader(), "You bocce ball will be lost!");
    EXPECT_EQ(DialogText(), "If you exit your bocce ball will be lost! Buy this bocce ball?");
    EXPECT_EQ(UIDialog::instance->yesLabel->text(), "Buy");
    EXPECT_EQ(UIDialog::instance->noLabel->text(), "Exit");
    // Cancel is the "Exit" button here. The player could afford the look, so unchanged coins show
    // that leaving buys nothing.
    UIDialog::instance->OnCancel();
    Step();
    EXPECT_EQ(Top(), "Shop");
    EXPECT_EQ(SavedLook(), 0);
    EXPECT_EQ(Profile().coins, 1000);
}

TEST_F(CustomisationTest, TheInfoButtonExplainsAccuracy) {
    OpenCustomisation();
    Tap("Customisation/AccuracyInfo");
    ASSERT_EQ(DialogHeader(), "Accuracy");
    EXPECT_EQ(DialogText(), "Accuracy affects how precise (accurate) the bocce ball is in game!");
}

// A saved look or a part type beyond the asset is read clamped.
TEST_F(CustomisationTest, IndicesOutsideTheAssetAreClamped) {
    CharacterLookProperty saved;
    saved.type = static_cast<int32_t>(BoccePropertyType::BocceBall);
    // Far beyond the four looks, so it is read as the last one, index 3. The label counts from one
    // and shows that as "Look 4/4".
    saved.activeIndex = 99;
    player.look = std::vector<CharacterLookProperty>{saved};
    OpenCustomisation();
    CustomisationTabController& tab = *Screen().tabs[0];
    EXPECT_EQ(tab.currentLooksIndex, 3);
    EXPECT_EQ(Text("Customisation/BallLooks/Look"), "Look 4/4");
    // The catalogue has a single part, so an unknown type falls back to it, and the look index
    // still applies.
    tab.modelType = static_cast<BoccePropertyType>(7);
    ASSERT_NE(tab.GetActiveLook(), nullptr);
    EXPECT_EQ(tab.GetActiveLook()->index, 3);
    // A negative index is raised to 0, the other end of the clamp.
    tab.currentLooksIndex = -5;
    EXPECT_EQ(tab.GetActiveLook()->index, 0);
}

// The camera orbits the ball point at 10 degrees a second at the camera point's radius and height.
TEST_F(CustomisationTest, TheStageCameraOrbits) {
    OpenCustomisation();
    BocceCustomisationCamera& cam = *Screen().cam;
    const float before = cam.rotAngle;
    // Sixty default steps amount to one second, so the angle should grow by 10 degrees.
    Step(60);
    EXPECT_NEAR(cam.rotAngle - before, 10, 0.01);
    const engine::Vector3 ball = cam.destination.bocceTransform->transform().position();
    const engine::Vector3 point = cam.destination.camTransform->transform().position();
    // The radius is the horizontal distance between the two points; their difference in height is
    // left out because the camera takes its height straight from the camera point.
    const float r = std::hypot(point.x - ball.x, point.z - ball.z);
    // The camera's angle is kept in degrees, while cos and sin need radians. At angle 0 the camera
    // stands on the ball's +x side, and at 90 on its +z side.
    const float a = cam.rotAngle * engine::Mathf::Deg2Rad;
    const engine::Vector3 at = cam.transform().position();
    EXPECT_NEAR(at.x, ball.x + r * std::cos(a), 1e-4);
    EXPECT_NEAR(at.y, point.y, 1e-4);
    EXPECT_NEAR(at.z, ball.z + r * std::sin(a), 1e-4);
}

}  // namespace
