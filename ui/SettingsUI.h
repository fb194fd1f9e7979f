#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/AssetSingleton.h"

// The interface's texts by key and the colour pairs of the prize positions, from the asset "SettingsUI".
class SettingsUI : public AssetSingleton<SettingsUI> {
public:
    struct Setting {
        std::string key;
        std::string value;

        // The value with the player's name filled in.
        std::optional<std::string> GetText() const;
    };

    struct LayeredSpriteColor {
        engine::Color colorBck = engine::Color::white();
        engine::Color colorFront = engine::Color::white();
        std::optional<std::string> spriteName;
    };

    std::vector<Setting> settings;
    std::vector<LayeredSpriteColor> colorsForPrizes;

    // The first setting with that key, through the text formatter; none when no setting has it. Hits are
    // remembered, misses are not.
    std::optional<std::string> GetString(const std::string& key);
    // The entry at the index clamped into the list; white on white without a sprite when it is empty.
    const LayeredSpriteColor& GetColorForPrize(int index);
    bool IsCached(const std::string& key) const { return settingsMap_.contains(key); }

    void ReadJson(const AssetReader& reader) override;

private:
    // Key to position in `settings`.
    std::unordered_map<std::string, size_t> settingsMap_;
    LayeredSpriteColor fallback_;
};
