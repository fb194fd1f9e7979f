/*
 * Builds the signed GET URLs of the inbox calls. Constructors that need the application name take
 * it through AppNameOrEmpty, so a request can be created without a configuration, while GetUrl
 * asks for one through Required. The player id has to be in place before GetUrl runs. It goes out
 * as pid, playerID, playerId or player_id depending on the call, so these spellings can't be
 * unified on this side alone.
 */
#include "backend/InboxRequests.h"

#include "backend/UrlBuilder.h"

using Backend = QZServerRequestsBackend;

Backend::QZServerPlayerMessages::QZServerPlayerMessages() : app(QZServerConstants::AppNameOrEmpty()) {}

std::string Backend::QZServerPlayerMessages::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.PlayerGetMessagesPath);
    builder.addParams("app", app).addParams("pid", pid);
    return builder.SignWith(constants);
}

Backend::QZServerMarkMessagesAsRead::QZServerMarkMessagesAsRead(std::string ids)
    : app(QZServerConstants::AppNameOrEmpty()), requestIds(std::move(ids)) {}

std::string Backend::QZServerMarkMessagesAsRead::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.MarkMessageReadPath);
    builder.addParams("app", app).addParams("pid", pid).addParams("requestIds", requestIds);
    return builder.SignWith(constants);
}

Backend::AppMessagesRequest::AppMessagesRequest() : app(QZServerConstants::AppNameOrEmpty()) {}

std::string Backend::AppMessagesRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.getAppMessagesPath);
    builder.addParams("app", app).addParams("playerID", pid);
    return builder.SignWith(constants);
}

Backend::EventMessagesRequest::EventMessagesRequest() : app(QZServerConstants::AppNameOrEmpty()) {}

// The id given here is a starting value: SetPid writes the same field, so a later SetPid replaces
// it.
Backend::EventMessagesRequest::EventMessagesRequest(std::string playerId)
    : app(QZServerConstants::AppNameOrEmpty()), pid(std::move(playerId)) {}

std::string Backend::EventMessagesRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.getEventMessagesPath);
    builder.addParams("app", app).addParams("playerId", pid);
    return builder.SignWith(constants);
}

Backend::UpdateAppMessageRead::UpdateAppMessageRead(std::string id) : messageId(std::move(id)) {
    cache = CacheStategy::DontCache;
}

std::string Backend::UpdateAppMessageRead::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.updateAppMessagesPath);
    // Unlike the other inbox calls, this one sends no app parameter and its class has no field for
    // it.
    builder.addParams("message_id", messageId).addParams("pid", pid);
    return builder.SignWith(constants);
}

Backend::CreateAppMessagesRequest::CreateAppMessagesRequest(std::string body)
    : app(QZServerConstants::AppNameOrEmpty()), messageBody(std::move(body)) {}

std::string Backend::CreateAppMessagesRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    // The path is a constant of the class, not a field of QZServerConstants, so the configuration
    // decides only the base URL of this call.
    UrlBuilder builder(constants.urlBase + kPath);
    builder.addParams("app", app).addParams("player_id", pid).addParams("message_body", messageBody);
    return builder.SignWith(constants);
}
