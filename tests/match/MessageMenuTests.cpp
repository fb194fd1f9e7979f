// The quick-message menu of the match scene: its list of favourites and presets, the stars, and what its
// buttons do in a classic match, seen and tapped as the terminal shows it.
#include <memory>
#include <string>
#include <vector>

#include "app/DisplaySource.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "foundation/ConfigBase.h"
#include "match/MatchUI.h"
#include "match/MessageButton.h"
#include "match/MessageMenu.h"
#include "online/PredefinedMessages.h"
#include "profile/QZPlayerSettings.h"
#include "online/screens/MultiplayerMatchController.h"
#include "tests/match/MatchTestSupport.h"
#include "tests/online/PairedNetwork.h"
#include "ui/MessageDisplay.h"

namespace {

using matchtest::GameMode;
using matchtest::MatchSceneTest;

void UsePresets(const std::vector<std::string>& lines) {
    auto presets = std::make_unique<PredefinedMessages>();
    for (const std::string& line : lines)
        presets->messages.push_back({PredefinedMessages::MultiplayerMessageType::basic, line});
    PredefinedMessages::SetInstanceForTests(std::move(presets));
}

struct Listed {
    std::string name, text;
    float star = 0;
    bool operator==(const Listed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Listed& listed) {
    return out << listed.name << ":" << listed.text << ":" << listed.star;
}

class MessageMenuTest : public MatchSceneTest {
protected:
    // The online match's transport: the opponent is in the room.
    onlinetest::PairedNetwork transport, opponent;

    int Sent(QZNetworkMessageType type) const {
        int count = 0;
        for (const auto& message : opponent.inbox) count += message.type == static_cast<int>(type) ? 1 : 0;
        return count;
    }

    MessageMenu& Menu() const { return *hud()->msgMenu; }

    std::vector<Listed> List() const {
        std::vector<Listed> list;
        for (engine::SceneObject* row : Menu().table->gameObject()->Children()) {
            const auto* button = row->GetComponent<MessageButton>();
            list.push_back({row->name(), button->message->text(), button->fav->finalAlpha()});
        }
        return list;
    }

    // The buttons of the top layer the terminal shows, by caption.
    const engine::DisplayLayer& Top() {
        shown_ = app::TakeSnapshot();
        return shown_.layers.back();
    }
    bool TapShown(const std::string& caption) {
        for (const auto& button : Top().buttons)
            if (button.label == caption) return engine::InputCamera::Tap(button.object.get());
        return false;
    }

    void SetFavourites(std::optional<std::vector<std::string>> favourites) {
        QZPlayerSettings::instance().Model().multiplayerMessages = std::move(favourites);
    }

private:
    engine::DisplaySnapshot shown_;
};

// Favourites first in the order they were marked, then the other presets in the table's order.
TEST_F(MessageMenuTest, FavouritesComeFirstThenTheRemainingPresets) {
    const struct {
        const char* name;
        std::vector<std::string> presets;
        std::optional<std::vector<std::string>> favourites;
        std::vector<Listed> list;
    } cases[] = {
        {"favourites C and X",
         {"A", "B", "C"},
         std::vector<std::string>{"C", "X"},
         {{"0", "C", 1}, {"1", "X", 1}, {"2", "A", 0.5f}, {"3", "B", 0.5f}}},
        {"no favourite list", {"A", "B"}, std::nullopt, {{"0", "A", 0.5f}, {"1", "B", 0.5f}}},
        {"a favourite held twice",
         {"A", "B"},
         std::vector<std::string>{"B", "B"},
         {{"0", "B", 1}, {"1", "B", 1}, {"2", "A", 0.5f}}},
        {"nothing at all", {}, std::vector<std::string>{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UsePresets(c.presets);
        SetFavourites(c.favourites);
        Load(MakeSettings(GameMode::GameModeArcade));
        Step();
        EXPECT_EQ(List(), c.list);
    }
}

// In the legacy online mode the HUD's button opens the menu, which the terminal lists as buttons. A star
// changes the saved favourites and that star at once, the order stays, and the next opening notes the
// change. Against a peer too old for messages a message closes the menu, is not sent and shows in the
// player's own bubble; the rematch button does nothing.
TEST_F(MessageMenuTest, TheMenuOpensFromTheHudAndItsStarsSaveTheFavourites) {
    testsupport::ChangeConfig([](ConfigBase& config) { config.debug = true; });
    UsePresets({"A", "B", "C"});
    SetFavourites(std::vector<std::string>{"C", "X"});
    Load(MakeSettings(GameMode::GameModeMultiplayer));
    onlinetest::PairedNetwork::Join(transport, opponent);
    dynamic_cast<MultiplayerMatchController&>(*controller()).SetNetwork(&transport);
    Step();
    EXPECT_EQ(Top().name, "MatchUI");
    ASSERT_TRUE(TapShown("Messages"));
    EXPECT_TRUE(hud()->msgMenuOpen);
    const engine::DisplayLayer& menu = Top();
    EXPECT_EQ(menu.name, "MessageMenu");
    std::vector<std::string> captions;
    for (const auto& button : menu.buttons) captions.push_back(button.label);
    EXPECT_EQ(captions, (std::vector<std::string>{"C", "X", "A", "B", "Rematch"}));

    auto* first = Menu().table->gameObject()->Children().front()->GetComponent<MessageButton>();
    ASSERT_TRUE(engine::InputCamera::Tap(first->fav->gameObject()));
    EXPECT_EQ(QZPlayerSettings::instance().Model().multiplayerMessages, std::vector<std::string>{"X"});
    EXPECT_FLOAT_EQ(first->fav->finalAlpha(), 0.5f);
    ASSERT_TRUE(engine::InputCamera::Tap(first->fav->gameObject()));
    EXPECT_EQ(QZPlayerSettings::instance().Model().multiplayerMessages, (std::vector<std::string>{"X", "C"}));
    EXPECT_EQ(List().front().text, "C");

    ASSERT_TRUE(TapShown("Rematch"));
    Step();
    EXPECT_TRUE(InMatchScene());
    EXPECT_EQ(Top().name, "MessageMenu");

    engine::Input::TapKey(engine::KeyCode::Escape);  // back closes the menu, not the match
    Step(2);
    EXPECT_FALSE(hud()->msgMenuOpen);
    EXPECT_EQ(Top().name, "MatchUI");
    EXPECT_FALSE(log.Contains("Rebuilding Message List"));
    ASSERT_TRUE(TapShown("Messages"));
    EXPECT_TRUE(log.Contains("Rebuilding Message List"));

    ASSERT_TRUE(TapShown("A"));
    EXPECT_TRUE(log.Contains("Sending message"));
    EXPECT_FALSE(hud()->msgMenuOpen);
    EXPECT_FALSE(Menu().window->activeSelf());
    EXPECT_TRUE(log.Contains("Opponent version doesn't support messaging"));
    EXPECT_EQ(Sent(QZNetworkMessageType::MultiplayerMessage), 0);
    EXPECT_EQ(hud()->playerDisplay->label->text(), "A");
}

}  // namespace
