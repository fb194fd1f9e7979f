#pragma once
#include <cstdint>

// The opponent's answer to a rematch after a legacy online match.
enum class RematchStatus : int32_t {
    None = 0,
    Unknown = 1,
    // The opponent asks for a rematch.
    Accepted = 2,
    Declined = 3,
};
