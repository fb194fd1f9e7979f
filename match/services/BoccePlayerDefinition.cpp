/*
 * Loads the skill table of computer opponents and draws their random throw errors. ReadJson fills
 * the list, Init numbers it, and GetPlayerSkill finds an entry by name through the shared
 * instance. A drawn error starts from a parameter's mean and spread, which the score difference
 * may first shift by way of Adjust, and is then mirrored at random to either side.
 */
#include "match/services/BoccePlayerDefinition.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/AssetReader.h"
#include "foundation/GaussDistribution.h"

using engine::Vector2;

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts are needed since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void ReadRange(const AssetReader& reader, std::string_view key, FloatRange& out) {
    reader.ReadObject(key, [&out](const AssetReader& r) {
        r.Read("min", out.min);
        r.Read("max", out.max);
    });
}

void ReadAdjustment(const AssetReader& reader, std::string_view key,
                    BoccePlayerDefinition::AdjustmentVector2& out) {
    reader.ReadObject(key, [&out](const AssetReader& a) {
        a.ReadEnum("type", out.type, 3);
        a.Read("maxScoreDifference", out.maxScoreDifference);
        a.Read("precisionAdjust", out.precisionAdjust);
        a.Read("sigma2Adjust", out.sigma2Adjust);
    });
}

void ReadParameter(const AssetReader& reader, std::string_view key,
                   BoccePlayerDefinition::SkillParameterVector2& out) {
    reader.ReadObject(key, [&out](const AssetReader& p) {
        p.Read("precision", out.precision);
        p.Read("sigma2", out.sigma2);
        ReadAdjustment(p, "adjustmentWhenWinning", out.adjustmentWhenWinning);
        ReadAdjustment(p, "adjustmentWhenLoosing", out.adjustmentWhenLoosing);
    });
}

// A normal draw mirrored onto the other side half of the time.
float MirroredGauss(float mean, float sigma2, int coin) {
    float value = GaussDistribution::instance().Next(mean, sigma2 * 0.5f);
    // A mean of 0.3 thus gives values around 0.3 or around -0.3: it sets how far off a throw tends
    // to be, not to which side.
    return coin < 50 ? value : -value;
}

}  // namespace

// Moves both vectors in place towards their targets by the share t of the largest difference that
// counts. With maxScoreDifference 4 and a score difference of -2, t is 0.5; a Percent adjustment
// of 0.2 aims at 1.2 times the value, so the result is 1.1 times. The sign of the difference plays
// no part here, as Random has already chosen the adjustment by it.
void BoccePlayerDefinition::AdjustmentVector2::Adjust(Vector2& precision, Vector2& sigma2,
                                                      int scoreDifference) const {
    if (type == AdjustType::DontAdjust) return;
    // With no difference to scale by, any lead or deficit takes the whole adjustment.
    float t = maxScoreDifference == 0 ? (scoreDifference != 0 ? 1.0f : 0.0f)
                                      : engine::Mathf::Clamp01(static_cast<float>(std::abs(scoreDifference)) /
                                                               static_cast<float>(maxScoreDifference));
    // Unless the type is Percent, the adjustment values are themselves the targets, not amounts to
    // add.
    Vector2 precisionTarget = precisionAdjust;
    Vector2 sigma2Target = sigma2Adjust;
    if (type == AdjustType::Percent) {
        // The floor of 0.01 keeps an adjustment of -1 or below from making the target zero or
        // turning its sign.
        precisionTarget = {std::max(0.01f, 1 + precisionAdjust.x) * precision.x,
                           std::max(0.01f, 1 + precisionAdjust.y) * precision.y};
        sigma2Target = {std::max(0.01f, 1 + sigma2Adjust.x) * sigma2.x,
                        std::max(0.01f, 1 + sigma2Adjust.y) * sigma2.y};
    }
    precision = precision + (precisionTarget - precision) * t;
    sigma2 = sigma2 + (sigma2Target - sigma2) * t;
}

Vector2 BoccePlayerDefinition::SkillParameterVector2::Random(int scoreDifference) const {
    // Works on copies, so the adjustment lasts for this one draw and the loaded skill stays as it
    // was. A level score leaves them unadjusted.
    Vector2 p = precision;
    Vector2 s = sigma2;
    if (scoreDifference < 0)
        adjustmentWhenLoosing.Adjust(p, s, scoreDifference);
    else if (scoreDifference > 0)
        adjustmentWhenWinning.Adjust(p, s, scoreDifference);
    // Each axis has its own coin, so the sides of x and y are independent and the error can fall
    // into any of the four quarters.
    int a = engine::Random::Range(0, 100);
    int b = engine::Random::Range(0, 100);
    float x = MirroredGauss(p.x, s.x, a);
    float y = MirroredGauss(p.y, s.y, b);
    return {x, y};
}

void BoccePlayerDefinition::Init() {
    // The index is the position in the list, so this has to run after the list is filled and again
    // if its order changes.
    for (size_t i = 0; i < boccePlayerSkill.size(); ++i) boccePlayerSkill[i].index = static_cast<int>(i);
}

void BoccePlayerDefinition::ReadJson(const AssetReader& reader) {
    reader.ReadObjectList("boccePlayerSkill", [this](const AssetReader& r) {
        SkillDefinition& skill = boccePlayerSkill.emplace_back();
        r.Read("name", skill.name);
        ReadParameter(r, "precision", skill.precision);
        ReadParameter(r, "dislodgePrecision", skill.dislodgePrecision);
        // The keys have to match the asset letter for letter, "widthPresision" and
        // "adjustmentWhenLoosing" included.
        ReadRange(r, "widthPresision", skill.widthPresision);
        ReadRange(r, "lengthPrecision", skill.lengthPrecision);
        ReadRange(r, "dislodgePreference", skill.dislodgePreference);
        ReadRange(r, "dislodgeWidthPrecision", skill.dislodgeWidthPrecision);
        ReadRange(r, "dislodgeLengthPrecision", skill.dislodgeLengthPrecision);
        ReadRange(r, "dislodgeSpeed", skill.dislodgeSpeed);
        ReadRange(r, "jackDistance", skill.jackDistance);
    });
}

// Standard exceptions raised while getting the table or searching it end here as a logged error
// and null, so callers have to handle null.
const BoccePlayerDefinition::SkillDefinition* BoccePlayerDefinition::GetPlayerSkill(const std::string& name) {
    try {
        const BoccePlayerDefinition* definition = instance();
        return definition ? definition->FindSkill(name) : nullptr;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("No skills for career opponents: ") + error.what());
        return nullptr;
    }
}

const BoccePlayerDefinition::SkillDefinition* BoccePlayerDefinition::FindSkill(
    std::optional<std::string_view> name) const {
    // No name at all goes straight to the fallback below. Entries without a name are passed over
    // and can be reached only as that fallback.
    if (name)
        for (const auto& skill : boccePlayerSkill)
            if (!skill.name.empty() && SameIgnoringCase(skill.name, *name)) return &skill;
    engine::Log::Error("No skill for the player");
    // An unknown name still gets a usable skill, the first of the list; null comes back only when
    // the list is empty.
    return boccePlayerSkill.empty() ? nullptr : &boccePlayerSkill.front();
}
