#pragma once
#include "ui/UILayer.h"

// The main menu. The menu start-up marks a player without a name as a first-time user.
class MainMenuLayer : public UILayer {
public:
    bool isFirstTimeUser = false;
};
