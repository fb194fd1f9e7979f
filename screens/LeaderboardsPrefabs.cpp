/*
 * Builds the competition's object trees in code and wires their parts together. The row and tab
 * templates are constants whose functions fill a fresh root object, while the builder functions
 * create a tree under a parent and store pointers to its parts in the fields of the component that
 * drives it. Build makes the leaderboards screen, then the prizes pop-up, and last the winnings
 * caller, which is handed both. The two Add functions hang a smaller widget under a parent of the
 * caller's choice.
 */
#include "screens/LeaderboardsPrefabs.h"

#include <string>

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
#include "engine/ui/TextureWidget.h"
#include "screens/CompetitionButton.h"
#include "screens/LeaderboardEntry.h"
#include "screens/LeaderboardPositionDisplay.h"
#include "screens/LeaderboardsButton.h"
#include "screens/LeaderboardsLayer.h"
#include "screens/PrizesPopUpLayer.h"
#include "screens/WinningsCaller.h"
#include "ui/NavigationManager.h"
#include "ui/Particle2D.h"
#include "ui/UIPrefabs.h"

using engine::SceneObject;
using UIPrefabs::AddButton;
using UIPrefabs::AddLabel;
using UIPrefabs::Tap;

namespace {

// The sprite gets a child object of its own, so a caller can hide it through gameObject() without
// touching its siblings. The default of 40 by 40 serves icons; row backgrounds pass 600 by 40
// instead.
engine::Sprite* AddSprite(SceneObject* parent, const std::string& name, int width = 40, int height = 40) {
    auto* sprite = SceneObject::Create(name, parent)->AddComponent<engine::Sprite>();
    sprite->SetDimensions(width, height);
    return sprite;
}

// A clipping panel with its scroll view, and the table of its entries.
engine::Table* Scroll(SceneObject* parent, const char* name, engine::ScrollView::Movement movement,
                      engine::ScrollView** view) {
    // The panel and the scroll view share one object and the table is its child. There are two
    // results: the table is returned and the view is written through `view`, which is not checked
    // and so must not be null.
    SceneObject* scroll = SceneObject::Create(name, parent);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->clipping = engine::Panel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 1280, 480};
    *view = scroll->AddComponent<engine::ScrollView>();
    (*view)->movement = movement;
    auto* table = SceneObject::Create("Table", scroll)->AddComponent<engine::Table>();
    // One column stacks the entries of a vertical list. A horizontal list, such as the tabs, keeps
    // the table's default column setting.
    if (movement == engine::ScrollView::Movement::Vertical) table->columns = 1;
    return table;
}

// The labels of a ranked row, on `root`.
LeaderboardEntry* EntryFace(SceneObject& root) {
    // Shared by the ranking row template and the player's pinned bar, so a change here alters
    // both. The components go on `root` itself, which lets the same face serve as a whole row or
    // as a child of a larger bar.
    auto* background = root.AddComponent<engine::Sprite>();
    background->SetDimensions(600, 40);
    auto* entry = root.AddComponent<LeaderboardEntry>();
    entry->backgrounds.emplace_back(background);
    entry->bck = AddSprite(&root, "Bck", 600, 40);
    entry->highlight = AddSprite(&root, "Highlight", 600, 40);
    // The highlight and the avatar start hidden and the flag starts visible; that is the state of
    // a row nobody has filled yet.
    entry->highlight->gameObject()->SetActive(false);
    entry->rankLabel = AddLabel(&root, "Rank");
    entry->flag = AddSprite(&root, "Flag");
    entry->avatarTexture = SceneObject::Create("Avatar", &root)->AddComponent<engine::TextureWidget>();
    entry->avatarTexture->gameObject()->SetActive(false);
    entry->nameLabel = AddLabel(&root, "Name");
    entry->starLabel = AddLabel(&root, "Stars");
    entry->rankNameLabel = AddLabel(&root, "Level");
    entry->score = AddLabel(&root, "Score");
    return entry;
}

