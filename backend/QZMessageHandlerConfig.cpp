/*
 * Loads the message handler configuration on first use and keeps it in a slot tied to the engine's
 * reset; the handlers themselves do nothing but log by default.
 */
#include "backend/QZMessageHandlerConfig.h"

#include "engine/core/ResetSlot.h"
#include "foundation/QZDebug.h"

namespace {

std::unique_ptr<QZMessageHandlerConfig>& Slot() {
    static auto* slot = engine::NewResetSlot<std::unique_ptr<QZMessageHandlerConfig>>();
    return *slot;
}

}  // namespace

void QZMessageHandlerConfig::QZServerMessageHandlerBase::Execute(const Attachment&) {
    QZDebug::DebugLog("Default message");
}

QZMessageHandlerConfig& QZMessageHandlerConfig::instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = Load<QZMessageHandlerConfig>(kResourceName);
        if (!slot) {
            QZDebug::DebugLogError("No message config defined");
            slot = std::make_unique<QZMessageHandlerConfig>();
        }
    }
    return *slot;
}

void QZMessageHandlerConfig::SetInstanceForTests(std::unique_ptr<QZMessageHandlerConfig> config) {
    Slot() = std::move(config);
}

QZMessageHandlerConfig::Handlers QZMessageHandlerConfig::GetHandlers() {
    return {};
}
