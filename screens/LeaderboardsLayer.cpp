/*
 * Runs the leaderboards screen from fetch to scrolling rows. An answer, or a board handed to
 * LeaderboardSet, lands in cachedLead, and InitLeaderboards builds the tabs, rows, player's own
 * row, prizes, title and timer from it. A tab click changes activeTabId and rebuilds the league's
 * parts from the same cache. Rows come from pools that grow and are hidden rather than destroyed,
 * except the row for an unranked player. playerItem and isPlayerInit belong together: they tell
 * whether the player's row is pooled or must be destroyed.
 */
#include "screens/LeaderboardsLayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <memory>

#include "backend/LeaderboardRequests.h"
#include "backend/QZPrizesBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "foundation/GameConstants.h"
#include "foundation/QZFormat.h"
#include "platform/Ads.h"
#include "platform/QZSupportMenu.h"
#include "profile/QZPlayerSettings.h"
#include "screens/LeaderboardEntry.h"
#include "screens/LeaderboardsButton.h"
#include "screens/TopPanel.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

using Backend = QZServerRequestsBackend;

namespace {

engine::Widget* WidgetOf(engine::SceneObject* object) {
    return object ? object->GetComponent<engine::Widget>() : nullptr;
}

bool Shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeSelf();
}

}  // namespace

std::string LeaderboardsLayer::PlayerCountry() {
    std::string country =
        GameConstants::Instance().CountryForFlag(QZPlayerSettings::instance().Model().flag).countryName;
    // std::tolower is undefined for negative values other than EOF, so each byte passes through
    // unsigned char first.
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return country;
}

// Falls back to a default colour when there are no settings or the lookup throws, so a missing
// prize colour does not stop the board from being built.
SettingsUI::LayeredSpriteColor LeaderboardsLayer::PrizeColour(int index) {
    try {
        if (SettingsUI* settings = SettingsUI::instance()) return settings->GetColorForPrize(index);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
    return {};
}

// Pads the row number with zeros so that names sort as text in numeric order: 2 and 10 become
// "00000002" and "00000010", while plain "10" would sort before "2". The buffer holds any 32-bit
// int with its sign.
std::string LeaderboardsLayer::RowName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%08d", n);
    return name;
}

// Each row is half transparent, and rows with an odd j are darkened to tell neighbours apart: a
// green of 0.8 stays 0.8 for j = 0 and becomes 0.56 for j = 1.
engine::Color LeaderboardsLayer::SegmentRowColour(engine::Color front, int j) {
    engine::Color colour = front;
    colour.a = 0.5f;
    if (j % 2 == 1) {
        colour.r *= 0.7f;
        colour.g *= 0.7f;
        colour.b *= 0.7f;
    }
    return colour;
}

// ---- opening and closing --------------------------------------------------------------------------------

void LeaderboardsLayer::OnEnable() {
    Ads::instance().hideBanner(true);
    if (engine::Table* table = leadTable.get()) table->onReposition = {};
    UITools::SetActive(noInternetText.get(), false);
    // OnDisable empties the cache, so a board found here was supplied while the screen was closed,
    // for instance through LeaderboardSet. Its rows are not rebuilt; only the scroll positions are
    // set.
    if (cachedLead) {
        LeaderboardsAdapter::SingleLeaderboardAdapter* board = ActiveBoard();
        if (!board || board->isEmpty()) return;
        if (!tabButtons.empty())
            if (LeaderboardsButton* first = tabButtons.front().get())
                UITools::AlignToLeftOnScroll(WidgetOf(first->gameObject()), tabView.get(), 85, false);
        AlignOnScroll();
    } else {
        if (!QZSupportMenu::instance().isNetworkConnected()) {
            EnableNoConnectionText(true);
            return;
        }
        SetLoading();
        FetchLeaderboard();
    }
    if (TopPanel* top = TopPanel::Default()) top->SetActive(false);
}

void LeaderboardsLayer::OnDisable() {
    cachedLead.reset();
    // An answer still under way carries the old serial and is dropped, so it cannot build rows on
    // a closed screen.
    ++fetchSerial_;
    // Has to come before playerItem is cleared, since that reference is how the row is found.
    DestroyNotRankedRow();
    playerItem = nullptr;
    HideAllRows();
    for (const engine::Ref<LeaderboardsButton>& tab : tabButtons) UITools::SetActive(tab.get(), false);
}

