// The career map: where buttons and lines go and how they are coloured, the region frames, where the map
// scrolls to and what the coach says, the fit to the panel's width and the back key.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "profile/screens/CareerLine.h"
#include "profile/screens/CoachMessageBoard.h"
#include "profile/screens/StageGroupLine.h"
#include "tests/profile/CareerMapFixture.h"

namespace {

using engine::Color;
using engine::Vector3;

class CareerMapTest : public CareerMapFixture {
protected:
    static StageDefinition At(const std::string& id, Vector3 position, int prevGroup = -1) {
        StageDefinition s = Stage(id);
        s.position = position;
        s.prevGroup.index = prevGroup;
        return s;
    }
    static Group Region(const std::string& name, Vector3 position, Color color) {
        Group g;
        g.name = name;
        g.position = position;
        g.color = color;
        return g;
    }
    static void ExpectColor(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f);
        EXPECT_NEAR(actual.g, expected.g, 1e-5f);
        EXPECT_NEAR(actual.b, expected.b, 1e-5f);
        EXPECT_NEAR(actual.a, expected.a, 1e-5f);
    }
    static void ExpectAt(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }

    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
};

// The second of two stages opens a region: its line starts at the region's marker, not at the first stage,
// and the region's colour holds from it on. Lines into a stage that can't be played yet are white and faint.
TEST_F(CareerMapTest, StageOpeningARegionDrawsItsLineFromTheRegionsMarker) {
    PlayerCareerStages& asset =
        UseStages({At("a", {0, 100, 0}, 0), At("b", {100, 500, 0}, 1), At("c", {0, 700, 0})}, {},
                  {Region("Village", {0, 0, 0}, red), Region("Harbour", {0, 400, 0}, blue)});
    SetStars(asset.stages[0], 1);
    Career().scoreDAO.maxStageReached = 1;
    OpenMap();

    ASSERT_EQ(map->lines.size(), 3u);
    ExpectAt(Line(0).transform().localPosition(), {0, 0, 0});
    ExpectColor(Line(0).color(), red);  // into a passed stage
    ExpectAt(Line(1).transform().localPosition(), {0, 400, 0});
    ExpectColor(Line(1).color(), Color::white());  // playable, not passed
    ExpectAt(Line(2).transform().localPosition(), Local(Button(1).bottomPosition()));
    ExpectColor(Line(2).color(), {1, 1, 1, 0.2f});  // not playable
    ExpectColor(Button(1).buttonActiveColor, blue);
    ExpectColor(Button(2).buttonActiveColor, blue);
}

TEST_F(CareerMapTest, OptionalStageHangsOffItsAnchorAndTakesItsColour) {
    UseStages({At("a", {0, 100, 0}, 0), At("b", {0, 500, 0}, 1)},
              {Optional("side", ListType::NormalStages, 0)},
              {Region("Village", {0, 0, 0}, red), Region("Harbour", {0, 400, 0}, blue)});
    OpenMap();
    ASSERT_EQ(map->buttons.size(), 3u);
    ExpectColor(Button(2).buttonActiveColor, red);
    ExpectAt(Line(2).transform().localPosition(), Local(Button(0).bottomPosition()));
    EXPECT_EQ(Text(Button(2).indexLabel), "?");
}

TEST_F(CareerMapTest, RegionFramesSpanTheMap) {
    UseStages({At("a", {-150, 100, 0}, 0), At("b", {250, 500, 0}, 1)}, {},
              {Region("village green", {0, 0, 0}, red), Region("Harbour", {10, 400, 0}, blue)});
    OpenMap();
    ASSERT_EQ(map->groupLines.size(), 2u);
    const StageGroupLine& first = *map->groupLines[0];
    EXPECT_EQ(first.label->text(), "VILLAGE GREEN");
    EXPECT_EQ(first.line->width(), 32 * ((600 + 250 + 150) / 32));
    EXPECT_FLOAT_EQ(first.line->transform().localPosition().x, 50);
    ExpectColor(first.line->color(), {0.75f, 0, 0, 1});
    ExpectColor(first.leftEdge->color(), red);
    EXPECT_EQ(first.leftEdge->height(), 400);
    const StageGroupLine& last = *map->groupLines[1];
    ExpectAt(last.transform().localPosition(), {10, 400, 0});
    EXPECT_FLOAT_EQ(last.line->transform().localPosition().x, 40);
    EXPECT_EQ(last.rightEdge->height(), 0);
}

