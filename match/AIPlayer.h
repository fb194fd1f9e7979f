#pragma once
#include "match/BoccePlayerDefinition.h"
#include "match/PlayerBase.h"

// The computer opponent. So far it throws the jack a quarter of the court beyond the middle and every ball
// straight at the jack, a second after it took the ball in hand; the difficulty tables, the career skills,
// dislodging throws and the arrow's swing are still to come.
class AIPlayer : public PlayerBase {
public:
    // The world point the next launch goes to.
    engine::Vector3 throwTo;
    const BoccePlayerDefinition::SkillDefinition* definition = nullptr;

    void SetDifficulty(int difficulty);
    // A career skill replacing the difficulty tables; nothing for null.
    void SetDifficulty(const BoccePlayerDefinition::SkillDefinition* skill);

    // The opponent's preset look in the player's colour (the jack as it comes).
    BallBase* CreateBall(const engine::Prefab& ballTemplate) override;
    void StartThrow() override;
    void DoStartJackThrow(BallBase& jack) override;
    void DoStartBallThrow(BallBase& ball) override;
    // Shows the aim at the point and launches the held ball there after a second of game time.
    void ThrowBallTo(engine::Vector3 point);

private:
    engine::Routine LaunchAfterAim();
};
