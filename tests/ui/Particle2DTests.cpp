/*
 * Drives a particle widget frame by frame and checks when its units are born and die, how its pool
 * grows, and which quads, UVs and colours it hands to a renderer. Make builds a component with its
 * settings in place, Frame moves the engine clock and then asks for the geometry, and the tests
 * compare that with the live units and the pool counters. The order matters: settings first, then
 * activation, then a step, then a fill. Frame lengths such as 0.125 and 0.25 are exact in binary,
 * so times add up without drift.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "ui/Particle2D.h"

using engine::Color32;
using engine::Engine;
using engine::Vector2;
using engine::Vector3;

namespace {

// One 20 x 10 sprite at the sheet's top left corner.
std::shared_ptr<engine::Atlas> Sheet() {
    // The texture is 100 x 100, so the 20 x 10 sprite covers 0.2 of its width and 0.1 of its
    // height; the quad test depends on these sizes.
    auto atlas = std::make_shared<engine::Atlas>();
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 100;
    atlas->texture = texture;
    engine::Atlas::SpriteData& s = atlas->sprites.emplace_back();
    s.name = "spark";
    s.width = 20, s.height = 10;
    return atlas;
}

class Particle2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // A fixed seed gives the same random births on each run, so a test over random positions
        // can't pass once and fail the next time.
        engine::Random::Seed(7);
    }
    void TearDown() override { Engine::Reset(); }

    engine::Log::Capture quiet;

    // Configured while its object is inactive, then enabled.
    template <class Configure>
    Particle2D* Make(Configure configure) {
        auto* object = engine::SceneObject::Create("Particles");
        // The object stays inactive until configure has run; otherwise the component would start
        // out with its default spwnRate, lifetimes and autoStart instead of the test's.
        object->SetActive(false);
        auto* p = object->AddComponent<Particle2D>();
        p->atlas = Sheet();
        p->sprites = {"spark"};
        configure(*p);
        object->SetActive(true);
        return p;
    }

    // One frame, then the fill a renderer would ask for.
    static engine::Widget::Geometry Frame(Particle2D* p, float seconds) {
        Engine::Step(seconds);
        return p->FillGeometry();
    }
};

// Runs two cycles of 2 s in 32 frames. With births 0.1 s apart, ten fall into the first second;
// with a life of 0.5 s the last of them is gone by 1.5 s, and the rest of the cycle is empty.
TEST_F(Particle2DTest, NonLoopingCyclesGiveTheirBirthsInTheFirstSecond) {
    Particle2D* p = Make([](Particle2D& p) {
        p.looping = false;
        p.minLifeTime = p.maxLifeTime = 0.5f;
    });
    for (int frame = 1; frame <= 32; ++frame) {
        auto g = Frame(p, 0.125f);
        // Time within the cycle: frame 20 is at 2.5 s, so 0.5 s into the second cycle. Frames 16
        // and 32 give 0, where just the vertex count is checked.
        float cycleTime = std::fmod(static_cast<float>(frame) * 0.125f, 2.0f);
        if (frame == 1) {
            // Born at their scheduled times, not at the frame's.
            ASSERT_EQ(p->liveUnits().size(), 2u);
            EXPECT_FLOAT_EQ(p->liveUnits()[0]->startTime, 0);
            EXPECT_FLOAT_EQ(p->liveUnits()[1]->startTime, 0.1f);
        }
        if (cycleTime >= 1) {
            EXPECT_EQ(p->curParticleIndex, 10) << frame;
        }
        if (cycleTime >= 1.5f) {
            EXPECT_TRUE(g.vertices.empty()) << frame;
        }
        EXPECT_EQ(g.vertices.size(), 4 * p->liveUnits().size());
    }
    // The second cycle takes its births from the same ten units; the pool doesn't grow from cycle
    // to cycle.
    EXPECT_EQ(p->poolSize(), 10);
}

TEST_F(Particle2DTest, ALongFrameSkipsBirthsThatWouldAlreadyBeDead) {
    Particle2D* p = Make([](Particle2D& p) { p.spwnRate = 0.25f; });
    // Births at 0 and 0.25: one that falls exactly on the frame's time counts.
    Frame(p, 0.25f);
    EXPECT_EQ(p->poolSize(), 4);
    EXPECT_EQ(p->liveUnits().size(), 2u);

    // The clock jumps to 5.25. Births due from 0.5 to 4.25 are passed over, as a unit born at 4.25
    // would already be 1 s old; the four that remain give 4 x 4 = 16 vertices.
    auto g = Frame(p, 5);
    std::vector<float> births;
    for (const ParticleUnit* u : p->liveUnits()) births.push_back(u->startTime);
    EXPECT_EQ(births, (std::vector<float>{4.5f, 4.75f, 5, 5.25f}));
    EXPECT_EQ(g.vertices.size(), 16u);
    // The two old units were still live at the births: the pool grew once, by half.
    EXPECT_EQ(p->poolSize(), 6);
    // Two idle units took two of the births and growth by 4 / 2 = 2 covered the others. The units
    // from 0 and 0.25 have since gone back to the idle ones.
    EXPECT_EQ(p->idleCount(), 2);
}

TEST_F(Particle2DTest, WithoutAutoStartOnlyResetStartsTheEmission) {
    Particle2D* p = Make([](Particle2D& p) { p.autoStart = false; });
    // Play doesn't override autoStart: four frames, a whole second, draw nothing and isStarted
    // stays false.
    p->Play();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Frame(p, 0.25f).vertices.empty());
    EXPECT_FALSE(p->isStarted);

    // Opened before Reset, because the line to look for is written during that call.
    engine::Log::Capture log;
    p->Reset();
    EXPECT_TRUE(log.Contains("isStarted"));
    EXPECT_FALSE(Frame(p, 0.25f).vertices.empty());
}

TEST_F(Particle2DTest, BadSettingsNeitherCrashNorHang) {
    // With an interval of 0 or below, a birth time that advances by spwnRate would never reach the
    // clock. NaN fails ordered comparisons, so a check for rate <= 0 alone doesn't catch it.
    for (float rate : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Particle2D* p = Make([rate](Particle2D& p) { p.spwnRate = rate; });
        EXPECT_TRUE(Frame(p, 0.5f).vertices.empty()) << rate;
        EXPECT_EQ(p->poolSize(), 1);
    }
    // A sprite name the atlas lacks: the particles live but draw nothing.
    Particle2D* unnamed = Make([](Particle2D& p) { p.sprites = {"missing"}; });
    EXPECT_TRUE(Frame(unnamed, 0.5f).vertices.empty());
    EXPECT_FALSE(unnamed->liveUnits().empty());

    // Fewer than two colours: white without any, else the one colour.
    struct Case {
        std::vector<engine::Color> colors;
        Color32 expected;
    };
    const Case cases[] = {{{}, {255, 255, 255, 255}}, {{{1, 0, 0, 1}}, {255, 0, 0, 255}}};
    for (const Case& c : cases) {
        Particle2D* p = Make([&c](Particle2D& p) { p.colors = c.colors; });
        auto g = Frame(p, 0.25f);
        ASSERT_FALSE(g.colors.empty());
        EXPECT_EQ(g.colors[0], c.expected) << c.colors.size();
    }
}

TEST_F(Particle2DTest, ColourRunsThroughTheListOverLife) {
    // Three colours make two equal segments: 0.25 is the middle of the first, 0.75 the middle of
    // the second. Alpha is blended like the other channels, so 0.75 gives 0.5.
    Particle2D* p = Make([](Particle2D& p) { p.colors = {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 0}}; });
    EXPECT_EQ(p->GetColor(0), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(p->GetColor(0.25f), (engine::Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(p->GetColor(0.75f), (engine::Color{1, 0.5f, 0, 0.5f}));
    EXPECT_EQ(p->GetColor(1), (engine::Color{1, 1, 0, 0}));
}

TEST_F(Particle2DTest, EachLiveUnitIsOneScaledQuadOfItsSprite) {
    Particle2D* p = Make([](Particle2D& p) {
        p.spwnRate = 1;
        p.minSize = p.maxSize = 2;
        p.useAnimatedColor = false;
    });
    // With useAnimatedColor off, the widget's own colour reaches the vertices; alpha 0.5 x 255 =
    // 127.5 is rounded up to 128.
    p->SetColor({1, 1, 1, 0.5f});
    auto g = Frame(p, 0.5f);
    ASSERT_EQ(g.vertices.size(), 4u);
    // The sprite doubled is 40 x 20, centred on the birth point: bottom left, top left, top right,
    // bottom right. The UVs must keep this order.
    EXPECT_EQ(g.vertices, (std::vector<Vector3>{{-20, -10, 0}, {-20, 10, 0}, {20, 10, 0}, {20, -10, 0}}));
    // V runs upwards while the sprite is placed from the sheet's top, so its 10 rows of 100 lie
    // between 0.9 and 1.
    const Vector2 uv[4] = {{0, 0.9f}, {0, 1}, {0.2f, 1}, {0.2f, 0.9f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(g.uvs[i].x, uv[i].x);
        EXPECT_FLOAT_EQ(g.uvs[i].y, uv[i].y);
        EXPECT_EQ(g.colors[i], (Color32{255, 255, 255, 128}));
    }
}

TEST_F(Particle2DTest, BirthPositionsFollowTheEmitterShape) {
    for (auto shape : {Particle2D::Emitter::POINT, Particle2D::Emitter::CIRCLE, Particle2D::Emitter::RECT}) {
        Particle2D* p = Make([shape](Particle2D& p) {
            p.emitter = shape;
            // About fifty births in half a second, enough for some to land in the rectangle's
            // corners outside the ellipse, which are roughly a fifth of its area.
            p.spwnRate = 0.01f;
        });
        p->SetDimensions(200, 100);
        Frame(p, 0.5f);
        ASSERT_FALSE(p->liveUnits().empty());
        bool outsideEllipse = false;
        for (const ParticleUnit* u : p->liveUnits()) {
            Vector2 g = u->generatedPosition;
            EXPECT_LE(std::fabs(g.x), 100);
            EXPECT_LE(std::fabs(g.y), 50);
            if (shape == Particle2D::Emitter::POINT) {
                EXPECT_EQ(g, Vector2::zero());
            }
            // The circle's points lie inside the ellipse in the widget; the rectangle's reach its corners.
            outsideEllipse = outsideEllipse || (g.x / 100) * (g.x / 100) + (g.y / 50) * (g.y / 50) > 1;
        }
        EXPECT_EQ(outsideEllipse, shape == Particle2D::Emitter::RECT);
    }
}

TEST_F(Particle2DTest, VelocityForceWorldSpaceAndTravelMoveTheUnits) {
    Particle2D* moving = Make([](Particle2D& p) {
        p.spwnRate = 1;
        p.maxLifeTime = p.minLifeTime = 5;
        p.useVelocity = true;
        p.minAngle = p.maxAngle = 90;  // to the right
        p.minPower = p.maxPower = 100;
        p.useForce = true;
        p.worldSpace = true;
    });
    Particle2D* travelling = Make([](Particle2D& p) {
        // The next birth is due at 1.5 s, after the last check at 1 s, so exactly one unit is live
        // there.
        p.spwnRate = 1.5f;
        p.maxLifeTime = p.minLifeTime = 2;
        p.useGoToPosition = true;
        p.travelRate = engine::AnimationCurve::Linear(0, 0, 1, 1);
        p.ortoRate = engine::AnimationCurve::Linear(0, 1, 1, 1);
        p.ortoDistanceMin = p.ortoDistanceMax = 10;
    });
    auto* target = engine::SceneObject::Create("Target");
    target->transform().SetPosition({100, 0, 0});
    travelling->travelTo = target;

    Frame(moving, 0.5f);
    travelling->FillGeometry();
    // The widget moves away after the birth; the unit stays where it was born.
    moving->transform().SetPosition({30, 0, 0});
    auto g = moving->FillGeometry();
    ASSERT_EQ(g.vertices.size(), 4u);
    // Opposite corners average to the quad's centre. Vertices are relative to the widget, so the
    // 50 travelled to the right shows as 50 - 30 = 20 once the widget has moved.
    Vector3 centre = (g.vertices[0] + g.vertices[2]) * 0.5f;
    EXPECT_NEAR(centre.x, 100 * 0.5f - 30, 1e-3);
    EXPECT_NEAR(centre.y, 500 * 0.25f, 1e-3);

    Engine::Step(0.5f);
    travelling->FillGeometry();
    ASSERT_EQ(travelling->liveUnits().size(), 1u);
    // Half its life: half way to the target, and 10 across the path (to its right).
    Vector2 at = travelling->liveUnits()[0]->localPosition;
    EXPECT_NEAR(at.x, 50, 1e-3);
    EXPECT_NEAR(at.y, -10, 1e-3);
}

}  // namespace
