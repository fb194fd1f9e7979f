#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

// A scroll view that opens at its top item on every activation.
class PlayerInfoSelectLayer : public engine::Component {
public:
    static constexpr float kTopPadding = 8;

    engine::Ref<engine::Widget> topItem;
    engine::Ref<engine::ScrollView> view;

protected:
    void OnEnable() override;
};
