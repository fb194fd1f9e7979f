#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Routine.h"
#include "foundation/BehaviourSingleton.h"

// Runs image requests a few at a time, so that a long list of pictures does not open dozens of
// connections: at most `requestLimit` run at once, started oldest first, each stepped here once per frame.
// A finished request gets its `onComplete` and frees its slot, which is refilled in the same frame.
class QZRequestLimitter : public BehaviourSingleton<QZRequestLimitter> {
public:
    using Request = std::shared_ptr<QZServerRequestsBackend::ServerRequest>;

    struct RunningRequest {
        engine::Routine query;
        Request request;
        uint64_t serial = 0;  // tells apart two entries of one request
    };

    int32_t requestLimit = 4;
    int32_t nextUnusedId = 0;
    std::vector<Request> pendingRequests;  // oldest first
    std::vector<RunningRequest> runningRequests;

    // The caller has set the request's onComplete.
    void Add(Request request);
    // Withdraws every occurrence of the request, pending or running, and clears its onComplete, so that
    // no callback ever comes for it; a running transfer finishes on its own and is discarded.
    void StopRequest(const QZServerRequestsBackend::ServerRequest* request);
    // Withdraws the requests of the group, leaving their callbacks set.
    void StopRequestsWithGroup(int32_t groupId);
    // A new group id: 0 first, then counting up.
    int32_t GetGroupId() { return nextUnusedId++; }

protected:
    void Update() override;

private:
    void CheckRunningRequests();
    void StartNewRequests();

    uint64_t nextSerial_ = 0;
};
