/*
 * Connects the game to the social login plugin and tells listeners when the connection changes.
 * QZFacebook::instance picks one bridge and keeps it on an object that survives scene changes. A
 * login goes out with an id from PluginCallbackManager, and its answer returns to OnLoginAnswer;
 * plugin messages arrive through OnMessage. Both paths end in onStatusChanged, except for answers
 * that are unreadable or carry an error.
 */
#include "platform/QZFacebook.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetSlot.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZ.h"
#include "platform/PluginCallbackManager.h"
#include "platform/QZFacebookStandIn.h"

namespace {

engine::Ref<QZFacebook>& Stored() {
    static auto* stored = engine::NewResetSlot<engine::Ref<QZFacebook>>();
    return *stored;
}

// Both conditions must hold. Without a configuration the Android bridge is chosen, which off
// Android stays unavailable and makes no plugin calls.
bool UseStandIn() {
    const ConfigBase* config = ConfigBase::TryInstance();
    return config && config->socialLoginStandIn &&
           AndroidBridge::RunningPlatform() != engine::RuntimePlatform::Android;
}

}  // namespace

QZFacebook* QZFacebook::instance() {
    // Tested first, so that a late call during shutdown does not create a new scene object.
    if (engine::Application::IsQuitting()) return nullptr;
    engine::Ref<QZFacebook>& stored = Stored();
    if (stored) return stored.get();
    engine::SceneObject* object = engine::SceneObject::Find(kObjectName);
    if (!object) object = engine::SceneObject::Create(kObjectName);
    QZFacebook* bridge = object->GetComponent<QZFacebook>();
    if (!bridge) {
        if (UseStandIn())
            bridge = object->AddComponent<QZFacebookStandIn>();
        else
            bridge = object->AddComponent<QZFacebookAndroid>();
        // Stored before Init, so a call to instance() from inside Init gets this same bridge at
        // the first test.
        stored = bridge;
        bridge->Init();
    }
    // Also reached when the object already had a bridge, which is then cached and kept across
    // scene loads like a new one.
    stored = bridge;
    engine::SceneObject::DontDestroyOnLoad(object);
    return bridge;
}

void QZFacebook::showShareDialog(const std::string&, const std::string&, const std::string&,
                                 const std::string&, const std::string&) {}

std::string QZFacebook::GetAccessToken() {
    const ConfigBase* config = ConfigBase::TryInstance();
    return config ? config->facebookTestAccessToken : std::string();
}

void QZFacebook::OnClickRequestButton(const FriendRequestData&) {
    engine::Log::Info("Send requests to facebook!");
}

void QZFacebook::OnPlayerConnectSuccess(const std::string&) {
    engine::Log::Info("Player connected to FB");
    if (onStatusChanged.Count() > 0) onStatusChanged.Invoke(true);
}

void QZFacebook::OnPlayerDisconnectSuccess(const std::string&) {
    engine::Log::Info("Player disconnected from FB");
    if (onStatusChanged.Count() > 0) onStatusChanged.Invoke(false);
}

void QZFacebook::OnMessage(const std::string& method, const std::string& argument) {
    if (method == "OnPlayerConnectSuccess")
        OnPlayerConnectSuccess(argument);
    else if (method == "OnPlayerDisconnectSuccess")
        OnPlayerDisconnectSuccess(argument);
}

void QZFacebook::OnLoginAnswer(const std::string& json) {
    std::optional<FBLoginResponse> answer = FBLoginResponse::FromJson(json);
    // Listeners hear nothing on this path, so code waiting for a login must not rely on
    // onStatusChanged alone to learn that it ended.
    if (!answer || answer->isError()) return;
    if (answer->isConnected()) {
        OnPlayerConnectSuccess("");
        return;
    }
    // A cancelled login, or one that opened no session, left the player as they were: not connected.
    engine::Log::Info(answer->cancelled ? "FB login cancelled" : "FB login not opened");
    if (onStatusChanged.Count() > 0) onStatusChanged.Invoke(false);
}

bool QZFacebook::FBLoginResponse::isError() const {
    return QZ::HasText(error);
}

