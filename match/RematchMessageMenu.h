#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MatchController;

// The rematch button of the quick-message menu: asks the match for a rematch, or to leave once the
// opponent has declined one. A classic match does neither.
class RematchMessageMenu : public engine::Component {
public:
    engine::Ref<MatchController> match;

    void OnRematchClick();

protected:
    void Start() override;
};
