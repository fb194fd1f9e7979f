/*
 * Assembles the menu scene in code: small builders each create one screen's objects, fill in its
 * component's fields and attach its taps, and BuildMenuScreens calls them in dependency order.
 * Screens that lead to others receive those as finished objects, so the targets are built first;
 * the main menu is built before its targets and linked to them afterwards by BuildMenuEntries.
 * Child names double as lookup paths, so some of them are part of the wiring. Registration with
 * the navigation comes last, when each screen exists.
 */
#include "screens/MenuScreenPrefabs.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "foundation/ConfigBase.h"
#include "online/screens/FindMatchScreen.h"
#include "online/screens/MultiplayerSelectLayer.h"
#include "online/screens/OnlineScreenPrefabs.h"
#include "platform/FacebookLogin.h"
#include "platform/Notifications.h"
#include "platform/RateCaller.h"
#include "platform/screens/AdItemButton.h"
#include "platform/screens/UIAdPanel.h"
#include "profile/screens/AchivementDialogUI.h"
#include "profile/screens/AchivementUIButton.h"
#include "profile/screens/AchivementsLayer.h"
#include "profile/screens/PlayerCareerLayer.h"
#include "profile/screens/PlayerCareerPrefabs.h"
#include "screens/ArcadeSelectLayer.h"
#include "screens/BocceCustomisationLayer.h"
#include "screens/CouponLayer.h"
#include "screens/CurrencyControllerBase.h"
#include "screens/CurrencyPurchaseButton.h"
#include "screens/CurrencyPurchaseLayer.h"
#include "screens/CurrencyPurchaseTab.h"
#include "screens/CustomisationPrefabs.h"
#include "screens/DailyPrizeLayer.h"
#include "screens/DailyPrizeLoader.h"
#include "screens/DisplayPurchaseDialog.h"
#include "screens/LeaderboardsLayer.h"
#include "screens/LeaderboardsPrefabs.h"
#include "screens/LeagueListItem.h"
#include "screens/LeagueMenu.h"
#include "screens/MainMenuCoinsContainer.h"
#include "screens/MainMenuLayer.h"
#include "screens/MenuStartupPrefabs.h"
#include "screens/PlayerButtonMain.h"
#include "screens/PlayerSettingsLayer.h"
#include "screens/PlayerSettingsPrefabs.h"
#include "screens/PresentButton.h"
#include "screens/PresentTween.h"
#include "screens/PrizesPopUpLayer.h"
#include "screens/PurchaseLayer.h"
#include "screens/ShopLayer.h"
#include "screens/ShopPrefabs.h"
#include "screens/SinglePlayerLayer.h"
#include "screens/StoryDialogController.h"
#include "screens/StoryScreenPrefabs.h"
#include "screens/TopPanel.h"
#include "screens/TournamentLayer.h"
#include "screens/TournamentScreenPrefabs.h"
#include "ui/MainNavigationManager.h"
#include "ui/PointTo.h"
#include "ui/Spinner.h"
#include "ui/UIDelayAnimation.h"
#include "ui/UIPrefabs.h"
#include "ui/UITabButton.h"
#include "ui/UITabController.h"

using engine::Ref;
using engine::SceneObject;
using UIPrefabs::AddButton;
using UIPrefabs::AddLabel;
using UIPrefabs::Tap;

namespace {

// Opens the screen on the scene's stack.
std::function<void()> Opens(SceneObject* screen) {
    // The stack is looked up at the tap, not here, because these callbacks are made before
    // BuildMenuNavigation creates it. The screen itself must already exist when Opens is called,
    // since the Ref is taken now.
    return [target = Ref<SceneObject>(screen)] {
        if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(target.get(), true);
    };
}

// A horizontal strip: a clipping panel with its scroll view, and the table of its entries.
engine::Table* Strip(SceneObject* parent, const char* name, engine::ScrollView** view,
                     engine::ScrollView::Movement movement = engine::ScrollView::Movement::Horizontal) {
    // The view goes out through the pointer, which is written without a test, so a caller must
    // pass a valid address. The table is the return value, and entries are to be parented to its
    // object, not to the panel's.
    SceneObject* scroll = SceneObject::Create(name, parent);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->clipping = engine::Panel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 1280, 480};
    *view = scroll->AddComponent<engine::ScrollView>();
    (*view)->movement = movement;
    // The name is part of a path: BuildMenuEntries finds the tabs under "Tabs/Table/".
    return SceneObject::Create("Table", scroll)->AddComponent<engine::Table>();
}

