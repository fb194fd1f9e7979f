#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// An animation state machine as data: the state played last, its parameters and the order in which
// states and triggers were asked for. Nothing is animated.
class Animator final : public Cloneable<Animator> {
public:
    void Play(std::string_view state);
    const std::string& currentState() const { return state_; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value) { ints_[std::string(name)] = value; }
    int GetInteger(std::string_view name) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // "state:<name>" and "trigger:<name>" in the order they came.
    const std::vector<std::string>& history() const { return history_; }

private:
    std::string state_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    float speed_ = 1;
    std::vector<std::string> history_;
};

}  // namespace engine
