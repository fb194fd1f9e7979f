// The career's two save files: how they load, where and in which order they are saved, and a score file of
// a sibling title that must survive the career's own saves.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "foundation/QZLocalFileIO.h"
#include "savedata/records/Base64.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/profile/CareerFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// The local storage, recording every write as its file name and whether it came as text.
class RecordingStorage : public QZLocalFileIO {
public:
    void Write(const std::string& path, const std::string& text) override {
        writes.emplace_back(path, text);
        QZLocalFileIO::Write(path, text);
    }
    void Write(const std::string& path, const std::vector<uint8_t>& bytes) override {
        writes.emplace_back(path, "bytes");
        QZLocalFileIO::Write(path, bytes);
    }
    std::vector<std::pair<std::string, std::string>> writes;
};

std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(BOCCE_TEST_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PlayerCareerFilesTest : public CareerFixture {};

TEST_F(PlayerCareerFilesTest, MissingOrUndecodableFilesStartFreshAndNothingIsWrittenUntilASave) {
    dataDir.WriteFile(PlayerCareer::progressFilename, std::string(40, '\xFF'));
    PlayerCareer& career = Career();
    EXPECT_EQ(career.scoreDAO, CareerScoreDAO{});
    EXPECT_EQ(career.progressDAO, CareerProgressDAO{});
    EXPECT_FALSE(std::filesystem::exists(dataDir.File(PlayerCareer::scoreFilename)));
    EXPECT_FALSE(std::filesystem::exists(dataDir.File(PlayerCareer::progressFilename)));
    EXPECT_EQ(dataDir.ReadFile("pg.bytes.bad"), std::string(40, '\xFF'));

    career.GetStageProgress("a").stage.playedGames = 1;
    career.Save();
    engine::Engine::Reset();
    ProfileFixture::SetUp();
    EXPECT_EQ(Career().GetStageProgress("a").stage.playedGames, 1);
    EXPECT_EQ(Career().TotalNumberOfStars(), 0);
}

class CloudSavesTest : public PlayerCareerFilesTest {
protected:
    void Configure(ConfigBase& config) override {
        config.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::WhisperSync;
    }
};

// Under the Whispersync layer a save is Base64 text in the store, which off the device is a plain file.
TEST_F(CloudSavesTest, EverySaveWritesScoresThenProgressThroughTheCloudSyncLayer) {
    auto storage = std::make_unique<RecordingStorage>();
    RecordingStorage& recorded = *storage;
    QZFileIO::SetInstanceForTests(std::move(storage));
    PlayerCareer& career = Career();
    career.GetStageScore("a").stars = 2;
    career.GetStageProgress("a").stage.wonGames = 1;
    career.Save();

    ASSERT_EQ(recorded.writes.size(), 2u);
    EXPECT_EQ(recorded.writes[0].first, PlayerCareer::scoreFilename);
    EXPECT_EQ(recorded.writes[1].first, PlayerCareer::progressFilename);
    const ProtoSerializer s;
    EXPECT_EQ(Base64::Decode(recorded.writes[0].second), s.Encode(career.scoreDAO));
    EXPECT_EQ(Base64::Decode(recorded.writes[1].second), s.Encode(career.progressDAO));
}

// A score file written by a sibling title, with sections, variant stages and side quests: the career's
// own booking changes only its stage list and keeps the rest byte for byte.
TEST_F(PlayerCareerFilesTest, SiblingScoreFileSurvivesTheCareersSaves) {
    const std::string original = ReadFixture("cs_sibling.bytes");
    ASSERT_FALSE(original.empty());
    dataDir.WriteFile(PlayerCareer::scoreFilename, original);
    PlayerCareer& career = Career();
    ASSERT_TRUE(career.scoreDAO.sideQuestsDAO);
    const auto& quest = career.scoreDAO.sideQuestsDAO->sideQuests->at(0);
    EXPECT_EQ(quest.sideQuestId, "spring");
    EXPECT_TRUE(quest.stages->at(0).stats.has_value());
    EXPECT_EQ(career.scoreDAO.variantStages->stages->at(0).options->size(), 2u);
    EXPECT_EQ(career.GetStageScore("village-1").stars, 2);
    EXPECT_EQ(career.TotalNumberOfStars(), 2);

    career.Save();
    EXPECT_EQ(testsupport::ToHex(dataDir.ReadFile(PlayerCareer::scoreFilename)),
              testsupport::ToHex(original));

    PlayerCareerStages& asset = UseStages({Stage("village-1"), Stage("village-2")});
    asset.stages[1].MatchComplete(match, 3);
    auto saved = ProtoSerializer().Decode<CareerScoreDAO>(dataDir.ReadFile(PlayerCareer::scoreFilename));
    ASSERT_TRUE(saved);
    auto before = *ProtoSerializer().Decode<CareerScoreDAO>(original);
    EXPECT_EQ(saved->sections, before.sections);
    EXPECT_EQ(saved->stageScoresForName, before.stageScoresForName);
    EXPECT_EQ(saved->variantStages, before.variantStages);
    EXPECT_EQ(saved->sideQuestsDAO, before.sideQuestsDAO);
    EXPECT_EQ(saved->stageScores->at(1).stars, 3);
    EXPECT_EQ(saved->maxStageReached, 2);
}

}  // namespace