// A button that is also a widget, so the scroll moves can place it.
UIPrefabs::CaptionedButton Entry(SceneObject* parent, const std::string& name, const std::string& caption,
                                 std::function<void()> onClick) {
    // The callback may be empty, as for the main menu's tabs, whose taps are added later by OnTap.
    UIPrefabs::CaptionedButton made = AddButton(parent, name, caption, std::move(onClick));
    // This sprite is the widget that MainMenuLayer::Update fetches from the multiplayer tab when
    // it centres the strip.
    made.object->AddComponent<engine::Sprite>()->SetDimensions(300, 300);
    return made;
}

// ---- the top bar ----------------------------------------------------------------------------------------

TopPanel* BuildTopPanel(SceneObject* root) {
    SceneObject* object = SceneObject::Create("TopPanel", root);
    // Switched off before the components go on, so the controllers have their labels by the time
    // they wake. MainMenuLayer::OnEnable turns the top bar on.
    object->SetActive(false);
    auto* panel = object->AddComponent<TopPanel>();

    // Created without a callback because the handler belongs to a component that sits on the
    // button's own object; the tap can be added only once both exist. The same order is used for
    // Dollars and Present. The name "Coins" matters too, as BuildMenuScreens looks this child up
    // to hand its controller to the tournament screens.
    UIPrefabs::CaptionedButton coins = AddButton(object, "Coins", "Coins", {});
    auto* coinCounter = coins.object->AddComponent<CoinsController>();
    coinCounter->label = AddLabel(coins.object, "Amount");
    coins.object->GetComponent<engine::Button>()->onClick.Add(Tap(coinCounter, &CoinsController::OnClick));

    UIPrefabs::CaptionedButton dollars = AddButton(object, "Dollars", "Dollars", {});
    auto* dollarCounter = dollars.object->AddComponent<ODollarsController>();
    dollarCounter->label = AddLabel(dollars.object, "Amount");
    dollars.object->GetComponent<engine::Button>()->onClick.Add(
        Tap(dollarCounter, &ODollarsController::OnClick));

    UIPrefabs::CaptionedButton present = AddButton(object, "Present", "", {});
    auto* gift = present.object->AddComponent<PresentButton>();
    // The button's own caption, created empty, serves as the gift's text, so no second label is
    // needed.
    gift->coinText = present.caption;
    auto* background = present.object->AddComponent<engine::Sprite>();
    background->SetDimensions(120, 120);
    auto* style = present.object->AddComponent<UIStyledItem>();
    // Both states point at the same style component and differ only in the style name, so one
    // background serves for green and red.
    gift->active.setting.push_back({style, "btn-green", {}, false});
    gift->notActive.setting.push_back({style, "btn-red", {}, false});
    present.object->AddComponent<PresentTween>();
    present.object->GetComponent<engine::Button>()->onClick.Add(Tap(gift, &PresentButton::OnClick));
    return panel;
}

// ---- the single-player screens --------------------------------------------------------------------------

const engine::Prefab kLeagueRow("LeagueRow", [](SceneObject& root) {
    // The cells follow the order of the "Columns" heading in BuildLeague; the flag has no heading
    // of its own. A column added here needs its word there as well.
    root.AddComponent<engine::Sprite>()->SetDimensions(600, 40);
    auto* row = root.AddComponent<LeagueListItem>();
    row->place = AddLabel(&root, "Place");
    row->flag = SceneObject::Create("Flag", &root)->AddComponent<engine::Sprite>();
    row->name = AddLabel(&root, "Name");
    row->wins = AddLabel(&root, "Wins");
    row->pts = AddLabel(&root, "Points");
});