// The layer keeps the address of this constant, not a copy, so the templates must stay at
// namespace scope. A prefab local to the builder would leave the layer's pointer dangling.
const engine::Prefab kRankingRow("RankingRow", [](SceneObject& root) { EntryFace(root); });

// Has the size of a ranking row, 600 by 40, but carries no LeaderboardEntry: code that walks the
// rows can't expect that component on every one.
const engine::Prefab kGapRow("GapRow", [](SceneObject& root) {
    root.AddComponent<engine::Sprite>()->SetDimensions(600, 40);
    AddLabel(&root, "Label", "...");
});

const engine::Prefab kNotRankedRow("NotRankedRow", [](SceneObject& root) {
    root.AddComponent<engine::Sprite>()->SetDimensions(600, 40);
    AddLabel(&root, "Label", "Not Ranked");
});

// The row component and its background sit on the root; the labels are children. prizeLabel is the
// child called "Name", which matters to a lookup by object name.
const engine::Prefab kPrizeRow("PrizeRow", [](SceneObject& root) {
    auto* row = root.AddComponent<LeaderboardSegmentedPrizeEntry>();
    row->background = root.AddComponent<engine::Sprite>();
    row->background->SetDimensions(600, 40);
    row->prizeLabel = AddLabel(&root, "Name");
    row->coinsLabel = AddLabel(&root, "Coins");
    row->cashLabel = AddLabel(&root, "Cash");
    row->tokensLabel = AddLabel(&root, "Tokens");
});

// The tap is bound inside the function, to the tab made in that same run, so each instance answers
// with its own LeaderboardsButton.
const engine::Prefab kTab("Tab", [](SceneObject& root) {
    auto* widget = root.AddComponent<engine::Sprite>();
    widget->SetDimensions(200, 60);
    root.AddComponent<engine::HitArea>();
    auto* button = root.AddComponent<engine::Button>();
    auto* tab = root.AddComponent<LeaderboardsButton>();
    tab->thisWidget = widget;
    tab->thisButton = button;
    tab->thisLabel = AddLabel(&root, "Label");
    button->onClick.Add(Tap(tab, &LeaderboardsButton::OnClick));
});

const engine::Prefab kWinningsEntry("WinningsEntry", [](SceneObject& root) {
    auto* background = root.AddComponent<engine::Sprite>();
    background->SetDimensions(500, 120);
    auto* entry = root.AddComponent<WinningsEntry>();
    entry->backgrounds.emplace_back(background);
    entry->backgroundTop = AddSprite(&root, "Top", 500, 30);
    entry->compName = AddLabel(&root, "League");
    entry->prizeName = AddLabel(&root, "Prize");
    entry->winnings = AddLabel(&root, "Winnings");
    // These two fields hold the icons' objects, not the labels' ones. Switching one off hides the
    // icon and leaves the amount beside it as it was. Coins start visible and cash starts hidden.
    entry->coinsObject = AddSprite(&root, "CoinIcon")->gameObject();
    entry->cashObject = AddSprite(&root, "CashIcon")->gameObject();
    entry->cashObject->SetActive(false);
    entry->coinsLabel = AddLabel(&root, "Coins");
    entry->cashLabel = AddLabel(&root, "Cash");
    entry->diamondLabel = AddLabel(&root, "Diamonds");
});

// The navigation manager is looked up at the tap, not when the button is built, so the screens can
// be built before it exists. A tap without a manager does nothing.
std::function<void()> GoesBack() {
    return [] {
        if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
    };
}

