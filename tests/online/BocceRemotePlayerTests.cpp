// The aiming relay: which samples the collector keeps, and how the remote player replays them.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "foundation/QZ.h"
#include "match/GameContainer.h"
#include "online/screens/BoccePlayerControlCollector.h"
#include "online/screens/BocceRemotePlayer.h"
#include "tests/support/EngineTest.h"

namespace {

namespace V2 = OrvaneGames::Bocce::V2;
using Control = QZBocce::PlayerControl;

// Covers both ends of the aiming relay. The collector's equality rule decides which samples are
// worth keeping, and the kept ones leave as an ordered set. The replay tests feed such sets to the
// remote player's routine, advance it frame by frame and read the angle, the power and the last
// accepted sample from a shared state object. Samples made here carry turn "t1" unless told
// otherwise, which is also the turn the replay state is in, so they are accepted by default.
Control Sample(float turnTime, float angle = 90, float power = 0.5f, const std::string& turn = "t1") {
    Control c;
    c.MessageType = QZBocce::MsgType::MtPlayerControl;
    c.TurnId = turn;
    c.TurnTime = turnTime;
    c.Angle = angle;
    c.PowerPercent = power;
    c.Position = QZBocce::Vector3{0, 0.5f, 8};
    c.FingerPosViewport = QZBocce::Vector2{0.5f, 0.2f};
    c.IsFingerDown = true;
    return c;
}

// Each case changes one thing in a copy of the same sample, so a failure names the field that was
// compared wrongly. The two small offsets bracket a squared distance of 1e-10: 8.1e-11 still
// counts as the same aim, 1.21e-10 does not.
TEST(BoccePlayerControlCollectorTest, SamplesAreEqualWhenTheyShowTheSameAim) {
    struct Case {
        const char* name;
        std::function<void(Control&)> change;
        bool equal;
    };
    const float below = 0.9e-5f;  // squared: 8.1e-11, under the threshold
    const float above = 1.1e-5f;  // squared: 1.21e-10
    for (const Case& c : {
             Case{"only the turn time differs", [](Control& b) { b.TurnTime = 7; }, true},
             Case{"the angle", [](Control& b) { b.Angle += 1; }, false},
             Case{"the power", [](Control& b) { b.PowerPercent = 0.6f; }, false},
             Case{"the finger lifted", [](Control& b) { b.IsFingerDown = false; }, false},
             Case{"another turn", [](Control& b) { b.TurnId = "t2"; }, false},
             Case{"a position just within the threshold", [&](Control& b) { b.Position->x += below; }, true},
             Case{"a position beyond it", [&](Control& b) { b.Position->x += above; }, false},
             Case{"a finger beyond it", [&](Control& b) { b.FingerPosViewport->y += above; }, false},
             Case{"a missing position is zero, not the last one", [](Control& b) { b.Position.reset(); },
                  false},
         }) {
        SCOPED_TRACE(c.name);
        Control a = Sample(1);
        Control b = a;
        c.change(b);
        EXPECT_EQ(BoccePlayerControlCollector::IsEqual(a, b), c.equal);
    }
    // While a ball is being selected the aim doesn't count: angles 90 and 45 and powers 0.5 and 0
    // still compare as equal.
    Control a = Sample(1);
    a.State = QZBocce::PlayerControlState::SelectingBall;
    Control b = Sample(2, 45, 0);
    b.State = QZBocce::PlayerControlState::SelectingBall;
    EXPECT_TRUE(BoccePlayerControlCollector::IsEqual(a, b));
    // The counterpart of the missing position in the table: an absent position equals an explicit
    // zero vector, whereas there it was compared with (0, 0.5, 8).
    a.Position = QZBocce::Vector3{};
    Control c = a;
    c.Position.reset();
    EXPECT_TRUE(BoccePlayerControlCollector::IsEqual(a, c));
}

TEST(BoccePlayerControlCollectorTest, AHeldAimAddsNothingUntilForcedAndTheSetKeepsTheOrder) {
    BoccePlayerControlCollector collector;
    // With no samples there is no start to measure from, and the total is 0 whatever time is
    // passed.
    EXPECT_EQ(collector.GetTotalTime(5), 0);
    // The sample at 1.2 repeats the aim of the one at 1 and is dropped. At 1.4 the angle changes,
    // so that one is kept. The one at 1.7 repeats it again but is forced in, which makes three.
    collector.Add(Sample(1), false);
    collector.Add(Sample(1.2f), false);
    EXPECT_EQ(collector.list.size(), 1u);
    collector.Add(Sample(1.4f, 100), false);
    collector.Add(Sample(1.7f, 100), true);
    // The total runs from the first kept sample to the time passed in: 1.7 - 1 = 0.7.
    EXPECT_FLOAT_EQ(collector.GetTotalTime(1.7f), 0.7f);
    const QZBocce::PlayerControlSet set = collector.GetControlSet();
    EXPECT_EQ(set.MessageType, QZBocce::MsgType::MtPlayerControlSet);
    ASSERT_EQ(set.Set.size(), 3u);
    EXPECT_FLOAT_EQ(set.Set[1].TurnTime, 1.4f);
    EXPECT_FLOAT_EQ(set.Set[2].TurnTime, 1.7f);
    collector.Clear();
    EXPECT_TRUE(collector.list.empty());
}

TEST(BocceRemotePlayerTest, TheArrowTurnsTheShorterWay) {
    struct Case {
        float from, to, turn;
    };
    // The result is a signed turn, not a target angle: 350 to 10 is +20 through zero, and 10 to
    // 350 is -20. A half turn comes out as +180, and whole turns in the start angle fall away, so
    // 720 to 30 is 30.
    for (const Case& c : {Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180}, Case{90, 90, 0},
                          Case{-170, 170, -20}, Case{720, 30, 30}})
        EXPECT_FLOAT_EQ(V2::BocceRemotePlayer::ShortestTurn(c.from, c.to), c.turn) << c.from << " " << c.to;
}

