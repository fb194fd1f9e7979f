/*
 * Checks renderers, particles, audio, the animator, easing curves and timelines by adding
 * components to scene objects, stepping the engine by hand and reading their state back. Expected
 * values follow from the number of frames stepped and the length of each one. Log::Capture counts
 * the lines written when a call is refused. The timeline tests add a Probe item that logs its
 * start and end and keeps its last progress, so the order of items, actions and the finished event
 * can be compared with one list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Timeline.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class DataModels : public testsupport::EngineTest {
protected:
    // With the default step, n frames are n tenths of a second; the timings in the tests below are
    // worked out from that.
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Engine::Step(dt);
    }
};

TEST_F(DataModels, RendererMaterialIsCopiedAtFirstChangeAndSharedByTemplates) {
    auto shared = std::make_shared<Material>("Marker");
    shared->SetColor("_TintColor", {1, 1, 1, 0.25f});
    auto* a = SceneObject::Create("a")->AddComponent<Renderer>();
    a->SetSharedMaterial(shared);
    // The template is copied before a's material is first changed, so at this point both renderers
    // still point at the one shared object.
    auto* copy = SceneObject::Instantiate(*a->gameObject())->GetComponent<Renderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedMaterial(), shared);

    // A colour change keeping the present alpha, as markers do.
    Color tint = a->material().GetColor("_TintColor");
    // material() gives the renderer a copy of its own that starts from the shared values: tint.a
    // is the 0.25 set on the shared material, so the alpha survives the change of colour.
    a->material().SetColor("_TintColor", {0.1f, 1, 0, tint.a});
    EXPECT_EQ(a->material().GetColor("_TintColor"), Color(0.1f, 1, 0, 0.25f));
    EXPECT_EQ(shared->GetColor("_TintColor"), Color(1, 1, 1, 0.25f));  // the shared one is untouched
    EXPECT_EQ(copy->material().GetColor("_TintColor"), Color(1, 1, 1, 0.25f));

    a->material().SetMainTexture("BocceTextures/stripes");
    EXPECT_EQ(a->material().mainTexture(), "BocceTextures/stripes");
    // color() falls back to white when the material has no _Color property, and reading it does
    // not create one.
    EXPECT_EQ(a->material().color(), Color::white());
    EXPECT_FALSE(a->material().HasProperty("_Color"));
    Log::Capture capture;
    // A null material is refused with a single log line, and the renderer is left with a usable
    // one.
    a->SetSharedMaterial(nullptr);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(a->sharedMaterial(), nullptr);
}

TEST_F(DataModels, TrailRendererKeepsItsTimeAndClears) {
    auto* trail = SceneObject::Create("t")->AddComponent<TrailRenderer>();
    EXPECT_EQ(trail->time(), 5.0f);
    // A negative time is stored as given, not clamped, and the copy made below has to carry it
    // along with the disabled state.
    trail->SetTime(-1);
    trail->Clear();
    trail->SetEnabled(false);
    auto* copy = SceneObject::Instantiate(*trail->gameObject())->GetComponent<TrailRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->time(), -1.0f);
    EXPECT_FALSE(copy->enabled());
    EXPECT_EQ(trail->clearCount(), 1);
}

TEST_F(DataModels, ParticleSystemStaysAliveUntilItsParticlesHaveLived) {
    auto* object = SceneObject::Create("splash");
    // Activation is what starts the play, so the object is switched off first to let loop,
    // duration and lifetime be set beforehand.
    object->SetActive(false);
    auto* ps = object->AddComponent<ParticleSystem>();
    ps->SetLoop(false);
    ps->SetDuration(1);
    ps->SetStartLifetime(0.5f);
    EXPECT_FALSE(ps->IsAlive());
    object->SetActive(true);  // plays on awake
    EXPECT_TRUE(ps->isPlaying());
    // Emission lasts 1 s, but a particle born at its very end lives 0.5 s more. From 1 s to 1.5 s,
    // five frames later, the system is therefore alive though no longer playing.
    Frames(10);  // 1 s: emission over
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Frames(5);
    EXPECT_FALSE(ps->IsAlive());

    ps->SetLoop(true);
    ps->Play();
    // Five seconds are five times the duration, so only the loop flag can keep it playing.
    Frames(50);
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    EXPECT_TRUE(ps->IsAlive());
    Frames(5);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    // Stop(true) drops the living particles as well, so the half second of waiting after the plain
    // Stop above falls away.
    ps->Stop(true);
    EXPECT_FALSE(ps->IsAlive());
    // Counts the start on activation and the two calls of Play; the rounds of the loop add
    // nothing.
    EXPECT_EQ(ps->playCount(), 3);
}

TEST_F(DataModels, ParticlesAndLinePointsStayWithinTheirBounds) {
    auto* ps = SceneObject::Create("coins")->AddComponent<ParticleSystem>();
    ps->SetMaxParticles(2);
    std::vector<ParticleSystem::Particle> three(3);
    // Marks the second particle, so that the read into room can show that order and contents are
    // kept.
    three[1].remainingLifetime = 1;
    ps->SetParticles(three, 3);
    EXPECT_EQ(ps->particleCount(), 2);  // no more than the maximum
    std::vector<ParticleSystem::Particle> one(1);
    EXPECT_EQ(ps->GetParticles(one), 1);  // no more than fit
    std::vector<ParticleSystem::Particle> room(5);
    EXPECT_EQ(ps->GetParticles(room), 2);
    EXPECT_EQ(room[1].remainingLifetime, 1);
    // A negative count is taken as zero and empties the system.
    ps->SetParticles(three, -1);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->SetParticles(three, 2);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);

    auto* line = SceneObject::Create("rope")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    Log::Capture capture;
    // A new line has two points, so index 2 is one past the end: the write is logged and dropped,
    // and a read there gives the zero vector until the count is raised to 3.
    line->SetPosition(2, {1, 1, 1});
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(line->GetPosition(2), Vector3());
    line->SetPositionCount(3);
    line->SetPosition(2, {1, 1, 1});
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 1, 1));
}

TEST_F(DataModels, AudioSourceRecordsEveryPlay) {
    auto* source = SceneObject::Create("audio")->AddComponent<AudioSource>();
    auto clapping = AudioClip::Create("clapping", 2);
    auto cheer = AudioClip::Create("cheerHard", 1);
    source->Play();  // no clip: nothing
    source->SetClip(clapping);
    source->SetVolume(0.5f);
    source->Play();
    // The factor given here is multiplied by the source's own volume, so the record holds 0.5 *
    // 0.5 = 0.25.
    source->PlayOneShot(cheer, 0.5f);
    source->PlayOneShot(nullptr);
    ASSERT_EQ(source->plays().size(), 2u);
    EXPECT_EQ(source->plays()[0].clip, "clapping");
    EXPECT_FALSE(source->plays()[0].oneShot);
    EXPECT_EQ(source->plays()[1].clip, "cheerHard");
    EXPECT_FLOAT_EQ(source->plays()[1].volume, 0.25f);
    EXPECT_TRUE(source->isPlaying());
    Time::SetTimeScale(0);  // sounds go on in real time
    // 21 frames are 2.1 s, just past the 2 s of the longer clip, so both sounds are over.
    Frames(21);
    EXPECT_FALSE(source->isPlaying());

    source->gameObject()->SetActive(false);
    Log::Capture capture;
    // On an inactive object the call leaves no record, only one log line.
    source->PlayOneShot(cheer);
    EXPECT_EQ(source->plays().size(), 2u);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(DataModels, AnimatorRecordsStatesAndParameters) {
    auto* animator = SceneObject::Create("a")->AddComponent<Animator>();
    animator->Play("Idle");
    animator->SetTrigger("Throw");
    animator->SetBool("Aiming", true);
    animator->SetFloat("Power", 0.5f);
    animator->SetInteger("Balls", 3);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(animator->IsTriggerSet("Throw"));
    animator->ResetTrigger("Throw");
    EXPECT_FALSE(animator->IsTriggerSet("Throw"));
    EXPECT_TRUE(animator->GetBool("Aiming"));
    // An unknown parameter reads as false instead of failing.
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_EQ(animator->GetFloat("Power"), 0.5f);
    EXPECT_EQ(animator->GetInteger("Balls"), 3);
    // The history holds states and triggers in call order; setting bools, floats and integers or
    // resetting a trigger adds no entry.
    EXPECT_EQ(animator->history(), (std::vector<std::string>{"state:Idle", "trigger:Throw"}));
}

TEST(EasingTest, EveryCurveRunsFromZeroToOne) {
    // The loop walks the enum by value up to InOutBounce, so a curve placed after that one would
    // not be tested.
    for (int type = 0; type <= static_cast<int>(EaseType::InOutBounce); ++type) {
        auto e = static_cast<EaseType>(type);
        EXPECT_NEAR(Easing::Evaluate(e, 0), 0.0f, 1e-5f) << type;
        EXPECT_NEAR(Easing::Evaluate(e, 1), 1.0f, 1e-5f) << type;
    }
}

TEST(EasingTest, KnownValues) {
    struct Case {
        EaseType type;
        float t, expected;
    };
    // At t = 0.1 the decay is 2^-1 = 0.5 and the sine is sin(pi / 6) = 0.5, so the curve stands at
    // 0.5 * 0.5 + 1 = 1.25.
    const float elasticAtTenth = std::pow(2.0f, -1.0f) * std::sin(0.025f * 2 * Mathf::PI / 0.3f) + 1;
    // The two OutBounce points lie on different arcs: at 0.2 the first gives 7.5625 * t * t =
    // 0.3025, at 0.5 the second gives 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625. InBounce
    // mirrors the latter: 1 - 0.765625 = 0.234375.
    for (Case c :
         {Case{EaseType::Linear, 0.3f, 0.3f}, Case{EaseType::InQuad, 0.5f, 0.25f},
          Case{EaseType::OutQuad, 0.5f, 0.75f}, Case{EaseType::InOutQuad, 0.25f, 0.125f},
          Case{EaseType::OutCirc, 0.5f, std::sqrt(0.75f)}, Case{EaseType::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
          Case{EaseType::OutElastic, 0.1f, elasticAtTenth}, Case{EaseType::OutBounce, 0.5f, 0.765625f},
          Case{EaseType::OutBounce, 0.2f, 7.5625f * 0.04f}, Case{EaseType::InBounce, 0.5f, 0.234375f}}) {
        EXPECT_NEAR(Easing::Evaluate(c.type, c.t), c.expected, 1e-5f)
            << static_cast<int>(c.type) << " " << c.t;
    }
    EXPECT_GT(Easing::OutElastic(0.2f), 1.0f);  // overshoots and settles
}

// The log is held by reference, so it must outlive every call made on the item.
class Probe : public TimelineItem {
public:
    explicit Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnItemStart() override { log_.push_back(name_ + ":start"); }
    void OnItemUpdate(float p) override { lastProgress = p; }
    void OnItemEnd() override { log_.push_back(name_ + ":end"); }
    // Stays at -1, outside the progress range of 0 to 1, until the first update.
    float lastProgress = -1;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST_F(DataModels, TimelineRunsItemsAtTheirTimesAndFinishesOncePerPlay) {
    std::vector<std::string> log;
    auto* timeline = SceneObject::Create("pronounceWinner")->AddComponent<Timeline>();
    auto& fill = timeline->AddItem<Probe>(log, "fill");
    // fill runs from 0.2 s to 0.6 s and the text action comes at 0.5 s, so the timeline lasts
    // until the latest end, 0.6 s.
    fill.startTime = 0.2f;
    fill.duration = 0.4f;
    timeline->AddAction(0.5f, [&] { log.push_back("text"); });
    int finished = 0;
    timeline->finished.Add([&](Timeline& sender, const Timeline::FinishedEventArgs& args) {
        EXPECT_EQ(&sender, timeline);
        EXPECT_NEAR(args.time, 0.6f, 1e-6f);
        ++finished;
    });
    EXPECT_NEAR(timeline->duration(), 0.6f, 1e-6f);
    Time::SetTimeScale(0);  // plays on real time
    timeline->Play();
    Frames(3);  // 0.3 s
    EXPECT_EQ(log, (std::vector<std::string>{"fill:start"}));
    // At 0.3 s fill has done (0.3 - 0.2) / 0.4 = 0.25 of its own span.
    EXPECT_NEAR(fill.lastProgress, 0.25f, 1e-4f);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"fill:start", "text"}));
    EXPECT_EQ(finished, 0);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"fill:start", "text", "fill:end"}));
    EXPECT_EQ(fill.lastProgress, 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timeline->isPlaying());
    Frames(10);
    EXPECT_EQ(finished, 1);

    // Stopping ends a play without the event; a new play raises it again.
    timeline->Play();
    timeline->Stop();
    Frames(10);
    EXPECT_EQ(finished, 1);
    timeline->Play();
    Frames(10);
    EXPECT_EQ(finished, 2);
}

// A play that cannot run to its end still ends with the event, its items run through, so nothing that
// waits for it waits for ever: played on an inactive object, or its object deactivated or the timeline
// disabled halfway. A destroyed timeline raises nothing.
TEST_F(DataModels, ATimelineThatCannotPlayOnStillFinishes) {
    enum class Cut { PlayedInactive, Deactivated, Disabled, Destroyed };
    for (Cut cut : {Cut::PlayedInactive, Cut::Deactivated, Cut::Disabled, Cut::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(cut));
        std::vector<std::string> log;
        SceneObject* object = SceneObject::Create("addSkill");
        auto* timeline = object->AddComponent<Timeline>();
        auto& fill = timeline->AddItem<Probe>(log, "fill");
        fill.startTime = 0.2f;
        // fill would last until 1.2 s, so a cut at 0.3 s falls after its start and well before its
        // end.
        fill.duration = 1;
        int finished = 0;
        timeline->finished.Add([&](Timeline&, const Timeline::FinishedEventArgs&) { ++finished; });
        if (cut == Cut::PlayedInactive) object->SetActive(false);
        timeline->Play();
        Frames(3);
        if (cut == Cut::Deactivated) object->SetActive(false);
        if (cut == Cut::Disabled) timeline->SetEnabled(false);
        if (cut == Cut::Destroyed) {
            Object::Destroy(object);
            // An event raised by the destruction would be counted in this step. The timeline must
            // not be touched afterwards, hence the continue.
            Frames(1);
            EXPECT_EQ(finished, 0);
            continue;
        }
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(timeline->isPlaying());
        // Both entries are expected even for the play on an inactive object: ending early starts
        // and ends the item and brings its progress to 1.
        EXPECT_EQ(log, (std::vector<std::string>{"fill:start", "fill:end"}));
        EXPECT_EQ(fill.lastProgress, 1.0f);
        object->SetActive(true);
        timeline->SetEnabled(true);
        // Two seconds exceed the full 1.2 s, so a play that resumed on reactivation would show up
        // as a second event.
        Frames(20);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(DataModels, TimelinesChainThroughTheirFinishedEvents) {
    std::vector<std::string> order;
    std::vector<Timeline*> queue;
    for (const char* name : {"pronounceWinner", "addCoins", "empty"}) {
        auto* t = SceneObject::Create(name)->AddComponent<Timeline>();
        // The one named empty gets neither items nor a duration and must still raise its event, or
        // the chain would stall.
        if (std::string(name) != "empty") t->SetDuration(0.3f);
        queue.push_back(t);
    }
    size_t next = 0;
    std::function<void()> playNext = [&] {
        // next moves on before Play is called, so a timeline that finishes inside Play and comes
        // back here through its handler starts the following one, not itself again.
        if (next < queue.size()) queue[next++]->Play();
    };
    for (auto* t : queue)
        t->finished.Add([&](Timeline& sender, const Timeline::FinishedEventArgs&) {
            order.push_back(sender.name());
            playNext();
        });
    playNext();
    Frames(10);
    EXPECT_EQ(order, (std::vector<std::string>{"pronounceWinner", "addCoins", "empty"}));
}

}  // namespace