// The map scrolls to the furthest playable main stage, where the coach speaks until the stage is first
// started.
TEST_F(CareerMapTest, CentresOnTheFurthestPlayableStageWhereTheCoachSpeaks) {
    QZPlayerSettings::instance().SetName("ann");
    StageDefinition b = At("b", {0, 900, 0});
    b.coachSays = "Go [name]!";
    PlayerCareerStages& asset = UseStages({At("a", {0, 0, 0}), b, At("c", {0, 1800, 0})});
    SetStars(asset.stages[0], 2);
    Career().scoreDAO.maxStageReached = 1;
    OpenMap();
    Step(80);  // the scroll has settled

    const engine::Panel& panel = *map->scrollView->panel();
    const auto window = panel.worldCorners();
    EXPECT_NEAR(Button(1).transform().position().y, (window[0].y + window[2].y) / 2, 1.0f);
    CoachMessageBoard& coach = *map->coachBoard;
    ASSERT_TRUE(coach.gameObject()->activeSelf());
    EXPECT_EQ(coach.label->text(), "Go Ann!");
    ExpectAt(coach.transform().localPosition(),
             Button(1).transform().localPosition() + Button(1).offsetForCoach + coach.offset);

    asset.stages[1].StartMatch(match);
    map->Init(true);
    EXPECT_FALSE(coach.gameObject()->activeSelf());
}

TEST_F(CareerMapTest, ScalesToThePanelsWidthAndReusesItsPools) {
    UseStages({At("a", {-300, 0, 0}), At("b", {900, 600, 0})});
    OpenMap();
    const auto window = map->scrollView->panel()->worldCorners();
    auto bounds = engine::Widget::CalculateAbsoluteWidgetBounds(map->container.get());
    EXPECT_NEAR(bounds.max.x - bounds.min.x, window[2].x - window[1].x, 0.5f);
    EXPECT_NEAR(bounds.min.x, window[0].x, 0.5f);

    // One call gets the width right; the shift measured before the scaling lands on the next call.
    map->container->transform().SetLocalScale({2, 2, 1});
    map->ScaleToWidth();
    bounds = engine::Widget::CalculateAbsoluteWidgetBounds(map->container.get());
    EXPECT_NEAR(bounds.max.x - bounds.min.x, window[2].x - window[1].x, 0.5f);
    EXPECT_GT(std::fabs(bounds.min.x - window[0].x), 1.0f);
    map->ScaleToWidth();
    bounds = engine::Widget::CalculateAbsoluteWidgetBounds(map->container.get());
    EXPECT_NEAR(bounds.min.x, window[0].x, 0.5f);

    const size_t children = map->container->ChildCount();
    const PlayerCareerButton* first = &Button(0);
    map->Init(true);
    EXPECT_EQ(map->container->ChildCount(), children);
    EXPECT_EQ(&Button(0), first);
}

TEST_F(CareerMapTest, MapWithNothingToShowKeepsItsScale) {
    UseStages({});
    OpenMap();
    map->ScaleToWidth();
    EXPECT_EQ(map->container->transform().localScale(), Vector3::one());
}

TEST_F(CareerMapTest, BackKeyAsksBeforeLeavingTheGame) {
    UseStages({Stage("a")});
    OpenMap();
    auto back = [this] {
        engine::Input::PressKey(engine::KeyCode::Escape);
        Step();
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        Step();
    };
    back();
    ASSERT_EQ(Top(), messageBox->gameObject());
    EXPECT_EQ(messageBox->headerLabel->text(), "Exit App?");
    EXPECT_EQ(messageBox->textLabel->text(), "Exit This App?");
    EXPECT_EQ(messageBox->yesLabel->text(), "Yes");
    EXPECT_EQ(messageBox->noLabel->text(), "No");

    messageBox->OnCancel();
    EXPECT_EQ(Top(), map->gameObject());
    Step();
    EXPECT_FALSE(engine::Application::QuitRequested());

    back();
    // The answer comes in a frame, as a tap does: the game quits at its end.
    const auto token = engine::Engine::FrameStarted().Add([this] { messageBox->OnOk(); });
    Step();
    engine::Engine::FrameStarted().Remove(token);
    EXPECT_TRUE(engine::Application::IsQuitting());
}

}  // namespace