LeaderboardsLayer* BuildLeaderboards(SceneObject* root) {
    SceneObject* object = SceneObject::Create("Leaderboards", root);
    // Switched off before the layer is added, so that the layer is not enabled while the fields
    // filled below are still empty. The builder leaves it off; showing the screen is up to others.
    object->SetActive(false);
    auto* layer = object->AddComponent<LeaderboardsLayer>();
    AddLabel(object, "Title", "Leaderboards");
    layer->leadEntryTemplate = &kRankingRow;
    layer->emptyEntryTemplate = &kGapRow;
    layer->prizeEntryTemplate = &kPrizeRow;
    layer->entryUnavailableTemplate = &kNotRankedRow;
    layer->tabTemplate = &kTab;

    // Both lists reuse this variable and each Scroll call overwrites it, so tabView has to be
    // taken before the rows are built.
    engine::ScrollView* view = nullptr;
    layer->tabTable = Scroll(object, "Tabs", engine::ScrollView::Movement::Horizontal, &view);
    layer->tabView = view;
    layer->leagueNameLabel = AddLabel(object, "League");
    SceneObject* timer = SceneObject::Create("Timer", object);
    layer->timerObject = timer;
    layer->timerLabel = AddLabel(timer, "Label");

    SceneObject* prizes = SceneObject::Create("Prizes", object);
    layer->prizeGroup = prizes;
    AddLabel(prizes, "Caption", "Prizes:");
    layer->WinCurrency = AddSprite(prizes, "Currency");
    layer->prizeFirst = AddLabel(prizes, "First", "0");
    layer->prizeSecond = AddLabel(prizes, "Second", "0");
    layer->prizeThird = AddLabel(prizes, "Third", "0");

    layer->leadTable = Scroll(object, "Rows", engine::ScrollView::Movement::Vertical, &view);
    layer->leadView = view;
    // A child of the table's object, so it lies inside the clipped list and scrolls with the rows,
    // unlike the player's bar, which hangs on the screen itself.
    SceneObject* more = SceneObject::Create("MorePlayers", layer->leadTable->gameObject());
    more->AddComponent<engine::Sprite>()->SetDimensions(600, 40);
    auto* behind = more->AddComponent<EntriesBehindPlayer>();
    behind->label = AddLabel(more, "Label");
    more->SetActive(false);
    layer->behindPlayer = behind;

    SceneObject* loading = SceneObject::Create("Loading", object);
    AddLabel(loading, "Label", "Loading...");
    loading->SetActive(false);
    layer->loadingText = loading;
    SceneObject* noInternet = SceneObject::Create("NoInternet", object);
    AddLabel(noInternet, "Label", "No Internet Connection");
    noInternet->SetActive(false);
    layer->noInternetText = noInternet;

    SceneObject* pinned = SceneObject::Create("PlayerBar", object);
    layer->leadEntryObject = pinned;
    AddLabel(pinned, "Caption", "You:");
    // The face gets its own object below the bar, which keeps the "You:" caption outside the entry
    // while hiding the bar hides both.
    SceneObject* face = SceneObject::Create("Entry", pinned);
    layer->playerEntry = EntryFace(*face);
    pinned->SetActive(false);
    // The counterpart of the pinned bar for a player without a rank. Both start hidden, so neither
    // shows before the player's standing is known.
    SceneObject* unranked = SceneObject::Create("PlayerNotRanked", object);
    AddLabel(unranked, "Label", "You: Not Ranked");
    unranked->SetActive(false);
    layer->leadEntryUnavailableObject = unranked;

    SceneObject* winnings = SceneObject::Create("Winnings", object);
    auto* panel = winnings->AddComponent<WinningsDisplayLayer>();
    AddLabel(winnings, "Caption", "Your winnings:");
    panel->place = AddLabel(winnings, "Place");
    panel->coins = AddLabel(winnings, "Coins");
    panel->cash = AddLabel(winnings, "Cash");
    winnings->SetActive(false);
    layer->winningsDisplay = panel;

    AddButton(object, "Info", "Info", Tap(layer, &LeaderboardsLayer::ShowInfo));
    AddButton(object, "Back", "Back", GoesBack());
    return layer;
}

