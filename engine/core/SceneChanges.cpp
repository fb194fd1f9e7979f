/*
 * Defines the process-wide count, zero until the first Raise.
 */
#include "engine/core/SceneChanges.h"

namespace engine {

uint64_t SceneChanges::count_ = 0;

}  // namespace engine