std::optional<QZFacebook::FBLoginResponse> QZFacebook::FBLoginResponse::FromJson(const std::string& json) {
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    FBLoginResponse answer;
    // A member of the wrong type is treated like an absent one: "opened" given as the text "true"
    // leaves the flag false, and the answer then does not count as connected.
    auto flag = [&](const char* name, bool& into) {
        auto found = parsed.find(name);
        if (found != parsed.end() && found->is_boolean()) into = found->get<bool>();
    };
    auto text = [&](const char* name, std::string& into) {
        auto found = parsed.find(name);
        if (found != parsed.end() && found->is_string()) into = found->get<std::string>();
    };
    flag("opened", answer.opened);
    flag("cancelled", answer.cancelled);
    // An error of any type but null is kept. An object such as {"code":1} is stored as its JSON
    // text, so isError sees text and the login counts as failed; null means no error.
    if (auto found = parsed.find("error"); found != parsed.end() && !found->is_null())
        answer.error = found->is_string() ? found->get<std::string>() : found->dump();
    text("access_token", answer.access_token);
    text("user_id", answer.user_id);
    text("permissions", answer.permissions);
    text("declined_permissions", answer.declined_permissions);
    text("graph_domain", answer.graph_domain);
    return answer;
}

// The three plugin objects exist only on Android after this has run. The other methods therefore
// test the platform and the pointer they use, and do nothing or return an empty value when either
// is missing.
void QZFacebookAndroid::Init() {
    if (!OnAndroid()) return;
    qzFacebookInstance = std::make_unique<AndroidPlugin>(AndroidPluginClasses::QZFacebook);
    connectInstance = std::make_unique<AndroidPlugin>(AndroidPluginClasses::QZFacebookAuthentication);
    requestInstance = std::make_unique<AndroidPlugin>(AndroidPluginClasses::QZFacebookFriendsRequest);
}

void QZFacebookAndroid::showShareDialog(const std::string& applicationName, const std::string& title,
                                        const std::string& subtitle, const std::string& description,
                                        const std::string& link) {
    if (OnAndroid() && qzFacebookInstance)
        qzFacebookInstance->Call("showShareDialog", {applicationName, title, subtitle, description, link});
}

bool QZFacebookAndroid::IsAvailable() {
    return OnAndroid();
}

// No flag is kept: the connection is read from the plugin's current token on each call, so it
// cannot drift from what the plugin holds.
bool QZFacebookAndroid::IsConnected() {
    return OnAndroid() && QZ::HasText(GetAccessToken());
}

std::string QZFacebookAndroid::GetAccessToken() {
    // The configured test token is used only off Android. On the device a missing plugin or a call
    // without a result gives an empty string, which IsConnected reads as not connected.
    if (!OnAndroid()) return QZFacebook::GetAccessToken();
    if (!qzFacebookInstance) return {};
    return qzFacebookInstance->CallString("getCurrentAccessToken").value_or("");
}

void QZFacebookAndroid::OnTryConnect() {
    if (!OnAndroid() || !qzFacebookInstance) return;
    PluginCallbackManager* callbacks = PluginCallbackManager::instance();
    if (!callbacks) return;
    const ConfigBase* config = ConfigBase::TryInstance();
    const std::string permissions =
        config ? config->facebookLoginPermissions : std::string("public_profile, user_friends");
    // The callback must be registered first because the plugin needs its id to address the answer.
    // It holds a Ref instead of the bare pointer, since the answer can arrive after this component
    // is gone; it is then dropped.
    std::string id = callbacks->RegisterCallback(
        [self = engine::Ref<QZFacebookAndroid>(this)](const PluginCallbackManager::Response& response) {
            if (QZFacebookAndroid* bridge = self.get()) bridge->OnLoginAnswer(response.jsonResponse);
        });
    qzFacebookInstance->Call("login", {permissions, id, false});
}

void QZFacebookAndroid::OnTryDisconnect() {
    // Logging out goes through the authentication object, unlike login. Nothing is raised here:
    // listeners are told once the plugin's "OnPlayerDisconnectSuccess" message reaches OnMessage.
    if (OnAndroid() && connectInstance) connectInstance->Call("onClickLogout");
}

void QZFacebookAndroid::OnClickRequestButton(const FriendRequestData& requestData) {
    if (!OnAndroid() || !requestInstance) return;
    requestInstance->Call("onClickRequestButton", {requestData.message, requestData.userIds,
                                                   requestData.actionType, requestData.objectId});
}
