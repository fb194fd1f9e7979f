/*
 * Reads the ball presets, each a nested list of parts, and hands them out by an index that wraps
 * around.
 */
#include "match/services/SinglePlayerBocceConfig.h"

#include "foundation/AssetReader.h"
#include "match/services/MatchAsset.h"

const SinglePlayerBocceConfig* SinglePlayerBocceConfig::instance() {
    return MatchAsset<SinglePlayerBocceConfig>::Get();
}

void SinglePlayerBocceConfig::SetInstanceForTests(std::unique_ptr<SinglePlayerBocceConfig> config) {
    MatchAsset<SinglePlayerBocceConfig>::Replace(std::move(config));
}

const SinglePlayerBocceConfig::SingleplayerBocce* SinglePlayerBocceConfig::GetPreset(int index) const {
    const int count = static_cast<int>(bocce.size());
    // Also keeps the remainder below from dividing by zero.
    if (count == 0) return nullptr;
    // A C++ remainder takes the sign of the index, so the count is added and the remainder taken
    // again. With 5 presets, index 7 gives 2, and index -1 gives -1, then 4.
    return &bocce[((index % count) + count) % count];
}

void SinglePlayerBocceConfig::ReadJson(const AssetReader& reader) {
    reader.ReadObjectList("bocce", [this](const AssetReader& r) {
        SingleplayerBocce& preset = bocce.emplace_back();
        r.ReadObjectList("parts", [&preset](const AssetReader& p) {
            BoccePartInfo& part = preset.parts.emplace_back();
            p.Read("lookIndex", part.lookIndex);
            p.Read("type", part.type);
        });
    });
}
