#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Atlas.h"
#include "ui/UISplineSprite.h"

using engine::Atlas;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {

// A 100 x 100 sheet with one sprite at (10, 20), 40 x 30 pixels, borders 2, 3, 4, 5 (left, right, top,
// bottom).
std::shared_ptr<Atlas> Sheet(bool premultiplied = false) {
    auto atlas = std::make_shared<Atlas>();
    atlas->name = "Sheet";
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 100;
    atlas->texture = texture;
    atlas->premultipliedAlpha = premultiplied;
    Atlas::SpriteData& s = atlas->sprites.emplace_back();
    s.name = "ribbon";
    s.x = 10, s.y = 20, s.width = 40, s.height = 30;
    s.borderLeft = 2, s.borderRight = 3, s.borderTop = 4, s.borderBottom = 5;
    return atlas;
}

class UISplineSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        ribbon = engine::SceneObject::Create("Ribbon")->AddComponent<UISplineSprite>();
        ribbon->SetHeight(10);
        ribbon->SetAtlas(Sheet());
    }
    void TearDown() override { engine::Engine::Reset(); }

    UISplineSprite* ribbon = nullptr;
};

TEST_F(UISplineSpriteTest, FourQuadsPerSegmentAndNoneBelowTwoPoints) {
    EXPECT_EQ(ribbon->spriteName(), "ribbon");  // the atlas's first sprite, for want of a name
    const std::vector<std::vector<Vector3>> cases = {
        {}, {{5, 5, 0}}, {{0, 0, 0}, {40, 0, 0}}, {{0, 0, 0}, {40, 0, 0}, {40, 40, 0}}};
    for (const auto& points : cases) {
        ribbon->points = points;
        auto g = ribbon->FillGeometry();
        size_t quads = points.size() < 2 ? 0 : 4 * (points.size() - 1);
        EXPECT_EQ(g.vertices.size(), 4 * quads) << points.size() << " points";
        EXPECT_EQ(g.uvs.size(), 4 * quads);
        EXPECT_EQ(g.colors.size(), 4 * quads);
    }
}

TEST_F(UISplineSpriteTest, StraightRibbonIsHalfItsHeightEachSideAndShowsTheInsetSprite) {
    ribbon->points = {{0, 0, 0}, {40, 0, 0}};
    auto g = ribbon->FillGeometry();
    ASSERT_EQ(g.vertices.size(), 16u);
    // Travelling along +x the offset points down: A - S is above the line, A + S below.
    EXPECT_EQ(g.vertices[0], (Vector3{0, 5, 0}));
    EXPECT_EQ(g.vertices[1], (Vector3{0, -5, 0}));
    // The first curve sample: the curve eases out of its end point.
    EXPECT_EQ(g.vertices[2], (Vector3{8.125f, -5, 0}));
    EXPECT_EQ(g.vertices[3], (Vector3{8.125f, 5, 0}));
    EXPECT_EQ(g.vertices[14], (Vector3{40, -5, 0}));

    // Outer: (12, 22, 36, 26) pixels; v counts from the bottom of the sheet.
    const Vector2 uv[4] = {{0.12f, 0.52f}, {0.12f, 0.78f}, {0.48f, 0.78f}, {0.48f, 0.52f}};
    for (size_t i = 0; i < g.uvs.size(); ++i) {
        EXPECT_FLOAT_EQ(g.uvs[i].x, uv[i % 4].x) << i;
        EXPECT_FLOAT_EQ(g.uvs[i].y, uv[i % 4].y) << i;
    }
    // Inner: (12, 24, 35, 21) pixels.
    engine::Rect inner = ribbon->innerUV();
    EXPECT_FLOAT_EQ(inner.x, 0.12f);
    EXPECT_FLOAT_EQ(inner.yMin(), 0.55f);
    EXPECT_FLOAT_EQ(inner.xMax(), 0.47f);
    EXPECT_FLOAT_EQ(inner.yMax(), 0.76f);
}

