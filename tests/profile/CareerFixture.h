/*
 * Gives career tests a profile, a stage asset of their choice and a record of the results the
 * career wants shown. SetUp swaps the installed result display for a collector that appends to
 * results, and TearDown puts the old one back. Tests make stages with the builder functions, pass
 * them to UseStages and then work on the asset it returns, because the builders' own values are
 * just input to it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Services.h"
#include "match/MatchController.h"
#include "profile/CareerResultDisplay.h"
#include "profile/PlayerCareer.h"
#include "profile/PlayerCareerStages.h"
#include "profile/QZPlayerSettings.h"
#include "tests/profile/ProfileFixture.h"

// A profile of its own, a career asset the test builds, and the career dialog's results collected.
class CareerFixture : public ProfileFixture {
protected:
    using StageDefinition = PlayerCareerStageDefinition::StageDefinition;
    using Group = PlayerCareerStageDefinition::StageGroupDefinition;
    using ListType = PlayerCareerStages::ListType;

    // A match controller of the test's own: the career only passes it on to its dialog.
    class StandInMatch : public MatchController {};

    // The career dialog of the test: it collects what it is asked to show.
    class CollectedResults final : public CareerResultDisplay {
    public:
        explicit CollectedResults(CareerFixture& fixture) : fixture_(fixture) {}
        // The match is compared by address: the career must pass on the very object it was given.
        void Show(MatchController& m, const CareerResult& r) override {
            EXPECT_EQ(&m, &fixture_.match);
            fixture_.results.push_back(r);
        }

    private:
        CareerFixture& fixture_;
    };

    void SetUp() override {
        ProfileFixture::SetUp();
        installedDisplay_ = &Service<CareerResultDisplay>::Get();
        Service<CareerResultDisplay>::Install(collected_);
    }
    void TearDown() override {
        // The display must go back before the fixture ends, because collected_ is a member and
        // dies with it.
        Service<CareerResultDisplay>::Install(*installedDisplay_);
        ProfileFixture::TearDown();
    }

    static StageDefinition Stage(const std::string& id, const std::string& opponent = "Luigi") {
        StageDefinition s;
        s.stageId = id;
        s.name = "Stage " + id;
        s.gameParams.opponentName = opponent;
        return s;
    }
    // The list and index name the anchor: NormalStages with 0 hangs the stage off the first main
    // stage.
    static StageDefinition Optional(const std::string& id, ListType list, int index) {
        StageDefinition s = Stage(id);
        s.prevStage = {list, index};
        return s;
    }
    // Names count from 1, so a count of 3 gives Round 1 to Round 3, each with default parameters.
    // A count of 0 leaves an ordinary stage.
    static StageDefinition Series(const std::string& id, int count) {
        StageDefinition s = Stage(id);
        for (int i = 0; i < count; ++i) s.subStages.push_back({"Round " + std::to_string(i + 1), {}});
        return s;
    }

    // The asset the career uses, numbered.
    PlayerCareerStages& UseStages(std::vector<StageDefinition> main,
                                  std::vector<StageDefinition> optional = {},
                                  std::vector<Group> groups = {}) {
        // Ownership moves to the singleton, so don't keep the returned reference past the next
        // UseStages call.
        auto asset = std::make_unique<PlayerCareerStages>();
        asset->stages = std::move(main);
        asset->optionalStages = std::move(optional);
        asset->stageGroups = std::move(groups);
        PlayerCareerStages::SetInstanceForTests(std::move(asset));
        return *PlayerCareerStages::instance();
    }

    static PlayerCareer& Career() { return PlayerCareer::instance(); }
    static int Coins() { return QZPlayerSettings::instance().Model().coins; }
    static int Stars(const StageDefinition& s) { return s.stageScore().stars; }
    // A const stage is enough, because stageScore() hands out a writable score that the career
    // keeps by stage id.
    static void SetStars(const StageDefinition& s, int stars) { s.stageScore().stars = stars; }

    StandInMatch match;
    std::vector<CareerResult> results;

private:
    CollectedResults collected_{*this};
    CareerResultDisplay* installedDisplay_ = nullptr;
};