// Builds the league screen for LeagueMenu to fill: the labels start without text, and only the
// column heading and the Play caption are fixed here. It must run before BuildSinglePlayer, which
// takes the menu it returns.
LeagueMenu* BuildLeague(SceneObject* root) {
    auto* league = UIPrefabs::AddTitledScreen<LeagueMenu>(root, "League", "League");
    SceneObject* object = league->gameObject();
    league->infoLabel = AddLabel(object, "Round");
    league->nextMatchLabel = AddLabel(object, "NextMatch");
    AddLabel(object, "Columns", "Place  Name  Wins  Points");
    league->table = SceneObject::Create("Table", object)->AddComponent<engine::Table>();
    // Only the address is stored. The prefab is a namespace-level constant, so it outlives the
    // menu that points at it.
    league->listItemTemplate = &kLeagueRow;
    UIPrefabs::CaptionedButton play = AddButton(object, "Play", "Play", Tap(league, &LeagueMenu::OnPlay));
    // The sprite goes on the Play button's own object, so LeagueMenu holds both the button's
    // picture and its caption.
    league->button = play.object->AddComponent<engine::Sprite>();
    league->buttonLabel = play.caption;
    return league;
}

// The arcade panel is not a screen of its own but an entry in the single-player strip, so it is
// neither returned nor registered with the navigation. It holds a vertical strip inside the
// horizontal one.
void BuildArcade(SceneObject* parent) {
    SceneObject* object = SceneObject::Create("Arcade", parent);
    object->AddComponent<engine::Sprite>()->SetDimensions(300, 300);
    auto* arcade = object->AddComponent<ArcadeSelectLayer>();
    AddLabel(object, "Title", "Play the computer:");
    engine::ScrollView* view = nullptr;
    arcade->table = Strip(object, "Difficulties", &view, engine::ScrollView::Movement::Vertical);
    arcade->view = view;
    SceneObject* buttons = arcade->table->gameObject();
    // Easy is created first and is also kept as firstObject; a difficulty placed before it would
    // have to take over that field.
    arcade->firstObject = Entry(buttons, "Easy", "Easy", Tap(arcade, &ArcadeSelectLayer::OnEasy)).object;
    Entry(buttons, "Medium", "Medium", Tap(arcade, &ArcadeSelectLayer::OnMedium));
    Entry(buttons, "Hard", "Hard", Tap(arcade, &ArcadeSelectLayer::OnHard));
}

// Filled by position in BuildMenuScreens, in the order career, tournaments, story. The fields
// share one type, so reordering them would compile and send the buttons to the wrong screens. The
// story field receives the missions screen, not the dialogue controller.
struct SinglePlayerEntries {
    SceneObject* career = nullptr;
    SceneObject* tournaments = nullptr;
    SceneObject* story = nullptr;
};

