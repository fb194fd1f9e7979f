/*
 * Checks how a ball part's looks reach an assembler: a look on the current model only retextures
 * the built object, while one on another model replaces it. Looks are applied through the config's
 * part, and the outcome is read back from the assembler's part list and the children's materials.
 * The first test uses the shipped config and then lets the profile choose the look; the second
 * installs a config whose part has no looks.
 */
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "profile/BocceAssembler.h"
#include "profile/BocceModelConfig.h"
#include "profile/QZPlayerSettings.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using engine::SceneObject;

class BallLookTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        assembler = SceneObject::Create("Ball")->AddComponent<BocceAssembler>();
    }

    // The material sits on the part's first child, not on the part itself, so a part without
    // children can't be passed here.
    static std::string TextureOf(SceneObject* part) {
        return part->GetChild(0)->GetComponent<engine::Renderer>()->material().mainTexture();
    }

    BocceAssembler* assembler = nullptr;
    engine::Log::Capture log;
};

// The shipped ball part has four looks: three on the first model, the fourth on the second.
TEST_F(BallLookTest, ALookKeepsItsModelAndRetexturesOrReplacesIt) {
    const BocceModelConfig* models = BocceModelConfig::instance();
    ASSERT_TRUE(models);
    const BocceModelConfig::BoccePart& part = *models->GetBoccePart(0);
    ASSERT_EQ(part.look.size(), 4u);
    // Without different models on looks 0 and 3, the replacement checked further down could not
    // happen.
    ASSERT_NE(part.look[3].modelID, part.look[0].modelID);

    part.ApplyLook(*assembler, 0);
    SceneObject* built = assembler->GetPart(BoccePropertyType::BocceBall);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->parent(), assembler->gameObject());
    EXPECT_FLOAT_EQ(built->transform().localScale().x, 0.125f);
    EXPECT_EQ(TextureOf(built), "BocceTextures/" + part.look[0].textureName);

    part.ApplyLook(*assembler, 1);
    EXPECT_EQ(assembler->GetPart(BoccePropertyType::BocceBall), built) << "same model: the part is kept";
    EXPECT_EQ(TextureOf(built), "BocceTextures/" + part.look[1].textureName);
    EXPECT_TRUE(log.Contains("Has part"));

    // The Ref is taken while the part still exists. It turns false once the object is destroyed,
    // whereas the raw pointer in built can't tell and must not be used after the next call.
    engine::Ref<SceneObject> old(built);
    part.ApplyLook(*assembler, 99);  // clamped to the fourth look
    SceneObject* replaced = assembler->GetPart(BoccePropertyType::BocceBall);
    EXPECT_FALSE(old) << "another model replaces the part";
    ASSERT_EQ(assembler->assembledParts.size(), 1u);
    EXPECT_EQ(assembler->assembledParts[0].modelIndex, part.look[3].modelID);
    EXPECT_EQ(TextureOf(replaced), "BocceTextures/" + part.look[3].textureName);
    // The tint has to reach each child, not just the first one that TextureOf reads.
    for (SceneObject* child : replaced->Children()) {
        engine::Color c = child->GetComponent<engine::Renderer>()->material().color();
        EXPECT_FLOAT_EQ(c.r, 0.1f);
        EXPECT_FLOAT_EQ(c.g, 1);
        EXPECT_FLOAT_EQ(c.b, 0);
    }

    part.ApplyLook(*assembler, -4);  // clamped to the first look
    EXPECT_EQ(TextureOf(assembler->GetPart(BoccePropertyType::BocceBall)),
              "BocceTextures/" + part.look[0].textureName);

    // The player's own ball takes the look chosen in the profile.
    QZPlayerSettings::instance().SaveBocceProperty(2, BoccePropertyType::BocceBall);
    // Look 0 was applied just before, so the saved index 2 shows that CreateBocce reads the
    // profile.
    models->CreateBocce(*assembler);
    EXPECT_EQ(TextureOf(assembler->GetPart(BoccePropertyType::BocceBall)),
              "BocceTextures/" + part.look[2].textureName);
    models->DeleteBocce(*assembler);
    EXPECT_TRUE(assembler->assembledParts.empty());
}

TEST_F(BallLookTest, APartWithoutLooksIsALoadErrorAndBuildsNothing) {
    auto config = std::make_unique<BocceModelConfig>();
    config->bocceModels.emplace_back();
    BocceModelConfig::SetInstanceForTests(std::move(config));
    // The complaint is logged once, as the config is installed, before a look is asked for.
    EXPECT_EQ(log.Count("BocceModelConfig: part BocceBall has no looks"), 1u);
    const BocceModelConfig::BoccePart& part = *BocceModelConfig::instance()->GetBoccePart(0);
    EXPECT_EQ(part.GetModelLook(0), nullptr);
    // GetModelLook gives null here, so both ways of building must leave the assembler empty.
    part.ApplyLook(*assembler, 0);
    BocceModelConfig::instance()->CreateBocce(*assembler);
    EXPECT_TRUE(assembler->assembledParts.empty());
    EXPECT_EQ(BocceModelConfig::instance()->GetBoccePart(1), nullptr);
}

}  // namespace
