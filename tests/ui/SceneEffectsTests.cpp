/*
 * Exercises three scene components by setting their fields, letting the engine step or activate
 * them, and reading what they changed. The attractor rewrites the particles of the system on its
 * own object, the line component copies two points into a renderer and scales a material by their
 * distance, and the platform component switches its own object on or off. Expected values are
 * worked out by hand from the step of 0.1 s and the field values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "foundation/ConfigBase.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"
#include "ui/LifetimeParticleAttractor.h"
#include "ui/LineRendererCode.h"
#include "ui/UIPlatformSpecific.h"

using engine::Engine;
using engine::SceneObject;
using engine::Vector3;
using Particle = engine::ParticleSystem::Particle;

namespace {

class SceneEffectsTest : public testsupport::EngineTest {};

// Compares by component with a small tolerance, since the blended results are float products that
// needn't be exact.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST_F(SceneEffectsTest, ParticlesArePulledToTheTargetInTheLastPartOfTheirLives) {
    SceneObject* coins = SceneObject::Create("Coins");
    auto* ps = coins->AddComponent<engine::ParticleSystem>();
    ps->SetMaxParticles(8);
    auto* attractor = coins->AddComponent<LifetimeParticleAttractor>();
    // The attractor holds its object's particle system as soon as it is added, so the system has
    // to be there first.
    EXPECT_EQ(attractor->ps, ps);
    attractor->target = SceneObject::Create("Purse");
    // Ten units away from the particles at the origin, so a position's x divided by 10 is the
    // share of the way covered.
    attractor->target->transform().SetPosition({10, 0, 0});
    // Lifetime 2, so the window is the last second: not yet, half-way through it, at its end.
    std::vector<Particle> particles{
        {{0, 0, 0}, {4, 0, 0}, 2, 1.5f}, {{0, 0, 0}, {4, 0, 0}, 2, 0.5f}, {{0, 0, 0}, {4, 0, 0}, 2, 0}};

    // The pull blends the position towards the target and the velocity towards zero by the same
    // share. With 0.2, x goes from 0 to 2 and the velocity from 4 to 4 x 0.8 = 3.2. The first
    // particle has 1.5 s left, outside the window, and stays as it was.
    struct Case {
        bool useRemainingTime;
        bool useCurves;
        std::vector<Particle> expected;
    } cases[] = {
        // At a speed of 5 for 0.1 s: half the way and half the velocity go each frame.
        {false, false, {particles[0], {{5, 0, 0}, {2, 0, 0}, 2, 0.5f}, {{5, 0, 0}, {2, 0, 0}, 2, 0}}},
        // By the share of the window passed.
        {true, false, {particles[0], {{5, 0, 0}, {2, 0, 0}, 2, 0.5f}, {{10, 0, 0}, {0, 0, 0}, 2, 0}}},
        // Curves that stay at 0.2.
        {true, true, {particles[0], {{2, 0, 0}, {3.2f, 0, 0}, 2, 0.5f}, {{2, 0, 0}, {3.2f, 0, 0}, 2, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.useRemainingTime << c.useCurves);
        attractor->useRemainingTime = c.useRemainingTime;
        attractor->useCurveForSpeed = attractor->useCurveForPosition = c.useCurves;
        attractor->curveForSpeed = attractor->curveForPosition =
            engine::AnimationCurve::Linear(0, 0.2f, 1, 0.2f);
        // Put back for each case, because the attractor writes its results into the system and the
        // next case would start from those.
        ps->SetParticles(particles, 3);
        Engine::Step(0.1f);
        std::vector<Particle> after(3);
        ASSERT_EQ(ps->GetParticles(after), 3);
        for (size_t i = 0; i < 3; ++i) {
            ExpectNear(after[i].position, c.expected[i].position);
            ExpectNear(after[i].velocity, c.expected[i].velocity);
        }
    }
    // The buffer is sized by the system's maximum of 8, not by the 3 particles in use.
    EXPECT_EQ(attractor->m_Particles.size(), 8u);
}

TEST_F(SceneEffectsTest, TheLineFollowsItsPointsAndRepeatsItsTextureByLength) {
    auto* line = SceneObject::Create("Rope")->AddComponent<engine::LineRenderer>();
    auto* code = line->gameObject()->AddComponent<LineRendererCode>();
    code->myLineRenderer = line;
    code->myPoint1 = SceneObject::Create("A");
    code->myPoint2 = SceneObject::Create("B");
    // The length in x and y is 5, in all three axes 13; the z of 12 would show if depth got into
    // the texture scale.
    code->myPoint2->transform().SetPosition({3, 4, 12});
    code->myMaterial = std::make_shared<engine::Material>("Rope");
    code->myMaterial->SetMainTextureScale({1, 0.5f});
    code->myTexture = "Textures/rope";
    code->xScaleFactor = 2;
    Engine::Step(0.1f);
    ExpectNear(line->GetPosition(1), {3, 4, 12});
    EXPECT_FLOAT_EQ(code->adjustedXSize, 10);  // 2 x the length in x and y
    EXPECT_EQ(code->myMaterial->mainTexture(), "Textures/rope");
    // Only the x scale follows the length; the y scale of 0.5 set above is kept.
    EXPECT_EQ(code->myMaterial->mainTextureScale(), engine::Vector2(10, 0.5f));
}

TEST_F(SceneEffectsTest, PlatformSpecificObjectsShowByPlatformAndProvider) {
    using P = engine::RuntimePlatform;
    using S = ConfigBase::SocialProvider;
    testsupport::UseConfig([](ConfigBase& c) { c.socialProvider = S::AmazonGameCircle; });
    // This build runs as LinuxPlayer.
    struct Case {
        // A row matches if the running platform is the single one or in the list and, when
        // socialProviderSpecific is set, the configured provider is the same too. everythingExcept
        // turns the answer round: in the last row the platform fits but the provider doesn't, so
        // nothing is excluded and the object shows.
        bool everythingExcept;
        P platform;
        std::vector<P> platforms;
        bool socialProviderSpecific;
        S socialProvider;
        bool active;
    } cases[] = {
        {true, P::Android, {}, false, S::GooglePlayServices, true},
        {false, P::Android, {}, false, S::GooglePlayServices, false},
        {false, P::Android, {P::IPhonePlayer, P::LinuxPlayer}, false, S::GooglePlayServices, true},
        {true, P::LinuxPlayer, {}, false, S::GooglePlayServices, false},
        {false, P::LinuxPlayer, {}, true, S::GooglePlayServices, false},
        {false, P::LinuxPlayer, {}, true, S::AmazonGameCircle, true},
        {true, P::LinuxPlayer, {}, true, S::GooglePlayServices, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n++);
        SceneObject* object = SceneObject::Create("Badge");
        // The component decides when its object is activated, so the fields have to be set while
        // it is still inactive.
        object->SetActive(false);
        auto* specific = object->AddComponent<UIPlatformSpecific>();
        specific->everythingExcept = c.everythingExcept;
        specific->platform = c.platform;
        specific->platforms = c.platforms;
        specific->socialProviderSpecific = c.socialProviderSpecific;
        specific->socialProvider = c.socialProvider;
        object->SetActive(true);  // made now
        EXPECT_EQ(object->activeSelf(), c.active);
    }
}

}  // namespace
