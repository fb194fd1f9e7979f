/*
 * Emits sprites as quads of a single widget. Update works out from the clock which units are due
 * and takes them from a pool of idle ones; OnFill then advances each live unit, appends its quad
 * and returns the dead ones to the idle list. Nothing is emitted or drawn until Reset has run. A
 * unit's position follows from its age and the values drawn at its spawn, whereas its rotation is
 * turned further on each fill.
 */
#include "ui/Particle2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using engine::Color;
using engine::Quaternion;
using engine::Random;
using engine::Vector2;
using engine::Vector3;

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

// ---- unit ---------------------------------------------------------------------------------------------

void ParticleUnit::CreateParticleUnit(Particle2D& owner, float time) {
    const engine::Atlas* atlas = owner.atlas.get();
    const engine::Atlas::SpriteData* sprite =
        atlas ? atlas->GetSprite(owner.GetSpriteNameRandomly()) : nullptr;
    // The sprite is copied, so a later change of the owner's list leaves live units as they are.
    // Without a sprite the unit still lives out its time, but AddQuad skips it.
    if (sprite) {
        spriteData = *sprite;
        texCoordsOuter = atlas->ToTexCoords(sprite->rect());
        texCoordsInner = atlas->ToTexCoords(sprite->innerRect());
    } else {
        spriteData.reset();
    }

    float w = static_cast<float>(owner.width()), h = static_cast<float>(owner.height());
    switch (owner.emitter) {
        case Particle2D::Emitter::CIRCLE: {
            // Half a turn is enough because both factors are signed. The point stays within the
            // ellipse inscribed in the widget: for 200 by 100, an angle of 0 gives x from -100 to
            // 100 and y 0.
            float a = Random::Range(0.0f, engine::Mathf::PI);
            float x = Random::Range(-w / 2, w / 2) * std::cos(a);
            float y = Random::Range(-h / 2, h / 2) * std::sin(a);
            generatedPosition = {x, y};
            break;
        }
        case Particle2D::Emitter::RECT: {
            float x = Random::Range(-w / 2, w / 2);
            float y = Random::Range(-h / 2, h / 2);
            generatedPosition = {x, y};
            break;
        }
        case Particle2D::Emitter::POINT:
            generatedPosition = {0, 0};
            break;
    }

    startPoint = owner.transform().position();
    maxLife = Random::Range(owner.minLifeTime, owner.maxLifeTime);
    float s = Random::Range(owner.minSize, owner.maxSize);
    scale = {s, s};
    if (owner.useRotation) {
        float rx = Random::Range(owner.minRotation.x, owner.maxRotation.x);
        float ry = Random::Range(owner.minRotation.y, owner.maxRotation.y);
        float rz = Random::Range(owner.minRotation.z, owner.maxRotation.z);
        localRotation = Quaternion::Euler(-rx, -ry, -rz);
    } else {
        localRotation = Quaternion::identity();
    }
    float power = Random::Range(owner.minPower, owner.maxPower);
    float angle = Random::Range(owner.minAngle, owner.maxAngle) * engine::Mathf::Deg2Rad;
    // The angle is measured from straight up towards the right: power 100 at 0 degrees gives (0,
    // 100), at 90 degrees (100, 0).
    velocity = {power * std::sin(angle), power * std::cos(angle), 0};
    // This is the moment the unit was due, not the frame's time, so several units made in one
    // frame are of different ages and do not lie on top of each other.
    startTime = time;
    endTime = time + maxLife;
    ortoDistance = Random::Range(owner.ortoDistanceMin, owner.ortoDistanceMax);
}

