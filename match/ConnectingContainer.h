#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// The overlay of an online match while it reconnects or waits for the opponent. Null-safe.
class ConnectingContainer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> waitingForOpponent;
    engine::Ref<engine::SceneObject> reconnecting;

    void ShowReconneciting();
    void ShowWaitingForOpponent();
    void HideAll();
};
