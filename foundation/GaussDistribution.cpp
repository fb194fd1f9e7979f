#include "foundation/GaussDistribution.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using engine::Mathf;

std::unique_ptr<GaussDistribution> GaussDistribution::_instance;

const std::array<float, GaussDistribution::tableSize>& GaussDistribution::standardNormalTable() {
    static const std::array<float, tableSize> table = [] {
        std::array<float, tableSize> t{};
        for (int i = 0; i < tableSize; ++i) {
            double z = 0.01 * i;
            double area = 0.5 * std::erf(z / std::sqrt(2.0));
            t[i] = static_cast<float>(std::round(area * 1e5) / 1e5);
        }
        return t;
    }();
    return table;
}

GaussDistribution& GaussDistribution::instance() {
    if (!_instance) _instance = std::make_unique<GaussDistribution>();
    return *_instance;
}

float GaussDistribution::Next() {
    if (_spareValue) {
        float spare = *_spareValue;
        _spareValue.reset();
        return spare;
    }
    float u, v, s;
    do {
        u = 2 * engine::Random::Value() - 1;
        v = 2 * engine::Random::Value() - 1;
        s = u * u + v * v;
    } while (s > 1 || s == 0);
    float f = std::sqrt(-2 * std::log(s) / s);
    _spareValue = u * f;
    return v * f;
}

float GaussDistribution::GetStandardDeviationForProbability(float probability) {
    const auto& table = standardNormalTable();
    float target = Mathf::Clamp01(probability) / 2;
    int lo = 0, hi = tableSize - 1;
    while (hi - lo >= 2) {
        int mid = (lo + hi) / 2;
        if (table[mid] < target)
            lo = mid;
        else if (table[mid] > target)
            hi = mid;
        else
            return standardNormalTableCoarsnes * mid;
    }
    float a = 0;
    if (table[lo] != table[hi]) a = Mathf::Clamp01((target - table[lo]) / (table[hi] - table[lo]));
    float zLo = standardNormalTableCoarsnes * lo, zHi = standardNormalTableCoarsnes * hi;
    return zLo + (zHi - zLo) * a;
}

bool GaussDistribution::getDecissionWithSuccess(float success) {
    if (success == 0) return false;
    success = Mathf::Clamp01(success);
    return std::fabs(Next()) < GetStandardDeviationForProbability(success);
}

float GaussParams::Random() const {
    return mean + 0.5f * sigma2 * GaussDistribution::instance().Next();
}

namespace {
// A threshold of 0 makes any difference count fully.
float Closeness(float scoreDiff, int threshold) {
    if (threshold == 0) return 1;
    return Mathf::Clamp01(std::fabs(scoreDiff) / static_cast<float>(threshold));
}
}  // namespace

float GaussParamsExtended::Random(float scoreDiff) const {
    float m = median, s = sigma2;
    if (scoreDiff < 0 && useScoreAdjustForBest) {
        float c = Closeness(scoreDiff, scoreDiffForBest);
        m += (bestMedian - m) * c;
        s += (bestSigma2 - s) * c;
    } else if (scoreDiff > 0 && useScoreAdjustForWorst) {
        float c = Closeness(scoreDiff, scoreDiffForWorst);
        m += (worstMedian - m) * c;
        s += (worstSigma2 - s) * c;
    }
    return m + 0.5f * s * GaussDistribution::instance().Next();
}

float GaussParamsExtended::visualisableValue() const {
    return 1 / std::fmax(std::fabs(median), 0.01f);
}
