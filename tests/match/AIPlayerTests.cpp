#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "match/AIPlayer.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/services/BoccePlayerDefinition.h"
#include "match/Court.h"
#include "profile/PlayerCareerStages.h"
#include "tests/match/MatchTestSupport.h"

using namespace engine;
using namespace matchtest;
using Box = AIPlayer::Rectangular;

namespace {

// An arcade match whose controller is switched off before its first frame, so that the computer player's
// choices can be asked for one at a time.
class AIPlayerTest : public MatchSceneTest {
protected:
    AIPlayer& Computer(int difficulty = 2) {
        auto settings = MakeSettings(GameMode::GameModeArcade);
        settings->difficulty = difficulty;
        MatchController& match = Load(settings);
        match.SetEnabled(false);
        return *dynamic_cast<AIPlayer*>(match.Player(1));
    }

    // The computer takes a ball in hand and chooses its throw; the aim is where the launch will go.
    Vector3 ChooseBallThrow(AIPlayer& ai) {
        ai.ball = Place(false, ai.IdleBallPosition, 1);
        ai.DoStartBallThrow(*ai.ball);
        return ai.throwTo;
    }

    // The jack at z -4 with the given balls (tag, offset from the jack) thrown in the frame.
    void Frame(std::vector<std::pair<int, Vector3>> balls) {
        MatchController& match = *controller();
        const Vector3 jack(0, Court::aimPlaneHeight, -4);
        match.jack = Place(true, jack);
        for (const auto& [tag, offset] : balls) match.thrown.emplace_back(Place(false, jack + offset, tag));
    }
};

TEST_F(AIPlayerTest, EachDifficultyLoadsItsTable) {
    struct Row {
        int difficulty;
        Box precision, dislodge;
        float preference;
        AIPlayer::MinMaxRange speed;
        Box jack;
    };
    const float L = Court::fieldLeght;
    const std::vector<Row> rows = {
        {0,
         Box::Symmetric(1.25f, 3.55f),
         Box::Symmetric(0.5f, 1.3f),
         0.4f,
         {0.2f, 0.8f},
         {-0.3f, 0.3f, 0.1f * L, 0.25f * L}},
        {1,
         Box::Symmetric(0.8f, 1.5f),
         Box::Symmetric(0.2f, 0.6f),
         0.7f,
         {0.2f, 0.8f},
         {-0.3f, 0.3f, 0.15f * L, 0.35f * L}},
        {2,
         Box::Symmetric(0.5f, 0.9f),
         Box::Symmetric(0.2f, 0.4f),
         0.75f,
         {0.2f, 0.6f},
         {-0.3f, 0.3f, 0.2f * L, 0.38f * L}},
        // Any other level tightens the errors and keeps the rest as constructed.
        {7,
         Box::Symmetric(0.2f, 0.5f),
         Box::Symmetric(0.1f, 0.3f),
         0.5f,
         {0.4f, 0.5f},
         Box::Symmetric(0.5f, 0.8f)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.difficulty);
        AIPlayer& ai = Computer(row.difficulty);
        EXPECT_EQ(ai.precision, row.precision);
        EXPECT_EQ(ai.dislodgePrecision, row.dislodge);
        EXPECT_EQ(ai.dislodgePreference, row.preference);
        EXPECT_EQ(ai.dislodgeSpeed, row.speed);
        EXPECT_EQ(ai.jackDistance, row.jack);
        EXPECT_EQ(ai.speed, 3);
    }
}

// On a court of 20 at difficulty 2 the jack goes 4 to 7.6 beyond the middle, away from the thrower, and
// within 0.3 across; the draws cover the band.
TEST_F(AIPlayerTest, TheJackGoesToTheBandBeyondTheMiddle) {
    AIPlayer& ai = Computer();
    controller()->fieldLeght = 20;
    ai.SetDifficulty(2);
    float nearest = 100, farthest = 0;
    for (bool fromBehind : {false, true}) {
        for (int i = 0; i < 200; ++i) {
            ai.arrow->origin.z = fromBehind ? -8.0f : 8.0f;
            BallBase* jack = Place(true, ai.IdleBallPosition);
            ai.ball = jack;
            ai.DoStartJackThrow(*jack);
            Vector3 target = ai.throwTo;
            float beyond = fromBehind ? target.z : -target.z;
            ASSERT_GE(beyond, 4.0f);
            ASSERT_LE(beyond, 7.6f);
            ASSERT_LE(std::abs(target.x), 0.3f);
            nearest = std::min(nearest, beyond);
            farthest = std::max(farthest, beyond);
            Object::Destroy(jack->gameObject());
        }
    }
    EXPECT_LT(nearest, 4.2f);
    EXPECT_GT(farthest, 7.4f);
}

// The computer dislodges only the opponent's ball that holds the point strictly inside precision.Max of
// the jack, and only with more than one ball in the frame; otherwise it aims at the jack.
TEST_F(AIPlayerTest, ItDislodgesOnlyAnOpponentBallStrictlyInsideTheBoxWithTwoBallsThrown) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, Vector3>> balls;
        bool dislodges;
    };
    const std::vector<Case> cases = {
        {"no ball", {}, false},
        {"one opponent ball", {{0, {0, 0, 0.3f}}}, false},
        {"its own ball holds the point", {{1, {0, 0, 0.3f}}, {0, {0, 0, 0.8f}}}, false},
        {"opponent's ball exactly at the box", {{0, {0, 0, 1}}, {1, {0, 0, 2}}}, false},
        {"opponent's ball inside the box", {{0, {0, 0, 0.75f}}, {1, {0, 0, 2}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIPlayer& ai = Computer();
        ai.precision = Box::Symmetric(0.5f, 1);
        ai.dislodgePreference = 1;
        ai.arrow->SetOrigin(ai.IdleBallPosition);
        Frame(c.balls);
        const Vector3 jack = controller()->GetJackPosition();
        for (int i = 0; i < 20; ++i) {
            Vector3 aim = ChooseBallThrow(ai);
            if (c.dislodges) {
                // At least a fifth of the way from the hand again beyond the opponent's ball: past the box.
                ASSERT_LT(aim.z, jack.z - 1.05f);
            } else {
                ASSERT_LE(std::abs(aim.x - jack.x), 0.5f);
                ASSERT_LE(std::abs(aim.z - jack.z), 1.0f);
            }
        }
    }
}

// A dislodging throw aims 1 + dislodgeSpeed times the distance to the ball, along the line through it,
// plus the displacement.
TEST_F(AIPlayerTest, ADislodgingThrowAimsBeyondTheBall) {
    AIPlayer& ai = Computer();
    ai.ball = Place(false, ai.IdleBallPosition, 1);
    ai.arrow->SetOrigin({0, 0.5f, 8});
    ai.dislodgeSpeed = {0.5f, 0.5f};
    const BallBase* target = Place(false, {0, 0.5f, 0}, 0);
    ai.DislodgeBall(*target, {0.25f, 0, 0});
    EXPECT_NEAR(ai.throwTo.x, 0.25f, 1e-5f);
    EXPECT_NEAR(ai.throwTo.z, 8 - 8 * 1.5f, 1e-4f);
}

// The arrow swings from its rest at 3 units per second: 6 units take 2 s, and the ball leaves 1 s later
// at the chosen point, not at what the arrow shows.
TEST_F(AIPlayerTest, TheArrowSwingsToTheAimThenTheBallLeavesASecondLater) {
    AIPlayer& ai = Computer();
    ArrowController& arrow = *ai.arrow;
    BallBase* held = Place(false, ai.IdleBallPosition, 1);
    ai.ball = held;
    const Vector3 hand = held->getBallPosition();
    arrow.SetOrigin(hand);
    // The arrow point of a world target h away: 1 + (h - 5.6) / 18.4 * 3 along, 6 beyond the rest at 1.
    const float h = 5.6f + 6 / 3.0f * 18.4f;
    const Vector3 target = hand + Vector3(0, 0, -h);
    ai.ThrowBallTo(target);
    EXPECT_NEAR((ai.endArrowPosition - ai.startArrowPosition).Magnitude(), 6, 1e-3f);
    EXPECT_FALSE(arrow.isHidden());
    const double start = Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([&] { return !ai.updateArrowPoint; }, 5));
    EXPECT_NEAR(Time::TimeSinceStart() - start, 2, kFrame + 1e-3);
    EXPECT_NEAR(arrow.pointingTo.z, ai.endArrowPosition.z, 1e-3f);
    EXPECT_NEAR(arrow.shownLength(), arrow.maxDistance, 1e-5f) << "the arrow shows at most its longest";
    const double arrived = Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([&] { return held->trackingBall; }, 3));
    EXPECT_NEAR(Time::TimeSinceStart() - arrived, 1, 2 * kFrame + 1e-3);
    EXPECT_TRUE(arrow.isHidden());
    EXPECT_EQ(ai.throwTo, target);
}

