#include "backend/QZGameServices.h"

#include <exception>

#include "foundation/QZDebug.h"

void QZGameServices::Run(std::shared_ptr<OrvaneGames::GameServices::IRequest> request) {
    if (!request) return;
    engine::Routine routine = request->DoQuery();
    running.push_back(Running{std::move(routine), std::move(request)});
}

void QZGameServices::Update() {
    // Routines run during the walk are appended after its last node and wait for the next frame.
    size_t count = running.size();
    auto node = running.begin();
    for (size_t i = 0; i < count && node != running.end(); ++i) {
        auto next = std::next(node);
        bool more = false;
        try {
            more = node->routine.MoveNext();
        } catch (const std::exception& e) {
            QZDebug::DebugLogError(std::string("A game services request failed: ") + e.what());
        }
        if (!more) running.erase(node);
        node = next;
    }
}