void LeaderboardsLayer::EnableNoConnectionText(bool visible) {
    UITools::SetActive(noInternetText.get(), visible);
    if (!visible) return;
    if (UIDialog* dialog = UIDialog::instance.get())
        dialog->ShowOk("No Internet Connection",
                       "You need to be connected to Internet for leaderboards. Please connect to internet "
                       "and try again",
                       "Ok", UIDialog::Callback([](bool) {
                           if (NavigationManager* nav = NavigationManager::instance.get()) {
                               nav->Pop(false, true);
                               nav->Pop(false, true);
                           }
                       }));
}

void LeaderboardsLayer::ShowInfo() {
    if (UIDialog* dialog = UIDialog::instance.get()) dialog->ShowOk(kInfoHeader, kInfoText, "Ok");
}

void LeaderboardsLayer::SetLoadingText(const std::string& text, bool visible) {
    if (engine::SceneObject* object = loadingText.get()) {
        // Activation comes before the text change and deactivation after it, so a label that is to
        // be seen is already active when its text is set.
        if (visible) object->SetActive(true);
        if (auto* label = object->GetComponentInChildren<engine::Label>(true))
            UITools::ChangeText(label, text);
        if (!visible) object->SetActive(false);
    }
}

void LeaderboardsLayer::SetLoading() {
    // Whether the player is ranked is unknown until the answer arrives, so both variants of the
    // own row are hidden; GeneratePlayerStats later shows one of them.
    UITools::SetActive(leadEntryObject.get(), false);
    UITools::SetActive(leadEntryUnavailableObject.get(), false);
    SetLoadingText("Loading...", true);
    UITools::ChangeText(leagueNameLabel.get(), "League Loading");
    UITools::SetActive(timerObject.get(), false);
    for (const engine::Ref<engine::Label>& label : {prizeFirst, prizeSecond, prizeThird})
        UITools::ChangeText(label.get(), "0");
}

// ---- fetching -------------------------------------------------------------------------------------------

void LeaderboardsLayer::FetchLeaderboard() {
    const int32_t sR = QZPlayerSettings::instance().Level();
    const std::string country = PlayerCountry();
    // The test board is made on the spot, so this path needs neither a backend nor a serial.
    if (dataProvider == DataProvider::Test) {
        cachedLead = LeaderboardsAdapter::CreateTestSegmentedLeaderboard();
        SetLoadingText("", false);
        InitLeaderboards();
        return;
    }
    Backend* backend = Backend::instance();
    if (!backend) return;
    // Advancing the counter makes an earlier fetch's answer stale; only the latest one may fill
    // the screen.
    const uint64_t serial = ++fetchSerial_;
    engine::Ref<LeaderboardsLayer> self(this);
    auto onComplete = [self, serial](Backend::ServerRequest& request) {
        LeaderboardsLayer* layer = self.get();
        if (layer && layer->fetchSerial_ == serial) layer->LeaderboardReceived(request);
    };
    if (dataProvider == DataProvider::Segmented)
        backend->GetSegmentedCompetitionLeaderboards(
            std::make_shared<Backend::SegmentedLeaderboardsRequest>(sR, country), onComplete);
    else
        backend->GetCompetitionLeaderboards(std::make_shared<Backend::LeaderboardsRequest>(sR, country),
                                            onComplete);
}

void LeaderboardsLayer::LeaderboardReceived(Backend::ServerRequest& request) {
    // Cleared first, so a failed request or one without a response leaves no old board behind;
    // InitLeaderboards then puts an empty set in its place.
    cachedLead.reset();
    if (request.status == Backend::ServerRequest::RequestStatus::Success) {
        if (auto* plain = dynamic_cast<Backend::LeaderboardsRequest*>(&request)) {
            // The adapter gets its own copy of the response and does not depend on the request
            // object staying alive.
            if (Lead* lead = plain->response())
                cachedLead = LeaderboardsAdapter(std::make_shared<Lead>(*lead));
        } else if (auto* segmented = dynamic_cast<Backend::SegmentedLeaderboardsRequest*>(&request)) {
            if (CombinationLeads* leads = segmented->response())
                cachedLead = LeaderboardsAdapter(std::make_shared<CombinationLeads>(*leads));
        }
    }
    SetLoadingText("", false);
    InitLeaderboards();
}

