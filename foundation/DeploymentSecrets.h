#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

class AssetReader;

// Keys, tokens and passwords that a deployment supplies outside the built-in assets and version control:
// a JSON file named by BOCCE_SECRETS_FILE, else ".secrets.json" in the data folder (a name the file
// storage refuses, so no downloaded data can overwrite it). The file holds one object per asset:
//   { "Config": { "servicesApiConfig": { "publicKey": "..." }, "facebookTestAccessToken": "..." } }
// Values are never logged.
class DeploymentSecrets {
public:
    static constexpr std::string_view kFileName = ".secrets.json";
    static constexpr const char* kPathVariable = "BOCCE_SECRETS_FILE";

    // The file in use, or none when there is no such file.
    static std::optional<std::filesystem::path> Path();

    // Calls `read` with the section of `asset` when the file has one. An unreadable file or section is
    // logged (without values) and skipped; gives whether a section was applied.
    static bool Apply(std::string_view asset, const std::function<void(const AssetReader&)>& read);
};
