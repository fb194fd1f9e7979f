// The frame loop with 1,000 objects that each have an update.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};

void BM_FrameLoop1000Objects(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine::Reset();
    for (int i = 0; i < 1000; ++i) engine::SceneObject::Create(std::to_string(i))->AddComponent<Spinner>();
    for (auto _ : state) engine::Engine::Step(1.0f / 60.0f);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameLoop1000Objects);
}  // namespace
