#include "match/AreaMarkerController.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

AreaMarkerController* AreaMarkerController::Instance() {
    return engine::SceneObject::FindComponent<AreaMarkerController>("AreaMarker");
}

void AreaMarkerController::Awake() {
    myTransform = &transform();
    Hide(true);
}

void AreaMarkerController::Hide(bool hide) {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(!hide);
}

void AreaMarkerController::Show() {
    gameObject()->SetActive(true);
    Hide(false);
}

void AreaMarkerController::SetOrigin(engine::Vector3 point) {
    engine::Vector3 at = myTransform->position();
    myTransform->SetPosition({point.x, at.y, point.z});
}

void AreaMarkerController::SetDistance(float radius) {
    engine::Vector3 scale = myTransform->localScale();
    myTransform->SetLocalScale({2 * radius, scale.y, 2 * radius});
}

void AreaMarkerController::pointTo(engine::Vector3 point) {
    SetDistance((myTransform->position() - point).Magnitude());
}

void AreaMarkerController::SetColor(engine::Color color) {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    engine::Material& material = renderer->material();
    color.a = material.GetColor("_TintColor").a;
    material.SetColor("_TintColor", color);
}
