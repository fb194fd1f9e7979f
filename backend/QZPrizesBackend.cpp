/*
 * Fetches the player's competition prize, stores it, acknowledges it to the server and pays it out
 * once. CheckPrizes either resends a missing acknowledgement or asks the server; SaveWinnings then
 * remembers the end of a running competition or stores the result of a finished one. After
 * AckReceived has marked the result, Update announces it through onCompFinished, and ApplyWinnings
 * clears it and credits the wallet. Update also asks again when the remembered end has passed.
 */
#include "backend/QZPrizesBackend.h"

#include <algorithm>
#include <memory>

#include "backend/PrizeRequests.h"
#include "backend/QZServerConstants.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/QZDebug.h"
#include "profile/WalletManager.h"

using Status = QZServerRequestsBackend::ServerRequest::RequestStatus;

void QZPrizesBackend::ReloadModel() {
    winningsModel = file.LoadOrCreate<WinningsDAO>();
}

QZPrizesBackend::DataProvider QZPrizesBackend::dataProvider() {
    const QZServerConstants* constants = QZServerConstants::instance();
    return constants ? constants->prizeLeaderboardType : DataProvider::NonSegmented;
}

// The exact end still counts as active, which matches the strict comparison in
// HasKnownActiveCompExpired: a known end is either active or expired at a given moment.
bool QZPrizesBackend::isTimestampActive(TimePoint date) {
    return !(date < engine::Clock::LocalNow());
}

bool QZPrizesBackend::HasActiveCompTimestamp() const {
    return cachedCompEnd && isTimestampActive(*cachedCompEnd);
}

bool QZPrizesBackend::HasKnownActiveCompExpired() const {
    return cachedCompEnd && *cachedCompEnd < engine::Clock::LocalNow();
}

std::chrono::system_clock::duration QZPrizesBackend::TimeToCompEnd() const {
    if (!HasActiveCompTimestamp()) return {};
    return *cachedCompEnd - engine::Clock::LocalNow();
}

void QZPrizesBackend::CheckPrizes(int32_t sR, const std::string& country) {
    // A stored result blocks new requests until it is cleared, so it cannot be overwritten before
    // it is paid.
    if (HasResult()) {
        if (!winningsModel.ackReceived) SendAckPrize();
        return;
    }
    if (HasActiveCompTimestamp()) return;
    RefreshWinnings(sR, country);
}

void QZPrizesBackend::RefreshWinnings(int32_t sR, const std::string& country) {
    // Remembered so that Update can repeat the request with the same values once the competition
    // ends.
    cachedCountry = country;
    cachedSR = sR;
    auto done = [this](ServerRequest& request) { SaveWinnings(request); };
    switch (dataProvider()) {
        case DataProvider::NonSegmented:
            QZServerRequestsBackend::instance()->GetPrizes(
                std::make_shared<QZServerRequestsBackend::GetPrizesRequest>(sR, country), done);
            break;
        case DataProvider::Segmented:
            QZServerRequestsBackend::instance()->GetCombinationPrizes(
                std::make_shared<QZServerRequestsBackend::GetPrizesRequestCombinationLead>(sR, country),
                done);
            break;
    }
}

void QZPrizesBackend::SaveWinnings(ServerRequest& request) {
    try {
        // Invoked before the status is checked, so listeners hear of failed requests too.
        onRefreshed.Invoke();
    } catch (...) {
        // A screen's handler must not stop the prize from being stored.
    }
    if (request.status != Status::Success) return;
    std::optional<Lead> lead;
    std::optional<CombinationLeads> combination;
    int64_t seconds = 0;
    switch (dataProvider()) {
        case DataProvider::NonSegmented:
            if (Lead* response = request.GetResponse<Lead>()) {
                lead = *response;
                seconds = response->compEndTimestamp;
            }
            break;
        case DataProvider::Segmented:
            if (CombinationLeads* response = request.GetResponse<CombinationLeads>()) {
                combination = *response;
                seconds = response->compEndTimestamp;
            }
            break;
        default:
            QZDebug::DebugLog("exit else");
            return;
    }
    // A successful request without a usable record changes nothing, so a later CheckPrizes can ask
    // again.
    if (!lead && !combination) return;
    // A far-off end from the server would overflow the clock's range.
    seconds = std::clamp<int64_t>(seconds, -kMaxCompEndSeconds, kMaxCompEndSeconds);
    TimePoint end = QZServerRequestsBackend::GetDateTimeCompEnd(seconds);
    if (isTimestampActive(end)) {
        QZDebug::DebugLog("exit still active");
        // While the competition runs, its standings are dropped and only the end is kept, moved
        // back by a random delay of up to two minutes. With an end at 12:00:00 and a draw of 45,
        // Update asks again after 12:00:45, which spreads the players' requests.
        cachedCompEnd = end + std::chrono::seconds(engine::Random::Range(0, 120));
        return;
    }
    winningsModel.winningsLead = std::move(lead);
    winningsModel.combWinningsLead = std::move(combination);
    // Stored as unacknowledged before the acknowledgement goes out: if that fails or the game
    // closes first, CheckPrizes finds the saved result and sends it again.
    winningsModel.ackReceived = false;
    Save();
    SendAckPrize();
}

