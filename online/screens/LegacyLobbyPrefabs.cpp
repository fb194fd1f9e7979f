/*
 * Builds the legacy lobby's object tree in code and hands the created widgets to the lobby layer's
 * fields. The layer drives them from then on: it fills the labels, toggles the pot and the back
 * button, and waits for the two timelines to finish. The root stays inactive until the lobby is
 * opened.
 */
#include "online/screens/LegacyLobbyPrefabs.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Timeline.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "online/screens/LegacyLeaderboardDisplays.h"
#include "online/screens/MultiplayerLobbyLayer.h"
#include "screens/LeaderboardPositionDisplay.h"
#include "screens/LeaderboardsPrefabs.h"
#include "ui/UIPrefabs.h"

using engine::SceneObject;
using UIPrefabs::AddLabel;

namespace {

// Both timelines get this length. The lobby waits for their finished events, so it sets the
// shortest time from the start of a search to the match: about 1 + 1 = 2 seconds.
constexpr float kSequenceSeconds = 1.0f;

engine::Sprite* AddSprite(SceneObject* parent, const char* name) {
    return SceneObject::Create(name, parent)->AddComponent<engine::Sprite>();
}

engine::Timeline* AddSequence(SceneObject* parent, const char* name) {
    auto* sequence = SceneObject::Create(name, parent)->AddComponent<engine::Timeline>();
    sequence->SetDuration(kSequenceSeconds);
    return sequence;
}

}  // namespace

namespace LegacyLobbyPrefabs {

MultiplayerLobbyLayer* BuildLobby(SceneObject* root) {
    SceneObject* object = SceneObject::Create("MultiplayerLobby", root);
    // Switched off before the layer is attached, because the layer's OnEnable starts a search.
    object->SetActive(false);
    auto* lobby = object->AddComponent<MultiplayerLobbyLayer>();
    AddLabel(object, "Title", "Online match");
    lobby->text = AddLabel(object, "Text");
    lobby->name = AddLabel(object, "Name");
    lobby->myFlag = AddSprite(object, "MyFlag");
    lobby->level = AddLabel(object, "Level");
    lobby->wins = AddLabel(object, "Wins");
    lobby->score = AddLabel(object, "Score");
    lobby->winPercent = AddLabel(object, "WinPercent");
    lobby->opponentName = AddLabel(object, "OpponentName");
    lobby->opponentFlag = AddSprite(object, "OpponentFlag");
    lobby->opponentLevel = AddLabel(object, "OpponentLevel");
    lobby->roomSprite = AddSprite(object, "RoomSprite");
    lobby->fee = AddLabel(object, "Fee");
    lobby->win = AddLabel(object, "Win");
    SceneObject* pot = SceneObject::Create("Pot", object);
    lobby->pot = pot;
    // Keeps the scene object rather than the label, since the lobby only shows and hides it.
    lobby->potLabel = AddLabel(pot, "PotLabel", "Pot")->gameObject();
    lobby->introAnim = AddSequence(object, "IntroSequence");
    lobby->potAnim = AddSequence(object, "PotSequence");
    // The players' leaderboard positions: loading until the lobby knows their ids.
    auto* positions = object->AddComponent<LegacyLeaderboardDisplays>();
    positions->display1 = LeaderboardsPrefabs::AddPositionDisplay(object, "MyPosition");
    positions->display2 = LeaderboardsPrefabs::AddPositionDisplay(object, "OpponentPosition");
    // Without this call the lobby would use the do-nothing positions and leave both displays
    // alone.
    lobby->SetLeaderboardPositions(positions);
    lobby->backButton =
        UIPrefabs::AddButton(object, "Back", "Back", UIPrefabs::Tap(lobby, &MultiplayerLobbyLayer::OnBackButton)).object;
    return lobby;
}

}  // namespace LegacyLobbyPrefabs