// Builds the screen from a ready adapter by the same steps as a fetched one, without a request.
void LeaderboardsLayer::LeaderboardSet(const LeaderboardsAdapter& adapter) {
    cachedLead = adapter;
    InitLeaderboards();
}

// ---- building -------------------------------------------------------------------------------------------

LeaderboardsAdapter::SingleLeaderboardAdapter* LeaderboardsLayer::ActiveBoard() const {
    // The sign is tested before the cast, since a negative id would turn into a huge unsigned
    // index. The returned pointer refers into cachedLead and must not be kept once the cache is
    // replaced.
    if (!cachedLead || activeTabId < 0 || size_t(activeTabId) >= cachedLead->leaderboards.size())
        return nullptr;
    return cachedLead->leaderboards[size_t(activeTabId)].get();
}

void LeaderboardsLayer::InitLeaderboards() {
    // Gives the steps below a cache object to read even after a failed fetch.
    if (!cachedLead) cachedLead = LeaderboardsAdapter(std::make_shared<CombinationLeads>());
    // A time stamp beyond any real competition would overflow the clock's range.
    const int64_t seconds = std::clamp(cachedLead->compEndTimestamp, -QZPrizesBackend::kMaxCompEndSeconds,
                                       QZPrizesBackend::kMaxCompEndSeconds);
    compEnd = Backend::GetDateTimeCompEnd(seconds);
    // A tab chosen on an earlier set of boards may no longer exist: tab 3 with only two boards
    // falls back to tab 0. This has to be settled before the tabs are made, because they are
    // coloured by it.
    if (activeTabId < 0 || size_t(activeTabId) >= cachedLead->leaderboards.size()) activeTabId = 0;
    if (!skipGeneratingTabButtons) GenerateTabButtons();
    GenerateLeaderboard();
    GeneratePlayerStats();
    UpdatePrizes();
    UpdateLeagueName();
    if (winningsDisplay) UpdateWinnings();
    UpdateTimer();
}

// Without a prefab the row is a bare object, which is why the callers add the component they need
// when it is missing. Without a table it is placed under the layer itself.
engine::SceneObject* LeaderboardsLayer::NewRow(const engine::Prefab* prefab, engine::Table* table) {
    engine::SceneObject* parent = table ? table->gameObject() : gameObject();
    return prefab ? prefab->Instantiate(parent) : engine::SceneObject::Create("Row", parent);
}

void LeaderboardsLayer::GenerateTabButtons() {
    const size_t count = cachedLead ? cachedLead->leaderboards.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        // Tabs are created only where the pool is too short and are reused afterwards; caption, id
        // and colour are set again on every pass.
        if (tabButtons.size() <= i) {
            engine::SceneObject* object = NewRow(tabTemplate, tabTable.get());
            object->SetName(std::to_string(i));
            LeaderboardsButton* button = object->GetComponent<LeaderboardsButton>();
            if (!button) button = object->AddComponent<LeaderboardsButton>();
            button->leadLayer = this;
            tabButtons.emplace_back(button);
        }
        LeaderboardsButton* button = tabButtons[i].get();
        if (!button) continue;
        button->gameObject()->SetActive(true);
        button->InitButton(cachedLead->leaderboards[i]->name(), int(i), int(i) == activeTabId);
    }
    // With three tabs from before and two boards now, the third tab is hidden and kept for later.
    for (size_t i = count; i < tabButtons.size(); ++i) UITools::SetActive(tabButtons[i].get(), false);
    if (engine::Table* table = tabTable.get()) table->Reposition();
    // A positive count means the loop above has filled the pool at least that far, so front() has
    // an element.
    if (count > 0 && tabButtons.front())
        UITools::AlignToLeftOnScroll(WidgetOf(tabButtons.front()->gameObject()), tabView.get(), 2, false);
}

void LeaderboardsLayer::OnTabButtonClick(int id) {
    // The old tab is found through activeTabId, so it must be deactivated before the id changes.
    // The clicked tab colours itself once this method returns.
    if (activeTabId >= 0 && size_t(activeTabId) < tabButtons.size())
        if (LeaderboardsButton* previous = tabButtons[size_t(activeTabId)].get()) previous->Deactivate();
    activeTabId = id;
    GenerateLeaderboard();
    GeneratePlayerStats();
    UpdatePrizes();
    UpdateLeagueName();
    if (winningsDisplay) UpdateWinnings();
}

