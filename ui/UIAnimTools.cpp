/*
 * Builds the timed routines that fade, fill, scale, move or count a target from one value to
 * another. The Do functions share one pattern: a setter that holds a Ref to the target and writes
 * only while it is alive, and two callbacks passed to Run, which owns the clock. Losing the target
 * does not shorten the routine, so whoever waits for it still waits the full duration.
 */
#include "ui/UIAnimTools.h"

#include <cmath>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RealTime.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/Vector3Ex.h"

namespace {

// Calls `apply` with time / duration after each real-time step while time < duration, then `finish`.
engine::Routine Run(float duration, std::function<void(float)> apply, std::function<void()> finish) {
    // The parameters are taken by value because the routine outlives the call that created it.
    // With duration 0.25 and frames of 0.1 seconds, apply gets about 0.4, 0.8 and 1.2, and finish
    // runs on the resume after that. A duration of zero or less skips the loop, so nothing is
    // divided by zero and finish runs at once.
    float time = 0;
    while (time < duration) {
        time += engine::RealTime::DeltaTime();
        apply(time / duration);
        co_yield engine::NextFrame{};
    }
    finish();
}

// Clamped between from and to, so the cast stays inside the integers.
int TruncatedValue(int from, int to, float t) {
    // From 10 to 20 at t 0.37 the Lerp gives 13.7 and the result is 13; from 0 to -5 at t 0.5 it
    // gives -2.5 and the result is -2.
    return static_cast<int>(
        std::trunc(engine::Mathf::Lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

}  // namespace

engine::Routine UIAnimTools::DoFadeFromTo(engine::Widget* widget, float from, float to, float duration) {
    engine::Ref<engine::Widget> w = widget;
    auto set = [w](float alpha) {
        if (w) w->SetAlpha(alpha);
    };
    // The callbacks copy the setter and the bounds, since the locals and parameters here are gone
    // by the time the routine steps.
    return Run(
        duration, [=](float t) { set(engine::Mathf::Lerp(from, to, t)); }, [=] { set(to); });
}

engine::Routine UIAnimTools::DoFillFromTo(engine::Sprite* sprite, float from, float to, float duration) {
    engine::Ref<engine::Sprite> s = sprite;
    auto set = [s](float fill) {
        if (s) s->SetFillAmount(fill);
    };
    return Run(
        duration, [=](float t) { set(engine::Mathf::Lerp(from, to, t)); }, [=] { set(to); });
}

engine::Routine UIAnimTools::DoScaleFromTo(engine::Widget* widget, engine::Vector3 from, engine::Vector3 to,
                                           float duration) {
    engine::Ref<engine::Widget> w = widget;
    auto set = [w](engine::Vector3 scale) {
        if (w) w->transform().SetLocalScale(scale);
    };
    return Run(
        duration, [=](float t) { set(engine::Vector3::Lerp(from, to, t)); }, [=] { set(to); });
}

engine::Routine UIAnimTools::DoMoveFromTo(engine::Transform* transform, engine::Vector3 from,
                                          engine::Vector3 to, float duration,
                                          std::optional<engine::AnimationCurve> curve) {
    // The transform is reached through its scene object, whose Ref tells whether it still exists.
    // A null transform gives an empty Ref, so the routine runs its time and moves nothing.
    engine::Ref<engine::SceneObject> object = transform ? transform->gameObject() : nullptr;
    auto set = [object](engine::Vector3 position) {
        if (object) object->transform().SetLocalPosition(position);
    };
    // Without a curve the motion is linear. From 0 to 100, a curve value of 1.1 places the object
    // at 110. The final call sets `to` even when the curve does not end at 1.
    return Run(
        duration, [=](float t) { set(Vector3Ex::LerpNotClamped(from, to, curve ? curve->Evaluate(t) : t)); },
        [=] { set(to); });
}

engine::Routine UIAnimTools::DoFillLabelFromTo(engine::Label* label, int from, int to,
                                               std::string stringTemplate, float duration) {
    engine::Ref<engine::Label> l = label;
    // The template is copied into the setter, which fills it anew for every value; the label's
    // current text is not read.
    auto set = [l, stringTemplate](int value) {
        if (l) l->SetText(FillTemplate(stringTemplate, value));
    };
    // The last call passes the integer `to` itself, so the final number has not gone through float
    // arithmetic.
    return Run(
        duration, [=](float t) { set(TruncatedValue(from, to, t)); }, [=] { set(to); });
}

engine::Routine UIAnimTools::DoWaitRealTime(float duration) {
    // Both callbacks are empty: only Run's clock matters. The wait is made of whole frames, so it
    // ends on the resume after the one that reached the duration.
    return Run(
        duration, [](float) {}, [] {});
}

std::string UIAnimTools::FillTemplate(const std::string& stringTemplate, int value) {
    static const std::string placeholder = "{0}";
    const std::string number = std::to_string(value);
    std::string result;
    size_t from = 0;
    // The search continues behind the placeholder in the template, not in the result, so inserted
    // digits are not scanned. For "x{0}y" and 7 it finds position 1, appends "x7" and continues at
    // 4.
    for (size_t at; (at = stringTemplate.find(placeholder, from)) != std::string::npos;
         from = at + placeholder.size())
        result += stringTemplate.substr(from, at - from) + number;
    // Appends what follows the last placeholder, or the whole template when it has none. If the
    // template ends with a placeholder, from equals its length and substr gives an empty string.
    return result + stringTemplate.substr(from);
}