TEST_F(UISplineSpriteTest, QuadsShareEdgesAndAStillStepCollapsesToALine) {
    // The last segment stands still: its curve samples are all equal.
    ribbon->points = {{0, 0, 0}, {40, 0, 0}, {40, 0, 0}, {40, 0, 0}};
    auto g = ribbon->FillGeometry();
    const auto& v = g.vertices;
    ASSERT_EQ(v.size(), 48u);
    // The first quad starts with its own offset.
    Vector3 startEdge = v[0] - v[1], endEdge = v[3] - v[2];
    EXPECT_FLOAT_EQ(startEdge.x, endEdge.x);
    EXPECT_FLOAT_EQ(startEdge.y, endEdge.y);
    // Every later quad starts on the end edge of the one before.
    for (size_t q = 1; q < 12; ++q) {
        EXPECT_EQ(v[4 * q], v[4 * q - 1]) << q;
        EXPECT_EQ(v[4 * q + 1], v[4 * q - 2]) << q;
    }
    // The first still step ends in a point: its quad is the line of the previous edge.
    EXPECT_EQ(v[34], v[35]);
    EXPECT_NE(v[32], v[33]);
    EXPECT_EQ(v[34], (Vector3{40, 0, 0}));
}

TEST_F(UISplineSpriteTest, ColoursCarryTheFinalAlphaPremultipliedWhenTheAtlasIs) {
    ribbon->points = {{0, 0, 0}, {40, 0, 0}};
    ribbon->SetColor({1, 0.5f, 0, 0.5f});
    struct Case {
        bool premultiplied;
        Color32 expected;
    };
    for (const Case& c : {Case{false, {255, 128, 0, 128}}, Case{true, {128, 64, 0, 128}}}) {
        ribbon->SetAtlas(Sheet(c.premultiplied));
        auto g = ribbon->FillGeometry();
        ASSERT_FALSE(g.colors.empty());
        for (const Color32& col : g.colors) EXPECT_EQ(col, c.expected) << c.premultiplied;
    }
    ribbon->SetColor({2, -1, 0.5f, 1});
    EXPECT_EQ(ribbon->FillGeometry().colors[0], (Color32{255, 0, 128, 255}));
}

TEST_F(UISplineSpriteTest, AMissingSpriteDrawsNothingAndANullFirstSpriteIsLogged) {
    ribbon->points = {{0, 0, 0}, {40, 0, 0}};
    ribbon->SetSpriteName("missing");
    EXPECT_TRUE(ribbon->FillGeometry().vertices.empty());
    EXPECT_EQ(ribbon->GetAtlasSprite(), nullptr);

    ribbon->SetSpriteName("ribbon");
    EXPECT_EQ(ribbon->FillGeometry().vertices.size(), 16u);

    auto blank = std::make_shared<Atlas>(*Sheet());
    blank->sprites.front().name.clear();
    ribbon->SetSpriteName("");
    ribbon->SetAtlas(blank);
    engine::Log::Capture log;
    EXPECT_TRUE(ribbon->FillGeometry().vertices.empty());
    EXPECT_TRUE(log.Contains("Sheet seems to have a null sprite!"));
}

TEST_F(UISplineSpriteTest, PointsAreKeptInTheParentsSpaceAndChangesAreMarked) {
    auto* parent = engine::SceneObject::Create("Parent");
    parent->transform().SetPosition({100, 0, 0});
    ribbon->gameObject()->SetParent(parent);
    ribbon->FillGeometry();
    EXPECT_FALSE(ribbon->isChanged());
    ribbon->AddPointWorld({110, 5, 0});
    EXPECT_EQ(ribbon->points, (std::vector<Vector3>{{10, 5, 0}}));
    EXPECT_TRUE(ribbon->isChanged());
    ribbon->FillGeometry();
    ribbon->ClearPoints();
    EXPECT_TRUE(ribbon->points.empty());
    EXPECT_TRUE(ribbon->isChanged());
}

TEST_F(UISplineSpriteTest, DrawingDimensionsLeaveOutThePaddings) {
    auto atlas = std::make_shared<Atlas>(*Sheet());
    Atlas::SpriteData& s = atlas->sprites.front();
    // Padded 49 x 31: both odd, so the right and top lose a pixel more.
    s.paddingLeft = 5, s.paddingRight = 4, s.paddingTop = 0, s.paddingBottom = 1;
    ribbon->SetAtlas(atlas);
    ribbon->SetDimensions(98, 62);
    engine::Vector4 d = ribbon->drawingDimensions();
    EXPECT_FLOAT_EQ(d.x, -49 + 10);
    EXPECT_FLOAT_EQ(d.y, -31 + 2);
    EXPECT_FLOAT_EQ(d.z, 49 - 10);
    EXPECT_FLOAT_EQ(d.w, 31 - 2);
    ribbon->SetDrawRegion({0, 0, 0.5f, 2});
    d = ribbon->drawingDimensions();
    EXPECT_FLOAT_EQ(d.z, 0);
    EXPECT_FLOAT_EQ(d.w, 29);
}

}  // namespace
