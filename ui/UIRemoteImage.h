#pragma once
#include <functional>
#include <memory>
#include <string>

#include "backend/TextureRequest.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Texture.h"
#include "engine/ui/TextureWidget.h"

class QZRequestLimitter;

// Shows an image downloaded from an address: the loading object while the download runs, the image when
// it arrives, the retry object when it fails. Every Init makes a new request and only the current one is
// acted on; downloads go through the image request limiter and are kept in the file cache for good.
class UIRemoteImage : public engine::Component {
public:
    enum class State { Loading = 0, Fail = 1, Successful = 2 };
    using TextureRequest = QZServerRequestsBackend::TextureRequest;

    engine::Ref<engine::TextureWidget> texture;
    engine::Ref<engine::SceneObject> loading;
    // The scene may bind a control on it to Retry.
    engine::Ref<engine::SceneObject> retry;
    bool stopRequestOnDisable = false;
    std::shared_ptr<TextureRequest> request;
    std::string url;
    TextureRequest::EncodingType encodingType = TextureRequest::EncodingType::Bytes;
    // Called once, after a successful download.
    std::function<void()> onRequestCompleteCallback;

    // An empty address stays Loading and downloads nothing.
    void Init(const std::string& imageUrl, std::function<void()> onRequestCompleteCallback);
    // Back to Loading, without a download.
    void Init();
    void ShowRetry();
    // The same address again, without a callback. Nothing retries on its own.
    void Retry();
    // A texture made elsewhere; none shows the retry object.
    void ChangeTexture(std::shared_ptr<engine::Texture> newTexture);
    void OnTextureCaptureComplete(std::shared_ptr<engine::Texture> renderTexture) {
        ChangeTexture(std::move(renderTexture));
    }

    const std::string& imageUrl() const { return url; }
    State state() const { return state_; }
    bool isRequestCompletedSuccessfully() const;
    bool isRequestFailed() const { return state_ == State::Fail; }

protected:
    void OnDisable() override;

private:
    void OnTextureFetchComplete(QZServerRequestsBackend::ServerRequest& finished);
    void SetState(State state);
    void StopCurrentRequest();

    State state_ = State::Loading;
    // Where the current request was added; only it can hold the request, and it is never made anew just
    // to stop one (which could happen while the scene is being torn down).
    engine::Ref<QZRequestLimitter> limitter_;
};