// Needs the league and the screens in entries to be built already, since their objects are
// captured here. League, pass and play and the local match go through methods of
// SinglePlayerLayer, while career, tournaments and story only push their screen.
SinglePlayerLayer* BuildSinglePlayer(SceneObject* root, LeagueMenu* league,
                                     const SinglePlayerEntries& entries) {
    auto* menu = UIPrefabs::AddTitledScreen<SinglePlayerLayer>(root, "SinglePlayer", "Single Player");
    menu->league = league->gameObject();
    engine::ScrollView* view = nullptr;
    SceneObject* strip = Strip(menu->gameObject(), "Entries", &view)->gameObject();
    menu->scroll = view;
    SceneObject* leagueTab =
        Entry(strip, "League", "League Play", Tap(menu, &SinglePlayerLayer::OnLeague)).object;
    // A child of the league tab, so the mark moves with it when the strip scrolls.
    // SinglePlayerLayer gets the sprite and so can control it.
    SceneObject* badge = SceneObject::Create("Exclamation", leagueTab);
    menu->exclamationLeague = badge->AddComponent<engine::Sprite>();
    menu->exclamationLeague->SetSpriteName("exclamation");
    menu->leagueTab = leagueTab;
    Entry(strip, "PassAndPlay", "Pass and Play", Tap(menu, &SinglePlayerLayer::StartPassAndPlay));
    BuildArcade(strip);
    Entry(strip, "Career", "Career", Opens(entries.career));
    Entry(strip, "Tournaments", "Tournaments", Opens(entries.tournaments));
    Entry(strip, "Story", "Story Missions", Opens(entries.story));
    // Last, so that the entries before it keep their numbers.
    Entry(strip, "LocalMatch", "Local Match", Tap(menu, &SinglePlayerLayer::StartLocalMatch));
    return menu;
}

// ---- the main menu and its side screens -----------------------------------------------------------------

CouponLayer* BuildCoupon(SceneObject* root) {
    // Connects the code field, the status line and the two buttons to CouponLayer. Redeem and Done
    // call separate methods, so leaving the screen does not depend on a redeemed code.
    auto* coupon = UIPrefabs::AddTitledScreen<CouponLayer>(root, "Coupon", "Coupons");
    SceneObject* object = coupon->gameObject();
    coupon->coupon = UIPrefabs::AddTextField(object, "Code");
    // Read once, while the scene is built; InstanceOrDefaults lets this work without a loaded
    // configuration, so no null test is needed.
    coupon->couponUrl = ConfigBase::InstanceOrDefaults().couponUrl;
    coupon->statusLabel = AddLabel(object, "Status");
    AddButton(object, "Redeem", "Redeem", Tap(coupon, &CouponLayer::RedeemCoupon));
    AddButton(object, "Done", "Done", Tap(coupon, &CouponLayer::OnDone));
    return coupon;
}

// The larger prize screen, with today's picture and amount and a preview of tomorrow's. It is a
// different object from the "DailyPrize" screen that BuildMenuNavigation adds for the start-up,
// and the similar names must stay distinct.
DailyPrizeLayer* BuildDailyPrizeLayer(SceneObject* root) {
    auto* prize = UIPrefabs::AddTitledScreen<DailyPrizeLayer>(root, "DailyPrizes", "Daily prize");
    SceneObject* object = prize->gameObject();
    prize->coinSprite = SceneObject::Create("Picture", object)->AddComponent<engine::Sprite>();
    prize->coinLabel = AddLabel(object, "Prize");
    AddLabel(object, "Tomorrow", "Tomorrow:");
    prize->tomorrowCoins = AddLabel(object, "TomorrowPrize");
    // The caption is left empty because DailyPrizeLayer receives the label as collectText and sets
    // the wording.
    UIPrefabs::CaptionedButton collect =
        AddButton(object, "Collect", "", Tap(prize, &DailyPrizeLayer::OnClick));
    prize->collectText = collect.caption;
    prize->button = collect.object->AddComponent<engine::Sprite>();
    return prize;
}

// One icon of the cross-promotion panel.
const engine::Prefab kAdItem("AdItem", [](SceneObject& root) {
    root.AddComponent<engine::Sprite>()->SetDimensions(96, 96);
    auto* item = root.AddComponent<AdItemButton>();
    item->caption = AddLabel(&root, "Label");
    // The root itself is the button here, so the hit area and the Button are added by hand;
    // AddButton would put a button under a parent instead.
    root.AddComponent<engine::HitArea>();
    root.AddComponent<engine::Button>()->onClick.Add(Tap(item, &AdItemButton::OnClick));
});

