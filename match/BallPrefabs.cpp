/*
 * Builds the ball and jack templates through one shared recipe that differs only in the diameter
 * and, for the jack, a tag. Each accessor creates its prefab on the first call and returns that
 * same object afterwards.
 */
#include "match/BallPrefabs.h"

#include <memory>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "match/BallBase.h"
#include "match/Court.h"
#include "profile/BocceAssembler.h"

using engine::SceneObject;

namespace {

SceneObject* Painted(SceneObject& parent, const char* name) {
    SceneObject* child = SceneObject::Create(name, &parent);
    // Each call makes a fresh material, so the model and the marker of a ball do not share one.
    child->AddComponent<engine::Renderer>()->SetSharedMaterial(std::make_shared<engine::Material>(name));
    return child;
}

// The collider is a unit sphere; the object's scale sets the size, as the visible roll expects.
void BuildBall(SceneObject& ball, float diameter) {
    ball.transform().SetLocalScale({diameter, diameter, diameter});
    ball.AddComponent<engine::Rigidbody>();
    // The radius of 0.5 is multiplied by the object's scale: a diameter of 0.2 gives a sphere of
    // radius 0.1.
    ball.AddComponent<engine::SphereCollider>(0.5f)->SetMaterial({0, Court::ballBounciness});
    ball.AddComponent<BocceAssembler>();
    SceneObject* model = Painted(ball, "Model");
    Painted(ball, "Marker")->SetActive(false);
    auto* behaviour = ball.AddComponent<BallBase>();
    behaviour->modelRenderer = model->GetComponent<engine::Renderer>();
}

}  // namespace

const engine::Prefab& BallPrefabs::Ball() {
    static const engine::Prefab ball("Ball", [](SceneObject& o) { BuildBall(o, Court::ballDiameter); });
    return ball;
}

const engine::Prefab& BallPrefabs::Jack() {
    static const engine::Prefab jack("Jack", [](SceneObject& o) {
        o.SetTag("Jack");
        BuildBall(o, Court::jackDiameter);
    });
    return jack;
}
