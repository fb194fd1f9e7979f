#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/LeaderboardsAdapter.h"
#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/SettingsUI.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
class Prefab;
class SceneObject;
class ScrollView;
class Sprite;
class Table;
}  // namespace engine
class EntriesBehindPlayer;
class LeaderboardEntry;
class LeaderboardSegmentedPrizeEntry;
class LeaderboardsButton;
class WinningsDisplayLayer;

// The weekly competition: one tab per league, the ranked rows of the active league (a plain board with
// gap rows where places are skipped, or rank ranges headed by their prize and tinted in its colour), the
// player's own row pinned below, the first three prizes, the countdown to the end and the player's
// winnings. It fetches the current leaderboards each time it opens, unless it was handed a finished
// competition just before (LeaderboardSet).
class LeaderboardsLayer : public UILayer {
public:
    enum class DataProvider { NonSegmented = 0, Segmented = 1, Test = 2 };
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* kInfoHeader = "Leaderboard Info";
    static constexpr const char* kInfoText =
        "- Ranking is based on total weekly token winnings\n- Rematch winnings do not count towards the "
        "total weekly token winnings\n- Open the app at the end of the week to check if you won a prize!";

    DataProvider dataProvider = DataProvider::NonSegmented;
    // Row templates; they live for the process.
    const engine::Prefab* leadEntryTemplate = nullptr;
    const engine::Prefab* emptyEntryTemplate = nullptr;
    const engine::Prefab* prizeEntryTemplate = nullptr;
    const engine::Prefab* entryUnavailableTemplate = nullptr;
    const engine::Prefab* tabTemplate = nullptr;
    engine::Ref<engine::Table> leadTable;
    engine::Ref<engine::ScrollView> leadView;
    engine::Ref<engine::Table> tabTable;
    engine::Ref<engine::ScrollView> tabView;
    engine::Ref<LeaderboardEntry> playerEntry;
    engine::Ref<engine::SceneObject> leadEntryObject;
    engine::Ref<engine::SceneObject> leadEntryUnavailableObject;
    engine::Ref<engine::SceneObject> prizeGroup;
    engine::Ref<engine::Label> prizeFirst;
    engine::Ref<engine::Label> prizeSecond;
    engine::Ref<engine::Label> prizeThird;
    engine::Ref<engine::Sprite> WinCurrency;
    engine::Ref<engine::SceneObject> timerObject;
    engine::Ref<engine::Label> timerLabel;
    engine::Ref<engine::Label> leagueNameLabel;
    // May be absent.
    engine::Ref<WinningsDisplayLayer> winningsDisplay;
    // An object with a label: loading and empty texts.
    engine::Ref<engine::SceneObject> loadingText;
    // May be absent.
    engine::Ref<engine::SceneObject> noInternetText;
    // May be absent.
    engine::Ref<EntriesBehindPlayer> behindPlayer;
    bool skipGeneratingTabButtons = false;
    bool shouldAlignInUpdate = false;

    int32_t activeTabId = 0;
    std::optional<LeaderboardsAdapter> cachedLead;
    // The zero time point while the end is unknown.
    TimePoint compEnd{};
    std::vector<engine::Ref<LeaderboardsButton>> tabButtons;
    std::vector<engine::Ref<LeaderboardEntry>> leadItems;
    std::vector<engine::Ref<LeaderboardSegmentedPrizeEntry>> prizeItems;
    std::vector<engine::Ref<engine::SceneObject>> emptyEntries;
    engine::Ref<engine::SceneObject> playerItem;
    engine::Ref<engine::SceneObject> activeAlignmentObject;
    // True when playerItem is a pooled ranking row, false when it is a not-ranked row made by this screen.
    bool isPlayerInit = false;

    // The lower-case country name of the player's flag, as the competition calls want it.
    static std::string PlayerCountry();

    // Makes the adapter the screen's data and builds the screen at once.
    void LeaderboardSet(const LeaderboardsAdapter& adapter);
    void OnTabButtonClick(int id);
    // For the scene (on scroll, say): while no loading or empty text shows, hides the rows of the present
    // build that the list's clipping panel does not see and shows those it sees. The pools' spare rows,
    // which hold an earlier build's data, stay hidden.
    void HideInvisibleWidgets();
    void ShowInfo();
    void EnableNoConnectionText(bool visible);
    void SetLoading();
    void FetchLeaderboard();
    void LeaderboardReceived(QZServerRequestsBackend::ServerRequest& request);
    void InitLeaderboards();
    void UpdateTimer();

    // The active leaderboard; null without one.
    LeaderboardsAdapter::SingleLeaderboardAdapter* ActiveBoard() const;
    // The row colour of player j of a range in the prize colour `front`.
    static engine::Color SegmentRowColour(engine::Color front, int j);
    // The UI settings' prize colour `index` (clamped to the list); white without settings.
    static SettingsUI::LayeredSpriteColor PrizeColour(int index);
    // A row's object name: its running number in eight digits.
    static std::string RowName(int n);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void GenerateTabButtons();
    void GenerateLeaderboard();
    void GenerateLeadEntries();
    void GeneratePlainEntries(const Lead_Leaderboard& board, const std::string& playerId);
    void GenerateSegmentedEntries(const Lead_SegmentedLeaderboard& board, const std::string& playerId);
    void GeneratePlayerStats();
    void UpdatePrizes();
    void UpdateLeagueName();
    void UpdateWinnings();
    void AlignOnScroll();
    engine::SceneObject* FirstRow() const;

    void AddEmptyEntry(size_t g, int n);
    void AddLeadEntry(size_t i, const std::string& playerId, int n, const Lead_Leaderboard_Ranking& ranking,
                      engine::Color colour);
    void AddPrizeEntry(size_t p, int n, const Lead_SegmentedLeaderboard_RankRange& range,
                       const SettingsUI::LayeredSpriteColor& colour);
    void AddEntryUnavailable(int n);
    void HideUnusedEntries(size_t rankings, size_t gaps);
    void HideAllRows();
    void DestroyNotRankedRow();
    engine::SceneObject* NewRow(const engine::Prefab* prefab, engine::Table* table);
    void SetLoadingText(const std::string& text, bool visible);

    // How many rows of each pool the present build uses, from the front of the pool.
    size_t leadInUse_ = 0;
    size_t emptyInUse_ = 0;
    size_t prizeInUse_ = 0;
    engine::RoutineHandle alignRoutine_ = 0;
    // Counts the fetches: an answer that comes after a later fetch, or after the screen closed, is dropped.
    uint64_t fetchSerial_ = 0;
};
