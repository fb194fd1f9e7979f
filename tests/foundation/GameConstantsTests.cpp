/*
 * Checks the country table, the lookups over it, the way a flag is put on a sprite, and the list
 * of tournament names. The table follows the order of the flag enum, so a flag's number is also
 * its index. A lookup by an unknown number falls back to the first country, while one by an
 * unknown name finds nothing, and SetFlag shows the same difference.
 */
#include "foundation/GameConstants.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineTest.h"

namespace {

using Flags = GameConstants::Flags;

TEST(GameConstants, CountriesFollowTheFlagOrderAndNamingRule) {
    const auto& countries = GameConstants::Instance().Countries();
    ASSERT_EQ(countries.size(), 57u);
    // An entry inserted out of step with the enum would shift the countries after it, and sprites
    // would show the wrong flag.
    for (size_t i = 0; i < countries.size(); ++i) EXPECT_EQ(static_cast<size_t>(countries[i].flag), i);

    struct Row {
        Flags flag;
        const char* sprite;
        const char* country;
    };
    const Row rows[] = {
        {Flags::Czech, "czech-flag", "Czech"},
        {Flags::UK, "uk-flag", "UK"},
        {Flags::US, "us-flag", "US"},
        {Flags::Korea, "korea-flag", "Korea"},
        {Flags::NewZealand, "new-zeland-flag", "New Zealand"},
        {Flags::Netherlands, "netherlands-flag", "Netherlands"},
        {Flags::Venezuela, "venezuela-flag", "Venezuela"},
    };
    for (const Row& row : rows) {
        const auto& country = countries[static_cast<int>(row.flag)];
        EXPECT_EQ(country.spriteName, row.sprite);
        EXPECT_EQ(country.countryName, row.country);
    }
    // A second call returns the same list and adds nothing to it.
    EXPECT_EQ(&GameConstants::Instance().Countries(), &countries);
    EXPECT_EQ(GameConstants::Instance().Countries().size(), 57u);
    EXPECT_TRUE(GameConstants::Instance().characters.empty());
}

TEST(GameConstants, CountryForFlagFallsBackToTheFirstCountry) {
    const auto& constants = GameConstants::Instance();
    EXPECT_EQ(constants.CountryForFlag(45).spriteName, "new-zeland-flag");
    EXPECT_EQ(constants.CountryForFlag(45).countryName, "New Zealand");
    // The valid numbers are 0 to 56, so 57 is the first one past the end.
    for (int flag : {99, 57, -1}) EXPECT_EQ(constants.CountryForFlag(flag).countryName, "Czech") << flag;
}

TEST(GameConstants, CountryForNameIgnoresCaseAndAcceptsNoName) {
    const auto& constants = GameConstants::Instance();
    for (const char* name : {"New Zealand", "new zealand", "NEW ZEALAND"}) {
        const auto* country = constants.CountryForName(std::string_view(name));
        ASSERT_NE(country, nullptr) << name;
        EXPECT_EQ(country->flag, Flags::NewZealand);
    }
    // Case is ignored but the space is not: the enum's spelling is no country name.
    EXPECT_EQ(constants.CountryForName(std::string_view("NewZealand")), nullptr);
    EXPECT_EQ(constants.CountryForName(std::string_view("")), nullptr);
    EXPECT_EQ(constants.CountryForName(std::nullopt), nullptr);
}

// The sprite test needs a running engine. It has a suite name of its own because GoogleTest does
// not let TEST and TEST_F share one.
class GameConstantsSprite : public testsupport::EngineTest {};

TEST_F(GameConstantsSprite, SetFlagByEnumNumberAndName) {
    auto* sprite = engine::SceneObject::Create("Flag")->AddComponent<engine::Sprite>();
    sprite->SetSpriteName("unchanged");
    GameConstants::SetFlag(sprite, Flags::UK);
    EXPECT_EQ(sprite->spriteName(), "uk-flag");
    GameConstants::SetFlag(sprite, 99);
    EXPECT_EQ(sprite->spriteName(), "czech-flag");
    GameConstants::SetFlag(sprite, std::string_view("new ZEALAND"));
    EXPECT_EQ(sprite->spriteName(), "new-zeland-flag");
    // Neither name is known, so the sprite keeps the flag set before. An unknown number such as 99
    // above sets the first country instead.
    GameConstants::SetFlag(sprite, std::string_view("NewZealand"));
    GameConstants::SetFlag(sprite, std::string_view("Atlantis"));
    EXPECT_EQ(sprite->spriteName(), "new-zeland-flag");

    // A none or destroyed sprite is left alone.
    engine::Ref<engine::Sprite> ref(sprite);
    GameConstants::SetFlag(ref, 3);
    EXPECT_EQ(sprite->spriteName(), "uk-flag");
    // The sprite goes with its object, so from here on only the Ref may be used, which turns
    // false.
    engine::Object::DestroyImmediate(sprite->gameObject());
    GameConstants::SetFlag(ref, Flags::US);
    GameConstants::SetFlag(static_cast<engine::Sprite*>(nullptr), Flags::US);
    EXPECT_FALSE(ref);
}

TEST(GameConstants, TournamentNamesAreFullNames) {
    std::set<std::string_view> unique;
    // A name must have at least two words, which keeps short forms out. A duplicate would leave
    // the set with fewer than 25 entries.
    for (std::string_view name : GameConstants::TournamentNames) {
        EXPECT_GE(name.size(), 7u) << name;
        EXPECT_LE(name.size(), 19u) << name;
        EXPECT_NE(name.find(' '), std::string_view::npos) << name;
        unique.insert(name);
    }
    EXPECT_EQ(unique.size(), 25u);
}

}  // namespace
