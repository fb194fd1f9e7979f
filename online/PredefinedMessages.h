#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"

// The quick-chat lines of the match ("PredefinedMessages"), listed by the quick-message menu.
class PredefinedMessages : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "PredefinedMessages";

    enum class MultiplayerMessageType : int32_t { basic = 0 };

    struct MultiplayerMessage {
        MultiplayerMessageType type = MultiplayerMessageType::basic;
        // The line shown and sent.
        std::string message;
    };

    // Null while the asset is missing or unreadable.
    static const PredefinedMessages* instance();
    // Tests: uses `messages` until the engine is reset.
    static void SetInstanceForTests(std::unique_ptr<PredefinedMessages> messages);

    void ReadJson(const AssetReader& reader) override;

    std::vector<MultiplayerMessage> messages;
};
