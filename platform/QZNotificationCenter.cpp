/*
 * Passes a named event to the onMessage listeners, whether code calls Broadcast directly or a
 * plugin sends the message "Broadcast"; other messages are ignored.
 */
#include "platform/QZNotificationCenter.h"

#include "engine/core/Log.h"

void QZNotificationCenter::Broadcast(const std::string& message) {
    engine::Log::Info("QZNotificationCenter.Broadcast('" + message + "')");
    onMessage.Invoke(message);
}

void QZNotificationCenter::OnMessage(const std::string& method, const std::string& argument) {
    if (method == "Broadcast") Broadcast(argument);
}
