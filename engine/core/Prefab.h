#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// A template object defined in code rather than placed in a scene, so that it can outlive scenes (the
// arenas and ball models that configuration assets name). Each Instantiate builds a fresh tree: the
// builder fills an inactive root, which is activated once the whole tree is there, so components wake
// with their children in place.
class Prefab {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    // An active copy named after the prefab, at the root or under `parent`.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

    // The prefab of that name in a catalogue, or null.
    static const Prefab* Find(std::span<const Prefab> prefabs, std::string_view name);

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
