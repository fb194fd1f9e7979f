/*
 * Loads the interface's texts and prize colours and answers lookups in them. ReadJson appends what
 * it reads to the two lists. GetString searches the settings in order and stores the position it
 * finds, so a later lookup of the same key skips the search.
 */
#include "ui/SettingsUI.h"

#include <algorithm>

#include "foundation/AssetReader.h"
#include "foundation/QZFormat.h"

std::optional<std::string> SettingsUI::Setting::GetText() const {
    return QZFormat::FormatText(value);
}

std::optional<std::string> SettingsUI::GetString(const std::string& key) {
    // The bounds test keeps a remembered position from reading past the end should the list have
    // become shorter; the search below then runs again.
    if (auto hit = settingsMap_.find(key); hit != settingsMap_.end() && hit->second < settings.size())
        return settings[hit->second].GetText();
    for (size_t i = 0; i < settings.size(); ++i) {
        if (settings[i].key != key) continue;
        settingsMap_[key] = i;
        return settings[i].GetText();
    }
    return std::nullopt;
}

// The reference points into colorsForPrizes or at fallback_, so it must not be kept across a
// change of the list.
const SettingsUI::LayeredSpriteColor& SettingsUI::GetColorForPrize(int index) {
    if (colorsForPrizes.empty()) {
        fallback_ = LayeredSpriteColor{};
        return fallback_;
    }
    // With three entries last is 2, so index 5 gives entry 2 and index -1 gives entry 0.
    int last = static_cast<int>(colorsForPrizes.size()) - 1;
    return colorsForPrizes[static_cast<size_t>(std::clamp(index, 0, last))];
}

void SettingsUI::ReadJson(const AssetReader& reader) {
    reader.ReadObjectList("settings", [this](const AssetReader& s) {
        Setting& setting = settings.emplace_back();
        s.Read("key", setting.key);
        s.Read("value", setting.value);
    });
    reader.ReadObjectList("colorsForPrizes", [this](const AssetReader& c) {
        LayeredSpriteColor& color = colorsForPrizes.emplace_back();
        c.Read("colorBck", color.colorBck);
        c.Read("colorFront", color.colorFront);
        // Without the key spriteName stays nullopt, which differs from a name that is present but
        // empty.
        if (c.Has("spriteName")) {
            std::string name;
            c.Read("spriteName", name);
            color.spriteName = name;
        }
    });
}
