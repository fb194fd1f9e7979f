/*
 * Checks how the ball catalogue works with the player's profile and inventory: which balls are
 * owned, used or locked, how their values become bars, and how purchases from the look-based shop
 * carry over. Cases use the shipped catalogue or write their own and point the assets folder at
 * it. The catalogue is a shared instance that loads once, so the folder must be set before it is
 * first asked for. Restart drops the shared state but keeps the save files.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "profile/BocceShopConfig.h"
#include "profile/PlayerInventory.h"
#include "profile/QZPlayerSettings.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using Category = BocceShopConfig::PerformanceCategory;

struct Ball {
    std::string name;
    float powerExtend = 0;
    float minLevel = 0;
    int originalIndex = -1;  // -1: not from the look-based shop

    // A negative originalIndex leaves out both look-based keys instead of writing -1. The name
    // goes in unescaped, so it must not contain quotes or backslashes.
    std::string Json() const {
        std::string json = "{\"name\": \"" + name + "\", \"powerExtend\": " + std::to_string(powerExtend) +
                           ", \"lockCondition\": {\"minLevel\": " + std::to_string(minLevel) + "}";
        if (originalIndex >= 0)
            json +=
                ", \"isFromOriginalBocceShop\": true, \"originalIndex\": " + std::to_string(originalIndex);
        return json + "}";
    }
};

// Catalogues of the test's own, in an assets folder beside the shipped level table.
class BallCatalogueTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        shipped = engine::Resources::AssetsDir();
    }
    void TearDown() override {
        // The next case's SetUp takes the current folder as the shipped one, so a folder made by a
        // test must not stay set.
        engine::Resources::SetAssetsDir({});
        ProfileFixture::TearDown();
    }

    const BocceShopConfig& Catalogue(const std::vector<Ball>& balls) {
        const std::filesystem::path dir = dataDir.Path() / "assets";
        std::filesystem::create_directories(dir);
        // The carry-over case comes here twice per row with the same folder, and without
        // overwriting, copy_file would fail on the second visit.
        std::filesystem::copy_file(shipped / "LevelSystem.json", dir / "LevelSystem.json",
                                   std::filesystem::copy_options::overwrite_existing);
        std::string json = "{\"configs\": [";
        for (size_t i = 0; i < balls.size(); ++i) json += (i ? ", " : "") + balls[i].Json();
        dataDir.WriteFile("assets/BocceShopConfig.json", json + "]}");
        engine::Resources::SetAssetsDir(dir);
        return *BocceShopConfig::instance();
    }

    // A new run of the game over the same save files.
    void Restart() {
        engine::Engine::Reset();
        // The base version is called by name because this class's SetUp would read the assets
        // folder again and could take a test's folder for the shipped one.
        ProfileFixture::SetUp();
    }

    std::filesystem::path shipped;
};

TEST_F(BallCatalogueTest, AFreshProfileUsesAndOwnsTheDefaultBall) {
    const BocceShopConfig& shop = *BocceShopConfig::instance();  // the shipped catalogue
    ASSERT_GE(shop.configs.size(), 2u);
    const auto& first = shop.configs[0];
    const auto& second = shop.configs[1];
    EXPECT_EQ(first.id(), "BOCCE_BALL_" + first.name);
    // Nothing has been bought or chosen yet, so the first ball of the catalogue serves as the
    // default. An unknown id falls back to it too.
    EXPECT_EQ(shop.GetUsedBocce(), &first);
    EXPECT_TRUE(first.isUsed() && first.isOwned());
    EXPECT_FALSE(second.isUsed() || second.isOwned());
    EXPECT_TRUE(PlayerInventory::instance().owned.ownedItems.ownedItems->empty()) << "owned without an entry";
    EXPECT_EQ(shop.GetBocceById("BOCCE_BALL_nothing"), &first);
    EXPECT_EQ(shop.GetBocceById(second.id()), &second);

    PlayerInventory::instance().buyItem(second);
    second.Use();
    EXPECT_TRUE(second.isOwned());
    EXPECT_EQ(shop.GetUsedBocce(), &second);
    EXPECT_FALSE(first.isUsed());

    QZPlayerSettings& profile = QZPlayerSettings::instance();
    profile.SetName("Ann");
    profile.PickFlag(2);
    profile.Model().selectedAvatar = std::string("Avatar3");
    // The card joins the name, flag and avatar of the profile with the ball in use, so it follows
    // second.Use() above.
    const QZBoccePlayer::PlayerData card = profile.boccePlayerProfile();
    EXPECT_EQ(card.Name, "Ann");
    EXPECT_EQ(card.AvatarName, "Avatar3");
    EXPECT_EQ(card.Country, "Germany");
    EXPECT_EQ(card.BallName, second.id());
    EXPECT_EQ(card.Stars, profile.Level());
    EXPECT_EQ(card.Trophies, 0);
}

TEST_F(BallCatalogueTest, LocksFollowTheLevelAndBarsTheCataloguesRange) {
    const BocceShopConfig& shop = Catalogue({{"A", 0.1f}, {"B", 0.3f, 5}, {"C", 0.2f}});
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    profile.Model().gamesWon = 10;
    ASSERT_EQ(profile.Level(), 4);
    EXPECT_TRUE(shop.configs[1].isLocked());
    EXPECT_FALSE(shop.configs[0].isLocked());
    // 10 wins make level 4 and 14 make level 5. B asks for level 5, so reaching that level exactly
    // is enough to unlock it.
    profile.Model().gamesWon = 14;
    ASSERT_EQ(profile.Level(), 5);
    EXPECT_FALSE(shop.configs[1].isLocked());

    // A bar shows where a value lies between the catalogue's lowest and highest: C gives (0.2 -
    // 0.1) / (0.3 - 0.1) = 0.5. Equal values leave a range of 0, which has to give 0 and not a
    // division by zero.
    EXPECT_FLOAT_EQ(shop.configs[0].VisualPerformance(Category::Power), 0);
    EXPECT_FLOAT_EQ(shop.configs[1].VisualPerformance(Category::Power), 1);
    EXPECT_FLOAT_EQ(shop.configs[2].VisualPerformance(Category::Power), 0.5f);
    EXPECT_FLOAT_EQ(shop.configs[1].VisualPerformance(Category::Aim), 0) << "equal values give empty bars";
}

// A profile of the look-based shop: the look of the ball part it owns becomes the ball of that look, and the
// look it uses becomes the ball in use, once (the look in use is reset to 0).
TEST_F(BallCatalogueTest, OwnedAndUsedLooksCarryOverToBallsOnce) {
    struct Row {
        bool lookOwned;
        int lookInUse;
        bool ballOwned, ballUsed;
    };
    for (const Row& row :
         {Row{true, 2, true, true}, Row{true, 0, true, false}, Row{false, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "owned " << row.lookOwned << " in use " << row.lookInUse);
        Restart();
        // Restart keeps the save files, so the previous row's purchase has to be deleted before
        // the profile is read.
        std::filesystem::remove(dataDir.File("player.bytes"));
        std::filesystem::remove(dataDir.File("playerInventory.bytes"));
        QZPlayerSettings& profile = QZPlayerSettings::instance();
        // The old purchase and the look in use must be stored before Catalogue is called, so that
        // the carry-over finds them.
        if (row.lookOwned) PlayerInventory::instance().buyItem(BoccePropertyType::BocceBall, 2);
        profile.SaveBocceProperty(row.lookInUse, BoccePropertyType::BocceBall);

        engine::Log::Capture log;
        // Look 2 belongs to the ball at place 1, so mixing up look numbers and list places would
        // show.
        const std::vector<Ball> balls{{"Plain"}, {"Two", 0, 0, 2}, {"Three", 0, 0, 3}};
        const BocceShopConfig& shop = Catalogue(balls);
        const auto& carried = shop.configs[1];
        EXPECT_EQ(carried.isOwned(), row.ballOwned);
        EXPECT_EQ(carried.isUsed(), row.ballUsed);
        EXPECT_EQ(log.Count("Owning 2"), row.lookOwned ? 1u : 0u);
        // In the last row look 1 matches no ball and was never bought, so it stays 1 instead of
        // being reset.
        EXPECT_EQ(profile.BoccePropertyForType(BoccePropertyType::BocceBall).activeIndex,
                  row.ballUsed ? 0 : row.lookInUse);

        const std::string player = dataDir.ReadFile("player.bytes");
        const std::string inventory = dataDir.ReadFile("playerInventory.bytes");
        Restart();
        const BocceShopConfig& again = Catalogue(balls);
        EXPECT_EQ(again.configs[1].isUsed(), row.ballUsed);
        // Comparing the saved bytes also catches a repeated carry-over that the shop's own answers
        // would not reveal.
        EXPECT_EQ(dataDir.ReadFile("player.bytes"), player) << "the second run changes nothing";
        EXPECT_EQ(dataDir.ReadFile("playerInventory.bytes"), inventory);
    }
}

TEST_F(BallCatalogueTest, AnEmptyCatalogueIsALoadErrorAndGivesNoBall) {
    engine::Log::Capture log;
    const BocceShopConfig& shop = Catalogue({});
    // Asking again must not load again, so the error is still counted once.
    BocceShopConfig::instance();
    EXPECT_EQ(log.Count("BocceShopConfig: the ball catalogue is empty"), 1u);
    EXPECT_EQ(shop.GetUsedBocce(), nullptr);
    EXPECT_EQ(shop.GetBocceById("BOCCE_BALL_A"), nullptr);
    EXPECT_EQ(shop.GetDefaultBocce(), nullptr);
    // There is no first ball to fall back on, so the card has to cope with a null ball and leaves
    // the name empty.
    EXPECT_EQ(QZPlayerSettings::instance().boccePlayerProfile().BallName, "");
}

}  // namespace
