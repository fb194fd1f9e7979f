#include "ui/UIStyleChangerButton.h"

#include "ui/UIStyle.h"
#include "ui/UITools.h"

void UIStyleChangerButton::Apply() {
    if (currentStyle < 0 || currentStyle >= static_cast<int>(styleNames.size())) return;
    const std::string name = styleNames[static_cast<size_t>(currentStyle)];
    UIStyle::ChangeStyle(name);
    UITools::ChangeText(label.get(), name);
}

void UIStyleChangerButton::OnClick() {
    int count = static_cast<int>(styleNames.size());
    if (count == 0) return;
    currentStyle = ((currentStyle + 1) % count + count) % count;
    Apply();
}
