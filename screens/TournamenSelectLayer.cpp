/*
 * Counts frames after the screen is enabled and aligns the list once: counts 1 to 10 return early,
 * 11 does the work. Enabling resets both fields, so each showing aligns again.
 */
#include "screens/TournamenSelectLayer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "ui/UITools.h"

void TournamenSelectLayer::OnEnable() {
    UILayer::OnEnable();
    tableRepositionCount = 0;
    isAligned = false;
}

void TournamenSelectLayer::Update() {
    UILayer::Update();
    if (isAligned || ++tableRepositionCount <= 10) return;
    if (engine::Table* t = table.get()) t->Reposition();
    UITools::AlignToTopOnScroll(firstObject ? firstObject->GetComponent<engine::Widget>() : nullptr,
                                view.get(), -10);
    isAligned = true;
}
