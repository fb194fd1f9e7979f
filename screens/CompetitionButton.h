#pragma once
#include <memory>

#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

// The menu's way into the leaderboards: "League:" and the time the running competition has left,
// refreshed every half second; "League" once it is over; "Competition" until the backend first answered
// (a failed request leaves the caption as it was).
class CompetitionButton : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    // The last active-competition request that succeeded.
    std::shared_ptr<QZServerRequestsBackend::ActiveCompetitionRequest> cachedRequest;
    float timeTillUpdate = 0;
    float updateDelay = 0.5f;

    void LoadActiveCompetitionRequest();
    void RequestComplete(QZServerRequestsBackend::ServerRequest& request);
    void UpdateUI();
    // Opens the leaderboards screen of the menu scene.
    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