// First of two passes. The tabs get no callbacks yet because the screens they open are built
// later; BuildMenuEntries adds those taps and the remaining buttons. Until then a tap on a tab has
// nothing to run.
MainMenuLayer* BuildMainMenu(SceneObject* root) {
    auto* menu = UIPrefabs::AddTitledScreen<MainMenuLayer>(root, "MainMenu", "Bocce");
    engine::ScrollView* view = nullptr;
    SceneObject* tabs = Strip(menu->gameObject(), "Tabs", &view)->gameObject();
    menu->scroll = view;
    UIPrefabs::CaptionedButton player = Entry(tabs, "PlayerTab", "Player", {});
    auto* face = player.object->AddComponent<PlayerButtonMain>();
    face->name = AddLabel(player.object, "Name");
    face->flag = SceneObject::Create("Flag", player.object)->AddComponent<engine::Sprite>();
    AddLabel(player.object, "Level", "Level");
    face->stars = AddLabel(player.object, "Stars");
    Entry(tabs, "SinglePlayerTab", "Single Player", {});
    // Kept on the menu because it is used three times: as the target of the hand, as the tab to
    // centre and as the object BuildMenuEntries links to the multiplayer screen.
    menu->multiplayerTab = Entry(tabs, "MultiplayerTab", "Multiplayer", {}).object;
    // The hand hangs from the menu, not from the strip's table, so it does not become one of the
    // table's entries. MainMenuLayer::OnEnable gives it the tab to point at.
    SceneObject* hand = SceneObject::Create("Hand", menu->gameObject());
    menu->hand = hand->AddComponent<PointTo>();
    menu->hand->pointer = SceneObject::Create("Ring", hand)->AddComponent<engine::Sprite>();
    SceneObject* moreGames = SceneObject::Create("MoreGames", menu->gameObject());
    auto* ads = moreGames->AddComponent<UIAdPanel>();
    ads->table = SceneObject::Create("Table", moreGames)->AddComponent<engine::Table>();
    ads->itemPrefab = &kAdItem;
    return menu;
}

// The tab's button opens the screen.
void OnTap(SceneObject* button, SceneObject* screen) {
    // Adds to the button's listeners instead of replacing them. The object must carry a Button,
    // which those made by Entry do.
    button->GetComponent<engine::Button>()->onClick.Add(Opens(screen));
}

// Second pass over the main menu, to be run once each target screen exists. Settings can be
// reached in two ways, from the player tab and from the Settings button, and both push the same
// object.
void BuildMenuEntries(MainMenuLayer* menu, SceneObject* singlePlayer, SceneObject* multiplayer,
                      SceneObject* settings, SceneObject* shop, SceneObject* coupon) {
    SceneObject* object = menu->gameObject();
    // The path joins names given in three places: "Tabs" in BuildMainMenu, "Table" in Strip and
    // "PlayerTab" in Entry. Renaming any of them breaks the lookup, and its result is used without
    // a test.
    OnTap(object->FindChild("Tabs/Table/PlayerTab"), settings);
    OnTap(object->FindChild("Tabs/Table/SinglePlayerTab"), singlePlayer);
    OnTap(menu->multiplayerTab.get(), multiplayer);
    AddButton(object, "Shop", "Ball Shop", Opens(shop));
    AddButton(object, "Coupons", "Coupons", Opens(coupon));
    AddButton(object, "Settings", "Settings", Opens(settings));
    // The caption starts empty and the callback comes last, as in the top bar:
    // MainMenuCoinsContainer writes the text on its refresh, and it has to exist before a tap can
    // be bound to it.
    UIPrefabs::CaptionedButton gift = AddButton(object, "FreeGift", "", {});
    auto* timer = gift.object->AddComponent<MainMenuCoinsContainer>();
    timer->label = gift.caption;
    timer->button = gift.object->AddComponent<engine::Sprite>();
    gift.object->GetComponent<engine::Button>()->onClick.Add(Tap(timer, &MainMenuCoinsContainer::OnClick));
}

// ---- the currency store and the purchase screen ---------------------------------------------------------

