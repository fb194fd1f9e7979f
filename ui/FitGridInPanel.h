#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Table.h"

// Shifts a grid left by a quarter of the panel's width, from where it stood when first enabled.
class FitGridInPanel : public engine::Component {
public:
    engine::Ref<engine::Panel> panel;
    bool doCentre = false;
    bool started = false;
    engine::Vector3 initPosition;

    // The grid on the same object, looked up once.
    engine::Grid* myGrid();

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Grid> grid_;
    bool gridLooked_ = false;
};
