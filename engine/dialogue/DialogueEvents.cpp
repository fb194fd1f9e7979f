/*
 * Keeps all subscriptions in one list, in the order they were made, and delivers an event by
 * comparing its name with each entry, so handlers run in that order.
 */
#include "engine/dialogue/DialogueEvents.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct Subscription {
    const void* subscriber = nullptr;
    std::string event;
    std::shared_ptr<DialogueEvents::Handler> handler;
};

std::vector<Subscription>& Subscriptions() {
    static std::vector<Subscription> subscriptions;
    // Initialised on the first call only, so the clearing hook is added once however often the
    // list is fetched.
    static bool resetWithEngine = [] {
        Engine::AfterReset().Add([] { Subscriptions().clear(); });
        return true;
    }();
    (void)resetWithEngine;
    return subscriptions;
}

}  // namespace

void DialogueEvents::Subscribe(const void* subscriber, std::string_view event, Handler handler) {
    if (!subscriber || !handler) return;
    // Repeats are not merged: subscribing twice to one event gives two calls per raise and a count
    // of 2.
    Subscriptions().push_back(
        {subscriber, std::string(event), std::make_shared<Handler>(std::move(handler))});
}

void DialogueEvents::UnsubscribeAll(const void* subscriber) {
    auto& all = Subscriptions();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [subscriber](const Subscription& s) { return s.subscriber == subscriber; }),
              all.end());
}

void DialogueEvents::Raise(std::string_view event, const Argument& argument) {
    // The list may change under the handlers: go by a copy, and skip handlers dropped meanwhile.
    std::vector<std::weak_ptr<Handler>> due;
    for (const Subscription& s : Subscriptions())
        if (s.event == event) due.push_back(s.handler);
    // The locked pointer keeps a handler alive through its own call, even if it unsubscribes
    // itself. With A, B and C due, A dropping B still leaves C called; a handler added by A waits
    // for the next raise.
    for (const auto& weak : due)
        if (std::shared_ptr<Handler> handler = weak.lock()) (*handler)(argument);
}

int DialogueEvents::SubscriptionCount(const void* subscriber) {
    return static_cast<int>(
        std::count_if(Subscriptions().begin(), Subscriptions().end(),
                      [subscriber](const Subscription& s) { return s.subscriber == subscriber; }));
}

}  // namespace engine
