#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The face of the main menu's player tab: name, flag and star level, written on every activation.
class PlayerButtonMain : public engine::Component {
public:
    engine::Ref<engine::Label> name;
    engine::Ref<engine::Sprite> flag;
    engine::Ref<engine::Label> stars;

protected:
    void OnEnable() override;
};