// The labels of a pack: its amounts and, on a store button, its price.
CurrencyPurchaseButton* PackFace(SceneObject* object) {
    // Shared by the store's pack buttons and the purchase screen, so a label added here appears in
    // both. buttonLabel is not set here; kPackButton adds the price, and the purchase screen's
    // pack goes without one.
    auto* pack = object->AddComponent<CurrencyPurchaseButton>();
    pack->coinsToReceiveLabel = AddLabel(object, "Coins");
    pack->cashSprite = SceneObject::Create("CashIcon", object)->AddComponent<engine::Sprite>();
    pack->dollarsToReceive = AddLabel(object, "Dollars");
    pack->tokenSprite = SceneObject::Create("TokenIcon", object)->AddComponent<engine::Sprite>();
    // Only the token icon starts hidden; the token label next to it stays active.
    pack->tokenSprite->gameObject()->SetActive(false);
    pack->tokensToReceive = AddLabel(object, "Tokens");
    pack->coinSprite = SceneObject::Create("CoinIcon", object)->AddComponent<engine::Sprite>();
    return pack;
}

// The template that each store page's CurrencyPurchaseTab is given. Its root is the tap target,
// and the component that shows the pack also handles the purchase, so the tap is bound to the
// instance built here.
const engine::Prefab kPackButton("PackButton", [](SceneObject& root) {
    root.AddComponent<engine::Sprite>()->SetDimensions(300, 120);
    root.AddComponent<engine::HitArea>();
    CurrencyPurchaseButton* pack = PackFace(&root);
    pack->buttonLabel = AddLabel(&root, "Price");
    root.AddComponent<engine::Button>()->onClick.Add(Tap(pack, &CurrencyPurchaseButton::OnPurchase));
});

// A tab of the store's strip and its page of packs.
UITabButton* StoreTab(SceneObject* strip, SceneObject* pages, const char* name, const std::string& caption,
                      InAppPurchase::ItemType type) {
    // The tab button and its page get the same name but different parents, so their paths stay
    // apart: "Tabs/Coins" is the button and "Pages/Coins" the page.
    SceneObject* object = SceneObject::Create(name, strip);
    object->AddComponent<engine::HitArea>();
    auto* button = object->AddComponent<UITabButton>();
    AddLabel(object, "Label", caption);
    SceneObject* page = SceneObject::Create(name, pages);
    // Pages start hidden, and are switched off before their components are added, so type,
    // template and table are set by the time a page wakes.
    page->SetActive(false);
    auto* tab = page->AddComponent<CurrencyPurchaseTab>();
    tab->itemType = type;
    tab->inAppButtonTemplate = &kPackButton;
    engine::ScrollView* view = nullptr;
    tab->table = Strip(page, "Packs", &view, engine::ScrollView::Movement::Vertical);
    tab->view = view;
    // Links the button to its page. BuildStore reads this field back when it fills the tab
    // controller, so it must be set before StoreTab returns.
    button->tabLayer = page;
    return button;
}

// Builds the store around a tab controller. The tabs and the pages hang from separate objects, so
// hiding a page leaves the strip visible.
CurrencyPurchaseLayer* BuildStore(SceneObject* root) {
    auto* store = UIPrefabs::AddTitledScreen<CurrencyPurchaseLayer>(root, "Store", "Store");
    SceneObject* object = store->gameObject();
    SceneObject* strip = SceneObject::Create("Tabs", object);
    auto* tabs = strip->AddComponent<UITabController>();
    SceneObject* pages = SceneObject::Create("Pages", object);
    using Type = InAppPurchase::ItemType;
    UITabButton* coins = StoreTab(strip, pages, "Coins", "Coins", Type::Coins);
    UITabButton* cash = StoreTab(strip, pages, "Cash", "Cash", Type::OrvaneDollars);
    UITabButton* combos = StoreTab(strip, pages, "Combos", "Combos", Type::CoinDollarCombo);
    // The order of this list is the order of the controller's tabs: coins, cash, combos.
    for (UITabButton* button : {coins, cash, combos}) tabs->tabs.push_back({button, button->tabLayer});
    store->tabController = tabs;
    // Maps a currency to the tab that sells it. Combos has no entry because its packs do not
    // belong to a single currency, so it is reached through its own tab button.
    store->currencyTabs = {{coins, CurrencyType::coins}, {cash, CurrencyType::qzdollars}};
    AddButton(object, "Back", "Back", Tap(store, &CurrencyPurchaseLayer::GoBack));
    return store;
}