bool ParticleUnit::UpdateParticleUnit(Particle2D& owner, float now) {
    if (endTime <= now) {
        owner.AddRemovableObject(this);
        return false;
    }
    // Runs from 0 at birth towards 1: with maxLife 2 and 0.5 s left it is 1 - 0.5 / 2 = 0.75. A
    // unit with maxLife 0 has already ended above, so there is no division by zero.
    float life = 1 - (endTime - now) / maxLife;
    localScale = owner.useSizeRate ? scale * owner.sizeRate.Evaluate(life) : Vector2::one();
    // In world space a unit stays where it was spawned while the emitter moves. Spawned at x 1
    // with the emitter now at 3, the offset is -2, and AddQuad adds the 3 back.
    distanceFromParticle2D = owner.worldSpace ? startPoint - owner.transform().position() : Vector3::zero();
    if (owner.useVelocity) {
        Vector2 v{velocity.x, velocity.y};
        // The rate scales the whole distance covered so far, not the speed from here on: a curve
        // that falls to 0 brings the unit back to its spawn point.
        if (owner.useAcceleration) v *= owner.accelerationRate.Evaluate(life);
        float e = now - startTime;
        localPosition = generatedPosition + v * e;
        if (owner.useForce) localPosition += owner.force * (e * e);
    } else {
        localPosition = generatedPosition;
    }
    // Turns once per fill, whatever the frame time.
    if (owner.useRotation && owner.useRotationRate)
        localRotation = localRotation * Quaternion::Euler(-10 * owner.rotationRateX.Evaluate(life),
                                                          -10 * owner.rotationRateY.Evaluate(life),
                                                          -10 * owner.rotationRateZ.Evaluate(life));
    color = owner.useAnimatedColor ? owner.GetColor(life) : Color::white();
    // Replaces the position worked out from velocity and force. The target and the sideways
    // direction are those OnFill has just refreshed.
    if (owner.useGoToPosition && owner.travelTo) {
        float k = engine::Mathf::Clamp01(owner.travelRate.Evaluate(life));
        localPosition = generatedPosition + (owner.travelToPosition - generatedPosition) * k +
                        owner.ortoDirection * (owner.ortoRate.Evaluate(life) * ortoDistance);
    }
    return true;
}

// ---- emitter ------------------------------------------------------------------------------------------

void Particle2D::Awake() {
    // A copy starts idle, whatever its original was doing.
    isStarted = false;
}

void Particle2D::OnEnable() {
    Widget::OnEnable();
    if (autoStart) Reset();
}

void Particle2D::Start() {
    int size = 1;
    // A spawn interval of 0 or less emits nothing, so the pool needs no more than one unit.
    if (spwnRate > 0) {
        // Room for the units alive at once: a life of 2 s at an interval of 0.25 s gives 8.
        // Without looping, a duration of at least one interval gives maxParticles. This is only a
        // starting size, as Generate grows the pool.
        if (looping)
            size = maxLifeTime > spwnRate ? static_cast<int>(maxLifeTime / spwnRate) : 1;
        else
            size = std::max(
                1, static_cast<int>(std::min(duration / spwnRate, 1.0f) * static_cast<float>(maxParticles)));
    }
    SetPoolSize(size);
}

void Particle2D::Reset() {
    engine::Log::Info("isStarted");
    isStarted = true;
    startTime = GetTime();
    curParticleIndex = 0;
    // One interval back, so the first particle is due at once.
    lastGenParticleTime = startTime - spwnRate;
    for (ParticleUnit* unit : pool_.live) pool_.idle.push_back(unit);
    pool_.live.clear();
}

void Particle2D::SetPoolSize(int n) {
    while (poolSize() < n) pool_.idle.push_back(&pool_.units.emplace_back());
}

void Particle2D::SetSpriteName(const std::string& name) {
    // Overwrites the names already there; an empty list stays empty and the emitter still emits
    // nothing.
    std::fill(sprites.begin(), sprites.end(), name);
}

void Particle2D::Generate(float time) {
    if (pool_.idle.empty()) {
        int grown = static_cast<int>(scaleFactor * static_cast<float>(poolSize()));
        // Grows by at least one unit: a pool of 1 with factor 1.5 truncates to 1, so 2 is asked
        // for. Otherwise the idle list would still be empty below.
        SetPoolSize(grown > poolSize() ? grown : poolSize() + 1);
    }
    ParticleUnit* unit = pool_.idle.front();
    pool_.idle.pop_front();
    unit->CreateParticleUnit(*this, time);
    pool_.live.push_back(unit);
}

void Particle2D::Remove(ParticleUnit* unit) {
    auto it = std::find(pool_.live.begin(), pool_.live.end(), unit);
    // A unit that is not live is ignored, so it cannot enter the idle list twice.
    if (it == pool_.live.end()) return;
    pool_.live.erase(it);
    pool_.idle.push_back(unit);
}

void Particle2D::ClearRemovableObjects() {
    for (auto it = pool_.removable.rbegin(); it != pool_.removable.rend(); ++it) Remove(*it);
    pool_.removable.clear();
}

float Particle2D::GetTime() const {
    return static_cast<float>(engine::Time::TimeSinceStart());
}

float Particle2D::GetDeltaTime() const {
    return engine::Time::DeltaTime();
}

const std::string& Particle2D::GetSpriteNameRandomly() const {
    static const std::string none;
    if (sprites.empty()) return none;
    return sprites[static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size())))];
}

