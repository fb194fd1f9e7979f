/*
 * Captions a button with the time left in the active competition and opens the leaderboards on a
 * tap. Enabling it asks the backend once; a successful answer is kept in cachedRequest, and Update
 * redraws the caption from it at intervals without asking again.
 */
#include "screens/CompetitionButton.h"

#include "backend/LeaderboardRequests.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "foundation/QZFormat.h"
#include "ui/MainNavigationManager.h"
#include "ui/UITools.h"

using Backend = QZServerRequestsBackend;

void CompetitionButton::Awake() {
    UITools::ChangeText(label.get(), "Competition");
}

void CompetitionButton::OnEnable() {
    LoadActiveCompetitionRequest();
}

void CompetitionButton::LoadActiveCompetitionRequest() {
    Backend* backend = Backend::instance();
    if (!backend) return;
    auto request = std::make_shared<Backend::ActiveCompetitionRequest>();
    request->cache = Backend::CacheStategy::GetFromCache;
    engine::Ref<CompetitionButton> self(this);
    // The callback holds the request, so it lives until the answer, and reaches the button through
    // a Ref that it checks first.
    backend->GetActiveCompetition(request, [self, request](Backend::ServerRequest& done) {
        if (CompetitionButton* button = self.get()) button->RequestComplete(done);
    });
}

void CompetitionButton::RequestComplete(Backend::ServerRequest& request) {
    // A failed request leaves the caption and any earlier answer as they were.
    if (request.status != Backend::ServerRequest::RequestStatus::Success) return;
    auto* competition = dynamic_cast<Backend::ActiveCompetitionRequest*>(&request);
    if (!competition) return;
    // The callback passes only a reference, so shared ownership is taken here to keep the answer
    // for later redraws.
    cachedRequest = competition->shared_from_this();
    UpdateUI();
}

void CompetitionButton::Update() {
    timeTillUpdate -= engine::Time::DeltaTime();
    if (timeTillUpdate > 0) return;
    timeTillUpdate = updateDelay;
    UpdateUI();
}

void CompetitionButton::UpdateUI() {
    // Until the backend first answered, the button keeps its caption.
    if (!cachedRequest) return;
    const Backend::ServerRequest::TimeSpan left = cachedRequest->timeSpanTillEndOfCompetition();
    // Exactly zero still shows a time; only a negative span, past the end, gives the bare
    // "League".
    if (left >= Backend::ServerRequest::TimeSpan::zero())
        UITools::ChangeText(label.get(), "League:\n" + QZFormat::FormatTimeSpan(left));
    else
        UITools::ChangeText(label.get(), "League");
}

void CompetitionButton::OnClick() {
    auto* nav = dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get());
    if (!nav || !nav->leaderboards) return;
    nav->Push(nav->leaderboards.get(), false, true);
}
