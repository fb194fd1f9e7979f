#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "backend/records/BackendStorageRecords.h"
#include "backend/LeaderboardsAdapter.h"
#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Delegate.h"
#include "foundation/BehaviourSingleton.h"
#include "savedata/SaveFile.h"

class WalletManager;

using OnCompetitionFinished = engine::Delegate<void(LeaderboardsAdapter&)>;
using OnPrizesRefreshed = engine::Delegate<void()>;

// Competition prizes: the result of the last finished competition is kept in "winningsDao.bytes" until
// it is paid. A running competition's end is only remembered (in memory); once it has passed, the next
// frame fetches again, stores the ended result, acknowledges it, announces it once per run and lets the
// prize screens pay it.
class QZPrizesBackend : public BehaviourSingletonInit<QZPrizesBackend> {
public:
    // Which prize call serves: prizes as one leaderboard, or as segmented leaderboards.
    enum class DataProvider { NonSegmented = 0, Segmented = 1 };
    using TimePoint = std::chrono::system_clock::time_point;
    using ServerRequest = QZServerRequestsBackend::ServerRequest;

    static constexpr const char* WinningsFilename = "winningsDao.bytes";
    // The farthest a competition end from the server is believed, either way (ten years).
    static constexpr int64_t kMaxCompEndSeconds = 10LL * 365 * 24 * 3600;

    OnCompetitionFinished onCompFinished;
    OnPrizesRefreshed onRefreshed;
    WinningsDAO winningsModel;
    bool notificationSent = false;
    // When the known running competition ends; none when no end is known.
    std::optional<TimePoint> cachedCompEnd;
    int32_t cachedSR = -1;
    std::string cachedCountry;

    void Init() override { ReloadModel(); }
    void Update() override;

    // Loads the stored result again (an empty one, written at once, when the file is missing or bad).
    void ReloadModel();

    void CheckPrizes(int32_t sR, const std::string& country);
    // The stored result when it is acknowledged and no known competition end lies ahead, else none.
    std::optional<LeaderboardsAdapter> GetPrizesIfCompFinished();
    // Pays the stored result's winnings into the wallet once, and forgets the result.
    void ApplyWinnings(LeaderboardsAdapter& adapter, WalletManager& wallet);
    bool HasActiveCompTimestamp() const;
    std::chrono::system_clock::duration TimeToCompEnd() const;

    void RefreshWinnings(int32_t sR, const std::string& country);
    void SaveWinnings(ServerRequest& request);
    void SendAckPrize();
    void AckReceived(ServerRequest& request);
    bool Save();
    // Clears the stored result; false when the cleared record could not be saved.
    bool ClearCachedWinningsWinnings();
    bool HasKnownActiveCompExpired() const;
    static bool isTimestampActive(TimePoint date);

    static DataProvider dataProvider();
    bool HasResult() const { return winningsModel.winningsLead || winningsModel.combWinningsLead; }

private:
    LeaderboardsAdapter StoredAdapter() const;

    SaveFile file{WinningsFilename};
};
