#pragma once
#include "engine/core/Component.h"
#include "engine/ui/TouchHandler.h"

namespace engine {

// Base of components that stand for a group of widgets and take the input camera's notifications.
class WidgetContainer : public Component, public TouchHandler {};

}  // namespace engine
