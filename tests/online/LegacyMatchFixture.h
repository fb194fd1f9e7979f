/*
 * Lets a test play the remote opponent of a real match scene. `SetUp` prepares the engine,
 * services, one room and the player's profile, and joins two network ends. The test then calls
 * `Load`, which sets the match parameters, loads the scene and gives the controller the `local`
 * end; the test reads and sends through `peer`. Time moves only through `Step`, `StepUntil` and
 * `ThrowByTouch`, and the accessors give null while there is no controller.
 */
#pragma once
// The match scene in the legacy online mode, on a fresh profile, stepped by hand, with its network a
// scripted transport joined to the test's end of the pair.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/Boot.h"
#include "app/MatchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "match/HumanPlayer.h"
#include "match/services/MatchParameters.h"
#include "match/MatchUI.h"
#include "match/TouchAim.h"
#include "online/MultiplayerRooms.h"
#include "online/screens/MultiplayerMatchController.h"
#include "online/screens/RemotePlayer.h"
#include "profile/QZPlayerSettings.h"
#include "tests/online/PairedNetwork.h"
#include "tests/support/TestSupport.h"

namespace legacytest {

constexpr float kFrame = 0.05f;
constexpr int kFee = 100;
constexpr int kPrize = 180;
constexpr int kK = 32;

class LegacyMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Saves stay on this machine, so no cloud sync takes part in the tests.
        testsupport::UseConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
        app::InstallServices();
        app::RegisterScenes();
        // A fixed seed makes the random choices repeat from run to run.
        engine::Random::Seed(7);
        auto rooms = std::make_unique<MultiplayerRooms>();
        MultiplayerRooms::RoomInfo room;
        room.room = MultiplayerRoomType::Rookie;
        room.fee = kFee;
        room.prize = kPrize;
        room.score = 2;
        // `pointsToWin` is read here, so a derived fixture must change it before this `SetUp`
        // runs; a change in the test body does not reach the room.
        room.scoreToWin = pointsToWin;
        room.EloRatingK = kK;
        rooms->rooms.push_back(room);
        MultiplayerRooms::SetInstanceForTests(std::move(rooms));
        QZPlayerSettings::instance().Model().coins = 1000;
        QZPlayerSettings::instance().Model().eloRating = 1200;
        onlinetest::PairedNetwork::Join(local, peer);
    }
    // Runs before the fixture's members are destroyed, so the engine is reset while the network
    // given to the controller still exists.
    void TearDown() override { engine::Engine::Reset(); }

    // Loads the match against a peer of that card version; the local player throws first when
    // `localFirst`. No frame has run.
    MultiplayerMatchController& Load(int peerVersion, bool localFirst = true, float opponentRating = 1200) {
        auto settings = MatchController::MatchParameters::CreateDefault();
        MatchController::MatchParameters::MultiplayerParams mp;
        mp.opponentName = "Bea";
        // Tag 0 is the local player and tag 1 the opponent.
        mp.activeTag = localFirst ? 0 : 1;
        mp.eloRank = opponentRating;
        mp.roomType = static_cast<int>(MultiplayerRoomType::Rookie);
        mp.opponentCoins = 1000;
        mp.multiplayerVersion = peerVersion;
        mp.player1Pid = "pid-own";
        mp.player2Pid = "pid-bea";
        mp.supportRoomNameGUID = "room-1";
        settings->SetMultiplayer(mp);
        // The parameters go in before the scene is loaded, so that the match comes up as a
        // multiplayer one.
        MatchController::SetInitParameters(settings);
        engine::SceneManager::LoadScene("MatchScene");
        MultiplayerMatchController* made = controller();
        EXPECT_TRUE(made);
        // The network is set before the first frame, so no frame of the match runs without it.
        made->SetNetwork(&local);
        return *made;
    }

    MultiplayerMatchController* controller() const { return MultiplayerMatchController::Instance(); }
    // Also null when the first player is not a `HumanPlayer`.
    HumanPlayer* human() const { return controller() ? dynamic_cast<HumanPlayer*>(controller()->player1()) : nullptr; }
    RemotePlayer* remote() const { return controller() ? controller()->remotePlayer.get() : nullptr; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(kFrame);
    }
    // The limit is in frame time, not real time: 1 s is about 20 steps. The last check after the
    // loop counts a condition met by the final step.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // Waits for the local player to hold a ball, then throws it to the target by touch.
    bool ThrowByTouch(engine::Vector3 target) {
        if (!StepUntil([&] { return human() && human()->inThrow; }, 30)) return false;
        // No finger position may exist for a target; the throw then fails before any touch is
        // made.
        std::optional<engine::Vector2> finger = TouchAim::FingerFor(*human(), target);
        if (!finger) return false;
        TouchAim::Press(*controller()->ui, *finger);
        // Press and lift each get a frame of their own, so the touch is seen as held before it
        // ends.
        Step();
        TouchAim::Lift(*finger);
        Step();
        // The throw counts only if the ball has left the hand by the frame after the lift.
        return !human()->inThrow;
    }
    // Messages of the type waiting at the peer's end.
    int PeerInbox(QZNetworkMessageType type) const {
        int count = 0;
        for (const auto& message : peer.inbox) count += message.type == static_cast<int>(type) ? 1 : 0;
        return count;
    }

    int pointsToWin = 4;
    testsupport::TempDataDir dataDir;
    engine::Log::Capture log;
    onlinetest::PairedNetwork local, peer;
};

}  // namespace legacytest
