#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Widget.h"

namespace engine {
class SceneObject;
}
class Particle2D;

// One particle, reused through its emitter's pool.
class ParticleUnit {
public:
    float startTime = 0;
    float endTime = 0;
    float maxLife = 0;
    engine::Vector3 velocity;
    engine::Vector2 scale;
    engine::Vector3 distanceFromParticle2D;
    // Widget-local pixels.
    engine::Vector2 generatedPosition;
    engine::Vector2 localPosition;
    engine::Quaternion localRotation;
    engine::Vector2 localScale = engine::Vector2::one();
    // None when the atlas lacks the drawn name: the unit lives but draws nothing.
    std::optional<engine::Atlas::SpriteData> spriteData;
    // Texture coordinates.
    engine::Rect texCoordsOuter;
    engine::Rect texCoordsInner;
    engine::Color color = engine::Color::white();
    engine::Vector3 startPoint;
    float ortoDistance = 0;

    // Sets the unit up for a birth at `time`.
    void CreateParticleUnit(Particle2D& owner, float time);
    // Moves, scales, turns and colours the unit for `now`. Gives false once it is dead, having handed
    // it to the owner for removal.
    bool UpdateParticleUnit(Particle2D& owner, float now);
};

// A sprite-particle emitter drawn as one quad per live particle. It emits while enabled, from its first
// Reset on (at enable with autoStart), and marks itself changed every frame it emits, so that it is refilled.
// Particles are born at their scheduled times, not at frame times; births that would already be dead
// after a long frame are skipped. Units are pooled: they are only made when the pool grows.
class Particle2D : public engine::Widget {
public:
    enum class Emitter { POINT = 0, CIRCLE = 1, RECT = 2 };

    bool autoStart = true;
    std::shared_ptr<const engine::Atlas> atlas;
    // Each particle takes one at random.
    std::vector<std::string> sprites;
    // Particles stay where they were born when the widget moves.
    bool worldSpace = false;
    Emitter emitter = Emitter::POINT;
    // Seconds between two births; 0 or less emits nothing.
    float spwnRate = 0.1f;
    bool looping = true;
    // One emission cycle of a non-looping emitter, with at most maxParticles births.
    float duration = 2;
    int maxParticles = 10;
    bool playOnce = false;
    float emitterRadius = 100;
    bool playContinuouslyInEditorMode = false;
    float minLifeTime = 1, maxLifeTime = 1;
    float minSize = 1, maxSize = 1;
    bool useSizeRate = false;
    engine::AnimationCurve sizeRate;
    bool useVelocity = false;
    // Degrees: 0 is up, 90 to the right.
    float minAngle = -180, maxAngle = 180;
    // Pixels per second.
    float minPower = 200, maxPower = 300;
    bool useAcceleration = false;
    engine::AnimationCurve accelerationRate;
    bool useRotation = false;
    engine::Vector3 minRotation{0, 0, 90};
    engine::Vector3 maxRotation{0, 0, 180};
    bool useRotationRate = false;
    engine::AnimationCurve rotationRateX, rotationRateY, rotationRateZ;
    bool useForce = false;
    engine::Vector2 force{0, 500};
    // Colour over life; fewer than two colours give white (none) or the one colour.
    bool useAnimatedColor = true;
    std::vector<engine::Color> colors;
    bool useGoToPosition = false;
    engine::Ref<engine::SceneObject> travelTo;
    engine::Vector2 travelToPosition;
    engine::Vector2 ortoDirection;
    engine::AnimationCurve travelRate;
    float ortoDistanceMin = 0, ortoDistanceMax = 0;
    engine::AnimationCurve ortoRate;

    float startTime = 0;
    float lastGenParticleTime = 0;
    // Births in the current cycle.
    int curParticleIndex = 0;
    float scaleFactor = 1.5f;
    bool isStarted = false;
    float currentTime = 0;
    float currentDeltaTime = 0;

    Particle2D() = default;
    Particle2D(const Particle2D&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Particle2D>(*this); }

    // Does nothing: enabling the widget starts the emission.
    void Play() {}
    // A new emission from now, with every live particle returned to the pool.
    void Reset();
    // Grows the pool to n units; never shrinks it.
    void SetPoolSize(int n);
    // Every entry of `sprites` becomes that name.
    void SetSpriteName(const std::string& name);
    // Takes an idle unit (growing the pool when none is), born at `time`.
    void Generate(float time);
    void Remove(ParticleUnit* unit);
    void AddRemovableObject(ParticleUnit* unit) { pool_.removable.push_back(unit); }
    void ClearRemovableObjects();

    float GetTime() const;
    float GetDeltaTime() const;
    const std::string& GetSpriteNameRandomly() const;
    engine::Color GetColor(float life) const;
    static void RotateVertex(engine::Quaternion rotation, engine::Vector2 (&vertices)[4]);

    int poolSize() const { return static_cast<int>(pool_.units.size()); }
    const std::vector<ParticleUnit*>& liveUnits() const { return pool_.live; }
    int idleCount() const { return static_cast<int>(pool_.idle.size()); }

    const engine::Atlas* material() const override { return atlas.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnFill(Geometry& geometry) override;

private:
    // Births due by now; `capped` stops at maxParticles in the cycle.
    void GenerateDue(bool capped);
    void AddQuad(Geometry& geometry, const ParticleUnit& unit) const;

    // The units and the lists they move between. A copy of the widget starts with none.
    struct Pool {
        std::deque<ParticleUnit> units;  // owns them; addresses stay put as it grows
        std::vector<ParticleUnit*> live;
        std::deque<ParticleUnit*> idle;
        std::vector<ParticleUnit*> removable;

        Pool() = default;
        Pool(const Pool&) {}
        Pool& operator=(const Pool&) = delete;
    };
    Pool pool_;
};
