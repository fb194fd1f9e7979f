/*
 * Gathers the application name, installation id and access token when the request is constructed,
 * and puts them into a signed login URL when the query is created. A token obtained after
 * construction is not picked up.
 */
#include "backend/FacebookLoginRequest.h"

#include "backend/UrlBuilder.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZUID.h"
#include "platform/QZFacebook.h"

using FacebookLoginRequest = QZServerRequestsBackend::FacebookLoginRequest;

FacebookLoginRequest::FacebookLoginRequest() : installId(QZUID::InstallId()) {
    if (const QZServerConstants* constants = QZServerConstants::instance()) app = constants->appName;
    const ConfigBase* config = ConfigBase::TryInstance();
    // When either check fails, accessToken keeps its initial empty value and the request can still
    // be built.
    if (config && config->canUseFacebook)
        if (QZFacebook* facebook = QZFacebook::instance()) accessToken = facebook->GetAccessToken();
}

std::string FacebookLoginRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    return UrlBuilder(constants.urlBase + constants.FBLoginUrlPath)
        .addParams("app", app)
        .addParams("installId", installId)
        .addParams("accessToken", accessToken)
        .SignWith(constants);
}
