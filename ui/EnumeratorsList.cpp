/*
 * Steps independent routines by index from one Update call. Finished items keep their place in the
 * list, so the owner relies on the returned flag to know when nothing is left to do.
 */
#include "ui/EnumeratorsList.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

EnumeratorsList& EnumeratorsList::Add(engine::Routine e, float delay, std::function<void()> onStart,
                                      std::function<void()> interuptionHandler, bool useScaledTime) {
    if (!e.Valid() && !onStart) return *this;
    list.push_back(
        {std::move(e), delay, std::move(onStart), std::move(interuptionHandler), false, useScaledTime});
    return *this;
}

bool EnumeratorsList::Update() {
    bool running = false;
    // By index: a start action may add items.
    for (size_t i = 0; i < list.size(); ++i) {
        // The frame that uses up the delay still counts as waiting. At 0.02 s per frame a delay of
        // 0.03 waits two frames and the item starts on the third.
        if (list[i].delay > 0) {
            list[i].delay -= engine::Time::DeltaTime();
            running = true;
            continue;
        }
        if (list[i].onStart && !list[i].started) {
            // Marked and copied before the call: the action may add items, and a reallocation of
            // the list would destroy the stored function while it runs.
            list[i].started = true;
            auto onStart = list[i].onStart;
            onStart();
            // The action may have cleared the list, leaving no item at this index to step.
            if (i >= list.size()) break;
        }
        if (list[i].enumerator.MoveNext()) running = true;
    }
    return running;
}

EnumeratorsList& EnumeratorsList::Interupt() {
    for (size_t i = 0; i < list.size(); ++i) {
        bool none = !list[i].interuptionHandler;
        engine::Log::Info(std::string("interuption handler is null is ") + (none ? "True" : "False"));
        if (none) continue;
        // Copied because the handler may change the list that holds it.
        auto handler = list[i].interuptionHandler;
        handler();
    }
    return *this;
}

EnumeratorsList& EnumeratorsList::Clear() {
    list.clear();
    return *this;
}
