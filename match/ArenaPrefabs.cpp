/*
 * Builds the match arenas in code from the dimensions in Court. A static table pairs each arena
 * name with a builder function, and Find looks the name up there. Each builder lays the same
 * court, then adds one trigger volume beyond the open far end, and the park also gets its
 * fountain. The helpers attach what they create to the parent they are given, so all positions are
 * local to that parent.
 */
#include "match/ArenaPrefabs.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "match/BallOutsideBounds.h"
#include "match/Court.h"
#include "match/FountainEffect.h"
#include "match/SeaTrigger.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Play runs towards -z: backZ is the larger value, so the difference is a positive length.
constexpr float kCourtLength = Court::backZ - Court::endZ;
// Measured to the outer faces of the side boards, so that the floor and the back board reach
// across their full thickness.
constexpr float kOuterHalfWidth = Court::halfWidth + Court::boardThickness;

// The centre is local to the parent. The size goes to the collider alone and the object's scale is
// left as it is. Each box gets a material of its own, named after the box.
SceneObject* Box(SceneObject& parent, const char* name, Vector3 center, Vector3 size,
                 engine::PhysicsMaterial material = {}) {
    SceneObject* box = SceneObject::Create(name, &parent);
    box->transform().SetLocalPosition(center);
    box->AddComponent<engine::BoxCollider>(size)->SetMaterial(material);
    box->AddComponent<engine::Renderer>()->SetSharedMaterial(std::make_shared<engine::Material>(name));
    return box;
}

// Adds a volume beyond the far end and returns its Volume component. All such volumes share
// footprint and bottom and differ only in their top. With a bottom of -4 and a top of -1, the
// height is 3 and the centre lies at -2.5.
template <class Volume>
Volume* Trigger(SceneObject& parent, const char* name, float top) {
    SceneObject* volume = SceneObject::Create(name, &parent);
    const float height = top - Court::outsideBottom;
    volume->transform().SetLocalPosition(
        {0, Court::outsideBottom + height / 2, Court::endZ - Court::outsideLength / 2});
    auto* box = volume->AddComponent<engine::BoxCollider>(
        Vector3(2 * Court::outsideHalfWidth, height, Court::outsideLength));
    // As a trigger the box lets balls fall into it instead of holding them up at its surface.
    box->SetIsTrigger(true);
    return volume->AddComponent<Volume>();
}

// An inactive particle effect to copy for each splash.
SceneObject* SplashTemplate(SceneObject& parent) {
    SceneObject* splash = SceneObject::Create("Splash", &parent);
    splash->SetActive(false);
    auto* particles = splash->AddComponent<engine::ParticleSystem>();
    // One burst: particles emitted at the end of the 0.3 seconds live another 0.7, so a splash is
    // over about one second after it starts.
    particles->SetLoop(false);
    particles->SetDuration(0.3f);
    particles->SetStartLifetime(0.7f);
    // Activating a copy does not start it; whoever makes the copy has to play it.
    particles->SetPlayOnAwake(false);
    return splash;
}

// Lays the floor and three boards. The far end gets no board, so a ball can roll out there into
// the trigger volume.
void BuildCourt(SceneObject& arena) {
    SceneObject* court = SceneObject::Create("Court", &arena);
    const float midZ = (Court::backZ + Court::endZ) / 2;
    Box(*court, "Floor", {0, Court::floorTop - Court::floorThickness / 2, midZ},
        {2 * kOuterHalfWidth, Court::floorThickness, kCourtLength});
    const engine::PhysicsMaterial board{0, Court::boardBounciness};
    const float boardY = Court::floorTop + Court::boardHeight / 2;
    // Half a thickness outwards puts the inner face of each side board exactly at halfWidth,
    // leaving the full playing width free.
    const float boardX = Court::halfWidth + Court::boardThickness / 2;
    Box(*court, "BoardLeft", {-boardX, boardY, midZ},
        {Court::boardThickness, Court::boardHeight, kCourtLength}, board);
    Box(*court, "BoardRight", {boardX, boardY, midZ},
        {Court::boardThickness, Court::boardHeight, kCourtLength}, board);
    // The outer face is flush with backZ, so this board takes one thickness off the playing
    // length.
    Box(*court, "BoardBack", {0, boardY, Court::backZ - Court::boardThickness / 2},
        {2 * kOuterHalfWidth, Court::boardHeight, Court::boardThickness}, board);
}

void BuildFountain(SceneObject& arena) {
    constexpr int kSpots = 6;
    constexpr float kRadius = 1;
    SceneObject* fountain = SceneObject::Create("Fountain", &arena);
    fountain->transform().SetLocalPosition({Court::halfWidth + 3, 0, -4});
    auto* effect = fountain->AddComponent<FountainEffect>();
    for (int i = 0; i < kSpots; ++i) {
        SceneObject* spot = SceneObject::Create("Spot" + std::to_string(i), fountain);
        // Six spots lie 60 degrees apart on the circle: spot 0 at x 1, z 0, and spot 1 at x 0.5, z
        // 0.87.
        float angle = 2 * engine::Mathf::PI * static_cast<float>(i) / kSpots;
        spot->transform().SetLocalPosition({kRadius * std::cos(angle), 0.5f, kRadius * std::sin(angle)});
        effect->smallSplashes.emplace_back(spot);
    }
    effect->splashTemplate = SplashTemplate(*fountain);
    SceneObject* central = SceneObject::Create("CentralSplash", fountain);
    effect->centralSplash = central->AddComponent<engine::ParticleSystem>();
}

// The table is built on the first call and lives until the program ends, so a pointer to one of
// its entries stays valid.
const std::array<engine::Prefab, 3>& Arenas() {
    static const std::array<engine::Prefab, 3> arenas{
        engine::Prefab("OldArena",
                       [](SceneObject& arena) {
                           BuildCourt(arena);
                           Trigger<BallOutsideBounds>(arena, "OutOfBounds", Court::outsideTop);
                       }),
        engine::Prefab("DockArena",
                       [](SceneObject& arena) {
                           BuildCourt(arena);
                           // The volume ends at the water surface, so a ball meets it on reaching
                           // the sea.
                           auto* sea = Trigger<SeaTrigger>(arena, "Sea", Court::seaSurface);
                           sea->splashTemplate = SplashTemplate(*sea->gameObject());
                       }),
        engine::Prefab("ParkArena",
                       [](SceneObject& arena) {
                           BuildCourt(arena);
                           Trigger<BallOutsideBounds>(arena, "OutOfBounds", Court::outsideTop);
                           BuildFountain(arena);
                       }),
    };
    return arenas;
}

}  // namespace

const engine::Prefab* ArenaPrefabs::Find(std::string_view name) {
    return engine::Prefab::Find(Arenas(), name);
}
