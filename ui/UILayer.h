#pragma once
#include "engine/core/Component.h"

// Base of every screen. Only the top layer of the screen stack is entered, so only it reacts to the back
// key. Screens that override Update keep the back rule by calling this one (or by testing IsBackPressed
// themselves); overrides of OnEnter and OnLeave call these so that isEntered stays right.
class UILayer : public engine::Component {
public:
    bool escActivatesPop = true;
    bool isEntered = false;

    virtual void OnBackPressed();
    virtual void OnEnter() { isEntered = true; }
    virtual void OnLeave() { isEntered = false; }
    bool IsBackPressed() const;

protected:
    void Update() override;
};
