/*
 * Drives a factor between 0 and 1 over time and turns it into a property value. Update advances
 * factor_, Sample clamps it, and the OnUpdate of each kind of tween blends `from` and `to` and
 * writes the result with SetValue. The sign of direction_ decides which way the factor moves. A
 * tween runs only while enabled, so finishing means disabling itself.
 */
#include "engine/ui/Tween.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RealTime.h"
#include "engine/ui/Widget.h"

namespace engine {

// The base is default-constructed and onFinished is not in the list, so a clone does not call the
// source's listeners. The current factor and direction are taken over.
Tweener::Tweener(const Tweener& other)
    : Component(),
      duration(other.duration),
      delay(other.delay),
      style(other.style),
      ignoreTimeScale(other.ignoreTimeScale),
      factor_(other.factor_),
      direction_(other.direction_) {}

// Change of the factor per second: a duration of 0.5 gives 2, or -2 when playing backwards.
// Durations of zero or less get a large fixed rate instead of a division by zero.
float Tweener::amountPerDelta() const {
    if (duration <= 0) return 1000.0f * direction_;
    return direction_ / duration;
}

// Leaves factor_ alone, so reversing halfway turns back from the current value. Clearing started_
// makes the delay count again.
void Tweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    started_ = false;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    started_ = false;
    // The beginning depends on the direction: a tween set to play backwards begins at 1. The value
    // is written at once, but the tween is not enabled.
    factor_ = direction_ < 0 ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void Tweener::Sample(float factor, bool isFinished) {
    OnUpdate(Mathf::Clamp01(factor), isFinished);
}

// Always plays forwards once from 0, whatever style and direction were set before; the delay is
// kept. A duration of zero or less jumps straight to the end value.
void Tweener::Restart(float newDuration) {
    duration = newDuration;
    style = Style::Once;
    direction_ = 1;
    factor_ = 0;
    started_ = false;
    if (newDuration <= 0) {
        FinishAtOnce();
        return;
    }
    SetEnabled(true);
}

// Writes the end value for the current direction and stops without invoking onFinished.
void Tweener::FinishAtOnce() {
    factor_ = direction_ > 0 ? 1.0f : 0.0f;
    Sample(factor_, true);
    SetEnabled(false);
}

void Tweener::Update() {
    double now = ignoreTimeScale ? RealTime::Now() : Time::TimeSinceStart();
    float delta = ignoreTimeScale ? RealTime::DeltaTime() : Time::DeltaTime();
    if (!started_) {
        started_ = true;
        // The delay is measured from the first Update after a start, on the clock chosen above,
        // not from the call to Play.
        startTime_ = now + delay;
    }
    // The small tolerance keeps rounding in the sum from costing an extra frame.
    if (now < startTime_ - 1e-9) return;

    factor_ += amountPerDelta() * delta;
    if (style == Style::Loop) {
        // Keeps the overshoot so the rhythm holds: 1.25 continues at 0.25.
        if (factor_ > 1) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            // Reflects the overshoot at the end: 1.25 becomes 0.75 and the tween now runs
            // backwards.
            factor_ = 1 - (factor_ - std::floor(factor_));
            direction_ = -direction_;
        } else if (factor_ < 0) {
            // The same at the start: -0.25 becomes 0.25 and the tween runs forwards again.
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            direction_ = -direction_;
        }
    }

    // Only Once can finish; Loop and PingPong go on until the tween is disabled from outside.
    bool finished = style == Style::Once && (duration <= 0 || factor_ >= 1 || factor_ <= 0);
    if (!finished) {
        Sample(factor_, false);
        return;
    }
    // Leaves the factor exactly on the end, so a later Play in the other direction starts from
    // there without the overshoot.
    factor_ = Mathf::Clamp01(factor_);
    Sample(factor_, true);
    // Disabled before the callback, so that a callback may start the tween again.
    SetEnabled(false);
    // A copy is invoked, so a callback may add or remove handlers on onFinished.
    Delegate<void()> callbacks = onFinished;
    callbacks.Invoke();
}

// ---- alpha --------------------------------------------------------------------------------------------

