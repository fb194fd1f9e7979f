#pragma once
#include <memory>
#include <string_view>

class AssetReader;

// A read-only configuration object authored as a built-in JSON asset and loaded by name.
class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;

    // Applies the authored values over the object's defaults; throws AssetReader::Error on a bad value.
    virtual void ReadJson(const AssetReader& reader) = 0;

    // The named asset of type T, or none when the resource is missing or can't be read (the latter is
    // logged).
    template <class T>
    static std::unique_ptr<T> Load(std::string_view name) {
        auto asset = std::make_unique<T>();
        if (!LoadInto(name, *asset)) return nullptr;
        return asset;
    }

    // Reads the named asset into `target`; false when it is missing or can't be read.
    static bool LoadInto(std::string_view name, ConfigAsset& target);
};
