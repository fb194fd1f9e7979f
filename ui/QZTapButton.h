#pragma once
#include <functional>
#include <vector>

#include "engine/ui/WidgetContainer.h"

// A button that runs its click actions in list order.
class QZTapButton : public engine::WidgetContainer {
public:
    std::vector<std::function<void()>> onClick;

    void OnClick() override;
};