// Holds the phases of a purchase side by side: the waiting text with the spinner, and the bought
// pack with the thanks. PurchaseLayer receives each part and switches between them.
PurchaseLayer* BuildPurchaseScreen(SceneObject* root) {
    auto* purchase = UIPrefabs::AddTitledScreen<PurchaseLayer>(root, "Purchase", "Purchase");
    SceneObject* object = purchase->gameObject();
    SceneObject* waiting = SceneObject::Create("Waiting", object);
    AddLabel(waiting, "Text", "Waiting for the store...");
    purchase->waitingObject = waiting;
    SceneObject* spinner = SceneObject::Create("Spinner", object);
    spinner->AddComponent<engine::Sprite>()->SetSpriteName("spinner");
    // The spinner turns the object it sits on.
    spinner->AddComponent<Spinner>()->spinnerTransform = spinner;
    purchase->rotatingSprite = spinner;
    SceneObject* bought = SceneObject::Create("Pack", object);
    purchase->button = PackFace(bought);
    AddLabel(bought, "Thanks", "Thank you for your purchase!");
    // Hidden after its face is filled, so the thanks do not show while the purchase is still open.
    bought->SetActive(false);
    // This object and the one for outAnimation have nothing to draw; they only provide a delay,
    // 1.0 for the success and a shorter 0.25 for leaving.
    auto* success = SceneObject::Create("SuccessAnimation", object)->AddComponent<UIDelayAnimation>();
    success->duration = 1.0f;
    purchase->successAnimation = success;
    auto* out = SceneObject::Create("OutAnimation", object)->AddComponent<UIDelayAnimation>();
    out->duration = 0.25f;
    purchase->outAnimation = out;
    AddButton(object, "Back", "Back", Tap(purchase, &PurchaseLayer::ButtonCallback_OnBack));
    return purchase;
}

}  // namespace

