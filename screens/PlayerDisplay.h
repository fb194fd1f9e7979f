#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The player's name, flag, star level and level name, refreshed on every activation.
class PlayerDisplay : public engine::Component {
public:
    engine::Ref<engine::Label> name;
    engine::Ref<engine::Sprite> flag;
    engine::Ref<engine::Label> levelLabel;
    engine::Ref<engine::Label> levelNameLabel;

    void Init();

protected:
    void OnEnable() override { Init(); }
};
