#pragma once
#include <list>
#include <memory>

#include "backend/GameServicesRequest.h"
#include "engine/core/Routine.h"
#include "foundation/BehaviourSingleton.h"

// Steps the routines of the match service's requests once per frame, in the order they were run.
class QZGameServices : public BehaviourSingleton<QZGameServices> {
public:
    struct Running {
        engine::Routine routine;
        // Kept alive while its routine runs.
        std::shared_ptr<OrvaneGames::GameServices::IRequest> request;
    };

    void Run(std::shared_ptr<OrvaneGames::GameServices::IRequest> request);

    std::list<Running> running;

protected:
    void Update() override;
};