PrizesPopUpLayer* BuildPrizes(SceneObject* root) {
    SceneObject* object = SceneObject::Create("Prizes", root);
    object->SetActive(false);
    auto* popUp = object->AddComponent<PrizesPopUpLayer>();
    auto* frame = object->AddComponent<engine::Sprite>();
    // The frame takes its starting height from the pop-up's own field, which is why the component
    // is added before the frame is sized.
    frame->SetDimensions(700, popUp->heightForSingleEntry);
    popUp->dialogWidget = frame;
    AddLabel(object, "Title", "Competition Prizes");
    popUp->subHeader = AddLabel(object, "Cheer");
    engine::ScrollView* view = nullptr;
    popUp->prizesTable = Scroll(object, "Entries", engine::ScrollView::Movement::Vertical, &view);
    popUp->prizesView = view;
    popUp->prizeEntry = &kWinningsEntry;
    // Each effect carries a one for a single currency and zeros for the rest: CashEffect, for
    // example, has {0, 1, 0}. A new currency needs a row here as well.
    const struct {
        const char* name;
        PrizesPopUpLayer::Winnings currencies;
    } effects[] = {{"CoinsEffect", {1, 0, 0}}, {"CashEffect", {0, 1, 0}}, {"DiamondsEffect", {0, 0, 1}}};
    for (const auto& effect : effects) {
        SceneObject* holder = SceneObject::Create(effect.name, object);
        holder->SetActive(false);
        PrizesPopUpLayer::WinningsParticle particle;
        // Assigns just the Winnings base of the particle, so the three amounts are copied and the
        // particle's other members keep their defaults.
        static_cast<PrizesPopUpLayer::Winnings&>(particle) = effect.currencies;
        particle.particle = holder->AddComponent<Particle2D>();
        popUp->particles.push_back(particle);
    }
    AddButton(object, "Close", "Close", GoesBack());
    return popUp;
}

}  // namespace

namespace LeaderboardsPrefabs {

// The caller comes last because it takes the object and the layer of both screens. The returned
// pointers own nothing; the objects hang under `root`.
Screens Build(SceneObject* root) {
    Screens screens;
    screens.leaderboards = BuildLeaderboards(root);
    screens.prizes = BuildPrizes(root);
    auto* caller = root->AddComponent<WinningsCaller>();
    caller->prizesWindow = screens.prizes->gameObject();
    caller->prizesLayer = screens.prizes;
    caller->displayWindow = screens.leaderboards->gameObject();
    caller->displayLayer = screens.leaderboards;
    caller->displayLeaderboard = true;
    screens.winnings = caller;
    return screens;
}

CompetitionButton* AddCompetitionButton(SceneObject* parent) {
    // Made with an empty handler, because the component that answers the tap can be added only
    // once the button's object exists. The handler is attached two steps later.
    UIPrefabs::CaptionedButton made = AddButton(parent, "Competition", "Competition", {});
    auto* button = made.object->AddComponent<CompetitionButton>();
    button->label = made.caption;
    made.object->GetComponent<engine::Button>()->onClick.Add(Tap(button, &CompetitionButton::OnClick));
    return button;
}

LeaderboardPositionDisplay* AddPositionDisplay(SceneObject* parent, const char* name) {
    SceneObject* object = SceneObject::Create(name, parent);
    // Off while the display is added and its fields are set, and on again at the end, so that it
    // is first enabled with its labels in place. Keep new fields between the two calls.
    object->SetActive(false);
    auto* display = object->AddComponent<LeaderboardPositionDisplay>();
    display->myLabel = AddLabel(object, "Position");
    display->myLoader = AddLabel(object, "Loading");
    SceneObject* arrow = SceneObject::Create("PositionChange", object);
    AddSprite(arrow, "Arrow", 20, 20);
    // The arrow sprite and the number of places are both children of this object, so switching it
    // shows or hides them together.
    display->leadPosChangeObject = arrow;
    display->leadPosChangeLabel = AddLabel(arrow, "Places");
    object->SetActive(true);
    return display;
}

}  // namespace LeaderboardsPrefabs
