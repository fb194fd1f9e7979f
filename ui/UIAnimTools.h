#pragma once
#include <optional>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Label;
class Sprite;
class Transform;
class Widget;
}  // namespace engine

// Routines that move one widget property from a start to an end value over a duration on the interface's
// real-time clock (so they play while the game is paused). Each step adds the frame's real time and sets
// the value for it; the step after the one that reached the duration sets the end value exactly. A target
// destroyed meanwhile is left alone.
class UIAnimTools {
public:
    static engine::Routine DoFadeFromTo(engine::Widget* widget, float from, float to, float duration);
    static engine::Routine DoFillFromTo(engine::Sprite* sprite, float from, float to, float duration);
    static engine::Routine DoScaleFromTo(engine::Widget* widget, engine::Vector3 from, engine::Vector3 to,
                                         float duration);
    // Not clamped: a curve above 1 (or the last step's overshoot) goes past `to` before landing on it.
    static engine::Routine DoMoveFromTo(engine::Transform* transform, engine::Vector3 from,
                                        engine::Vector3 to, float duration,
                                        std::optional<engine::AnimationCurve> curve);
    // The label shows `stringTemplate` with every "{0}" replaced by the value, truncated towards zero.
    static engine::Routine DoFillLabelFromTo(engine::Label* label, int from, int to,
                                             std::string stringTemplate, float duration);
    static engine::Routine DoWaitRealTime(float duration);
    static engine::Routine DoRealTimeWait(float duration) { return DoWaitRealTime(duration); }

    // The template with every "{0}" replaced by the decimal value; nothing else in it is read.
    static std::string FillTemplate(const std::string& stringTemplate, int value);
};
