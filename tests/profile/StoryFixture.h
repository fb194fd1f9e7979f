#pragma once
#include <memory>
#include <string>
#include <vector>

#include "profile/QZStoryAchivementsController.h"
#include "tests/profile/ProfileFixture.h"

// A profile with a story of its own missions instead of the built-in one.
class StoryFixture : public ProfileFixture {
protected:
    static GenericAchivement Mission(std::string name, GenericAchivement::Type type, int count) {
        GenericAchivement mission;
        mission.name = std::move(name);
        mission.type = type;
        (type == GenericAchivement::Type::CoinsWon ? mission.coinsWon : mission.wins) = count;
        return mission;
    }
    // Installs the story (bound to "storyachivements.bytes" at once) and gives it.
    static QZStoryAchivementsController& UseStory(std::vector<GenericAchivement> missions) {
        auto story = std::make_unique<QZStoryAchivementsController>();
        story->achivements = std::move(missions);
        QZStoryAchivementsController::SetInstanceForTests(std::move(story));
        return *QZStoryAchivementsController::instance();
    }
    static QZStoryAchivementBase::GameFinishedParams Match(bool won, int coins = 0) {
        QZStoryAchivementBase::GameFinishedParams params;
        params.isPlayerWinner = won;
        params.coinsWon = coins;
        return params;
    }
};
