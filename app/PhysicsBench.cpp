/*
 * Builds a small physics court in code, fires one ball down it, and turns the simulated bodies
 * into a flat picture that can be drawn. Loading registers the scene builder under its name if
 * needed; the builder then lays out the world, walls and balls, and activates the bench object
 * last. After the delay the shot component pushes the shooter once. The court query looks the
 * world up again in the scene by name, so it shares no pointer with the builder, only the size
 * constants and the tags.
 */
#include "app/PhysicsBench.h"

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "physics/Shape.h"
#include "physics/scene/PhysicsEngineTest.h"
#include "physics/scene/QZPBody.h"
#include "physics/scene/QZPCompositeLineCollider.h"
#include "physics/scene/QZPLineCollider.h"
#include "physics/scene/QZPSphereCollider.h"
#include "physics/scene/QZPWorld.h"

using engine::SceneObject;

namespace app {
namespace {

// Half extents around the origin: x runs from -1 to 1 and z from -2.5 to 2.5, a court of 2 by 5.
// The walls and the reported court both use them, so the drawn edges match the simulated ones.
constexpr float kHalfWidth = 1.0f;
constexpr float kHalfLength = 2.5f;
constexpr float kBallRadius = 0.1f;
// These tags are how PhysicsBenchCourt tells the bodies apart; a sphere with any other tag is
// reported as a ball of owner 1.
constexpr const char* kJackTag = "Jack";
constexpr const char* kShooterTag = "Shooter";

// Fires one impulse a while after the scene starts, so that the still court shows first.
class PhysicsBenchShot : public engine::Component {
public:
    PhysicsEngineTest::ImpulseDefinition shot;
    float delay = 1;

protected:
    void Update() override {
        // With a delay of 1, the first update at or after one second passes; from then on fired_
        // blocks every later one.
        if (fired_ || engine::Time::TimeSinceLevelLoad() < delay) return;
        fired_ = true;
        shot.Apply();
    }

private:
    bool fired_ = false;
};

void AddWall(SceneObject* court, const std::string& name, engine::Vector3 from, engine::Vector3 to) {
    auto* wall = SceneObject::Create(name, court)->AddComponent<QZPLineCollider>();
    wall->line->point1 = {from.x, from.y, from.z};
    wall->line->point2 = {to.x, to.y, to.z};
}

QZPBody* AddBall(SceneObject* parent, const std::string& name, const std::string& tag, float x, float z,
                 const std::shared_ptr<QZPhysics::PhysicsBodyDefinition>& material) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->SetTag(tag);
    // The centre is lifted by one radius, so the ball just touches the plane y = 0 on which the
    // walls' end points lie.
    object->transform().SetPosition({x, kBallRadius, z});
    auto* sphere = object->AddComponent<QZPSphereCollider>();
    sphere->sphere->radius = kBallRadius;
    auto* body = object->AddComponent<QZPBody>();
    body->body->type = QZPhysics::PhysicsBody::PhysicsBodyType::DynamicBody;
    // The tag is set on the body as well as on the scene object, because PhysicsBenchCourt reads
    // the body's.
    body->body->tag = tag;
    body->body->physicsDefinitions = material;
    return body;
}

}  // namespace

