#pragma once
#include "engine/core/Component.h"

// A scene component of the menu scene that does nothing.
class CloudSyncCallerDemo : public engine::Component {};
