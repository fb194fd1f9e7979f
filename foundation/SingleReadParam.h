#pragma once
#include <utility>

// A value with a flag that tells whether it was set since it was last read.
template <class T>
class SingleReadParam {
public:
    bool isSet() const { return isSet_; }
    void SetIsSet(bool set) { isSet_ = set; }

    // Reading clears the flag; the value stays, so a second read gives it again.
    const T& param() {
        isSet_ = false;
        return param_;
    }
    void SetParam(T value) {
        param_ = std::move(value);
        isSet_ = true;
    }

private:
    bool isSet_ = false;
    T param_{};
};
