#pragma once
#include <string>

#include "engine/core/Component.h"

// Holds three font references (resource names) for the scene; nothing reads them at run time.
class UpdateFont : public engine::Component {
public:
    std::string font;
    std::string findFont;
    std::string replaceFont;
};
