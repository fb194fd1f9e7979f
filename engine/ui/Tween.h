#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Widget;

// Moves a value of its object from `from` to `to` over `duration` seconds, on the real-time clock unless
// told otherwise. A tween plays while its component is enabled; a finished one disables itself and then
// calls onFinished.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    bool ignoreTimeScale = true;
    Delegate<void()> onFinished;

    // 0 at `from`, 1 at `to`.
    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float factor) { factor_ = Mathf::Clamp01(factor); }
    // Positive while playing forward.
    float amountPerDelta() const;
    bool isPlaying() const { return isActiveAndEnabled(); }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start value of the current direction, without playing.
    void ResetToBeginning();
    // Applies the value for `factor`.
    void Sample(float factor, bool isFinished);

protected:
    Tweener() = default;
    Tweener(const Tweener& other);

    void Update() override;
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    // Plays forward from factor 0; a duration of 0 or less jumps to the end at once.
    void Restart(float duration);
    void FinishAtOnce();

    // The object's tween of type T (added when it has none), set up and restarted from the current value
    // towards `to`.
    template <class T, class Setup>
    static T* BeginOn(SceneObject* object, float duration, decltype(T::to) to, Setup setup) {
        if (!object) return nullptr;
        T* tween = object->GetComponent<T>();
        if (!tween) tween = object->AddComponent<T>();
        setup(*tween);
        tween->from = tween->value();
        tween->to = to;
        tween->Restart(duration);
        return tween;
    }
    template <class T>
    static T* BeginOn(SceneObject* object, float duration, decltype(T::to) to) {
        return BeginOn<T>(object, duration, to, [](T&) {});
    }

private:
    float factor_ = 0;
    float direction_ = 1;
    bool started_ = false;
    double startTime_ = 0;
};

// The alpha of the object's widget, or of its panel when it has no widget.
class TweenAlpha : public Tweener {
public:
    TweenAlpha() = default;
    TweenAlpha(const TweenAlpha& o) : Tweener(o), from(o.from), to(o.to) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TweenAlpha>(*this); }

    float from = 1;
    float to = 1;
    float value() const;
    void SetValue(float alpha);

    static TweenAlpha* Begin(SceneObject* object, float duration, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The colour of the object's widget.
class TweenColor : public Tweener {
public:
    TweenColor() = default;
    TweenColor(const TweenColor& o) : Tweener(o), from(o.from), to(o.to) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TweenColor>(*this); }

    Color from = Color::white();
    Color to = Color::white();
    Color value() const;
    void SetValue(Color color);

    static TweenColor* Begin(SceneObject* object, float duration, Color color);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The object's local (or world) position.
class TweenPosition : public Tweener {
public:
    TweenPosition() = default;
    TweenPosition(const TweenPosition& o) : Tweener(o), from(o.from), to(o.to), worldSpace(o.worldSpace) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TweenPosition>(*this); }

    Vector3 from;
    Vector3 to;
    bool worldSpace = false;
    Vector3 value() const;
    void SetValue(Vector3 position);

    static TweenPosition* Begin(SceneObject* object, float duration, Vector3 position,
                                bool worldSpace = false);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The object's local scale.
class TweenScale : public Tweener {
public:
    TweenScale() = default;
    TweenScale(const TweenScale& o) : Tweener(o), from(o.from), to(o.to) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TweenScale>(*this); }

    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();
    Vector3 value() const;
    void SetValue(Vector3 scale);

    static TweenScale* Begin(SceneObject* object, float duration, Vector3 scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The width or the height of the object's widget, in whole widget units.
class TweenSize : public Tweener {
public:
    int from = 100;
    int to = 100;
    int value() const;
    void SetValue(int size);

protected:
    TweenSize() = default;
    TweenSize(const TweenSize& o) : Tweener(o), from(o.from), to(o.to) {}
    void OnUpdate(float factor, bool isFinished) override;
    virtual int Read(const Widget& widget) const = 0;
    virtual void Write(Widget& widget, int size) const = 0;
};

class TweenWidth : public TweenSize {
public:
    TweenWidth() = default;
    TweenWidth(const TweenWidth&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TweenWidth>(*this); }

protected:
    int Read(const Widget& widget) const override;
    void Write(Widget& widget, int size) const override;
};

class TweenHeight : public TweenSize {
public:
    TweenHeight() = default;
    TweenHeight(const TweenHeight&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TweenHeight>(*this); }

protected:
    int Read(const Widget& widget) const override;
    void Write(Widget& widget, int size) const override;
};

}  // namespace engine
