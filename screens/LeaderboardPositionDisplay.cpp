/*
 * Looks up a player's place and writes it into the labels, with loading dots while the answer is
 * pending. FetchPlayerInfo clears the display, starts the dots and asks the manager; ShowPosition
 * stops the dots, fills in the result and stores it in myPosition_. RankedLead decides what counts
 * as ranked for both the text and the places gained. The fetch serial ties an answer to the latest
 * fetch, and OnDisable advances it too.
 */
#include "screens/LeaderboardPositionDisplay.h"

#include <memory>

#include "backend/IdRequest.h"
#include "backend/LeaderboardPositionInfoManager.h"
#include "backend/QZServerRequestsBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/UITools.h"

void LeaderboardPositionDisplay::Start() {
    if (!startOnAwakeWithLocalPlayer) return;
    QZServerRequestsBackend* backend = QZServerRequestsBackend::instance();
    if (!backend) return;
    engine::Ref<LeaderboardPositionDisplay> self(this);
    StartRoutine(backend->GetPlayerId([self](QZServerRequestsBackend::ServerRequest& request) {
        using Status = QZServerRequestsBackend::ServerRequest::RequestStatus;
        auto* idRequest = dynamic_cast<QZServerRequestsBackend::IdRequest*>(&request);
        LeaderboardPositionDisplay* display = self.get();
        // The answer can arrive after the component is gone, hence the null test on the reference.
        if (!display || request.status != Status::Success || !idRequest) return;
        if (const Pid* answer = idRequest->response()) display->FetchPlayerInfo(answer->pid, nullptr);
    }));
}

void LeaderboardPositionDisplay::OnEnable() {
    // OnDisable clears the position, so one found here was set while the component was disabled
    // and stays on display.
    if (myPosition_) return;
    UITools::SetColor(bckSprite.get(), engine::Color::white());
    UITools::ChangeText(myLabel.get(), "");
    StartLoadingDisplay();
    UITools::SetActive(leadPosChangeObject.get(), false);
}

void LeaderboardPositionDisplay::OnDisable() {
    StopLoadingDisplay();
    myPosition_.reset();
    pid.clear();
    // Makes the serial held by a pending fetch stale, so its answer cannot fill a display that was
    // switched off.
    ++fetchSerial_;
    UITools::SetActive(leadPosChangeObject.get(), false);
}

void LeaderboardPositionDisplay::FetchPlayerInfo(const std::optional<std::string>& playerId,
                                                 const OldPositionInfo* oldPosition) {
    pid = playerId.value_or("");
    myPosition_.reset();
    UITools::SetActive(leadPosChangeObject.get(), false);
    UITools::ChangeText(myLabel.get(), "");
    StartLoadingDisplay();
    // Advanced before the id is tested, so a call without an id also discards the answer to an
    // earlier fetch.
    const uint64_t serial = ++fetchSerial_;
    if (!playerId) return;
    LeaderboardPositionInfoManager* manager = LeaderboardPositionInfoManager::instance();
    if (!manager) return;
    // Copied because the caller's pointer need not outlive the wait for the answer.
    std::optional<OldPositionInfo> old;
    if (oldPosition) old = *oldPosition;
    engine::Ref<LeaderboardPositionDisplay> self(this);
    manager->GetPlayerPostion(*playerId, [self, serial, old](const PlayerPosition* position) {
        LeaderboardPositionDisplay* display = self.get();
        if (!display || display->fetchSerial_ != serial) return;
        display->ShowPosition(position, old ? &*old : nullptr);
    });
}

const LeaderboardPositionDisplay::PlayerPosition::LeadPosition* LeaderboardPositionDisplay::RankedLead(
    const PlayerPosition* position) {
    if (!position || position->leadPositions.empty()) return nullptr;
    const PlayerPosition::LeadPosition& lead = position->leadPositions.front();
    return lead.leaderboardIndex >= 0 ? &lead : nullptr;
}

std::string LeaderboardPositionDisplay::PositionText(const PlayerPosition* position) {
    const PlayerPosition::LeadPosition* lead = RankedLead(position);
    if (!lead) return kNotRanked;
    // The index counts from 0, so index 4 gives "5 place". The sum is 64-bit because the largest
    // 32-bit index plus one would overflow.
    if (!lead->prize || lead->prize->name.empty())
        return std::to_string(int64_t(lead->leaderboardIndex) + 1) + " place";
    return lead->prize->name;
}

int32_t LeaderboardPositionDisplay::PlacesGained(const PlayerPosition& now, const OldPositionInfo& old) {
    const PlayerPosition::LeadPosition* lead = RankedLead(&now);
    if (!lead) return 0;
    const PlayerPosition::LeadPosition* before = old.oldPosition ? RankedLead(&*old.oldPosition) : nullptr;
    // Without an earlier place the player counts as having been last: with 200 in the lead, a new
    // index of 49 is place 50 and gives 150 places gained. From index 9 to index 4 the result is
    // 10 - 5 = 5.
    const int64_t oldPlace = before ? int64_t(before->leaderboardIndex) + 1 : int64_t(lead->totalInLead);
    const int64_t change = oldPlace - (int64_t(lead->leaderboardIndex) + 1);
    return change > INT32_MAX ? INT32_MAX : change < 0 ? 0 : int32_t(change);
}

void LeaderboardPositionDisplay::ShowPosition(const PlayerPosition* position,
                                              const OldPositionInfo* oldPosition) {
    StopLoadingDisplay();
    // RankedLead returns null for a null position as well, so the position is dereferenced below
    // only when there is one.
    if (RankedLead(position)) {
        UITools::SetColor(bckSprite.get(), engine::Color::white());
        if (oldPosition && oldPosition->hasOldPosition) {
            const int32_t change = PlacesGained(*position, *oldPosition);
            if (change > 0) {
                UITools::SetActive(leadPosChangeObject.get(), true);
                UITools::ChangeText(leadPosChangeLabel.get(), change);
            }
        }
    }
    UITools::ChangeText(myLabel.get(), PositionText(position));
    UITools::SetActive(myLabel.get(), true);
    if (position)
        myPosition_ = *position;
    else
        myPosition_.reset();
}

void LeaderboardPositionDisplay::StartLoadingDisplay() {
    engine::SceneObject* object = gameObject();
    // The running check keeps repeated calls from starting a second routine on the same label.
    if (!object || !object->activeInHierarchy() || IsRoutineRunning(loadingDotsUpdate)) return;
    UITools::SetActive(myLoader.get(), true);
    loadingDotsUpdate = StartRoutine(LoadingDots());
}

void LeaderboardPositionDisplay::StopLoadingDisplay() {
    if (loadingDotsUpdate) StopRoutine(loadingDotsUpdate);
    loadingDotsUpdate = 0;
    UITools::SetActive(myLoader.get(), false);
}

engine::Routine LeaderboardPositionDisplay::LoadingDots() {
    // Cycles through 1, 2, 3 and back to 1 dots without end; only StopLoadingDisplay or the end of
    // the component's routines stops it.
    for (int dots = 1;; dots = dots % 3 + 1) {
        UITools::ChangeText(myLoader.get(), std::string(size_t(dots), '.'));
        co_yield engine::WaitForSeconds{0.5f};
    }
}
