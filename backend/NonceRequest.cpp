/*
 * Builds the nonce URL from the server constants and returns the answer as text, or an empty
 * string when there is no string response.
 */
#include "backend/NonceRequest.h"

#include "backend/QZServerConstants.h"
#include "backend/UrlBuilder.h"

using NonceRequest = QZServerRequestsBackend::NonceRequest;

std::string NonceRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    return UrlBuilder(constants.urlBase + constants.nonceUrlPath).ToString();
}

std::string NonceRequest::Nonce() {
    std::string* text = GetResponse<std::string>();
    return text ? *text : std::string();
}