class ReplayTest : public testsupport::EngineTest {
protected:
    // The turn id has to match the one in the samples, because the replay ignores samples of
    // another turn.
    std::shared_ptr<V2::BocceRemotePlayer::CurrentState> NewState() {
        auto state = std::make_shared<V2::BocceRemotePlayer::CurrentState>();
        auto turn = std::make_shared<V2::GameContainer_StartTurnParams>();
        turn->turnId = "t1";
        state->turn.startTurn = turn;
        return state;
    }
    // Steps the replay one frame at a time; the values of every step.
    std::vector<float> Run(engine::Routine& routine, V2::BocceRemotePlayer::CurrentState& state,
                           int most = 600) {
        // The angle is recorded after the routine has advanced and before the engine's clock moves
        // on. The call that finishes the routine records nothing, so final values must be read
        // from the state. The step limit, 600 frames or ten seconds, ends a replay that never
        // finishes.
        std::vector<float> angles;
        while (most-- > 0 && QZ::UpdateEnumerator(routine)) {
            angles.push_back(state.mainAngle);
            engine::Engine::Step(1.0f / 60);
        }
        return angles;
    }
};

TEST_F(ReplayTest, TheReplayCrossesZeroAndEndsOnTheLastSample) {
    auto state = NewState();
    auto set = std::make_shared<QZBocce::PlayerControlSet>();
    // One second lies between the samples, about 60 frames. The angle is not wrapped on the way:
    // it climbs from 350 to 350 + 20 = 370, which is the same direction as 10.
    set->Set = {Sample(1, 350), Sample(2, 10)};
    engine::Engine::Step(1.0f / 60);
    engine::Routine replay = V2::BocceRemotePlayer::MoveThroughControlSet(state, set);
    const std::vector<float> angles = Run(replay, *state);
    ASSERT_GT(angles.size(), 50u);
    for (size_t i = 1; i < angles.size(); ++i) {
        EXPECT_GE(angles[i], angles[i - 1]) << i;
        EXPECT_GE(angles[i], 350) << i;
        EXPECT_LE(angles[i], 370) << i;
    }
    EXPECT_NEAR(state->mainAngle, 370, 1e-3);
    ASSERT_TRUE(state->lastAccepted);
    EXPECT_FLOAT_EQ(state->lastAccepted->TurnTime, 2);
    EXPECT_TRUE(state->isFingerDown);
}

TEST_F(ReplayTest, SamplesOfAnotherTurnMoveNothingAndEqualTimesJumpAtOnce) {
    auto state = NewState();
    auto other = std::make_shared<QZBocce::PlayerControlSet>();
    // Both samples belong to turn "t0" while the state is in "t1", so the angle stays at its
    // initial 0 and nothing is accepted.
    other->Set = {Sample(1, 30, 0.5f, "t0"), Sample(2, 60, 0.5f, "t0")};
    engine::Routine replay = V2::BocceRemotePlayer::MoveThroughControlSet(state, other);
    Run(replay, *state);
    EXPECT_FALSE(state->lastAccepted);
    EXPECT_EQ(state->mainAngle, 0);

    auto same = std::make_shared<QZBocce::PlayerControlSet>();
    // Both samples have time 1, so there is no span to interpolate over; the replay must land on
    // the second one within three steps.
    same->Set = {Sample(1, 30), Sample(1, 60, 0.8f)};
    replay = V2::BocceRemotePlayer::MoveThroughControlSet(state, same);
    const std::vector<float> angles = Run(replay, *state);
    EXPECT_LE(angles.size(), 3u);
    EXPECT_FLOAT_EQ(state->mainAngle, 60);
    EXPECT_FLOAT_EQ(state->intensity, 0.8f);
}

}  // namespace
