/*
 * Passes message fetches on to the requests backend and runs attachments through a handler table
 * that is filled in Init. Until then the table is empty and the default handler takes every key.
 */
#include "backend/QZServerMessages.h"

#include "backend/InboxRequests.h"
#include "foundation/QZDebug.h"

void QZServerMessages::Init() {
    messageHandlers = QZMessageHandlerConfig::instance().GetHandlers();
}

void QZServerMessages::GetMessages(QZServerRequestsBackend::OnComplete onComplete) {
    QZServerRequestsBackend* backend = QZServerRequestsBackend::instance();
    auto request = std::make_shared<QZServerRequestsBackend::QZServerPlayerMessages>();
    if (!backend) {
        // Only while the application quits.
        if (onComplete) onComplete(*request);
        return;
    }
    backend->GetMessagesForPlayer(request, std::move(onComplete));
}

void QZServerMessages::ExecuteMessageAttachment(const std::string& functionKey,
                                                const Attachment& attachment) {
    QZDebug::DebugLog(functionKey);
    auto found = messageHandlers.find(functionKey);
    // A key registered with a null handler falls back to the default just like an unknown key.
    Handler* handler =
        found != messageHandlers.end() && found->second ? found->second.get() : defaultHandler.get();
    if (handler) handler->Execute(attachment);
    // Raised even if there was no handler to run.
    onMessageExecuted.Invoke();
}

void QZServerMessages::MarkMessageAsRead(const std::string&, QZServerRequestsBackend::OnComplete) {}
