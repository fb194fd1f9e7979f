#include "online/screens/PotDisplay.h"

#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "foundation/QZ.h"

void PotDisplay::Hide() {
    if (engine::SceneObject* object = coin.get()) object->SetActive(false);
    gameObject()->SetActive(false);
}

engine::Routine PotDisplay::ShowGivePrizeAnimation(int prize, engine::Transform* winner) {
    engine::Ref<engine::SceneObject> target(winner ? winner->gameObject() : nullptr);
    engine::Transform& pot = transform();
    gameObject()->SetActive(true);
    QZ::ChangeText(label, prize);

    float t = 0;
    for (;;) {
        t += engine::Time::DeltaTime();
        const float p = engine::Mathf::Clamp01(t / kScaleInTime);
        pot.SetLocalScale(engine::Vector3::one() * (kStartScale + (1 - kStartScale) * p));
        if (p >= 1) break;
        co_yield nullptr;
    }

    const engine::Vector3 from = pot.position();
    if (engine::SceneObject* flying = coin.get()) flying->SetActive(true);
    t = 0;
    for (;;) {
        co_yield nullptr;
        t += engine::Time::DeltaTime();
        const float flight = engine::Mathf::Clamp01(t / (kCountDelay + kCountTime));
        if (engine::SceneObject* flying = coin.get(); flying && target)
            flying->transform().SetPosition(from + (target->transform().position() - from) * flight);
        const float count = engine::Mathf::Clamp01((t - kCountDelay) / kCountTime);
        QZ::ChangeText(label, static_cast<int>(std::floor(static_cast<float>(prize) * (1 - count))));
        if (count >= 1) break;
    }
    if (engine::SceneObject* flying = coin.get()) flying->SetActive(false);

    for (t = 0; t < kHoldTime; t += engine::Time::DeltaTime()) co_yield nullptr;

    t = 0;
    for (;;) {
        co_yield nullptr;
        t += engine::Time::DeltaTime();
        const float p = engine::Mathf::Clamp01(t / kScaleOutTime);
        pot.SetLocalScale(engine::Vector3::one() * (1 - p));
        if (p >= 1) break;
    }
    gameObject()->SetActive(false);
}