void BuildPhysicsBenchScene() {
    SceneObject* root = SceneObject::Create(kPhysicsBenchScene);
    auto* world = root->AddComponent<QZPWorld>();
    world->world = std::make_shared<QZPhysics::PhysicsWorld>();
    // The bench steps the world itself.
    world->updateMode = QZPWorld::UpdateMode::None;
    auto& floor = *world->world->worldConstants.floorPhysicsDefinitions;
    floor.dynamicFrictionCoefficient = 0.2f;
    floor.rollingFrictionCoefficient = 0.05f;
    // The walls take half the speed away; between balls the balls' own restitution counts.
    world->defaultBodyDefinitions->restitutionCoefficient = 0.5f;
    world->defaultBodyDefinitions->coefficientOfRestitutionPriority = 1;
    auto balls = std::make_shared<QZPhysics::PhysicsBodyDefinition>();
    balls->restitutionCoefficient = 0.9f;
    balls->dynamicFrictionCoefficient = 0.2f;

    SceneObject* court = SceneObject::Create("Court", root);
    court->AddComponent<QZPCompositeLineCollider>();
    // The left wall stands on the positive x side. The four segments share their corner points,
    // which closes the rectangle.
    AddWall(court, "LeftWall", {kHalfWidth, 0, -kHalfLength}, {kHalfWidth, 0, kHalfLength});
    AddWall(court, "RightWall", {-kHalfWidth, 0, -kHalfLength}, {-kHalfWidth, 0, kHalfLength});
    AddWall(court, "FarWall", {-kHalfWidth, 0, -kHalfLength}, {kHalfWidth, 0, -kHalfLength});
    AddWall(court, "NearWall", {-kHalfWidth, 0, kHalfLength}, {kHalfWidth, 0, kHalfLength});

    SceneObject* pack = SceneObject::Create("Balls", root);
    // The jack: smaller and lighter than the balls.
    QZPhysics::SphereShape& jack =
        *AddBall(pack, "Jack", kJackTag, 0.0f, -1.2f, balls)->GetComponent<QZPSphereCollider>()->sphere;
    // Overrides the radius AddBall has just set: 0.1 / 2 = 0.05. This works through a reference to
    // the collider's own shape, before the bench is activated.
    jack.radius = kBallRadius / 2;
    jack.mass = 0.3f;
    AddBall(pack, "Ball1", "Ball", 0.12f, -0.9f, balls);
    AddBall(pack, "Ball2", "Ball", -0.25f, -1.5f, balls);
    AddBall(pack, "Ball3", "Ball", 0.4f, -1.4f, balls);
    // Starts at z = 2 and runs towards smaller z. On a straight path at x = 0.03 it passes Ball1's
    // centre by 0.09, less than the two radii together (0.2), so it meets Ball1 before the jack.
    QZPBody* shooter = AddBall(pack, "Shooter", kShooterTag, 0.03f, 2.0f, balls);

    // The bench wakes, and builds the world, once it knows the world and the scene is complete.
    SceneObject* benchObject = SceneObject::Create("Bench", root);
    benchObject->SetActive(false);
    auto* bench = benchObject->AddComponent<PhysicsEngineTest>();
    bench->world = world;
    auto* shot = benchObject->AddComponent<PhysicsBenchShot>();
    shot->shot.body = shooter;
    shot->shot.useAngleStrength = true;
    // Towards the far end (smaller z), pushed for a tenth of a second: about 2.5 m/s.
    shot->shot.angle = 180;
    shot->shot.strength = 25;
    shot->shot.impulseTime = 0.1f;
    // Must stay last: by now the bench has its world and the shot its body, angle, strength and
    // duration.
    benchObject->SetActive(true);
}

// Can be called repeatedly: the registration happens once, while each call asks for the scene to
// be loaded and returns that request's result.
bool LoadPhysicsBench() {
    if (!engine::SceneManager::IsRegistered(kPhysicsBenchScene))
        engine::SceneManager::Register(kPhysicsBenchScene, BuildPhysicsBenchScene);
    return engine::SceneManager::LoadScene(kPhysicsBenchScene);
}

// Gives a snapshot in x and z, without height, or nullopt when the scene has no world component or
// that component holds no world.
std::optional<engine::DisplayCourt> PhysicsBenchCourt() {
    const auto* world = SceneObject::FindComponent<QZPWorld>(kPhysicsBenchScene);
    if (!world || !world->world) return std::nullopt;
    engine::DisplayCourt court;
    court.minX = -kHalfWidth;
    court.maxX = kHalfWidth;
    court.minZ = -kHalfLength;
    court.maxZ = kHalfLength;
    const QZPhysics::PhysicsWorld& physics = *world->world;
    for (int i = 0; i < physics.physicsBodies.Count(); ++i) {
        const QZPhysics::PhysicsBody& body = *physics.physicsBodies[i];
        // Leaves only moving-type spheres; anything static or of another shape is not reported as
        // a ball.
        if (!body.isDynamic() || !body.GetShape<QZPhysics::SphereShape>()) continue;
        const engine::CourtPoint at{body.currentTransform.position.x, body.currentTransform.position.z};
        if (body.tag == kJackTag) {
            court.jack = at;
        } else {
            engine::DisplayBall ball;
            ball.position = at;
            // The shooter belongs to owner 0 and the other balls to owner 1.
            ball.owner = body.tag == kShooterTag ? 0 : 1;
            court.balls.push_back(ball);
        }
        // One moving sphere is enough, the jack included, so the flag stays false only when all of
        // them rest.
        if (body.myMotion.isMoving()) court.inMotion = true;
    }
    return court;
}

}  // namespace app
