#include "backend/InboxRequests.h"

#include "backend/UrlBuilder.h"

using Backend = QZServerRequestsBackend;

namespace {

// "" without a configuration: the request then fails when it makes its URL.
std::string AppName() {
    const QZServerConstants* constants = QZServerConstants::instance();
    return constants ? constants->appName : std::string();
}

std::string Signed(Backend::UrlBuilder& builder, const QZServerConstants& constants) {
    return builder.SignAndToString(constants.publicKey, constants.privateKey);
}

}  // namespace

Backend::QZServerPlayerMessages::QZServerPlayerMessages() : app(AppName()) {}

std::string Backend::QZServerPlayerMessages::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.PlayerGetMessagesPath);
    builder.addParams("app", app).addParams("pid", pid);
    return Signed(builder, constants);
}

Backend::QZServerMarkMessagesAsRead::QZServerMarkMessagesAsRead(std::string ids)
    : app(AppName()), requestIds(std::move(ids)) {}

std::string Backend::QZServerMarkMessagesAsRead::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.MarkMessageReadPath);
    builder.addParams("app", app).addParams("pid", pid).addParams("requestIds", requestIds);
    return Signed(builder, constants);
}

Backend::AppMessagesRequest::AppMessagesRequest() : app(AppName()) {}

std::string Backend::AppMessagesRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.getAppMessagesPath);
    builder.addParams("app", app).addParams("playerID", pid);
    return Signed(builder, constants);
}

Backend::EventMessagesRequest::EventMessagesRequest() : app(AppName()) {}

Backend::EventMessagesRequest::EventMessagesRequest(std::string playerId)
    : app(AppName()), pid(std::move(playerId)) {}

std::string Backend::EventMessagesRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.getEventMessagesPath);
    builder.addParams("app", app).addParams("playerId", pid);
    return Signed(builder, constants);
}

Backend::UpdateAppMessageRead::UpdateAppMessageRead(std::string id) : messageId(std::move(id)) {
    cache = CacheStategy::DontCache;
}

std::string Backend::UpdateAppMessageRead::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.updateAppMessagesPath);
    builder.addParams("message_id", messageId).addParams("pid", pid);
    return Signed(builder, constants);
}

Backend::CreateAppMessagesRequest::CreateAppMessagesRequest(std::string body)
    : app(AppName()), messageBody(std::move(body)) {}

std::string Backend::CreateAppMessagesRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + kPath);
    builder.addParams("app", app).addParams("player_id", pid).addParams("message_body", messageBody);
    return Signed(builder, constants);
}
