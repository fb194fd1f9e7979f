#pragma once
#include <array>
#include <memory>
#include <optional>

// Normally distributed random numbers and yes/no decisions with a given success rate, for the computer
// opponents. Uniform draws come from engine::Random, so a seeded engine gives repeatable values.
class GaussDistribution {
public:
    static constexpr int tableSize = 310;
    static constexpr float standardNormalTableCoarsnes = 0.01f;

    // Entry i: the area under the standard normal density between 0 and 0.01 * i, to five decimals.
    static const std::array<float, tableSize>& standardNormalTable();

    static GaussDistribution& instance();

    // Standard normal (mean 0, deviation 1); draws come in pairs, the second kept for the next call.
    float Next();
    float Next(float mu, float sigma) { return Next() * sigma + mu; }
    bool getDecissionWithSuccess(float success);
    // The z for which a standard normal value lies within +-z with the given probability (at most 3.09).
    static float GetStandardDeviationForProbability(float probability);

private:
    static std::unique_ptr<GaussDistribution> _instance;
    std::optional<float> _spareValue;
};

struct GaussParams {
    float mean = 0;
    float sigma2 = 0;

    float Random() const;
};

// A normal draw whose mean and spread move towards a "best" setting while the computer player is behind
// and towards a "worst" one while it leads.
struct GaussParamsExtended {
    float median = 0;
    float sigma2 = 0;
    bool useScoreAdjustForBest = false;
    float bestMedian = 0;
    float bestSigma2 = 0;
    int scoreDiffForBest = 0;
    bool useScoreAdjustForWorst = false;
    float worstMedian = 0;
    float worstSigma2 = 0;
    int scoreDiffForWorst = 0;

    // scoreDiff from the computer player's side: negative while it is behind.
    float Random(float scoreDiff) const;
    float visualisableValue() const;
};
