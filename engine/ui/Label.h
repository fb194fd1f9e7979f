/*
 * Keeps the state of a text widget: the text itself, an effect and a two-colour gradient. The
 * fields are private and the getters only read, so a change from outside has to pass through a
 * setter, which is where changes get noticed. The copy constructor is the default one and Clone
 * relies on it, so a new field is carried into clones without further work.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget that shows a text in the widget's colour, optionally with a shadow or outline effect and a
// vertical colour gradient.
class Label : public Widget {
public:
    enum class Effect { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };

    Label() = default;
    Label(const Label&) = default;
    // Names Label itself, so a class derived from Label needs its own override, or its clones
    // would be plain Labels.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Label>(*this); }
    bool ReadByViewers() const override { return true; }

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    Effect effectStyle() const { return effectStyle_; }
    void SetEffectStyle(Effect effect);
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance);
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color color);

    bool applyGradient() const { return applyGradient_; }
    void SetApplyGradient(bool apply);
    Color gradientTop() const { return gradientTop_; }
    Color gradientBottom() const { return gradientBottom_; }
    void SetGradient(Color top, Color bottom);

private:
    std::string text_;
    Effect effectStyle_ = Effect::None;
    Vector2 effectDistance_{1, 1};
    Color effectColor_ = Color::black();
    bool applyGradient_ = false;
    Color gradientTop_ = Color::white();
    // 178 of 255 is about 0.7, so the default gradient runs from white down to a light grey.
    Color gradientBottom_ = Color::FromBytes(178, 178, 178);
};

}  // namespace engine
