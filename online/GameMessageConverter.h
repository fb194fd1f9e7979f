#pragma once
#include <any>
#include <optional>
#include <string>

// Turns the match-state bytes the room server publishes into the game's match state object.
class GameMessageConverter {
public:
    virtual ~GameMessageConverter() = default;
    // An empty any for absent or unreadable data.
    virtual std::any ConvertFromData(const std::optional<std::string>& data) = 0;
};
