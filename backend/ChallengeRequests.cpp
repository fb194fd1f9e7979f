/*
 * Builds the signed URLs for replay likes and for likes, ratings, downloads and reports of
 * player-made challenges. Each GetUrl joins the server's base address and the call's path, adds
 * the parameters and signs last, so that the signature is made with them all in place. The fields
 * are read at that moment, so the nonce and ids must be set before CreateQuery.
 */
#include "backend/ChallengeRequests.h"

#include "backend/UrlBuilder.h"

using Backend = QZServerRequestsBackend;

// The constants may not exist yet when the request is made, and then the name stays empty. GetUrl
// reads appName and does not look it up again.
Backend::LikeReplayRequest::LikeReplayRequest() {
    if (const QZServerConstants* constants = QZServerConstants::instance()) appName = constants->appName;
}

std::string Backend::LikeReplayRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.likeReplayPath);
    builder.addParams("app", appName)
        .addParams("playerId", playerId)
        .addParams("eventId", eventId)
        .addParams("nonce", nonce);
    return builder.SignWith(constants);
}

std::string Backend::LikeUserChallengeRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.likeUserChallengesPath);
    builder.addParams("challengeId", challengeId).addParams("nonce", nonce);
    return builder.SignWith(constants);
}

std::string Backend::RateUserChallengeRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.rateUserChallengesPath);
    builder.addParams("challengeId", challengeId).addParams("rating", rating).addParams("nonce", nonce);
    return builder.SignWith(constants);
}

std::string Backend::UserChallengeIncrementDownloadRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.userChallengeIncrementDownloadCountPath);
    builder.addParams("challengeId", challengeId).addParams("nonce", nonce);
    return builder.SignWith(constants);
}

std::string Backend::ReportChallenge::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.createChallengeReportPath);
    // The player id set by SetPid is sent under the name "reporterId".
    builder.addParams("challengeId", challengeId)
        .addParams("reporterId", playerId)
        .addParams("message", message)
        .addData(kFormBody);
    return builder.SignWith(constants);
}

std::unique_ptr<engine::net::HttpTransfer> Backend::ReportChallenge::CreateQuery() {
    // The body must be the same constant that GetUrl passed to addData, or the signature would not
    // match what is sent.
    return engine::net::HttpTransfer::Post(GetUrl(), kFormBody,
                                           {{"Content-Type", "application/x-www-form-urlencoded"}});
}

std::string Backend::ReportChallenge::Text() {
    std::string* text = GetResponse<std::string>();
    return text ? *text : std::string();
}
