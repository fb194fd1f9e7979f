/*
 * Follows the player settings screen from opening to what it leaves behind in the profile, the
 * saved file and the league. A returning player reaches it through the player tab with
 * OpenSettings, whereas a profile without a name is taken there by OpenMenu alone. Edits go in
 * through the text input and the buttons, and Done commits them. Results are read from the
 * widgets, from QZPlayerSettings and from disk, since a change could reach one and miss another.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"
#include "foundation/GameConstants.h"
#include "profile/LeagueController.h"
#include "screens/LeagueListItem.h"
#include "screens/LeagueMenu.h"
#include "screens/PlayerDisplay.h"
#include "screens/PlayerSettingsLayer.h"
#include "tests/screens/MenuScreensFixture.h"
#include "ui/UICenterOnChild.h"

namespace {

class PlayerSettingsTest : public MenuScreensFixture {
protected:
    // Opens the menu and the settings from the player tab, past the strip's settling frames.
    void OpenSettings() {
        OpenMenu();
        Tap("MainMenu/Tabs/Table/PlayerTab");
        Step(12);
        ASSERT_EQ(Top(), "PlayerSettings");
    }
    // Dereferences without a check, so the menu scene must be open before this is called.
    static PlayerSettingsLayer& Settings() {
        return *Find("PlayerSettings")->GetComponent<PlayerSettingsLayer>();
    }
    static void TypeName(const std::string& name) {
        Find("PlayerSettings/Name")->GetComponent<engine::TextInput>()->SetValue(name);
    }
    static std::string NameShown() { return Text("PlayerSettings/Name/Text"); }
    // Reads the disk, not the live profile. An empty optional means a saved profile without a
    // name, while "(no file)" marks a failed load, so the two can't be confused in a comparison.
    static std::optional<std::string> StoredName() {
        std::optional<PlayerModel> stored;
        if (!ProtoIO::LoadFromFile(QZPlayerSettings::PlayerFilename, stored)) return "(no file)";
        return stored->name;
    }
};

TEST_F(PlayerSettingsTest, TheStripHoldsEveryCountryInFlagOrderAndOpensOnTheProfilesFlag) {
    player.flag = 9;
    OpenSettings();
    const auto& countries = GameConstants::Instance().Countries();
    std::vector<engine::SceneObject*> entries = Find("PlayerSettings/Flags/Table")->Children();
    ASSERT_EQ(entries.size(), static_cast<size_t>(GameConstants::FlagCount));
    // One index ties together the child's place in the strip, the country's place in the list and
    // its flag number. That is why entries[9] below is the entry for flag 9.
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->name(), countries[i].countryName);
        EXPECT_EQ(static_cast<size_t>(countries[i].flag), i);
        EXPECT_EQ(Settings().countryMap.at(entries[i]).flag, countries[i].flag);
    }
    EXPECT_EQ(Settings().center->centeredObject(), entries[9]);
    EXPECT_EQ(NameShown(), "lucia");

    // The next flag and done: the flag is the profile's, the name stays.
    Tap("PlayerSettings/NextFlag");
    // No frame runs between the two taps, so Done must take flag 10 from the tap itself and not
    // from where the strip has scrolled to.
    Tap("PlayerSettings/Done");
    EXPECT_EQ(QZPlayerSettings::instance().Model().flag, 10);
    EXPECT_EQ(StoredName(), "lucia");
    EXPECT_EQ(Top(), "MainMenu");
}

// Only the middle flag's widgets are seen: after a move, and after something else shows a side flag.
TEST_F(PlayerSettingsTest, OnlyTheMiddleFlagOfTheStripIsSeen) {
    player.flag = 3;
    OpenSettings();
    const std::vector<engine::SceneObject*> entries = Find("PlayerSettings/Flags/Table")->Children();
    // Adds an entry's index once for each of its visible widgets. Entry 3 fully shown gives 3, 3,
    // 3; a side flag with even one visible widget would add its own index and break the
    // comparison.
    auto seen = [&] {
        std::vector<size_t> shown;
        for (size_t i = 0; i < entries.size(); ++i)
            for (engine::Widget* widget : entries[i]->GetComponentsInChildren<engine::Widget>(true))
                if (widget->alpha() > 0) shown.push_back(i);
        return shown;
    };
    // The entry's frame, its flag and its name.
    EXPECT_EQ(seen(), (std::vector<size_t>{3, 3, 3}));
    Tap("PlayerSettings/NextFlag");
    // The strip needs several frames to travel, so this waits up to two seconds for the new middle
    // entry; the extra frame after it lets the visibility catch up.
    ASSERT_TRUE(StepUntil([&] { return Settings().center->centeredObject() == entries[4]; }, 2));
    Step();
    EXPECT_EQ(seen(), (std::vector<size_t>{4, 4, 4}));
    // Makes a label three places from the middle visible behind the strip's back. One frame later
    // it must be hidden again, so the strip can't rely on updating only when the middle changes.
    entries[7]->GetComponentInChildren<engine::Label>()->SetAlpha(1);
    Step();
    EXPECT_EQ(seen(), (std::vector<size_t>{4, 4, 4}));
}

TEST_F(PlayerSettingsTest, AProfileNamedYouOpensWithThePlaceholder) {
    // "You" is also what PlayerDisplay shows for a missing name, so the field treats it as no name
    // chosen.
    player.name = std::string("You");
    OpenSettings();
    EXPECT_EQ(NameShown(), "Enter your name");
}

TEST_F(PlayerSettingsTest, TheNotificationsSwitchTogglesAndSaves) {
    OpenSettings();
    EXPECT_EQ(Text("PlayerSettings/Notifications/Label"), "Notifications:\n On");
    EXPECT_EQ(Find("PlayerSettings/Notifications")->GetComponent<engine::Sprite>()->spriteName(),
              "btn-green");
    Tap("PlayerSettings/Notifications");
    EXPECT_EQ(Text("PlayerSettings/Notifications/Label"), "Notifications:\n Off");
    EXPECT_EQ(Find("PlayerSettings/Notifications")->GetComponent<engine::Sprite>()->spriteName(), "btn-red");
    // Neither Done nor a frame has run since the tap, so the switch itself must have saved the
    // file. The stored field is inverted: true means the label reads Off.
    std::optional<PlayerModel> stored;
    ASSERT_TRUE(ProtoIO::LoadFromFile(QZPlayerSettings::PlayerFilename, stored));
    EXPECT_TRUE(stored->notificationsOff);
    Tap("PlayerSettings/Notifications");
    EXPECT_EQ(Find("PlayerSettings/Notifications")->GetComponent<engine::Sprite>()->spriteName(),
              "btn-green");
    EXPECT_FALSE(QZPlayerSettings::instance().Model().notificationsOff);
}

// A newcomer can't leave without a name, not by the back key either; a name typed then is stored.
TEST_F(PlayerSettingsTest, FirstTimeModeRefusesAMissingNameAndTheBackKey) {
    player.name.reset();
    OpenMenu();
    ASSERT_EQ(Top(), "PlayerSettings");
    EXPECT_TRUE(Settings().mustSelectNameAndFlag);
    EXPECT_EQ(NameShown(), "Enter your name");
    // The untouched placeholder and an empty field both count as a missing name.
    for (const char* typed : {"Enter your name", ""}) {
        SCOPED_TRACE(typed);
        TypeName(typed);
        Tap("PlayerSettings/Done");
        ASSERT_EQ(DialogHeader(), "Please Enter a Name");
        EXPECT_EQ(DialogText(), "Please enter a name for your player.");
        EXPECT_EQ(UIDialog::instance->okLabel->text(), "Ok");
        UIDialog::instance->OnOk();
        Step();
        EXPECT_EQ(Top(), "PlayerSettings");
        // The refused text must not reach the file, not even the placeholder.
        EXPECT_EQ(StoredName(), std::nullopt);
    }
    engine::Input::TapKey(engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(Top(), "PlayerSettings");
    // The key is swallowed altogether: it neither leaves the screen nor raises the quit question.
    EXPECT_EQ(DialogHeader(), "");

    TypeName("Ann");
    Tap("PlayerSettings/Done");
    Step();
    EXPECT_EQ(StoredName(), "Ann");
    // Checks only that the settings are no longer on top, not which layer took their place.
    EXPECT_NE(Top(), "PlayerSettings");
    EXPECT_FALSE(Settings().mustSelectNameAndFlag);
}

// Outside first-time mode the placeholder clears the name, and the screen closes.
TEST_F(PlayerSettingsTest, ALaterVisitMayClearTheName) {
    OpenSettings();
    EXPECT_FALSE(Settings().mustSelectNameAndFlag);
    // The same text that first-time mode refuses is accepted here and stored as no name at all.
    TypeName("Enter your name");
    Tap("PlayerSettings/Done");
    EXPECT_EQ(StoredName(), std::nullopt);
    EXPECT_EQ(Top(), "MainMenu");
}

TEST_F(PlayerSettingsTest, ARenameDuringALeagueShowsInTheLeagueTable) {
    OpenSettings();
    // The league is created with the old name after the settings have opened, so the new name and
    // flag can get into it only through Done.
    LeagueController::instance().CreateLeagueWithFlag(0, "lucia");
    // Puts the old name in the league file, so the reload at the end tells whether the rename was
    // saved over it.
    LeagueController::instance().Save();
    TypeName("Marta");
    Tap("PlayerSettings/NextFlag");
    Tap("PlayerSettings/Done");
    EXPECT_EQ(LeagueController::instance().HumanPlayer().name, "Marta");
    EXPECT_EQ(LeagueController::instance().HumanPlayer().flag, QZPlayerSettings::instance().Model().flag);

    Tap("MainMenu/Tabs/Table/SinglePlayerTab");
    Step();
    Tap("SinglePlayer/Entries/Table/League");
    Step(11);
    ASSERT_EQ(Top(), "League");
    LeagueMenu& league = *Find("League")->GetComponent<LeagueMenu>();
    // Stops the test before the row is dereferenced if the table has no entry for the human
    // player.
    ASSERT_TRUE(league.humanObject);
    EXPECT_EQ(league.humanObject->name->text(), "Marta");
    // The expected sprite comes from the profile's current flag, which NextFlag changed, so a row
    // still drawn with the old flag fails.
    EXPECT_EQ(league.humanObject->flag->spriteName(),
              GameConstants::Instance().CountryForFlag(QZPlayerSettings::instance().Model().flag).spriteName);
    // The league file has it too.
    LeagueController::instance().ReloadModel();
    EXPECT_EQ(LeagueController::instance().HumanPlayer().name, "Marta");
}

TEST_F(PlayerSettingsTest, PlayerDisplayShowsNameFlagAndLevel) {
    player.name.reset();
    player.flag = 4;
    OpenMenu();
    engine::SceneObject* object = engine::SceneObject::Create("Display");
    // Kept inactive while its labels and sprite are attached. No frame is stepped after it is
    // switched on, so activation itself has to fill them, and all four must be set by then.
    object->SetActive(false);
    auto* display = object->AddComponent<PlayerDisplay>();
    display->name = engine::SceneObject::Create("Name", object)->AddComponent<engine::Label>();
    display->flag = engine::SceneObject::Create("Flag", object)->AddComponent<engine::Sprite>();
    display->levelLabel = engine::SceneObject::Create("Level", object)->AddComponent<engine::Label>();
    display->levelNameLabel = engine::SceneObject::Create("LevelName", object)->AddComponent<engine::Label>();
    object->SetActive(true);
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // The profile has no name, so the display falls back to "You".
    EXPECT_EQ(display->name->text(), "You");
    EXPECT_EQ(display->flag->spriteName(), GameConstants::Instance().CountryForFlag(4).spriteName);
    EXPECT_EQ(display->levelLabel->text(), std::to_string(profile.Level()));
    EXPECT_EQ(display->levelNameLabel->text(), profile.LevelName());
}

}  // namespace
