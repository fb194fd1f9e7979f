/*
 * Turns the effect's object on, then moves its target, if one is set.
 */
#include "online/screens/RewardCoinsAnimation.h"

#include "engine/core/SceneObject.h"

void RewardCoinsAnimation::Show(engine::Vector3 targetPosition) {
    gameObject()->SetActive(true);
    if (engine::SceneObject* point = target.get()) point->transform().SetPosition(targetPosition);
}
