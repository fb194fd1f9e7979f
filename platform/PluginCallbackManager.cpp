/*
 * Carries asynchronous plugin answers back to the code that asked. RegisterCallback stores a
 * function under a new id, the caller passes that id to the plugin, and the answer returns through
 * OnMessage to OnCallCallback, which finds the function by the answer's callback_id, removes it
 * and runs it. A copy of each JSON answer is masked for the log, while the callback receives the
 * original text.
 */
#include "platform/PluginCallbackManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/ResetSlot.h"
#include "foundation/QZDebug.h"

namespace {

// Class-wide, not per object; an engine reset starts it again so that tests see "1" first.
int32_t& NextCallbackId() {
    static auto* next = engine::NewResetSlot<int32_t>();
    return *next;
}

// Matches parts of names in any letter case: "access_token" and "ApiKey" both count, while
// "callback_id" does not and stays readable in the log. The key is taken by value because it is
// lowercased in place.
bool LooksSecret(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"token", "secret", "password", "key", "signature"})
        if (key.find(word) != std::string::npos) return true;
    return false;
}

// Answers of the login plugins carry access tokens, which never reach the log.
void Redact(nlohmann::json& value) {
    if (value.is_object()) {
        for (auto& [key, item] : value.items()) {
            if (LooksSecret(key) && !item.is_structured())
                item = "***";
            else
                Redact(item);
        }
    } else if (value.is_array()) {
        for (auto& item : value) Redact(item);
    }
}

}  // namespace

std::string PluginCallbackManager::RegisterCallback(CallbackDelegate callback) {
    std::string id = std::to_string(++NextCallbackId());
    callbacks[id] = std::move(callback);
    return id;
}

void PluginCallbackManager::OnCallCallback(const std::string& jsonMessage) {
    // The false turns off parse exceptions, so bad text arrives as a discarded value. Only its
    // size is logged, since text that cannot be parsed cannot be masked by key.
    nlohmann::json json = nlohmann::json::parse(jsonMessage, nullptr, false);
    if (json.is_discarded()) {
        QZDebug::Log("RECEIEVED: a text that is not JSON (" + std::to_string(jsonMessage.size()) + " bytes)");
        return;
    }
    nlohmann::json shown = json;
    Redact(shown);
    QZDebug::Log("RECEIEVED: \"" + shown.dump() + "\"");
    if (!json.is_object()) return;
    auto id = json.find("callback_id");
    if (id == json.end() || !id->is_string()) return;
    auto entry = callbacks.find(id->get<std::string>());
    if (entry == callbacks.end()) return;
    // Removed first: a callback is called at most once, also when it fails or registers another.
    CallbackDelegate callback = std::move(entry->second);
    callbacks.erase(entry);
    // An empty function would throw when called. Its entry is already gone, so the id is used up
    // either way.
    if (!callback) return;
    Response response{jsonMessage, {id->get<std::string>()}};
    // A throwing callback is stopped here, so its exception does not travel on into the code that
    // delivered the message.
    try {
        callback(response);
    } catch (const std::exception& e) {
        QZDebug::DebugLogError(std::string("A plugin callback failed: ") + e.what());
    } catch (...) {
        QZDebug::DebugLogError("A plugin callback failed");
    }
}

void PluginCallbackManager::OnMessage(const std::string& method, const std::string& argument) {
    if (method == "OnCallCallback") OnCallCallback(argument);
}
