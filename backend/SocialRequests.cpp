#include "backend/SocialRequests.h"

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

Backend::FacebookInviteFriends::FacebookInviteFriends() : app(AppName()) {
    if (const QZServerConstants* constants = QZServerConstants::instance())
        pagesToFetch = constants->fbInvitePagesToFetch;
}

std::string Backend::FacebookInviteFriends::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.FBInvitableFriendsPath);
    builder.addParams("app", app).addParams("pid", pid).addParams("pages", pagesToFetch);
    return Signed(builder, constants);
}

Backend::FacebookPlayingFriends::FacebookPlayingFriends() : app(AppName()) {}

std::string Backend::FacebookPlayingFriends::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.FBPlayingFriendsPath);
    builder.addParams("app", app).addParams("pid", pid);
    return Signed(builder, constants);
}

Backend::QZServerGetFriendProfiles::QZServerGetFriendProfiles(std::vector<std::string> names)
    : app(AppName()), files(std::move(names)) {}

std::string Backend::QZServerGetFriendProfiles::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.getFriendProfilesPath);
    // A list goes after every single value, "ap" included.
    builder.addParams("app", app).addParams("pid", pid).addParams("filename", files);
    return Signed(builder, constants);
}
