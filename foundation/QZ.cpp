#include "foundation/QZ.h"

#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

using engine::Ref;

int QZ::WrappedIndex(int index, int listCount) {
    if (listCount == 0) return index;
    int r = index % listCount;
    return r < 0 ? r + listCount : r;
}

void QZ::SetFill(Ref<engine::Sprite> sprite, float fill) {
    if (sprite) sprite->SetFillAmount(fill);
}

void QZ::SetPosition(engine::Transform* node, engine::Vector3 position) {
    if (node) node->SetPosition(position);
}

void QZ::SetLocalScale(engine::Transform* node, engine::Vector3 scale) {
    if (node) node->SetLocalScale(scale);
}

void QZ::SetLocalScale(engine::Transform* node, float scale) {
    SetLocalScale(node, {scale, scale, scale});
}

void QZ::SetColor(Ref<engine::Sprite> sprite, engine::Color col) {
    if (sprite) sprite->SetColor(col);
}

void QZ::ChangeText(Ref<engine::Label> label, const std::string& txt) {
    if (label) label->SetText(txt);
}

void QZ::ChangeText(Ref<engine::Label> label, std::optional<int> txt) {
    ChangeText(label, txt ? std::to_string(*txt) : std::string("0"));
}

void QZ::ChangeText(Ref<engine::Label> label, int txt) {
    ChangeText(label, std::to_string(txt));
}

void QZ::SetSprite(Ref<engine::Sprite> sprite, const std::string& spriteName) {
    if (sprite) sprite->SetSpriteName(spriteName);
}

void QZ::DestroyImmediate(Ref<engine::SceneObject> object) {
    if (object) engine::Object::DestroyImmediate(object.get());
}

void QZ::SetEnabled(Ref<engine::Component> component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

void QZ::SetActive(Ref<engine::SceneObject> object, bool active) {
    if (object) object->SetActive(active);
}

void QZ::SetActive(engine::Transform* node, bool active) {
    if (node) SetActive(Ref<engine::SceneObject>(node->gameObject()), active);
}

void QZ::SetActive(Ref<engine::Component> component, bool active) {
    if (component) SetActive(Ref<engine::SceneObject>(component->gameObject()), active);
}

bool QZ::HasText(const std::string& text) {
    for (unsigned char c : text)
        if (!std::isspace(c)) return true;
    return false;
}

bool QZ::HasText(const std::optional<std::string>& text) {
    return text && HasText(*text);
}

bool QZ::HasText(const char* text) {
    return text && HasText(std::string(text));
}

engine::Routine QZ::Wait(float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += engine::Time::DeltaTime();
        co_yield engine::NextFrame{};
    }
}

bool QZ::UpdateEnumerator(engine::Routine& routine) {
    if (!routine.Valid()) return false;
    // Taken out of the field for the step: a step that stores its successor there must not destroy the
    // routine that is running.
    engine::Routine current = std::move(routine);
    bool more = false;
    try {
        more = current.MoveNext();
    } catch (...) {
        if (!routine.Valid()) routine = std::move(current);
        throw;
    }
    if (more && !routine.Valid()) routine = std::move(current);
    return more;
}
