#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class MatchController;
class MatchUI;

// One line of the quick-message menu: a tap sends the label's text and closes the menu; the star marks or
// unmarks the line as a favourite in the profile. The menu makes each line as a copy of a template: a
// button with a child "Label" and a child "Star" (a sprite with a button of its own).
class MessageButton : public engine::Cloneable<MessageButton> {
public:
    static constexpr float kFavouriteAlpha = 1;
    static constexpr float kPlainAlpha = 0.5f;

    // The button sends exactly this label's text.
    engine::Ref<engine::Label> message;
    engine::Ref<engine::Sprite> fav;
    engine::Ref<MatchUI> ui;
    engine::Ref<MatchController> match;

    MessageButton() = default;
    // A copy keeps the HUD; it finds its own parts in BindParts.
    MessageButton(const MessageButton& other) : Cloneable(other), ui(other.ui) {}

    // The label, the star and the two taps of this object: a copy's references and taps still reach the
    // template's.
    void BindParts();
    void Init(const std::string& text, bool favourite);
    void OnClick();
    void OnFavourite();

private:
    void SetStar(bool favourite);
};
