#include "physics/scene/PhysicsGizmos.h"

namespace {

// Scene code runs on one thread; the drawing colour and the recorder are that thread's.
engine::Color currentColor = engine::Color::white();
PhysicsGizmos::Recorder* recorder = nullptr;

}  // namespace

PhysicsGizmos::Recorder::Recorder() : previous_(recorder) {
    recorder = this;
}

PhysicsGizmos::Recorder::~Recorder() {
    recorder = previous_;
}

engine::Color PhysicsGizmos::color() {
    return currentColor;
}

void PhysicsGizmos::SetColor(engine::Color color) {
    currentColor = color;
}

void PhysicsGizmos::DrawLine(engine::Vector3 from, engine::Vector3 to) {
    if (recorder) recorder->lines.push_back({from, to, currentColor});
}

void PhysicsGizmos::DrawWireSphere(engine::Vector3 center, float radius) {
    if (recorder) recorder->spheres.push_back({center, radius, currentColor});
}
