#pragma once
#include "match/services/BoccePlayerDefinition.h"
#include "match/PlayerBase.h"

// The computer opponent. It throws the jack to a random spot of a band beyond the middle, away from the
// thrower, and each ball at the jack with a random error or, when the opponent holds the point, at that
// ball to knock it away. The errors come from a table per difficulty, or in career matches from a named
// skill whose Gaussian errors move with the score. Before each launch the arrow swings visibly from its
// rest to the aim, and the ball leaves a second after the arrow arrives.
class AIPlayer : public PlayerBase {
public:
    // A box of court offsets: x across, z along.
    struct Rectangular {
        float minX = 0;
        float maxX = 0;
        float minZ = 0;
        float maxZ = 0;

        // -x..x and -z..z.
        static Rectangular Symmetric(float x, float z) { return {-x, x, -z, z}; }
        // Uniform in the box, at height 0.
        engine::Vector3 positionInRange() const;
        float Max() const;
        bool operator==(const Rectangular&) const = default;
    };

    struct MinMaxRange {
        float min = 0;
        float max = 0;

        float RandomInRange() const;
        bool operator==(const MinMaxRange&) const = default;
    };

    // Error box around the jack for an aimed ball.
    Rectangular precision = Rectangular::Symmetric(0.5f, 0.8f);
    // Error box around the aim point of a dislodging throw.
    Rectangular dislodgePrecision = Rectangular::Symmetric(0.2f, 0.2f);
    // Jack targets: x across, z beyond the middle.
    Rectangular jackDistance = Rectangular::Symmetric(0.5f, 0.8f);
    // Chance of dislodging when it is possible.
    float dislodgePreference = 0.5f;
    // How far beyond the target ball a dislodging throw aims, as a share of the distance to it.
    MinMaxRange dislodgeSpeed{0.4f, 0.5f};
    const BoccePlayerDefinition::SkillDefinition* definition = nullptr;
    // The world point the next launch goes to.
    engine::Vector3 throwTo;
    // The arrow points at the start and the end of the aiming swing.
    engine::Vector3 startArrowPosition;
    engine::Vector3 endArrowPosition;
    // The aiming swing is running; `time` goes from 0 to 1 at `timeMult` per second.
    bool updateArrowPoint = false;
    float time = 0;
    float timeMult = 0;
    // Arrow swing speed, world units per second.
    float speed = 3;

    // The table of the difficulty (0 easy, 1 medium, 2 hard).
    void SetDifficulty(int difficulty);
    // A career skill replacing the difficulty tables; nothing for null.
    void SetDifficulty(const BoccePlayerDefinition::SkillDefinition* skill);

    // The opponent's preset look in the player's colour (the jack as it comes).
    BallBase* CreateBall(const engine::Prefab& ballTemplate) override;
    void StartThrow() override;
    void DoStartJackThrow(BallBase& jack) override;
    void DoStartBallThrow(BallBase& ball) override;
    // Swings the arrow to the point, then launches the held ball there a second later.
    void ThrowBallTo(engine::Vector3 point);
    // Aims beyond the target ball, so that the thrown ball reaches it still rolling, plus the displacement
    // (drawn from dislodgePrecision when none is given).
    void DislodgeBall(const BallBase& target, engine::Vector3 displacement);
    void DislodgeBall(const BallBase& target);
    // The opponent holds the point with a ball strictly inside precision.Max of the jack, and more than one
    // ball is in the frame.
    bool CanDislodge(const BallBase* target) const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector3 BeyondBall(const BallBase& target) const;
    engine::Routine LaunchAfterAim();
};
