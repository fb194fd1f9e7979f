#pragma once

// Keeps a legacy online match alive across the application's pauses: the match's connection stops when
// the application goes to the background and reconnects when it comes back.
class DisconnectHandler {
public:
    virtual ~DisconnectHandler() = default;
    virtual void StopServer() = 0;
    virtual void ReconnectToServer() = 0;
};