// The skill's adjustment moves the mean and the spread towards its values as the lead or deficit grows to
// maxScoreDifference (in floating point, so a deficit of 1 of 3 moves a third of the way).
TEST(BoccePlayerDefinitionTest, AdjustmentsScaleWithTheScoreDifference) {
    using Def = BoccePlayerDefinition;
    struct Case {
        Def::AdjustType type;
        int maxScoreDifference;
        int scoreDifference;
        Vector2 precision, sigma2;
    };
    // From precision (1, 2) and sigma2 (4, 4) with precisionAdjust (0, 0.5) and sigma2Adjust (1, -0.5).
    const std::vector<Case> cases = {
        {Def::AdjustType::DontAdjust, 3, 3, {1, 2}, {4, 4}},
        {Def::AdjustType::Absolute, 3, 3, {0, 0.5f}, {1, -0.5f}},
        {Def::AdjustType::Absolute, 3, -5, {0, 0.5f}, {1, -0.5f}},
        {Def::AdjustType::Absolute, 3, 1, {2 / 3.0f, 1.5f}, {3, 2.5f}},
        // No difference to scale by: any lead takes the whole adjustment.
        {Def::AdjustType::Absolute, 0, 1, {0, 0.5f}, {1, -0.5f}},
        // Percent: factors 1 + adjust, at least 0.01.
        {Def::AdjustType::Percent, 2, 2, {1, 3}, {8, 2}},
        {Def::AdjustType::Percent, 2, 1, {1, 2.5f}, {6, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.type) << " max " << c.maxScoreDifference << " sd " << c.scoreDifference);
        Def::AdjustmentVector2 adjustment{c.type, c.maxScoreDifference, {0, 0.5f}, {1, -0.5f}};
        Vector2 precision{1, 2}, sigma2{4, 4};
        adjustment.Adjust(precision, sigma2, c.scoreDifference);
        EXPECT_NEAR(precision.x, c.precision.x, 1e-5f);
        EXPECT_NEAR(precision.y, c.precision.y, 1e-5f);
        EXPECT_NEAR(sigma2.x, c.sigma2.x, 1e-5f);
        EXPECT_NEAR(sigma2.y, c.sigma2.y, 1e-5f);
    }
    Def::AdjustmentVector2 floor{Def::AdjustType::Percent, 1, {-5, 0}, {0, 0}};
    Vector2 precision{1, 1}, sigma2{1, 1};
    floor.Adjust(precision, sigma2, 1);
    EXPECT_NEAR(precision.x, 0.01f, 1e-6f);
}