// The order of the calls matters. The main menu comes first but is linked last, screens that are
// passed to others come before their users, and the navigation comes at the end because waking it
// builds the start-up stack. A new screen must be built before whatever opens it through Opens.
MainNavigationManager* BuildMenuScreens(SceneObject* root) {
    MainMenuLayer* menu = BuildMainMenu(root);
    TopPanel* top = BuildTopPanel(root);

    LeagueMenu* league = BuildLeague(root);
    PlayerCareerLayer* career = PlayerCareerPrefabs::BuildMap(root);
    // Returns two screens: the selection, which the single-player menu opens, and the bracket,
    // which is only handed to the navigation.
    const TournamentScreenPrefabs::Screens tournamentScreens = TournamentScreenPrefabs::Build(root);
    TournamentLayer* bracket = tournamentScreens.bracket;
    SceneObject* tournaments = tournamentScreens.select;
    // The story controller comes before the missions, which take it as an argument.
    StoryDialogController* story = StoryScreenPrefabs::BuildStory(root);
    AchivementsLayer* missions = StoryScreenPrefabs::BuildMissions(root, story);
    SinglePlayerLayer* singlePlayer =
        BuildSinglePlayer(root, league, {career->gameObject(), tournaments, missions->gameObject()});

    const OnlineScreenPrefabs::Screens online = OnlineScreenPrefabs::Build(root);
    SceneObject* multiplayer = online.menu->gameObject();
    // Built before the shop because BuildShop takes its object.
    BocceCustomisationLayer* customisation = CustomisationPrefabs::BuildCustomisation(root);
    ShopPrefabs::Shop built = ShopPrefabs::BuildShop(root, customisation->gameObject());
    ShopLayer* shop = built.shop;
    CurrencyPurchaseLayer* store = BuildStore(root);
    PurchaseLayer* purchase = BuildPurchaseScreen(root);
    PlayerSettingsLayer* settings = PlayerSettingsPrefabs::BuildSettings(root);
    // The login component sits on the settings screen's own object, next to the button that calls
    // it.
    auto* socialLogin = settings->gameObject()->AddComponent<FacebookLogin>();
    AddButton(settings->gameObject(), "FacebookLogin", "Login with Facebook",
              Tap(socialLogin, &FacebookLogin::OnClickToLogin));
    // A second step for the tournament screens: they were built before the shop, since the
    // single-player menu needed them, so the shop and the coin counter are handed over only now.
    TournamentScreenPrefabs::ConnectShop(
        tournamentScreens, shop->gameObject(),
        top->gameObject()->FindChild("Coins")->GetComponent<CoinsController>());
    CouponLayer* coupon = BuildCoupon(root);
    DailyPrizeLayer* dailyPrizes = BuildDailyPrizeLayer(root);
    BuildMenuEntries(menu, singlePlayer->gameObject(), multiplayer, settings->gameObject(),
                     shop->gameObject(), coupon->gameObject());
    // The competition adds its own button to the main menu, so it is not among the arguments of
    // BuildMenuEntries.
    const LeaderboardsPrefabs::Screens competition = LeaderboardsPrefabs::Build(root);
    LeaderboardsPrefabs::AddCompetitionButton(menu->gameObject());

    // These helpers go on the root and not on a screen, so hiding any one screen does not switch
    // them off.
    root->AddComponent<DailyPrizeLoader>();
    root->AddComponent<NotificationsStart>();
    // No rating offer over a purchase or a prize.
    root->AddComponent<RateCaller>()->noShowLayers = {store->gameObject(), purchase->gameObject(),
                                                      dailyPrizes->gameObject()};
    // The callback captures the local variables by reference. That works because
    // BuildMenuNavigation calls it before returning; it must not be kept for later. It also runs
    // while the navigation object is still off, so the fields are complete when it wakes.
    return BuildMenuNavigation(root, menu->gameObject(), [&](MainNavigationManager& navigation) {
        navigation.shop = shop;
        navigation.settings = settings;
        navigation.storyLayer = story;
        navigation.tournamentSelect = tournaments;
        navigation.tournamentLayer = bracket;
        navigation.multiplayerRoomSelect = online.roomSelect;
        navigation.leaderboards = competition.leaderboards->gameObject();
        // The top bar is the one object here registered with false; the screens below all pass
        // true. The main menu, start-up panel, start-up prize and dialog are left out because
        // BuildMenuNavigation has already added them, and listing them again would make second
        // entries.
        navigation.objects.push_back(ScreenObject{Ref<SceneObject>(top->gameObject()), false});
        for (SceneObject* screen :
             {singlePlayer->gameObject(), league->gameObject(), career->gameObject(), tournaments,
              bracket->gameObject(), missions->gameObject(), story->gameObject(), multiplayer,
              online.roomSelect, online.findMatch->gameObject(), shop->gameObject(), store->gameObject(),
              purchase->gameObject(), settings->gameObject(), coupon->gameObject(),
              dailyPrizes->gameObject()})
            navigation.objects.push_back(ScreenObject{Ref<SceneObject>(screen), true});
        // The same registration for the screens that came from the shop and competition builders.
        // A screen missing from both lists is built but does not appear in navigation.objects.
        for (SceneObject* screen : {built.purchaseDialog->gameObject(), customisation->gameObject(),
                                    competition.leaderboards->gameObject(), competition.prizes->gameObject()})
            navigation.objects.push_back(ScreenObject{Ref<SceneObject>(screen), true});
    });
}
