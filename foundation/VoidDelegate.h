#pragma once
#include "engine/core/Delegate.h"

// The shared callback type without arguments.
using VoidDelegate = engine::Delegate<void()>;
