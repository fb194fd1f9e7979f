#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "match/BoccePlayer.h"
#include "online/records/QZBocceRecords.h"

namespace OrvaneGames::Bocce::V2 {

// The opponent of an online match on this device: it never throws (its throw comes from the match server
// and is simulated by the online game type), it replays the opponent's relayed aim on the arrow,
// interpolating between the samples over their own turn time.
class BocceRemotePlayer : public BoccePlayer {
public:
    // The replay of one turn.
    struct CurrentState {
        BoccePlayer* player = nullptr;
        bool isPanelOpen = false;
        bool isPanelClosing = false;
        StartTurnArguments turn;
        // Degrees.
        float mainAngle = 0;
        // World position (the sample's plus the court's offset).
        engine::Vector3 position;
        float intensity = 0;
        float intensityDistance = 0;
        // The replay clock, in the samples' turn time (seconds).
        float time = 0;
        std::optional<QZBocce::PlayerControl> lastAccepted;
        bool isFingerDown = false;
        engine::Vector2 fingerPosition;
    };

    engine::Routine action;
    std::shared_ptr<CurrentState> currentState;

    void StartTurn(const StartTurnArguments& arguments) override;
    void EndTurn() override;
    void Update() override;

    // Replays the set's samples of the state's turn, one step per frame; samples already overtaken by the
    // replay clock are skipped (the last one excepted).
    static engine::Routine MoveThroughControlSet(std::shared_ptr<CurrentState> state,
                                                 std::shared_ptr<const QZBocce::PlayerControlSet> set);
    static engine::Routine MoveFromToState(std::optional<QZBocce::PlayerControl> from,
                                           QZBocce::PlayerControl to, std::shared_ptr<CurrentState> state);
    // The arrow as the replay stands: idle without power or with the finger up.
    static void ShowState(const CurrentState& state);
    // The turn of `from` to `to` in degrees, taken the shorter way round (-180 to 180].
    static float ShortestTurn(float from, float to);
    // A sample whose numbers are all finite.
    static bool IsUsable(const QZBocce::PlayerControl& control);

private:
    engine::Routine Follow(std::shared_ptr<CurrentState> state);
};

}  // namespace OrvaneGames::Bocce::V2
