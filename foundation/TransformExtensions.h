#pragma once
#include <string_view>

namespace engine {
class Transform;
}

class TransformExtensions {
public:
    // Depth first, the node itself before its children. Throws for a null node.
    static engine::Transform* Search(engine::Transform* target, std::string_view name);
};
