#pragma once
#include <string>

// A closed interval of floats, copied by value.
struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange() = default;
    FloatRange(float min_, float max_) : min(min_), max(max_) {}

    float avg() const { return (min + max) / 2; }
    float Clamp(float value) const;
    float InverseLerp(float value) const;
    float Random() const;
    float Lerp(float value) const;
    bool isIncluding(float value) const { return min <= value && value <= max; }
    bool IsIntersecting(const FloatRange& range) const;
    // -1..1 onto min..max with 0 at zero: negative values scale min, positive ones max.
    float LerpMinMax(float value) const;
    // The inverse of LerpMinMax.
    float InverseLerpZeroCenter(float value) const;
    void Add(const FloatRange& range);
    void Sub(const FloatRange& range);
    // "[min,max]"
    std::string ToString() const;

    bool operator==(const FloatRange&) const = default;
};