void LeaderboardsLayer::DestroyNotRankedRow() {
    // With isPlayerInit set, playerItem is a pooled entry that must survive. Otherwise it is the
    // row made by AddEntryUnavailable, or null when there is none.
    if (!isPlayerInit)
        if (engine::SceneObject* row = playerItem.get()) {
            // Out of the table at once, so that a rebuild in the same frame does not lay it out.
            row->SetActive(false);
            engine::Object::Destroy(row);
        }
}

void LeaderboardsLayer::GenerateLeaderboard() {
    if (!cachedLead || cachedLead->leaderboards.empty()) return;
    // Needs the old playerItem and isPlayerInit, so it precedes their reset.
    DestroyNotRankedRow();
    playerItem = nullptr;
    activeAlignmentObject = nullptr;
    isPlayerInit = false;
    GenerateLeadEntries();
    // The rows are laid out before any scrolling, because alignment depends on where they ended
    // up.
    if (engine::Table* table = leadTable.get()) table->Reposition();
    LeaderboardsAdapter::SingleLeaderboardAdapter* board = ActiveBoard();
    // An empty board can still hold the row for the unranked player; that row is brought into
    // view, and the early return keeps the message from being cleared below.
    if (board && board->isEmpty()) {
        if (engine::SceneObject* player = playerItem.get())
            UITools::AlignToBottomOnScroll(WidgetOf(player), leadView.get(), 2);
        SetLoadingText("Leaderboard Empty", true);
        return;
    }
    AlignOnScroll();
    SetLoadingText("", false);
}

void LeaderboardsLayer::GenerateLeadEntries() {
    LeaderboardsAdapter::SingleLeaderboardAdapter* board = ActiveBoard();
    if (!board) return;
    const Lead_Leaderboard_Ranking* player = board->player();
    const std::string playerId = player ? player->playerId : std::string();
    // The concrete board type selects the layout: a plain list with gap rows, or ranges headed by
    // their prizes.
    if (auto* plain = dynamic_cast<LeaderboardsAdapter::SingleNonSegmentedLeaderboard*>(board))
        GeneratePlainEntries(*plain->leaderboard, playerId);
    else if (auto* segmented = dynamic_cast<LeaderboardsAdapter::SingleSegmentedLeaderboard*>(board))
        GenerateSegmentedEntries(*segmented->leaderboard, playerId);
}

void LeaderboardsLayer::GeneratePlainEntries(const Lead_Leaderboard& board, const std::string& playerId) {
    // n numbers all rows, g only the gap rows. Indices 0, 1, 2, 57, 58 give entries 0 to 2, a gap
    // row 3 and entries 4 and 5, with g ending at 1.
    int n = 0;
    size_t g = 0;
    int32_t previous = -1;
    for (size_t i = 0; i < board.rankings.size(); ++i) {
        const Lead_Leaderboard_Ranking& ranking = board.rankings[i];
        // -1 means that no ranking came before, so no gap row precedes the first entry. The 64-bit
        // sum keeps the largest index from overflowing.
        if (previous != -1 && int64_t(ranking.leaderboardIndex) != int64_t(previous) + 1) {
            AddEmptyEntry(g, n);
            ++g;
            ++n;
        }
        previous = ranking.leaderboardIndex;
        AddLeadEntry(i, playerId, n, ranking, engine::Color::white());
        ++n;
    }
    HideUnusedEntries(board.rankings.size(), g);
    // No entry carried the player's id, so a separate row is added after the last ranking.
    if (!isPlayerInit) {
        AddEntryUnavailable(n);
        ++n;
    }
    // The last index plus one is the last place shown: index 58 of 200 players leaves 200 - 59 =
    // 141 behind. The maximum with 0 covers a total smaller than that place.
    const int64_t shown = board.rankings.empty() ? 1 : int64_t(board.rankings.back().leaderboardIndex) + 1;
    const int64_t behind = std::max<int64_t>(0, int64_t(board.totalInLead) - shown);
    const bool ranked = board.player && board.player->leaderboardIndex >= 0;
    if (EntriesBehindPlayer* more = behindPlayer.get()) {
        // The line is shown only below real rows, for a ranked player, and when someone is left to
        // count.
        if (!board.rankings.empty() && ranked && behind != 0) {
            more->ChangeText(std::to_string(behind) + " more players");
            more->gameObject()->SetActive(true);
            more->gameObject()->SetName(RowName(n));
        } else {
            more->gameObject()->SetActive(false);
        }
    }
}