Color Particle2D::GetColor(float life) const {
    const int n = static_cast<int>(colors.size());
    if (n == 0) return Color::white();
    if (n == 1) return colors[0];
    float step = 1.0f / static_cast<float>(n - 1);
    // Three colours give a step of 0.5: life 0.75 falls in segment 1, halfway between the second
    // and third. The clamp keeps life 1 in the last segment, where the blend ends on the last
    // colour.
    int i = std::clamp(static_cast<int>(life / step), 0, n - 2);
    return Color::Lerp(colors[static_cast<size_t>(i)], colors[static_cast<size_t>(i) + 1],
                       (life - static_cast<float>(i) * step) / step);
}

void Particle2D::RotateVertex(Quaternion rotation, Vector2 (&vertices)[4]) {
    for (Vector2& v : vertices) {
        Vector3 r = rotation * Vector3{v.x, v.y, 0};
        v = {r.x, r.y};
    }
}

void Particle2D::Update() {
    Widget::Update();
    currentTime = GetTime();
    currentDeltaTime = GetDeltaTime();
    if (!isStarted) return;
    if (!atlas || !atlas->texture || sprites.empty()) return;
    if (looping) {
        GenerateDue(false);
    } else {
        // Starts a new round of up to maxParticles once the duration is over; with playOnce the
        // count is never set back here.
        if (currentTime >= startTime + duration && !playOnce) {
            startTime = currentTime;
            curParticleIndex = 0;
            lastGenParticleTime = currentTime - spwnRate;
        }
        GenerateDue(true);
    }
    // Units move and age even in frames that spawn none, so the geometry has to be rebuilt each
    // time.
    MarkAsChanged();
}

void Particle2D::GenerateDue(bool capped) {
    // Written as a negation so that NaN is turned away too.
    if (!(spwnRate > 0)) return;
    const float now = currentTime;
    // Particles due longer ago than the longest life would already be dead, so they are skipped.
    // After a 10 s stall with life 2 and interval 0.25, 8 are made instead of 40.
    if (lastGenParticleTime < now - maxLifeTime) lastGenParticleTime = now - maxLifeTime;
    while (lastGenParticleTime + spwnRate <= now) {
        float next = lastGenParticleTime + spwnRate;
        // An interval too small for the clock's precision would never get past now.
        if (next == lastGenParticleTime) break;
        lastGenParticleTime = next;
        if (capped && curParticleIndex >= maxParticles) break;
        Generate(lastGenParticleTime);
        ++curParticleIndex;
    }
}

void Particle2D::OnFill(Geometry& geometry) {
    if (!isStarted) return;
    if (engine::SceneObject* target = travelTo.get()) {
        Vector3 local = transform().InverseTransformPoint(target->transform().position());
        travelToPosition = {local.x, local.y};
        float length = travelToPosition.Magnitude();
        // The direction to the target turned a quarter clockwise, at length 1: a target at (3, 4)
        // gives (0.8, -0.6). A target at the emitter itself has no direction, so the sideways
        // offset vanishes.
        ortoDirection = length > 1e-5f ? Vector2{local.y, -local.x} / length : Vector2::zero();
    }
    // A unit that dies here is only collected, so the list stays as it is while it is walked.
    for (ParticleUnit* unit : pool_.live)
        if (unit->UpdateParticleUnit(*this, currentTime)) AddQuad(geometry, *unit);
    ClearRemovableObjects();
}

void Particle2D::AddQuad(Geometry& geometry, const ParticleUnit& unit) const {
    if (!unit.spriteData) return;
    Vector2 size{static_cast<float>(unit.spriteData->width), static_cast<float>(unit.spriteData->height)};
    Vector2 half = Mul(Mul(size, unit.scale), unit.localScale) * 0.5f;
    Vector2 corners[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
    RotateVertex(unit.localRotation, corners);
    // Without worldSpace the offset is zero and the anchor is the widget's own origin.
    Vector3 anchor = transform().InverseTransformPoint(unit.distanceFromParticle2D + transform().position());
    Vector2 centre = Vector2{anchor.x, anchor.y} + unit.localPosition;
    for (const Vector2& c : corners) geometry.vertices.push_back(Vector3{c.x + centre.x, c.y + centre.y, 0});
    const engine::Rect& uv = unit.texCoordsOuter;
    // Same corner order as the vertices: bottom left, top left, top right, bottom right. Changing
    // one list without the other would twist the sprite.
    geometry.uvs.insert(
        geometry.uvs.end(),
        {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}});
    geometry.colors.insert(geometry.colors.end(), 4, engine::Color32::From(unit.color * color()));
}
