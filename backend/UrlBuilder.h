#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/QZServerRequestsBackend.h"

class QZServerConstants;

// The URL of one backend call: the base address and the call's path, then a query that always begins with
// the time stamp and the platform. The signed form ends with the public key as "ap" and a signature over
// the path, the query, the body and the private key, which itself is never sent. Made for one URL and
// dropped; a parameter name is added at most once to the single values and once to the lists.
class QZServerRequestsBackend::UrlBuilder {
public:
    explicit UrlBuilder(std::string base);

    // An absent value is left out of the URL.
    UrlBuilder& addParams(const std::string& name, const std::optional<std::string>& value);
    UrlBuilder& addParams(const std::string& name, const char* value);
    UrlBuilder& addParams(const std::string& name, int32_t value);
    UrlBuilder& addParams(const std::string& name, double value);
    UrlBuilder& addParams(const std::string& name, float value);
    // Each item becomes its own pair, after every single value.
    UrlBuilder& addParams(const std::string& name, const std::vector<std::optional<std::string>>& values);
    UrlBuilder& addParams(const std::string& name, const std::vector<std::string>& values);
    UrlBuilder& addPath(const std::string& path);
    // The body of a POST, which the signature covers.
    UrlBuilder& addData(std::string text);

    std::string ToString() const;
    // Adds "ap" = publicKey. Throws for an absent list item.
    std::string SignAndToString(const std::string& publicKey, const std::string& privateKey);
    // Signed with the keys of the backend configuration.
    std::string SignWith(const QZServerConstants& constants);

    static std::string GetTimestampAttributeName() { return "timestamp"; }
    // The current UTC date and time as the time stamp reads: "6/1/2026 9:05:03 PM".
    static std::string TimestampText();

    std::string urlBase;
    std::vector<std::pair<std::string, std::optional<std::string>>> paramPairs;
    std::vector<std::pair<std::string, std::vector<std::optional<std::string>>>> paramListPairs;
    std::string data;

private:
    std::string Build(bool signing) const;
};
