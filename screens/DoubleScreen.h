#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class SceneObject;
}
class FindMatchScreen;
class GameArguments;
class QZUser;
class RoomServer;

// The bench of the action-queue match. PlayLocalMatch starts a local game of two people on the
// registered game screen and court. FindMatch runs two online searches side by side that meet each
// other; each match found plays on a game screen and court of its own, shown in one of the two panels.
class DoubleScreen : public UILayer {
public:
    // The file of the second search's login.
    static constexpr const char* kTestUserFile = "testUser.byte";
    // The room of the table that the two searches ask for.
    static constexpr size_t kTestRoomIndex = 2;
    // How far the second match's court stands to the right of the first.
    static constexpr float kSecondCourtDistance = 100;
    // Where each match's camera draws: the first on the upper half, the second on the lower.
    static constexpr engine::Rect kUpperViewport{0, 0.5f, 1, 0.5f};
    static constexpr engine::Rect kLowerViewport{0, 0, 1, 0.5f};

    engine::Ref<engine::SceneObject> screen1;
    engine::Ref<engine::SceneObject> screen2;

    void PlayLocalMatch();
    // Two find-match screens, "findMatch1" and "findMatch2", searching the same test room: the first with
    // the player's login, the second (index 1) with the login kept in kTestUserFile. Each found match goes
    // to OnMatchFound.
    void FindMatch();
    // New arguments on a new game screen "gs{index}" and court "ui{index}" (GameScreenCopies). The match at
    // index 0 plays on the court where it stands and draws on the upper half; any other index plays on the
    // court moved kSecondCourtDistance to the right, and draws on the lower half.
    static std::shared_ptr<GameArguments> CreateGameArguments(int index);
    // Two local players and the local game type.
    static void FillSinglePlayerArgs(GameArguments& arguments);
    // The online match the finder found, on its own game screen, shown in the finder's panel in place of
    // the finder. No start or end handler is attached: the bench books no fee and pays no prize.
    void OnMatchFound(RoomServer* server, FindMatchScreen* finder);
    // The two contents in the two panels, then this screen on the navigation stack.
    void Show(engine::SceneObject* content1, engine::SceneObject* content2);
    // Moves the content under the panel, fits its widget to the panel's rectangle and shows it. The
    // widgets have no anchors: the fit is made once, for the panel's size at the time.
    static void SetContent(engine::SceneObject* panel, engine::SceneObject* content);

    // The second search's login, over kTestUserFile, made on first use. It outlives the bench, as the
    // search screens that use it do.
    static QZUser& TestUser();
};
