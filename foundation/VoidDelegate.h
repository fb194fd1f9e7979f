#pragma once
#include "engine/Delegate.h"

// The shared callback type without arguments.
using VoidDelegate = engine::Delegate<void()>;