// The error is a Gaussian draw around the mean (mirrored half of the time) with half sigma2 as its
// deviation; the winning and losing records apply by the sign of the difference, and records the asset
// leaves out do not adjust.
TEST(BoccePlayerDefinitionTest, SkillErrorsAreGaussianAndFollowTheScore) {
    using Def = BoccePlayerDefinition;
    Def::SkillParameterVector2 skill;
    skill.precision = {2, 0};
    skill.sigma2 = {0, 1};
    skill.adjustmentWhenLoosing = {Def::AdjustType::Absolute, 1, {5, 0}, {0, 0}};
    Random::Seed(3);
    double sumY = 0, sumSquaresY = 0;
    int positive = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        Vector2 e = skill.Random(0);
        EXPECT_EQ(std::abs(e.x), 2);
        positive += e.x > 0;
        sumY += e.y;
        sumSquaresY += e.y * e.y;
    }
    EXPECT_NEAR(positive / double(n), 0.5, 0.05);
    EXPECT_NEAR(sumY / n, 0, 0.05);
    EXPECT_NEAR(std::sqrt(sumSquaresY / n), 0.5, 0.05);
    EXPECT_EQ(std::abs(skill.Random(-2).x), 5) << "trailing takes the losing record";
    EXPECT_EQ(std::abs(skill.Random(2).x), 2) << "no winning record: unchanged";
}