void QZPrizesBackend::SendAckPrize() {
    QZServerRequestsBackend::instance()->AckPrizes(
        std::make_shared<QZServerRequestsBackend::AckPrizesRequest>(),
        [this](ServerRequest& request) { AckReceived(request); });
}

void QZPrizesBackend::AckReceived(ServerRequest& request) {
    if (request.status != Status::Success) return;
    const StatusMessage* message = request.GetResponse<StatusMessage>();
    // The server must confirm in the record as well; a completed transfer alone leaves ackReceived
    // false, and a later CheckPrizes retries.
    if (!message || !message->success) return;
    winningsModel.ackReceived = true;
    Save();
}

bool QZPrizesBackend::Save() {
    return file.Save(winningsModel);
}

bool QZPrizesBackend::ClearCachedWinningsWinnings() {
    winningsModel.winningsLead.reset();
    winningsModel.combWinningsLead.reset();
    winningsModel.ackReceived = false;
    bool saved = Save();
    // Lets Update announce the next result.
    notificationSent = false;
    return saved;
}

// Hands out copies of the records, so an adapter stays usable after ApplyWinnings has cleared the
// model. Without a stored result it wraps an empty CombinationLeads.
LeaderboardsAdapter QZPrizesBackend::StoredAdapter() const {
    if (winningsModel.winningsLead)
        return LeaderboardsAdapter(std::make_shared<Lead>(*winningsModel.winningsLead));
    return LeaderboardsAdapter(std::make_shared<CombinationLeads>(
        winningsModel.combWinningsLead ? *winningsModel.combWinningsLead : CombinationLeads{}));
}

std::optional<LeaderboardsAdapter> QZPrizesBackend::GetPrizesIfCompFinished() {
    if (!HasResult() || !winningsModel.ackReceived || HasActiveCompTimestamp()) return std::nullopt;
    return StoredAdapter();
}

void QZPrizesBackend::ApplyWinnings(LeaderboardsAdapter& adapter, WalletManager& wallet) {
    // Paid once: only a result still stored is paid, and only after its clearing is on disk, so neither a
    // second call nor a restart can pay it again.
    if (!HasResult()) return;
    // Clearing empties the model in memory even when saving fails, so this copy is what brings the
    // unpaid result back.
    WinningsDAO kept = winningsModel;
    if (!ClearCachedWinningsWinnings()) {
        winningsModel = std::move(kept);
        return;
    }
    for (const auto& board : adapter.leaderboards) {
        std::optional<LeaderboardsAdapter::ClientPrize> prize = board->winnings();
        if (!prize) continue;
        // Amounts of zero or less are skipped, so a prize can never take currency away.
        if (prize->coins > 0) wallet.AddCurrency(CurrencyType::coins, prize->coins);
        if (prize->cash > 0) wallet.AddCurrency(CurrencyType::qzdollars, prize->cash);
        if (prize->tokens > 0) wallet.AddCurrency(CurrencyType::diamonds, prize->tokens);
    }
}

void QZPrizesBackend::Update() {
    if (HasKnownActiveCompExpired()) {
        // Reset before the check; otherwise the expired end would trigger another request on every
        // frame until an answer came.
        cachedCompEnd.reset();
        CheckPrizes(cachedSR, cachedCountry);
        return;
    }
    if (HasResult() && winningsModel.ackReceived && !notificationSent) {
        // Set before the handlers run: one that calls ApplyWinnings resets the flag through the
        // clearing, and setting it afterwards would silence the next result. Without a handler the
        // result still counts as announced and remains available from GetPrizesIfCompFinished.
        notificationSent = true;
        if (onCompFinished) {
            LeaderboardsAdapter adapter = StoredAdapter();
            onCompFinished.Invoke(adapter);
        }
    }
}
