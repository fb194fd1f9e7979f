#include "tools/backend/QZLeaderboardsPopulation.h"

#include <algorithm>
#include <cctype>

#include "backend/LeaderboardRequests.h"
#include "backend/NonceRequest.h"
#include "foundation/QZDebug.h"

using ServerRequest = QZServerRequestsBackend::ServerRequest;

namespace {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void QZLeaderboardsPopulation::UpdateLeaderboards(OnComplete onComplete) {
    onPopulationComplete = std::move(onComplete);
    currentPid = currentPid < 0 ? startPid : currentPid + 1;
    const std::string pid = std::to_string(currentPid);
    auto update = std::make_shared<UpdateRequest>(level, nameBase + pid, LowerCase(updateCountry));
    update->s = startScore;
    update->SetPid(pid);
    QZDebug::Log("pid: " + pid + ", name: " + nameBase + ", level: " + std::to_string(level) +
                 ", score: " + std::to_string(startScore));
    if (!StartRoutine(SendUpdate(update))) {
        // An inactive tool can't send; the run ends here rather than never.
        QZDebug::DebugLogError("The leaderboard population could not run");
        EndRun();
    }
}

engine::Routine QZLeaderboardsPopulation::SendUpdate(std::shared_ptr<UpdateRequest> update) {
    auto nonce = std::make_shared<QZServerRequestsBackend::NonceRequest>();
    co_yield nonce->RequestCoroutine();
    if (nonce->status == ServerRequest::RequestStatus::Success) {
        update->nonce = nonce->Nonce();
        QZDebug::Log("Nonce: " + nonce->Nonce());
        co_yield update->RequestCoroutine();
    }
    QZDebug::Log("Update success " + ServerRequest::NameOf(update->status));
    OnUpdateComplete();
}

void QZLeaderboardsPopulation::OnUpdateComplete() {
    if (currentPid < endPid) {
        UpdateLeaderboards(onPopulationComplete);
        return;
    }
    EndRun();
}

void QZLeaderboardsPopulation::EndRun() {
    currentPid = -1;
    OnComplete done = std::move(onPopulationComplete);
    onPopulationComplete = nullptr;
    if (done) done();
}