TEST(BoccePlayerDefinitionTest, SkillsAreFoundByNameIgnoringCaseElseTheFirst) {
    Log::Capture log;
    const BoccePlayerDefinition* definition = BoccePlayerDefinition::instance();
    ASSERT_TRUE(definition);
    ASSERT_GE(definition->boccePlayerSkill.size(), 2u);
    const auto& second = definition->boccePlayerSkill[1];
    EXPECT_EQ(second.index, 1);
    std::string shouted = second.name;
    for (char& ch : shouted) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(definition->FindSkill(shouted), &second);
    EXPECT_EQ(BoccePlayerDefinition::GetPlayerSkill(second.name), &second) << "the built-in asset's";
    EXPECT_FALSE(log.ContainsSubstring("No skill for the player"));
    for (std::optional<std::string_view> name :
         {std::optional<std::string_view>("nobody"), std::optional<std::string_view>()}) {
        EXPECT_EQ(definition->FindSkill(name), &definition->boccePlayerSkill.front());
    }
    EXPECT_TRUE(log.ContainsSubstring("No skill for the player"));

    // Every career opponent's skill is in the asset.
    log.Clear();
    const PlayerCareerStages* career = PlayerCareerStages::instance();
    ASSERT_TRUE(career);
    int named = 0;
    for (const auto* list : {&career->stages, &career->optionalStages})
        for (const auto& stage : *list) {
            std::vector<std::string> skills{stage.gameParams.opponentSkill};
            for (const auto& sub : stage.subStages) skills.push_back(sub.gameParams.opponentSkill);
            for (const std::string& skill : skills) {
                if (skill.empty()) continue;
                ++named;
                EXPECT_EQ(BoccePlayerDefinition::GetPlayerSkill(skill)->name, skill);
            }
        }
    EXPECT_GT(named, 0);
    EXPECT_FALSE(log.ContainsSubstring("No skill for the player"));

    BoccePlayerDefinition unnamed;
    unnamed.boccePlayerSkill.resize(2);
    unnamed.boccePlayerSkill[1].name = "Ace";
    EXPECT_EQ(unnamed.FindSkill(""), &unnamed.boccePlayerSkill[0]) << "a skill without a name never matches";
    EXPECT_EQ(unnamed.FindSkill("ace"), &unnamed.boccePlayerSkill[1]);
    EXPECT_EQ(BoccePlayerDefinition().FindSkill("ace"), nullptr);
}

// A career skill replaces the tables: the boxes are drawn from its ranges once, the jack band is its
// share of the court, and each throw's error comes from its Gaussian parameters.
TEST_F(AIPlayerTest, ACareerSkillReplacesTheTables) {
    BoccePlayerDefinition::SkillDefinition skill;
    skill.widthPresision = {0.3f, 0.3f};
    skill.lengthPrecision = {0.6f, 0.6f};
    skill.dislodgeWidthPrecision = {0.1f, 0.1f};
    skill.dislodgeLengthPrecision = {0.2f, 0.2f};
    skill.dislodgePreference = {0.25f, 0.25f};
    skill.dislodgeSpeed = {0.3f, 0.4f};
    skill.jackDistance = {0.25f, 0.5f};
    skill.precision.precision = {1.5f, -1};
    AIPlayer& ai = Computer();
    ai.SetDifficulty(nullptr);
    EXPECT_EQ(ai.definition, nullptr);
    ai.SetDifficulty(&skill);
    const float L = Court::fieldLeght;
    EXPECT_EQ(ai.precision, Box::Symmetric(0.3f, 0.6f));
    EXPECT_EQ(ai.dislodgePrecision, Box::Symmetric(0.1f, 0.2f));
    EXPECT_EQ(ai.dislodgePreference, 0.25f);
    EXPECT_EQ(ai.dislodgeSpeed, (AIPlayer::MinMaxRange{0.3f, 0.4f}));
    EXPECT_EQ(ai.jackDistance, (Box{-0.3f, 0.3f, 0.25f * L, 0.5f * L}));
    EXPECT_TRUE(log.ContainsSubstring("Set precission 0.3"));
    Frame({});
    const Vector3 jack = controller()->GetJackPosition();
    Vector3 aim = ChooseBallThrow(ai);
    EXPECT_NEAR(std::abs(aim.x - jack.x), 1.5f, 1e-5f) << "no spread: the mean error, mirrored or not";
    EXPECT_NEAR(std::abs(aim.z - jack.z), 1, 1e-5f);
    EXPECT_TRUE(log.ContainsSubstring("Playing with definition SD 0"));
}

}  // namespace