namespace {

// The built-in campaign: every stage id once, each optional stage anchored on a stage placed before it,
// regions that exist, and a map that draws every stage.
TEST_F(CareerMapTest, ShippedCampaignIsConsistent) {
    const PlayerCareerStages& asset = *PlayerCareerStages::instance();
    ASSERT_GE(asset.stages.size(), 6u);
    ASSERT_GE(asset.optionalStages.size(), 2u);
    std::set<std::string> ids;
    for (const auto* list : {&asset.stages, &asset.optionalStages})
        for (const StageDefinition& s : *list) {
            SCOPED_TRACE(s.stageId);
            EXPECT_TRUE(ids.insert(s.stageId).second);
            EXPECT_FALSE(s.gameParams.opponentName.empty());
            EXPECT_FALSE(s.gameParams.opponentSkill.empty());
            EXPECT_LT(s.prevGroup.index, static_cast<int>(asset.stageGroups.size()));
            EXPECT_LT(s.nextGroup.index, static_cast<int>(asset.stageGroups.size()));
            // The map cannot start a series, so the campaign has none.
            EXPECT_TRUE(s.subStages.empty());
        }
    for (const StageDefinition& s : asset.optionalStages) {
        SCOPED_TRACE(s.stageId);
        EXPECT_TRUE(s.isOptional);
        const bool main = s.prevStage.listType == ListType::NormalStages;
        EXPECT_LT(s.prevStage.index, main ? static_cast<int>(asset.stages.size()) : s.index);
    }
    EXPECT_TRUE(asset.stages.front().isTutorial());

    OpenMap();
    EXPECT_EQ(map->buttons.size(), asset.stages.size() + asset.optionalStages.size());
    EXPECT_EQ(map->groupLines.size(), asset.stageGroups.size());
}

}  // namespace

namespace {

// A line is slanted by its angle and narrowed so that its apparent width stays; only an active line's
// texture runs.
TEST(CareerLineTest, SlantsByItsAngleAndRunsWhileActive) {
    engine::Engine::Reset();
    struct Row {
        float degrees;
        float factor;  // of shearmax
    };
    for (const Row& r : {Row{0, 0}, Row{30, 2.0f / 3}, Row{60, 2.0f / 3}, Row{90, 0}, Row{-30, -2.0f / 3},
                         Row{-60, -2.0f / 3}, Row{180, 0}}) {
        SCOPED_TRACE(r.degrees);
        auto* object = engine::SceneObject::Create("Line");
        auto* sprite = object->AddComponent<engine::Sprite>();
        sprite->SetDimensions(24, 100);
        auto* shadow = engine::SceneObject::Create("Shadow", object)->AddComponent<engine::Sprite>();
        auto* line = object->AddComponent<CareerLine>();
        line->shadow = shadow;
        line->shadowOffset = {4, -3};
        object->transform().SetLocalEulerAngles({0, 0, r.degrees});
        line->Init(true);
        const float c = 20 * r.factor;
        EXPECT_NEAR(sprite->shear().y, c, 1e-3f);
        EXPECT_EQ(sprite->width(), r.factor == 0 ? 24 : 21);  // 24 * 24 / sqrt(24 * 24 + c * c), rounded
        EXPECT_EQ(shadow->height(), 100);
        const float a = object->transform().localEulerAngles().z;
        EXPECT_FLOAT_EQ(shadow->transform().localPosition().x, a < 90 ? -12 - 4 : 4 + 12);
        engine::Object::DestroyImmediate(object);
    }

    auto* object = engine::SceneObject::Create("Line");
    auto* sprite = object->AddComponent<engine::Sprite>();
    auto* line = object->AddComponent<CareerLine>();
    line->speed = 2;
    line->Init(true);
    for (int i = 0; i < 3; ++i) engine::Engine::Step(0.1f);
    EXPECT_NEAR(sprite->tilingOffset().y, 0.6f, 1e-4f);
    for (int i = 0; i < 3; ++i) engine::Engine::Step(0.1f);
    EXPECT_NEAR(sprite->tilingOffset().y, 0.2f, 1e-4f);  // wrapped into 0..1
    line->Init(false);
    engine::Engine::Step(0.1f);
    EXPECT_NEAR(sprite->tilingOffset().y, 0.2f, 1e-4f);
    engine::Engine::Reset();
}

}  // namespace
