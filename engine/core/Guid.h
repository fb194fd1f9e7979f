#pragma once
#include <string>

namespace engine {

// Fresh random GUIDs (version 4) in the 36-character lower-case form "8-4-4-4-12".
class Guid {
public:
    static std::string NewGuid();
};

}  // namespace engine
