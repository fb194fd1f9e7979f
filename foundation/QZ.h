#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
class Label;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

namespace qzdetail {

// How the list helpers reach the vector behind a list argument.
template <class L>
struct ListTraits : std::false_type {};
template <class T>
struct ListTraits<std::vector<T>> : std::true_type {
    using Element = T;
    static const std::vector<T>* Ptr(const std::vector<T>& v) { return &v; }
    static std::vector<T>* Ptr(std::vector<T>& v) { return &v; }
};
template <class T>
struct ListTraits<std::optional<std::vector<T>>> : std::true_type {
    using Element = T;
    static const std::vector<T>* Ptr(const std::optional<std::vector<T>>& v) { return v ? &*v : nullptr; }
    static std::vector<T>* Ptr(std::optional<std::vector<T>>& v) { return v ? &*v : nullptr; }
};
template <class T>
struct ListTraits<std::vector<T>*> : std::true_type {
    using Element = T;
    static std::vector<T>* Ptr(std::vector<T>* v) { return v; }
};
template <class T>
struct ListTraits<const std::vector<T>*> : std::true_type {
    using Element = T;
    static const std::vector<T>* Ptr(const std::vector<T>* v) { return v; }
};

template <class L>
concept List = ListTraits<std::remove_cvref_t<L>>::value;

template <class L>
auto ListPtr(L& list) {
    return ListTraits<std::remove_cvref_t<L>>::Ptr(list);
}

template <class L>
using ListElement = typename ListTraits<std::remove_cvref_t<L>>::Element;

}  // namespace qzdetail

// Null-safe setters and list helpers used all over the game. A destroyed object counts as none; a list
// may be given as a vector, an optional vector (none when empty) or a pointer to a vector (none when null).
class QZ {
public:
    static int Value(std::optional<int> t, int defaultValue) { return t ? *t : defaultValue; }
    static int WrappedIndex(int index, int listCount);
    template <qzdetail::List L>
    static int WrappedIndex(int index, const L& list);

    static void SetFill(engine::Ref<engine::Sprite> sprite, float fill);
    static void SetPosition(engine::Transform* node, engine::Vector3 position);
    static void SetLocalScale(engine::Transform* node, engine::Vector3 scale);
    static void SetLocalScale(engine::Transform* node, float scale);
    static void SetColor(engine::Ref<engine::Sprite> sprite, engine::Color col);
    static void ChangeText(engine::Ref<engine::Label> label, const std::string& txt);
    static void ChangeText(engine::Ref<engine::Label> label, std::optional<int> txt);
    static void ChangeText(engine::Ref<engine::Label> label, int txt);
    static void SetSprite(engine::Ref<engine::Sprite> sprite, const std::string& spriteName);
    static void DestroyImmediate(engine::Ref<engine::SceneObject> object);
    static void SetEnabled(engine::Ref<engine::Component> component, bool enabled);

    static void SetActive(engine::Ref<engine::SceneObject> object, bool active);
    static void Show(engine::Ref<engine::SceneObject> object) { SetActive(object, true); }
    static void Hide(engine::Ref<engine::SceneObject> object) { SetActive(object, false); }
    static void SetActive(engine::Transform* node, bool active);
    static void Show(engine::Transform* node) { SetActive(node, true); }
    static void Hide(engine::Transform* node) { SetActive(node, false); }
    static void SetActive(engine::Ref<engine::Component> component, bool active);
    static void Show(engine::Ref<engine::Component> component) { SetActive(component, true); }
    static void Hide(engine::Ref<engine::Component> component) { SetActive(component, false); }

    // Lists of nodes or components, element by element in list order.
    template <qzdetail::List L>
    static void SetActive(const L& list, bool active);
    template <qzdetail::List L>
    static void Show(const L& list) {
        SetActive(list, true);
    }
    template <qzdetail::List L>
    static void Hide(const L& list) {
        SetActive(list, false);
    }

    // False for none, empty or white space only.
    static bool HasText(const std::string& text);
    static bool HasText(const std::optional<std::string>& text);
    static bool HasText(const char* text);

    template <qzdetail::List L>
    static int Len(const L& list);
    // Byte arrays.
    static int Len(const std::optional<std::string>& bytes) {
        return bytes ? static_cast<int>(bytes->size()) : 0;
    }
    static int Len(const std::string& bytes) { return static_cast<int>(bytes.size()); }
    // The first or last element, or a default-made one (null for pointers and references).
    template <qzdetail::List L>
    static auto FirstOrNull(const L& list);
    template <qzdetail::List L>
    static auto Last(const L& list);
    template <qzdetail::List L, class T>
    static auto Get(const L& list, int index, T def);
    template <qzdetail::List L>
    static void RemoveLast(L& list);

    // Lasts the fewest frames whose scaled frame times add up to `seconds`; ends at once for 0 or less.
    static engine::Routine Wait(float seconds);

    // Steps a routine held in a field once. Gives true while it has more steps. When it ends the field is
    // cleared, unless the step stored a successor there. While the step runs the field reads as empty,
    // so that a step may replace it safely.
    static bool UpdateEnumerator(engine::Routine& routine);
};

template <qzdetail::List L>
int QZ::WrappedIndex(int index, const L& list) {
    auto* p = qzdetail::ListPtr(list);
    return p ? WrappedIndex(index, static_cast<int>(p->size())) : index;
}

template <qzdetail::List L>
void QZ::SetActive(const L& list, bool active) {
    auto* p = qzdetail::ListPtr(list);
    if (!p) return;
    for (const auto& element : *p) SetActive(element, active);
}

template <qzdetail::List L>
int QZ::Len(const L& list) {
    auto* p = qzdetail::ListPtr(list);
    return p ? static_cast<int>(p->size()) : 0;
}

template <qzdetail::List L>
auto QZ::FirstOrNull(const L& list) {
    using T = qzdetail::ListElement<L>;
    auto* p = qzdetail::ListPtr(list);
    return p && !p->empty() ? p->front() : T{};
}

template <qzdetail::List L>
auto QZ::Last(const L& list) {
    using T = qzdetail::ListElement<L>;
    auto* p = qzdetail::ListPtr(list);
    return p && !p->empty() ? p->back() : T{};
}

template <qzdetail::List L, class T>
auto QZ::Get(const L& list, int index, T def) {
    using E = qzdetail::ListElement<L>;
    auto* p = qzdetail::ListPtr(list);
    if (p && index >= 0 && index < static_cast<int>(p->size())) return E((*p)[static_cast<size_t>(index)]);
    return E(def);
}

template <qzdetail::List L>
void QZ::RemoveLast(L& list) {
    auto* p = qzdetail::ListPtr(list);
    if (p && !p->empty()) p->pop_back();
}