void LeaderboardsLayer::GenerateSegmentedEntries(const Lead_SegmentedLeaderboard& board,
                                                 const std::string& playerId) {
    // Hides all pools and zeroes their counts first, so gap rows of a plain board do not remain
    // among the ranges.
    HideAllRows();
    // p counts prize heads, k the player rows used so far and n all rows. Two prized ranges with 3
    // and 2 players put heads at 0 and 4 and players at 1 to 3 and 5 to 6, ending with p = 2 and k
    // = 5.
    size_t p = 0, k = 0;
    int n = 0;
    // Kept across ranges: one without prizes takes the colour of the last prized range before it,
    // and players ahead of the first prize head are white.
    std::optional<SettingsUI::LayeredSpriteColor> c;
    for (const Lead_SegmentedLeaderboard_RankRange& range : board.rankRange) {
        if (range.players.empty()) continue;
        if (range.prizes) {
            c = PrizeColour(int(p));
            AddPrizeEntry(p, n, range, *c);
            ++p;
            ++n;
        }
        // j restarts in each range, so the first player below a prize head has the undarkened
        // colour.
        for (size_t j = 0; j < range.players.size(); ++j) {
            const engine::Color colour = c ? SegmentRowColour(c->colorFront, int(j)) : engine::Color::white();
            AddLeadEntry(k + j, playerId, n + int(j), range.players[j], colour);
        }
        k += range.players.size();
        n += int(range.players.size());
    }
    // Set after the rows exist, because HideAllRows reset both counts at the start;
    // HideInvisibleWidgets relies on them.
    leadInUse_ = k;
    prizeInUse_ = p;
    if (engine::Table* table = leadTable.get()) table->Reposition();
}

void LeaderboardsLayer::AddEmptyEntry(size_t g, int n) {
    // One append is enough because the caller raises g by one at a time from 0.
    if (emptyEntries.size() <= g) emptyEntries.emplace_back(NewRow(emptyEntryTemplate, leadTable.get()));
    if (engine::SceneObject* row = emptyEntries[g].get()) {
        row->SetActive(true);
        row->SetName(RowName(n));
    }
}

void LeaderboardsLayer::AddLeadEntry(size_t i, const std::string& playerId, int n,
                                     const Lead_Leaderboard_Ranking& ranking, engine::Color colour) {
    // Fills the pool up to index i, so leadItems[i] exists afterwards whatever its size was
    // before.
    while (leadItems.size() <= i) {
        engine::SceneObject* object = NewRow(leadEntryTemplate, leadTable.get());
        LeaderboardEntry* entry = object->GetComponent<LeaderboardEntry>();
        if (!entry) entry = object->AddComponent<LeaderboardEntry>();
        leadItems.emplace_back(entry);
    }
    LeaderboardEntry* entry = leadItems[i].get();
    // The pool holds references, and one whose row has been destroyed yields null.
    if (!entry) return;
    entry->gameObject()->SetActive(true);
    const bool isPlayer = ranking.playerId == playerId;
    entry->InitEntry(ranking, isPlayer, colour);
    // These three are set together: the row to scroll to, the object its height is compared with
    // in Update, and the mark that the row is pooled and must not be destroyed.
    if (isPlayer) {
        playerItem = entry->gameObject();
        activeAlignmentObject = leadEntryObject;
        isPlayerInit = true;
    }
    entry->gameObject()->SetName(RowName(n));
}

void LeaderboardsLayer::AddPrizeEntry(size_t p, int n, const Lead_SegmentedLeaderboard_RankRange& range,
                                      const SettingsUI::LayeredSpriteColor& colour) {
    // Prize heads have a pool of their own, indexed by p and independent of the player rows
    // between them.
    while (prizeItems.size() <= p) {
        engine::SceneObject* object = NewRow(prizeEntryTemplate, leadTable.get());
        auto* entry = object->GetComponent<LeaderboardSegmentedPrizeEntry>();
        if (!entry) entry = object->AddComponent<LeaderboardSegmentedPrizeEntry>();
        prizeItems.emplace_back(entry);
    }
    LeaderboardSegmentedPrizeEntry* entry = prizeItems[p].get();
    if (!entry) return;
    entry->gameObject()->SetActive(true);
    entry->gameObject()->SetName(RowName(n));
    entry->Init(range, colour);
}

