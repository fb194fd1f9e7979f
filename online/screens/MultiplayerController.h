#pragma once
#include "engine/core/Component.h"

// The legacy online profile's holder: its file name and its instance, which nothing sets or reads yet.
class MultiplayerController : public engine::Component {
public:
    static constexpr const char* Filename = "multiplayerProfile.bytes";
    static inline MultiplayerController* instance = nullptr;
};
