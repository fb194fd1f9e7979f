#include "ui/UIStyledItem.h"

#include "engine/ui/Widget.h"
#include "ui/UITools.h"

void UIStyledItem::OnEnable() {
    UIStyle::onStyleChanged.Remove(this, &UIStyledItem::ApplyStyle);
    UIStyle::onStyleChanged.Add(this, &UIStyledItem::ApplyStyle);
    ApplyStyle();
}

void UIStyledItem::OnDisable() {
    UIStyle::onStyleChanged.Remove(this, &UIStyledItem::ApplyStyle);
}

void UIStyledItem::ApplyStyle() {
    const UIStyle::StyleClass* style = styleId.style();
    auto* widget = GetComponent<engine::Widget>();
    if (style && widget) style->ApplyTo(widget);
}

void UIStyledItem::SetStyle(const std::string& styleName) {
    if (styleName == styleId.styleName) return;
    styleId.styleName = styleName;
    ApplyStyle();
}

void UIStyledItem::StyleSet::Apply() const {
    for (const auto& entry : setting) {
        if (entry.item) entry.item->SetStyle(entry.styleName);
        UITools::SetActive(entry.targetObject.get(), !entry.hide);
    }
}