// This row is created afresh each time and belongs to no pool. isPlayerInit stays false, which
// lets DestroyNotRankedRow remove it before the next build.
void LeaderboardsLayer::AddEntryUnavailable(int n) {
    engine::SceneObject* row = NewRow(entryUnavailableTemplate, leadTable.get());
    row->SetActive(true);
    row->SetName(RowName(n));
    playerItem = row;
    activeAlignmentObject = leadEntryUnavailableObject;
}

// Keeps the first rows of each pool and hides the rest: with 10 pooled entries and 6 rankings,
// entries 6 to 9 go. Prize heads are all hidden, so a segmented build must record its own count
// afterwards.
void LeaderboardsLayer::HideUnusedEntries(size_t rankings, size_t gaps) {
    leadInUse_ = rankings;
    emptyInUse_ = gaps;
    prizeInUse_ = 0;
    for (size_t i = rankings; i < leadItems.size(); ++i) UITools::SetActive(leadItems[i].get(), false);
    for (size_t i = gaps; i < emptyEntries.size(); ++i) UITools::SetActive(emptyEntries[i].get(), false);
    for (const engine::Ref<LeaderboardSegmentedPrizeEntry>& row : prizeItems)
        UITools::SetActive(row.get(), false);
}

void LeaderboardsLayer::HideInvisibleWidgets() {
    // While the loading or empty message is up, the rows are left as they are.
    if (Shown(loadingText)) return;
    engine::ScrollView* view = leadView.get();
    const engine::Panel* panel = view ? view->panel() : nullptr;
    auto refresh = [panel](engine::SceneObject* row) {
        if (!row) return;
        row->SetActive(false);
        const engine::Widget* widget = WidgetOf(row);
        // Without a clipping panel, or a widget to measure, nothing is out of view.
        row->SetActive(!panel || !widget || panel->IsVisible(*widget));
    };
    // Only rows in use are passed on, because refresh can activate a row and pooled leftovers have
    // to stay hidden.
    for (size_t i = 0; i < leadInUse_ && i < leadItems.size(); ++i)
        refresh(leadItems[i] ? leadItems[i]->gameObject() : nullptr);
    for (size_t i = 0; i < emptyInUse_ && i < emptyEntries.size(); ++i) refresh(emptyEntries[i].get());
    for (size_t i = 0; i < prizeInUse_ && i < prizeItems.size(); ++i)
        refresh(prizeItems[i] ? prizeItems[i]->gameObject() : nullptr);
}

// Covers the pooled rows only; the row of an unranked player is removed by DestroyNotRankedRow.
void LeaderboardsLayer::HideAllRows() {
    HideUnusedEntries(0, 0);
}

void LeaderboardsLayer::GeneratePlayerStats() {
    LeaderboardsAdapter::SingleLeaderboardAdapter* board = ActiveBoard();
    // A missing board is treated like an unranked player. The rank test also guards the
    // dereference of player() below.
    if (board && board->isPlayerRanked()) {
        UITools::SetActive(leadEntryUnavailableObject.get(), false);
        UITools::SetActive(leadEntryObject.get(), true);
        if (LeaderboardEntry* entry = playerEntry.get())
            entry->InitEntry(*board->player(), true, engine::Color::white());
    } else {
        UITools::SetActive(leadEntryObject.get(), false);
        UITools::SetActive(leadEntryUnavailableObject.get(), true);
    }
}

void LeaderboardsLayer::UpdatePrizes() {
    LeaderboardsAdapter::SingleLeaderboardAdapter* board = ActiveBoard();
    const engine::Ref<engine::Label> labels[] = {prizeFirst, prizeSecond, prizeThird};
    // All three labels are filled from the first three prizes, so a shorter list hides the group
    // and resets the labels.
    if (board && board->prizes().size() > 2) {
        const std::vector<LeaderboardsAdapter::ClientPrize>& prizes = board->prizes();
        UITools::SetActive(prizeGroup.get(), true);
        // The first prize picks the currency for all three, since they share one icon: with coins
        // of 500, 200 and 100 each label shows coins, and with 0 coins in first place each shows
        // cash.
        const bool coins = prizes[0].coins > 0;
        for (size_t i = 0; i < 3; ++i)
            UITools::ChangeText(
                labels[i].get(),
                QZFormat::FormatWinnings(coins ? prizes[i].coins : prizes[i].cash, 1000000, 1000));
        UITools::ChangeSprite(WinCurrency.get(), coins ? "money 4" : "money 7");
    } else {
        UITools::SetActive(prizeGroup.get(), false);
        for (const engine::Ref<engine::Label>& label : labels) UITools::ChangeText(label.get(), "0");
    }
}

