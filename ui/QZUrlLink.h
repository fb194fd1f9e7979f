#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A link carried in server data: an ordinary http or https address, opened with the platform's URL
// opener, or an internal link "internal://method?name=value&name=value" naming an operation of the game.
// Only "openStore" is known: its "android" parameter is the package whose store page opens.
class QZUrlLink {
public:
    static constexpr const char* internalPrefix = "internal://";
    static constexpr const char* openStoreMethodName = "openStore";
    static constexpr const char* openStoreAndroid = "android";
    static constexpr const char* openStoreIos = "ios";

    class LinkParameters {
    public:
        struct LinkParameter {
            std::string parametrName;
            std::string parametrValue;
        };

        // In the order of the link; a name given twice gives two entries.
        std::vector<LinkParameter> parameters;

        void Add(std::string name, std::string value);
        // The first parameter of exactly that name, or null.
        const LinkParameter* FindParameter(const std::string& name) const;
        bool HasKey(const std::string& name) const { return FindParameter(name) != nullptr; }
        // "" when missing.
        std::string Get(const std::string& name) const;
        // The value as a decimal 32-bit integer; 0 when missing or not one.
        int32_t GetInt(const std::string& name) const;
    };

    std::string link;
    // Made only for internal links.
    std::optional<LinkParameters> linkParameters;
    std::string methodName;

    QZUrlLink() = default;
    explicit QZUrlLink(std::string text) { SetLink(std::move(text)); }

    // An internal link is parsed as it stands: no trimming, decoding or case folding. Any other text
    // leaves the method and parameters as they were.
    void SetLink(std::string text);
    bool isValid() const { return !link.empty(); }
    // Begins exactly with "internal://".
    bool isInternal() const;
    // Addresses other than http and https are refused with a log, as are unknown internal methods.
    void Open() const;
};
