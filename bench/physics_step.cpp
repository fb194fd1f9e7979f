// One court (floor, side walls and an out-of-bounds trigger) with 9 and with 100 rolling balls, stepped
// through the frame loop at one physics step per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

void BuildCourt() {
    auto box = [](const char* name, Vector3 at, Vector3 size, bool trigger = false) {
        auto* o = SceneObject::Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>(size)->SetIsTrigger(trigger);
    };
    box("Floor", {0, -0.5f, -12}, {6, 1, 30});
    box("WallLeft", {-3.1f, 0.5f, -12}, {0.2f, 1, 30});
    box("WallRight", {3.1f, 0.5f, -12}, {0.2f, 1, 30});
    box("WallBack", {0, 0.5f, -27.1f}, {6, 1, 0.2f});
    box("OutOfBounds", {0, -3, -12}, {40, 2, 60}, true);
}

void AddBalls(int count) {
    for (int i = 0; i < count; ++i) {
        auto* o = SceneObject::Create("ball" + std::to_string(i));
        o->transform().SetPosition(
            {-2.5f + 0.55f * static_cast<float>(i % 10), 0.25f, -1.0f - 0.6f * (i / 10)});
        o->AddComponent<SphereCollider>(0.25f)->SetMaterial({0, 0.3f});
        auto* body = o->AddComponent<Rigidbody>();
        body->SetMass(0.9f);
        // Rolling down the court, bouncing off the walls and each other.
        body->SetVelocity({static_cast<float>(i % 7) - 3.0f, 0, -8.0f - static_cast<float>(i % 5)});
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine::Reset();
    BuildCourt();
    AddBalls(static_cast<int>(state.range(0)));
    for (auto _ : state) Engine::Step(0.02f);
    Engine::Reset();
}
BENCHMARK(BM_PhysicsStep)->Arg(9)->Arg(100);

}  // namespace