void LeaderboardsLayer::UpdateLeagueName() {
    LeaderboardsAdapter::SingleLeaderboardAdapter* board = ActiveBoard();
    if (!board) {
        UITools::ChangeText(leagueNameLabel.get(), "League Unavailable");
        UITools::SetActive(timerObject.get(), false);
    } else {
        UITools::ChangeText(leagueNameLabel.get(), board->name() + " League");
        // Brings back the timer that SetLoading or a missing board has hidden.
        UITools::SetActive(timerObject.get(), true);
    }
}

void LeaderboardsLayer::UpdateWinnings() {
    WinningsDisplayLayer* panel = winningsDisplay.get();
    if (!panel) return;
    if (LeaderboardsAdapter::SingleLeaderboardAdapter* board = ActiveBoard()) {
        // The winnings are passed on even when there are none; the panel is hidden only when there
        // is no board.
        panel->UpdateWinnings(board->winnings());
        panel->gameObject()->SetActive(true);
    } else {
        panel->gameObject()->SetActive(false);
    }
}

void LeaderboardsLayer::UpdateTimer() {
    const TimePoint now = engine::Clock::LocalNow();
    std::string text;
    // A default time point means the end is not known. It is tested first, so that it is not
    // compared with the clock and reported as a finished competition.
    if (compEnd == TimePoint{})
        text = "Ends in: --h --m --s";
    else if (compEnd > now)
        text = "Ends in: " + QZFormat::FormatTimeSpanHuman(compEnd - now, "h", "m", "s", false);
    else
        text = "Competition ended";
    UITools::ChangeText(timerLabel.get(), text);
}

// On a segmented board the first row is a prize head. An inactive head is a leftover in the pool
// and is passed over for the first entry; null means that neither exists.
engine::SceneObject* LeaderboardsLayer::FirstRow() const {
    if (!prizeItems.empty() && prizeItems.front() && prizeItems.front()->gameObject()->activeSelf())
        return prizeItems.front()->gameObject();
    if (!leadItems.empty() && leadItems.front()) return leadItems.front()->gameObject();
    return nullptr;
}

void LeaderboardsLayer::AlignOnScroll() {
    // A routine from an earlier build may still be scrolling, and two at once would pull the view
    // to different rows.
    if (alignRoutine_) StopRoutine(alignRoutine_);
    alignRoutine_ = 0;
    // The player's row is centred if there is one, otherwise the list goes to its first row.
    if (engine::Widget* player = WidgetOf(playerItem.get()))
        alignRoutine_ = StartRoutine(UITools::DoCenterOnScroll(player, leadView.get(), 5));
    else if (engine::Widget* first = WidgetOf(FirstRow()))
        alignRoutine_ = StartRoutine(UITools::DoAlignToTopOnScroll(first, leadView.get(), 10, 4));
}

void LeaderboardsLayer::Update() {
    // A one-time request: it aligns at once instead of through a routine and then clears its flag.
    if (shouldAlignInUpdate) {
        if (engine::Widget* player = WidgetOf(playerItem.get()))
            UITools::CenterWidgetOnScroll(player, leadView.get());
        else
            UITools::AlignToTopOnScroll(WidgetOf(FirstRow()), leadView.get(), 10);
        shouldAlignInUpdate = false;
    }
    // Recomputed every frame from compEnd, so the countdown moves on and changes to the ended text
    // without a new fetch.
    UpdateTimer();
    engine::SceneObject* player = playerItem.get();
    engine::SceneObject* anchor = activeAlignmentObject.get();
    // Once the player's row has a smaller y than its anchor, the separate own row is brought up.
    // GeneratePlayerStats activates one of the two objects tested here, so the condition then
    // fails and the row is not rebuilt every frame.
    if (player && anchor && player->transform().position().y < anchor->transform().position().y &&
        !Shown(leadEntryObject) && !Shown(leadEntryUnavailableObject))
        GeneratePlayerStats();
    UILayer::Update();
}
