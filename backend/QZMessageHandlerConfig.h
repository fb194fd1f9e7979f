#pragma once
#include <map>
#include <memory>
#include <string>

#include "backend/records/InboxRecords.h"
#include "foundation/ConfigAsset.h"

// Which handler runs the attachments of an inbox message, by the attachment's function key: the built-in
// asset "QZServerAssets/QZMessageHandlerConfig". The game registers no handlers.
class QZMessageHandlerConfig : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "QZServerAssets/QZMessageHandlerConfig";

    using Attachment = ServerMessages::QZServerMessage::Attachment;

    // Runs one attachment; the base only logs "Default message".
    class QZServerMessageHandlerBase {
    public:
        virtual ~QZServerMessageHandlerBase() = default;
        virtual void Execute(const Attachment& attachment);
    };

    using Handlers = std::map<std::string, std::shared_ptr<QZServerMessageHandlerBase>>;

    // The loaded asset; when it is missing, "No message config defined" is logged and an empty
    // configuration stands in for it (until the engine is reset).
    static QZMessageHandlerConfig& instance();
    // Tests: uses `config` until the engine is reset; null loads the asset again on the next use.
    static void SetInstanceForTests(std::unique_ptr<QZMessageHandlerConfig> config);

    void ReadJson(const AssetReader&) override {}
    // A new map from function key to handler; empty here.
    virtual Handlers GetHandlers();
};
