#pragma once
#include "engine/core/Component.h"

// The top bar shared by the menus, registered with the menu's screen stack.
class TopPanel : public engine::Component {
public:
    // The bar registered with the scene's screen stack; null when there is none.
    static TopPanel* Default();
    // Hides the registered bar, if any.
    static void Hide();

    void SetActive(bool active);
};
