/*
 * Fills the shop's ball shelves. Enabling a shelf runs Refresh, which takes the matching balls
 * from GetList and binds them to pooled rows in catalogue order. A row calls Refresh again after
 * its ball was bought or put to use, that time without scrolling.
 */
#include "screens/BocceShop.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "foundation/QZFormat.h"
#include "screens/BocceShopItem.h"
#include "screens/TopPanel.h"
#include "ui/UITools.h"

void BocceShop::OnEnable() {
    if (TopPanel* top = TopPanel::Default()) top->SetActive(true);
}

void BocceShopTab::OnEnable() {
    Refresh(true);
}

// The pointers lead into the catalogue's own vector, so they hold only while that vector is left
// unchanged. An empty `types` matches no ball and gives an empty list.
std::vector<const BocceShopConfig::BocceConfig*> BocceShopTab::GetList() const {
    std::vector<const BocceShopConfig::BocceConfig*> list;
    const BocceShopConfig* catalogue = BocceShopConfig::instance();
    if (!catalogue) return list;
    for (const BocceShopConfig::BocceConfig& ball : catalogue->configs) {
        if (std::find(types.begin(), types.end(), ball.type) == types.end()) continue;
        if (showType == ShowType::OnlyShowOwned && !ball.isOwned()) continue;
        if (showType == ShowType::OnlyShowNotOwned && ball.isOwned()) continue;
        list.push_back(&ball);
    }
    return list;
}

void BocceShopTab::Refresh(bool scrollToTop) {
    const std::vector<const BocceShopConfig::BocceConfig*> list = GetList();
    engine::SceneObject* parent = table ? table->gameObject() : gameObject();
    for (size_t i = 0; i < list.size(); ++i) {
        // A slot whose row is gone is filled in place, so row i keeps showing ball i. With 3 rows
        // and 5 balls, rows 3 and 4 are made here.
        if (i >= shopItems.size() || !shopItems[i]) {
            if (!shopItemTemplate) break;
            engine::SceneObject* made = shopItemTemplate->Instantiate(parent);
            auto* item = made->GetComponent<BocceShopItem>();
            if (!item) break;
            if (i < shopItems.size())
                shopItems[i] = item;
            else
                shopItems.emplace_back(item);
        }
        BocceShopItem* item = shopItems[i].get();
        item->gameObject()->SetName(QZFormat::IndexName(static_cast<int>(i)));
        item->gameObject()->SetActive(true);
        item->Init(list[i], this);
    }
    for (size_t i = list.size(); i < shopItems.size(); ++i)
        if (BocceShopItem* item = shopItems[i].get()) item->gameObject()->SetActive(false);
    if (table) table->Reposition();
    if (list.empty() || shopItems.empty() || !scrollToTop || !shopItems[0]) return;
    // An alignment still running is stopped first, or two routines would move the same scroll
    // view.
    if (align_) StopRoutine(align_);
    align_ = StartRoutine(UITools::DoAlignToTopOnScroll(
        shopItems[0]->gameObject()->GetComponent<engine::Widget>(), scroll.get(), 0, 4));
}