float TweenAlpha::value() const {
    // A widget takes precedence over a panel on the same object, here and in SetValue. With
    // neither, this reads 1 and writes do nothing.
    if (auto* w = GetComponent<Widget>()) return w->alpha();
    if (auto* p = GetComponent<Panel>()) return p->alpha();
    return 1;
}

void TweenAlpha::SetValue(float alpha) {
    if (auto* w = GetComponent<Widget>())
        w->SetAlpha(alpha);
    else if (auto* p = GetComponent<Panel>())
        p->SetAlpha(alpha);
}

void TweenAlpha::OnUpdate(float factor, bool) {
    // At the end `to` is used as it is, so rounding in the blend cannot leave the value slightly
    // off.
    SetValue(factor >= 1 ? to : Mathf::LerpUnclamped(from, to, factor));
}

TweenAlpha* TweenAlpha::Begin(SceneObject* object, float duration, float alpha) {
    return BeginOn<TweenAlpha>(object, duration, alpha);
}

// ---- colour -------------------------------------------------------------------------------------------

Color TweenColor::value() const {
    // Without a widget this reads white, and SetValue has no effect.
    if (auto* w = GetComponent<Widget>()) return w->color();
    return Color::white();
}

void TweenColor::SetValue(Color color) {
    if (auto* w = GetComponent<Widget>()) w->SetColor(color);
}

void TweenColor::OnUpdate(float factor, bool) {
    SetValue(factor >= 1 ? to : Color::Lerp(from, to, factor));
}

TweenColor* TweenColor::Begin(SceneObject* object, float duration, Color color) {
    return BeginOn<TweenColor>(object, duration, color);
}

// ---- position -----------------------------------------------------------------------------------------

Vector3 TweenPosition::value() const {
    // Reads in the same space that SetValue writes, so changing worldSpace during a run changes
    // what `from` and `to` mean.
    return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::SetValue(Vector3 position) {
    if (worldSpace)
        transform().SetPosition(position);
    else
        transform().SetLocalPosition(position);
}

void TweenPosition::OnUpdate(float factor, bool) {
    SetValue(factor >= 1 ? to : Vector3::LerpUnclamped(from, to, factor));
}

TweenPosition* TweenPosition::Begin(SceneObject* object, float duration, Vector3 position, bool worldSpace) {
    // The space is set first: the start value is read in it.
    return BeginOn<TweenPosition>(object, duration, position,
                                  [worldSpace](TweenPosition& tween) { tween.worldSpace = worldSpace; });
}

// ---- scale --------------------------------------------------------------------------------------------

Vector3 TweenScale::value() const {
    return transform().localScale();
}
void TweenScale::SetValue(Vector3 scale) {
    transform().SetLocalScale(scale);
}
void TweenScale::OnUpdate(float factor, bool) {
    SetValue(factor >= 1 ? to : Vector3::LerpUnclamped(from, to, factor));
}

TweenScale* TweenScale::Begin(SceneObject* object, float duration, Vector3 scale) {
    return BeginOn<TweenScale>(object, duration, scale);
}

// ---- size ---------------------------------------------------------------------------------------------

int TweenSize::value() const {
    // Finds the widget and leaves the choice of dimension to Read and Write, which are all that
    // the width and height tweens add here. Without a widget the size reads as 0.
    auto* w = GetComponent<Widget>();
    return w ? Read(*w) : 0;
}
void TweenSize::SetValue(int size) {
    if (auto* w = GetComponent<Widget>()) Write(*w, size);
}
void TweenSize::OnUpdate(float factor, bool) {
    // Rounds to the nearest whole size instead of cutting off: from 10 to 15 at factor 0.5 is
    // 12.5, which gives 13.
    SetValue(factor >= 1
                 ? to
                 : static_cast<int>(std::lround(Mathf::LerpUnclamped(float(from), float(to), factor))));
}

int TweenWidth::Read(const Widget& widget) const {
    return widget.width();
}
void TweenWidth::Write(Widget& widget, int size) const {
    widget.SetWidth(size);
}
int TweenHeight::Read(const Widget& widget) const {
    return widget.height();
}
void TweenHeight::Write(Widget& widget, int size) const {
    widget.SetHeight(size);
}

}  // namespace engine
