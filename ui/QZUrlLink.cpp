/*
 * Parses a link once, in SetLink, and acts on it later, in Open. For an internal link SetLink cuts
 * off the prefix, takes the method name up to the first '?' and splits the rest into name and
 * value pairs. Open then either runs the one known method from those stored parts or passes a web
 * address to the platform.
 */
#include "ui/QZUrlLink.h"

#include <charconv>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "platform/QZSupportMenu.h"

namespace {

// Every piece between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Resuming one past each hit is what keeps empty pieces: "a==b" split at '=' gives "a", "" and
    // "b".
    for (size_t found; (found = text.find(separator, start)) != std::string_view::npos; start = found + 1)
        pieces.push_back(text.substr(start, found - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

void QZUrlLink::LinkParameters::Add(std::string name, std::string value) {
    parameters.push_back({std::move(name), std::move(value)});
}

const QZUrlLink::LinkParameters::LinkParameter* QZUrlLink::LinkParameters::FindParameter(
    const std::string& name) const {
    for (const LinkParameter& parameter : parameters)
        if (parameter.parametrName == name) return &parameter;
    return nullptr;
}

std::string QZUrlLink::LinkParameters::Get(const std::string& name) const {
    const LinkParameter* parameter = FindParameter(name);
    return parameter ? parameter->parametrValue : std::string();
}

int32_t QZUrlLink::LinkParameters::GetInt(const std::string& name) const {
    std::string value = Get(name);
    int32_t number = 0;
    const char* end = value.data() + value.size();
    auto [stop, error] = std::from_chars(value.data(), end, number);
    // Both tests are needed: "12ab" yields 12 but stops before the end, while "3000000000" is read
    // to the end but reports an overflow. Each gives 0.
    return error == std::errc() && stop == end ? number : 0;
}

void QZUrlLink::SetLink(std::string text) {
    link = std::move(text);
    if (!isInternal()) return;
    linkParameters.emplace();
    // A view into link, so link must stay unchanged while the parsing runs; what is kept is copied
    // into strings.
    std::string_view rest = std::string_view(link).substr(std::string_view(internalPrefix).size());
    size_t question = rest.find('?');
    // Without a '?' the position is npos, and substr then takes the whole rest as the method name.
    methodName = std::string(rest.substr(0, question));
    if (question == std::string_view::npos) return;
    std::string_view query = rest.substr(question + 1);
    if (query.empty()) return;
    for (std::string_view piece : Split(query, '&')) {
        auto parts = Split(piece, '=');
        // Pieces without exactly one '=' are dropped: "a=1&b&c=2=3" keeps only a. "d=" has two
        // pieces and is kept with an empty value.
        if (parts.size() == 2) linkParameters->Add(std::string(parts[0]), std::string(parts[1]));
    }
}

bool QZUrlLink::isInternal() const {
    return link.starts_with(internalPrefix);
}

void QZUrlLink::Open() const {
    if (isInternal()) {
        if (methodName != openStoreMethodName) {
            engine::Log::Info("Unknown method name " + methodName);
            return;
        }
        // The "ios" parameter names the application in the other store; this build has no use for it.
        std::string packageName = linkParameters ? linkParameters->Get(openStoreAndroid) : std::string();
        // A missing "android" parameter and an empty one look the same here, and both end without
        // a log.
        if (packageName.empty()) return;
        const ConfigBase* config = ConfigBase::TryInstance();
        QZSupportMenu::instance().OpenStoreUrl(packageName, config ? config->rateProvider : std::string());
        return;
    }
    if (link.empty()) return;
    // Server data must not reach the opener with any other scheme (files, scripts, other applications).
    if (!link.starts_with("http://") && !link.starts_with("https://")) {
        engine::Log::Warning("A link that is neither http, https nor internal was refused");
        return;
    }
    engine::Application::OpenURL(link);
}
