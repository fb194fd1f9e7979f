/*
 * Puts the scroll view back to its top item, dropping the earlier scroll position.
 */
#include "screens/PlayerInfoSelectLayer.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "ui/UITools.h"

void PlayerInfoSelectLayer::OnEnable() {
    UITools::AlignToTopOnScroll(topItem.get(), view.get(), kTopPadding);
}
