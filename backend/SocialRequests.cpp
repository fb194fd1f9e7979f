/*
 * Builds the signed GET addresses of the friend and profile calls. The app name is read from the
 * constants at construction, while `pid` arrives later through SetPid and must be set before
 * GetUrl, since the signature covers it. Each GetUrl uses a new UrlBuilder, so repeated calls
 * carry their own timestamp and signature.
 */
#include "backend/SocialRequests.h"

#include "backend/UrlBuilder.h"

using Backend = QZServerRequestsBackend;

Backend::FacebookInviteFriends::FacebookInviteFriends() : app(QZServerConstants::AppNameOrEmpty()) {
    // Without constants at this moment the member's default of 2 pages stands.
    if (const QZServerConstants* constants = QZServerConstants::instance())
        pagesToFetch = constants->fbInvitePagesToFetch;
}

std::string Backend::FacebookInviteFriends::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.FBInvitableFriendsPath);
    builder.addParams("app", app).addParams("pid", pid).addParams("pages", pagesToFetch);
    return builder.SignWith(constants);
}

Backend::FacebookPlayingFriends::FacebookPlayingFriends() : app(QZServerConstants::AppNameOrEmpty()) {}

std::string Backend::FacebookPlayingFriends::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.FBPlayingFriendsPath);
    builder.addParams("app", app).addParams("pid", pid);
    return builder.SignWith(constants);
}

Backend::QZServerGetFriendProfiles::QZServerGetFriendProfiles(std::vector<std::string> names)
    : app(QZServerConstants::AppNameOrEmpty()), files(std::move(names)) {}

std::string Backend::QZServerGetFriendProfiles::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.getFriendProfilesPath);
    // A list goes after every single value, "ap" included.
    builder.addParams("app", app).addParams("pid", pid).addParams("filename", files);
    return builder.SignWith(constants);
}
