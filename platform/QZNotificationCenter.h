#pragma once
#include <string>

#include "engine/core/Delegate.h"
#include "foundation/BehaviourSingleton.h"

// Broadcast of named events ("Rate.Success", "Like.Success", "MessageConflictResolved"). Plugins reach it
// by sending "Broadcast" to the object "QZNotificationCenter".
class QZNotificationCenter : public BehaviourSingleton<QZNotificationCenter> {
public:
    static constexpr std::string_view kSingletonName = "QZNotificationCenter";
    using QZNotificationCenterDelegate = engine::Delegate<void(const std::string&)>;

    void Broadcast(const std::string& message);

    QZNotificationCenterDelegate onMessage;

protected:
    void OnMessage(const std::string& method, const std::string& argument) override;
};
