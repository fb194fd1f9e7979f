#pragma once
#include "ui/UILayer.h"

// The player's name and flag.
class PlayerSettingsLayer : public UILayer {
public:
    // First-time mode: a name and a flag must be chosen before leaving.
    bool mustSelectNameAndFlag = false;

    void ShowFirstTime() { mustSelectNameAndFlag = true; }
};
