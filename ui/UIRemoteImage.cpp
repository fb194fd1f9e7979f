/*
 * Init makes a request and hands it to the limiter, and the answer comes back through
 * OnTextureFetchComplete, which acts only when it belongs to the current `request`. Replacing or
 * clearing `request` is therefore enough to make a late answer harmless. SetState is the one place
 * that changes the state, so that exactly one of the loading, image and retry objects is meant to
 * be active.
 */
#include "ui/UIRemoteImage.h"

#include "backend/QZRequestLimitter.h"
#include "engine/core/Log.h"
#include "ui/UITools.h"

using ServerRequest = QZServerRequestsBackend::ServerRequest;

namespace {

const char* StatusName(ServerRequest::RequestStatus status) {
    switch (status) {
        case ServerRequest::RequestStatus::Success:
            return "Success";
        case ServerRequest::RequestStatus::Error:
            return "Error";
        case ServerRequest::RequestStatus::NotSent:
            return "NotSent";
    }
    return "";
}

}  // namespace

void UIRemoteImage::Init(const std::string& imageUrl, std::function<void()> callback) {
    onRequestCompleteCallback = std::move(callback);
    url = imageUrl;
    // A request for the same address runs on; its completion is ignored, as it is no longer the current.
    if (request && request->url() != imageUrl) StopCurrentRequest();
    SetState(State::Loading);
    // Only after StopCurrentRequest, which needs the old request. An empty address also gets here,
    // so an earlier download can no longer fill the image.
    request.reset();
    if (imageUrl.empty()) return;

    // The handler may outlive this component; a destroyed one reads null.
    engine::Ref<UIRemoteImage> self(this);
    request = TextureRequest::DownloadImage(imageUrl, [self](ServerRequest& finished) {
        if (self) self->OnTextureFetchComplete(finished);
    });
    // Set before the request goes to the limiter.
    request->encoding = encodingType;
    limitter_ = QZRequestLimitter::instance();
    if (limitter_) limitter_->Add(request);
}

void UIRemoteImage::Init() {
    SetState(State::Loading);
}

void UIRemoteImage::ShowRetry() {
    SetState(State::Fail);
}

void UIRemoteImage::Retry() {
    // A copy, because Init writes `url` while it still reads its argument.
    std::string again = url;
    Init(again, nullptr);
}

void UIRemoteImage::ChangeTexture(std::shared_ptr<engine::Texture> newTexture) {
    if (request) {
        // Stops the download first, so that it cannot replace the texture given here.
        StopCurrentRequest();
        request.reset();
    }
    // Decided before the move below, which leaves newTexture empty.
    State next = newTexture ? State::Successful : State::Fail;
    if (texture) texture->SetMainTexture(std::move(newTexture));
    SetState(next);
}

// Speaks of the download only: after ChangeTexture there is no request, so this is false even
// while an image shows.
bool UIRemoteImage::isRequestCompletedSuccessfully() const {
    return request && request->status == ServerRequest::RequestStatus::Success;
}

void UIRemoteImage::OnDisable() {
    if (stopRequestOnDisable) StopCurrentRequest();
}

void UIRemoteImage::OnTextureFetchComplete(ServerRequest& finished) {
    // Compares identity, not address: an older request for the same url is ignored too.
    if (!request || &finished != request.get()) return;
    if (finished.status != ServerRequest::RequestStatus::Success) {
        engine::Log::Error(std::string("OnTextureFetchComplete") + StatusName(finished.status));
        // The callback is not called on failure; it stays stored until the next Init replaces it.
        SetState(State::Fail);
        return;
    }
    if (texture) texture->SetMainTexture(request->response());
    SetState(State::Successful);
    if (onRequestCompleteCallback) {
        // Taken out before the call, so that a callback that calls Init can set a new one without
        // it being cleared afterwards.
        auto callback = std::move(onRequestCompleteCallback);
        onRequestCompleteCallback = nullptr;
        callback();
    }
}

void UIRemoteImage::SetState(State state) {
    state_ = state;
    UITools::SetActive(loading.get(), state_ == State::Loading);
    UITools::SetActive(texture.get(), state_ == State::Successful);
    UITools::SetActive(retry.get(), state_ == State::Fail);
}

void UIRemoteImage::StopCurrentRequest() {
    if (request && limitter_) limitter_->StopRequest(request.get());
}
