#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/AssetSingleton.h"
#include "foundation/FloatRange.h"

// The named skills of career opponents ("BoccePlayerDefinition"), read by the computer player: the ranges
// its error boxes are drawn from once per match, and the Gaussian errors of each throw, which widen or
// narrow with the score difference.
class BoccePlayerDefinition : public AssetSingleton<BoccePlayerDefinition> {
public:
    static constexpr std::string_view kSingletonName = "BoccePlayerDefinition";

    enum class AdjustType { DontAdjust = 0, Absolute = 1, Percent = 2 };

    // How the mean error and the spread move as the score difference grows up to maxScoreDifference.
    struct AdjustmentVector2 {
        AdjustType type = AdjustType::DontAdjust;
        int maxScoreDifference = 0;
        engine::Vector2 precisionAdjust;
        engine::Vector2 sigma2Adjust;

        // Adjusts the two vectors in place for the score difference.
        void Adjust(engine::Vector2& precision, engine::Vector2& sigma2, int scoreDifference) const;
    };

    // A Gaussian error across (x) and along (y) the court.
    struct SkillParameterVector2 {
        // The mean error.
        engine::Vector2 precision;
        // Twice the standard deviation.
        engine::Vector2 sigma2;
        // A record the asset leaves out does not adjust.
        AdjustmentVector2 adjustmentWhenWinning;
        AdjustmentVector2 adjustmentWhenLoosing;

        // An offset on the court for the player's score minus the opponent's.
        engine::Vector2 Random(int scoreDifference) const;
    };

    struct SkillDefinition {
        std::string name;
        // Position in the list.
        int index = 0;
        SkillParameterVector2 precision;
        SkillParameterVector2 dislodgePrecision;
        FloatRange widthPresision;
        FloatRange lengthPrecision;
        FloatRange dislodgePreference;
        FloatRange dislodgeWidthPrecision;
        FloatRange dislodgeLengthPrecision;
        FloatRange dislodgeSpeed;
        // Fractions of the court's length.
        FloatRange jackDistance;
    };

    std::vector<SkillDefinition> boccePlayerSkill;

    void Init() override;
    void ReadJson(const AssetReader& reader) override;

    // The first skill of that name, ignoring letter case; for no name or no match the first skill, with
    // the error "No skill for the player". Null only for an empty list.
    const SkillDefinition* FindSkill(std::optional<std::string_view> name) const;
    // FindSkill in the built-in asset; null, with the error logged, when the asset cannot be read.
    static const SkillDefinition* GetPlayerSkill(const std::string& name);
};
