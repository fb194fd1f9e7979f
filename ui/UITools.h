#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
class Label;
class SceneObject;
class ScrollView;
class Sprite;
class Table;
class Transform;
class Widget;
}  // namespace engine
class UIStyledItem;

// Null-safe widget setters and the scroll-view moves that screens everywhere call. Every helper does
// nothing when its first argument is missing; pass a destroyed object through its Ref, which reads null.
//
// The scroll moves work in the space of the panel on the scroll view's object: they move the panel's
// object so that a point of the target lands on a point of the clipping window (corners numbered 0 bottom
// left, 1 top left, 2 top right, 3 bottom right), only along the axes the view may move on, through a
// spring of strength 8 that replaces one already running.
class UITools {
public:
    static void SetActive(engine::Component* beh, bool active);
    static void SetActive(engine::SceneObject* obj, bool active);
    static void SetActive(engine::Transform* trans, bool active);
    static void SetActive(engine::Widget* widget, bool active);
    // Only when the name differs.
    static void ChangeSprite(engine::Sprite* sprite, const std::string& spriteName);
    // Only when the text differs; none counts as "".
    static void ChangeText(engine::Label* label, const std::optional<std::string>& text);
    static void ChangeText(engine::Label* label, int text);
    static void SetColor(engine::Widget* widget, engine::Color color);
    // Through the main interface camera; nothing without one.
    static void SetScreenPosition(engine::Widget* widget, engine::Vector3 screenPos);
    static void ChangeStyle(UIStyledItem* style, const std::string& styleName);
    // The styled item on the widget's object, when it has one.
    static void ChangeStyle(engine::Widget* widget, const std::string& styleName);

    static void CenterOnScroll(engine::Transform* target, engine::ScrollView* mScrollView);
    static void CenterWidgetOnScroll(engine::Widget* target, engine::ScrollView* mScrollView);
    // With alignImediate the panel's object jumps there, leaving its clip offset as it is.
    static void AlignToLeftOnScroll(engine::Widget* target, engine::ScrollView* mScrollView, float padding,
                                    bool alignImediate);
    // As AlignToLeftOnScroll, but never so far left that the table's right end comes inside the window's
    // right edge by more than the padding. Without a table it is AlignToLeftOnScroll.
    static void AlignToLeftOnScrollVisible(engine::Widget* target, engine::ScrollView* mScrollView,
                                           engine::Table* table, float padding, bool alignImediate);
    static void AlignToRightOnScroll(engine::Widget* target, engine::ScrollView* mScrollView, float padding);
    static void AlignToTopOnScroll(engine::Widget* target, engine::ScrollView* mScrollView, float padding);
    static void AlignToBottomOnScroll(engine::Widget* target, engine::ScrollView* mScrollView, float padding);

    // Routines that repeat a move in `repeats` consecutive frames, the first in the frame they start.
    static engine::Routine DoCenterOnScroll(engine::Transform* target, engine::ScrollView* mScrollView,
                                            int repeats);
    static engine::Routine DoCenterOnScroll(engine::Widget* target, engine::ScrollView* mScrollView,
                                            int repeats);
    static engine::Routine DoAlignToTopOnScroll(engine::Widget* target, engine::ScrollView* mScrollView,
                                                float padding, int repeats);
    static engine::Routine DoAlignToLeftOnScroll(engine::Widget* target, engine::ScrollView* mScrollView,
                                                 float padding, int repeats);
    static engine::Routine DoAlignToRightOnScroll(engine::Widget* target, engine::ScrollView* mScrollView,
                                                  float padding, int repeats);
    static engine::Routine DoAlignToLeftOnScrollVisible(engine::Widget* target,
                                                        engine::ScrollView* mScrollView, engine::Table* table,
                                                        float padding, int repeats);
    // Repositions once at once and then once in each of `repeats` frames.
    static engine::Routine DoReposition(engine::Table* table, int repeats);

    // Stretches the sprite from `start` towards `end` (world points), its up axis along the line.
    static void Line(engine::Sprite* sprite, engine::Vector3 start, engine::Vector3 end);
    // The same with points in the sprite's parent space.
    static void LineLocalSpace(engine::Sprite* sprite, engine::Vector3 start, engine::Vector3 end);
};
