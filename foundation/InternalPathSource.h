#pragma once
#include <string>

#include "foundation/Services.h"

// The folder in which the application keeps its files, as the platform reports it (the platform's support
// menu answers; installed at start-up).
class InternalPathSource {
public:
    static constexpr const char* kServiceName = "InternalPathSource";

    virtual ~InternalPathSource() = default;
    // Asked again at every call.
    virtual std::string GetInternalPath() = 0;
};
BOCCE_SERVICE(InternalPathSource);
