/*
 * Keeps one atomic count of the live holds, which Held compares with zero.
 */
#include "engine/core/Pacing.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> gHolds{0};
}  // namespace

Pacing::Hold::Hold() {
    ++gHolds;
}

Pacing::Hold::~Hold() {
    --gHolds;
}

bool Pacing::Held() {
    return gHolds.load() > 0;
}

}  // namespace engine
