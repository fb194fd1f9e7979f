#pragma once
#include <functional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

// Base of the interface animations; composites drive their members through these operations only.
class UIAnimationElement : public engine::Component {
public:
    virtual bool isPlaying() const { return m_isPlaying; }
    virtual void Play() { m_isPlaying = true; }
    // Called by an animation when it completes.
    virtual void OnEnd() { m_isPlaying = false; }
    // Stops without completing; targets keep the last applied value.
    virtual void Stop() { m_isPlaying = false; }

    // Plays, waits frame by frame until the animation is over and then calls onDone (may be empty). Run it
    // as a routine of one of the caller's own components.
    engine::Routine PlayRoutine(std::function<void()> onDone);

protected:
    // The engine stops an inactive component's routines, so it is not playing any more either.
    void OnDisable() override { m_isPlaying = false; }

    // The target, or the animation's own object when the target is empty.
    engine::SceneObject* TargetOf(const engine::Ref<engine::SceneObject>& target) const;
    static float CurveValue(bool useCurve, const engine::AnimationCurve& curve, float f) {
        return useCurve ? curve.Evaluate(f) : f;
    }
    // Starts the member's routine; an inactive animation cannot start one and so is not playing.
    engine::RoutineHandle StartAnimationRoutine(engine::Routine routine);

    bool m_isPlaying = false;
};

// Marks an object that groups animations; no behaviour.
class UIAnimationSequence : public engine::Component {};
