/*
 * Imitates a login without the plugin by sending a made-up JSON answer through the same path a
 * real one takes. OnTryConnect registers a callback and starts AnswerLogin, which waits a frame
 * and hands the answer to PluginCallbackManager, and from there it reaches OnLoginAnswer.
 */
#include "platform/QZFacebookStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "foundation/QZ.h"
#include "platform/PluginCallbackManager.h"

bool QZFacebookStandIn::IsConnected() {
    return QZ::HasText(GetAccessToken());
}

void QZFacebookStandIn::OnTryConnect() {
    PluginCallbackManager* callbacks = PluginCallbackManager::instance();
    if (!callbacks) return;
    std::string id = callbacks->RegisterCallback(
        [self = engine::Ref<QZFacebookStandIn>(this)](const PluginCallbackManager::Response& response) {
            if (QZFacebookStandIn* bridge = self.get()) bridge->OnLoginAnswer(response.jsonResponse);
        });
    StartRoutine(AnswerLogin(std::move(id)));
}

// The id is taken by value because the routine continues after OnTryConnect has returned, when a
// reference would dangle.
engine::Routine QZFacebookStandIn::AnswerLogin(std::string callbackId) {
    // The plugin answers on a later frame, after the login dialog has closed.
    co_yield engine::NextFrame{};
    const std::string token = GetAccessToken();
    nlohmann::json answer = {{"callback_id", callbackId}, {"cancelled", false}};
    // A blank token gives opened false and no access_token, which OnLoginAnswer reports to
    // listeners as not connected.
    answer["opened"] = QZ::HasText(token);
    if (QZ::HasText(token)) answer["access_token"] = token;
    if (PluginCallbackManager* callbacks = PluginCallbackManager::instance())
        callbacks->OnCallCallback(answer.dump());
}
