/*
 * Writes the info line that AssetSingleton::instance() logs before each load attempt.
 */
#include "foundation/AssetSingleton.h"

#include "engine/core/Log.h"

namespace singleton_detail {

void LogLoadingAsset(const std::string& typeName) {
    engine::Log::Info("Loading singleton from " + typeName);
}

}  // namespace singleton_detail
