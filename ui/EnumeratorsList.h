#pragma once
#include <functional>
#include <vector>

#include "engine/core/Routine.h"

// Routines run side by side, each after its own delay and with an optional start action. Its owner steps
// it once per frame from its own routine and drops it once Update reports that nothing waits or runs.
class EnumeratorsList {
public:
    struct EnumeratorDesc {
        engine::Routine enumerator;  // none when not valid
        float delay = 0;             // seconds left before the item starts
        std::function<void()> onStart;
        std::function<void()> interuptionHandler;
        bool started = false;
        // Kept with the item; the countdown is in scaled time in every case.
        bool useScaledTime = true;
    };

    // Items stay until Clear.
    std::vector<EnumeratorDesc> list;

    // Nothing when there is neither a routine nor a start action.
    EnumeratorsList& Add(engine::Routine e, float delay, std::function<void()> onStart = nullptr,
                         std::function<void()> interuptionHandler = nullptr, bool useScaledTime = true);
    // Counts down the waiting items and steps the started ones once; true while any waits or goes on.
    bool Update();
    // Calls every item's interruption handler; the routines run on.
    EnumeratorsList& Interupt();
    EnumeratorsList& Clear();
};
