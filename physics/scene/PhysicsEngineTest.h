#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "physics/Collision.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"

class QZPBody;
class QZPWorld;

// Drives the world of a QZPWorld: builds it from the scene, gives chosen bodies test impulses, steps it in
// each physics step and can run sphere casts every frame. OnDrawGizmos previews a short simulation of the
// scene as debug graphics, all drawn at the height of this component's object.
class PhysicsEngineTest : public engine::Component {
public:
    struct ImpulseDefinition {
        engine::Ref<QZPBody> body;
        engine::Vector3 force;
        float appliedPointOffsetMagnitude = 0;
        // Turns up into the hit point's direction.
        engine::Vector3 appliedPointOffsetEulerAngles;
        float impulseTime = 0;
        bool useAngleStrength = false;
        // Degrees about the vertical axis.
        float angle = 0;
        float strength = 1;
        bool applyForceDirectly = false;
        // Turns forward into the velocity's direction.
        engine::Vector3 eulerAngleOfForce;
        float forceAmplitude = 0;

        // The push of the shot: `force`, or forward times `strength` turned by `angle`.
        engine::Vector3 Force() const;
        // Without a target body nothing happens.
        void Apply() const;
    };

    std::vector<ImpulseDefinition> impulses;
    // Shared with the world component, so that it lives as long as this one steps it.
    std::shared_ptr<QZPhysics::PhysicsWorld> myTestWorld;
    engine::Ref<QZPWorld> world;
    bool drawSymulationLines = false;
    bool drawRotationLines = false;
    float testDuration = 1;
    float deltaTime = 0.1f;
    float hitPointSize = 0.4f;
    bool drawCollision1 = false;
    bool drawCollision2 = false;
    bool drawCollision3 = false;
    bool drawCollision4 = false;
    bool showIsRolling = false;
    bool printCollisionStats = false;
    bool sphereCastOnUpdate = false;
    int sphereCastTimes = 1;

    // The preview: rebuilds the world from the scene, applies the impulses and draws ceil(testDuration /
    // deltaTime) steps of it. While the game plays, or without drawSymulationLines, it only detaches the
    // marker handlers.
    void OnDrawGizmos(bool gameIsPlaying);

    void OnCollisionGizmos(QZPhysics::Collision& collision);
    void OnAfterCollisionGizmos(QZPhysics::Collision& collision);
    void DrawGizmoLine(engine::Vector3 a, engine::Vector3 b) const;
    void DrawGizmoRotLine(const QZPhysics::PhysicsBody::Transform& a,
                          const QZPhysics::PhysicsBody::Transform& b, engine::Vector3 v) const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The point at this object's height.
    engine::Vector3 OnOwnGround(engine::Vector3 point) const;
    void DetachHandlers(QZPhysics::PhysicsWorld& target);
    // The world whose events call the marker handlers.
    std::weak_ptr<QZPhysics::PhysicsWorld> attachedWorld_;
};
