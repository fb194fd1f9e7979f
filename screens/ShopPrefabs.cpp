/*
 * Builds the shop screen and the bought-ball pop-up out of scene objects and components. BuildShop
 * creates the three pages, then ties each to a tab button in both the tab controller and the
 * ShopLayer. The list pages start with an empty table and a pointer to a row prefab, kBallRow or
 * kPackButton, as their template. The components are given pointers to their labels, sprites and
 * tables here, so a part added to the layout also has to be assigned to its component.
 */
#include "screens/ShopPrefabs.h"

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "screens/BocceShop.h"
#include "screens/BocceShopItem.h"
#include "screens/DisplayPurchaseDialog.h"
#include "screens/FreeCoinsButton.h"
#include "screens/PurchaseBallsTab.h"
#include "screens/ShopLayer.h"
#include "screens/UIBocceBall.h"
#include "ui/NavigationManager.h"
#include "ui/UIPrefabs.h"
#include "ui/UITabButton.h"
#include "ui/UITabController.h"

using engine::SceneObject;
using UIPrefabs::AddButton;
using UIPrefabs::AddLabel;
using UIPrefabs::Tap;

namespace ShopPrefabs {
namespace {

// Used by the shelf rows and by the pop-up. The template sprite sits on a child that is inactive,
// so the template itself does not show in the icon.
UIBocceBall* AddIcon(SceneObject* parent) {
    SceneObject* object = SceneObject::Create("Icon", parent);
    object->AddComponent<engine::Widget>()->SetDimensions(96, 96);
    auto* icon = object->AddComponent<UIBocceBall>();
    icon->shadowScale = {0.8f, 0.25f, 1};
    icon->shadowDisplace = {0, 0, 0};
    SceneObject* layer = SceneObject::Create("Layer", object);
    layer->SetActive(false);
    icon->spriteTemplate = layer->AddComponent<engine::Sprite>();
    return icon;
}

// A button whose caption starts with a fixed title; the caller adds the label that changes.
SceneObject* TitledButton(SceneObject* parent, const std::string& name, const std::string& title) {
    // Callers fetch the Button added here to attach their tap handler, so it has to stay on the
    // returned object itself and not on a child.
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<engine::HitArea>();
    object->AddComponent<engine::Button>();
    AddLabel(object, "Title", title);
    return object;
}

// Lays out one shelf row and hands the BocceShopItem the parts it fills in. The texts created
// without a caption stay empty until then.
const engine::Prefab kBallRow("BallRow", [](SceneObject& root) {
    root.AddComponent<engine::Sprite>()->SetDimensions(900, 120);
    auto* item = root.AddComponent<BocceShopItem>();
    item->bocceBall = AddIcon(&root);
    item->nameLabel = AddLabel(&root, "Name");
    SceneObject* price = SceneObject::Create("Price", &root);
    item->priceObject = price;
    item->priceLabel = AddLabel(price, "Label");
    using Category = BocceShopConfig::PerformanceCategory;
    for (auto [category, name] : {std::pair{Category::Aim, "Aim"}, std::pair{Category::Power, "Power"},
                                  std::pair{Category::Time, "Time"}}) {
        SceneObject* bar = SceneObject::Create(name, &root);
        auto* fill = SceneObject::Create("Fill", bar)->AddComponent<engine::Sprite>();
        fill->SetDimensions(160, 16);
        // Each category is stored with its own fill and label, in the order Aim, Power, Time, so a
        // bar is reached through its entry and not by its object name.
        item->categories.push_back({category, fill, AddLabel(bar, "Label")});
    }
    item->lockedLabel = AddLabel(&root, "Locked");
    UIPrefabs::CaptionedButton button = AddButton(&root, "Button", "", Tap(item, &BocceShopItem::OnClick));
    item->buttonLabel = button.caption;
    // The caption names the ball too, so a reader of the screen knows which ball a button is for.
    item->buttonBallLabel = AddLabel(button.object, "Ball");
    item->buttonSprite = button.object->AddComponent<engine::Sprite>();
    button.object->AddComponent<UIStyledItem>();
    SceneObject* lockedObject = item->lockedLabel->gameObject();
    // Every style lists both the button and the locked label, and `locked` gives each the opposite
    // flag to the other two. Keep both objects in each list, so that no style leaves one of them
    // unmentioned.
    item->ownedStyle.setting = {{nullptr, "", lockedObject, true}, {nullptr, "", button.object, false}};
    item->notOwnedStyle.setting = item->ownedStyle.setting;
    item->locked.setting = {{nullptr, "", button.object, true}, {nullptr, "", lockedObject, false}};
});

// The root carries the hit area and the button, so the whole pack takes the tap, not just its
// count label.
const engine::Prefab kPackButton("PackButton", [](SceneObject& root) {
    root.AddComponent<engine::HitArea>();
    root.AddComponent<engine::Sprite>()->SetDimensions(300, 120);
    auto* pack = root.AddComponent<InAppButton>();
    pack->count = AddLabel(&root, "Count");
    root.AddComponent<engine::Button>()->onClick.Add(Tap(pack, &InAppButton::OnClick));
});

// A vertical list: a clipping panel with its scroll view and the table of rows.
engine::Table* List(SceneObject* parent, engine::ScrollView** view) {
    // The table is the return value and the scroll view comes back through `view`, which must not
    // be null.
    SceneObject* scroll = SceneObject::Create("List", parent);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->clipping = engine::Panel::Clipping::SoftClip;
    // A shelf row is 900 wide and fits the width of 1000. The height of 520 divided by rows of 120
    // gives a little over four, so a longer list needs the scrolling.
    panel->baseClipRegion = {0, 0, 1000, 520};
    *view = scroll->AddComponent<engine::ScrollView>();
    (*view)->movement = engine::ScrollView::Movement::Vertical;
    // A child of the scroll object, which puts the rows inside the clipping panel.
    auto* table = SceneObject::Create("Table", scroll)->AddComponent<engine::Table>();
    table->columns = 1;
    return table;
}

SceneObject* BallsPage(SceneObject* parent, SceneObject* customisation) {
    SceneObject* page = SceneObject::Create("Balls", parent);
    page->AddComponent<BocceShop>();

    SceneObject* gift = TitledButton(page, "FreeCoins", "Free coins");
    auto* freeCoins = gift->AddComponent<FreeCoinsButton>();
    freeCoins->coinText = AddLabel(gift, "Label");
    freeCoins->button = gift->AddComponent<engine::Sprite>();
    // TitledButton has already added the Button, so this lookup finds it.
    gift->GetComponent<engine::Button>()->onClick.Add(Tap(freeCoins, &FreeCoinsButton::OnClick));

    SceneObject* like = TitledButton(page, "Like", "Like us");
    auto* likeButton = like->AddComponent<FBLikeButton>();
    likeButton->ballText = AddLabel(like, "Label");
    like->GetComponent<engine::Button>()->onClick.Add(Tap(likeButton, &FBLikeButton::OnClick));

    // The target is tested at the tap and not here: with a null `customisation` the button is
    // still built, and tapping it pushes nothing.
    AddButton(page, "Customise", "Customise", [target = engine::Ref<SceneObject>(customisation)] {
        if (NavigationManager* nav = NavigationManager::instance.get(); nav && target)
            nav->Push(target.get(), true);
    });

    auto* shelf = SceneObject::Create("Shelf", page)->AddComponent<BocceShopTab>();
    engine::ScrollView* view = nullptr;
    // List writes `view`, so the shelf's scroll can only be set after this call; before it the
    // pointer is null.
    shelf->table = List(shelf->gameObject(), &view);
    shelf->scroll = view;
    shelf->types = {BocceShopConfig::BocceType::Standard, BocceShopConfig::BocceType::Pro};
    shelf->showType = BocceShopTab::ShowType::ShowAll;
    // The prefab is a namespace constant, so its address stays valid after this function returns.
    shelf->shopItemTemplate = &kBallRow;
    return page;
}

// The coin and dollar pages share this layout and differ in their object name and in the item
// type.
SceneObject* PacksPage(SceneObject* parent, const char* name, InAppPurchase::ItemType type) {
    SceneObject* page = SceneObject::Create(name, parent);
    auto* packs = page->AddComponent<PurchaseBallsTab>();
    engine::ScrollView* view = nullptr;
    packs->table = List(page, &view);
    packs->view = view;
    packs->itemType = type;
    packs->inAppButtonTemplate = &kPackButton;
    return page;
}

// The tab is not complete on return: BuildShop still has to set its page and register it.
UITabButton* AddTab(SceneObject* strip, const char* name, const std::string& caption) {
    SceneObject* object = SceneObject::Create(name, strip);
    object->AddComponent<engine::HitArea>();
    object->AddComponent<engine::Sprite>()->SetDimensions(200, 80);
    auto* tab = object->AddComponent<UITabButton>();
    AddLabel(object, "Label", caption);
    return tab;
}

DisplayPurchaseDialog* BuildPopup(SceneObject* root) {
    // Placed under the root and not under the shop, so it can show while the shop screen is
    // inactive.
    SceneObject* object = SceneObject::Create("BallBought", root);
    object->SetActive(false);
    auto* popup = object->AddComponent<DisplayPurchaseDialog>();
    AddLabel(object, "Title", "New ball!");
    popup->bocceBall = AddIcon(object);
    return popup;
}

}  // namespace

Shop BuildShop(SceneObject* root, SceneObject* customisation) {
    SceneObject* object = SceneObject::Create("Shop", root);
    // The screen is inactive while it is filled, so it does not show half built.
    object->SetActive(false);
    auto* shop = object->AddComponent<ShopLayer>();
    AddLabel(object, "Title", "Ball Shop");

    SceneObject* strip = SceneObject::Create("Tabs", object);
    auto* controller = strip->AddComponent<UITabController>();
    SceneObject* pages = SceneObject::Create("Pages", object);
    using Tab = ShopLayer::TabEnum;
    // Initialisers run in the order written, so the pages are also created under "Pages" as balls,
    // coins, dollars.
    const struct {
        Tab type;
        const char* name;
        const char* caption;
        SceneObject* page;
    } tabs[] = {
        {Tab::Shoes, "BallsTab", "Balls", BallsPage(pages, customisation)},
        {Tab::Coins, "CoinsTab", "Coins", PacksPage(pages, "CoinPacks", InAppPurchase::ItemType::Coins)},
        {Tab::Dollars, "DollarsTab", "Dollars",
         PacksPage(pages, "DollarPacks", InAppPurchase::ItemType::OrvaneDollars)}};
    for (const auto& tab : tabs) {
        UITabButton* button = AddTab(strip, tab.name, tab.caption);
        // The same button goes into both lists: ShopLayer::ShowTab looks it up by type in tabDesc
        // and passes it to the controller, which knows its page. A tab missing from tabDesc could
        // not be opened by type.
        button->tabLayer = tab.page;
        controller->tabs.push_back({button, tab.page});
        shop->tabDesc.push_back({tab.type, button});
        // The first tab shows until another is chosen.
        tab.page->SetActive(tab.type == Tab::Shoes);
    }
    // This takes the first entry, while the loop above leaves the Shoes page active. The two agree
    // because Shoes is first in `tabs`; reordering the array means changing one of them.
    controller->activeTab = controller->tabs.front().button;
    AddButton(object, "Back", "Back", [] {
        if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
    });
    return {shop, BuildPopup(root)};
}

}  // namespace ShopPrefabs
