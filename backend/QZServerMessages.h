#pragma once
#include <memory>
#include <string>

#include "backend/QZMessageHandlerConfig.h"
#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Delegate.h"
#include "foundation/BehaviourSingleton.h"

// The player's server inbox: fetches the messages and runs their attachments through the handler that
// the attachment's function key names, the default handler when none is registered.
class QZServerMessages : public BehaviourSingletonInit<QZServerMessages> {
public:
    using OnMessageExecuted = engine::Delegate<void()>;
    using Attachment = QZMessageHandlerConfig::Attachment;
    using Handler = QZMessageHandlerConfig::QZServerMessageHandlerBase;

    // Raised after every attachment run.
    OnMessageExecuted onMessageExecuted;
    QZMessageHandlerConfig::Handlers messageHandlers;
    std::shared_ptr<Handler> defaultHandler = std::make_shared<Handler>();

    // messageHandlers = the handler configuration's handlers.
    void Init() override;

    // The player's messages through the backend (the player id first, kept in memory for 10 minutes); the
    // callback gets the finished request.
    void GetMessages(QZServerRequestsBackend::OnComplete onComplete);
    void ExecuteMessageAttachment(const std::string& functionKey, const Attachment& attachment);
    // Reading a message changes nothing on the backend yet: this does nothing and never calls back.
    void MarkMessageAsRead(const std::string& messageId, QZServerRequestsBackend::OnComplete onComplete);
};
