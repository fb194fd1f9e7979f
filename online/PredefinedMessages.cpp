/*
 * Loads the quick-chat lines and serves them through a shared cached asset.
 */
#include "online/PredefinedMessages.h"

#include "foundation/AssetReader.h"
#include "match/services/MatchAsset.h"

const PredefinedMessages* PredefinedMessages::instance() {
    return MatchAsset<PredefinedMessages>::Get();
}

void PredefinedMessages::SetInstanceForTests(std::unique_ptr<PredefinedMessages> messages) {
    MatchAsset<PredefinedMessages>::Replace(std::move(messages));
}

void PredefinedMessages::ReadJson(const AssetReader& reader) {
    // Entries are appended in file order to whatever the list already holds; 1 is the number of
    // message types.
    reader.ReadObjectList("messages", [this](const AssetReader& r) {
        MultiplayerMessage& entry = messages.emplace_back();
        r.ReadEnum("type", entry.type, 1);
        r.Read("message", entry.message);
    });
}
