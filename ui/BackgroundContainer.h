#pragma once
#include "engine/core/Component.h"

// The menu background, registered with the screen-stack manager so that match screens can hide it.
class BackgroundContainer : public engine::Component {
public:
    // The one registered with the current manager, or null.
    static BackgroundContainer* instance();
    static void Show();
    static void Hide();
};
