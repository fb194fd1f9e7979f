/*
 * Records requested states and parameters. Play and SetTrigger also append to one shared history,
 * so repeated requests leave repeated entries, while the getters read through Lookup and change
 * nothing.
 */
#include "engine/render/Animator.h"

namespace engine {

namespace {
template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T fallback) {
    // The maps compare with std::less<>, so find takes the string_view without building a string,
    // and a missing name is not inserted.
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

void Animator::Play(std::string_view state) {
    state_ = std::string(state);
    history_.push_back("state:" + state_);
}

void Animator::SetTrigger(std::string_view name) {
    triggers_[std::string(name)] = true;
    history_.push_back("trigger:" + std::string(name));
}

void Animator::ResetTrigger(std::string_view name) {
    triggers_[std::string(name)] = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    return Lookup(triggers_, name, false);
}
bool Animator::GetBool(std::string_view name) const {
    return Lookup(bools_, name, false);
}
float Animator::GetFloat(std::string_view name) const {
    return Lookup(floats_, name, 0.0f);
}
int Animator::GetInteger(std::string_view name) const {
    return Lookup(ints_, name, 0);
}

}  // namespace engine
