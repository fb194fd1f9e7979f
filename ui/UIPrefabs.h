#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Label;
}  // namespace engine

// The widgets that scenes built in code share: labels, buttons with a caption, and taps that reach a
// component only while it lives.
namespace UIPrefabs {

// A button's object and the label of its caption.
struct CaptionedButton {
    engine::SceneObject* object = nullptr;
    engine::Label* caption = nullptr;
};

// A label named `name` under `parent`.
engine::Label* AddLabel(engine::SceneObject* parent, const std::string& name, const std::string& text = {});
// An object named `name` under `parent` that takes touches (a default hit area), raises `onClick`
// and shows `caption` on its child label "Label".
CaptionedButton AddButton(engine::SceneObject* parent, const std::string& name, const std::string& caption,
                          std::function<void()> onClick);
// A text field named `name` under `parent`: a tap (or the console's `type`) opens the platform's text
// box, whose answer becomes the text of the field's label, which is returned.
engine::Label* AddTextField(engine::SceneObject* parent, const std::string& name);
// An inactive object named `name` under `root`: a screen that the navigation shows when it is pushed.
engine::SceneObject* AddScreen(engine::SceneObject* root, const std::string& name);
// An inactive screen with its component and a label "Title".
template <class T>
T* AddTitledScreen(engine::SceneObject* root, const std::string& name, const std::string& title) {
    engine::SceneObject* object = AddScreen(root, name);
    auto* component = object->AddComponent<T>();
    AddLabel(object, "Title", title);
    return component;
}

// Calls `method` of the component while it lives; once it is destroyed the call does nothing.
template <class T, class Owner>
std::function<void()> Tap(T* component, void (Owner::*method)()) {
    static_assert(std::is_base_of_v<Owner, T>, "Tap needs a method of the component");
    return [ref = engine::Ref<T>(component), method] {
        if (T* live = ref.get()) (live->*method)();
    };
}

}  // namespace UIPrefabs
