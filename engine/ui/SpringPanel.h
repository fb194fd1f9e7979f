#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Eases a panel's object towards a local position on the real-time clock while shifting the panel's clip
// offset the opposite way, so the window stays where it is and the content slides under it.
class SpringPanel : public Cloneable<SpringPanel> {
public:
    Vector3 target;
    float strength = 10;
    Delegate<void()> onFinished;

    // Starts (or retargets the running) spring of the object.
    static SpringPanel* Begin(SceneObject* object, Vector3 position, float strength);

    // One step of `delta` seconds; done by Update on the real-time frame delta.
    void Advance(float delta);

protected:
    void Update() override;
};

}  // namespace engine
