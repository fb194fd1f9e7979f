/*
 * Both Show methods store what to follow, then show the text and place the bubble at once, so it
 * does not wait for the next Update. Update places it again each frame, as the camera or the
 * tracked object may have moved. Place projects the world point to the screen to choose a side,
 * then works in interface space with the offsets that Awake measured.
 */
#include "ui/UINotification.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "ui/UICameraPoints.h"
#include "ui/UITools.h"

using engine::Vector3;

namespace {
// The bubble keeps a tenth of its size clear of the point.
constexpr float kMargin = 1.1f;
constexpr float kLabelPop = 1.2f;
constexpr float kLabelPopSeconds = 0.2f;
}  // namespace

void UINotification::Awake() {
    mTransform = &transform();
    mWidget = GetComponent<engine::Widget>();
    camWorld = engine::Camera::main();
    camUI = engine::InputCamera::mainCamera();
    // Measured once: Place goes on using the size the bubble has now. A centred bubble 200 wide
    // gives trDisplace.x = -110 and blDisplace.x = 110.
    if (engine::Widget* w = mWidget.get()) {
        auto corners = w->worldCorners();
        Vector3 position = mTransform->position();
        width = corners[2].x - corners[1].x;
        trDisplace = (position - corners[2]) * kMargin;
        blDisplace = (position - corners[0]) * kMargin;
    }
}

void UINotification::ShowOnWorld(Vector3 worldPosition, const std::string& message) {
    // Must be cleared, or Place would overwrite worldPos with the tracked object's position.
    tracked = nullptr;
    worldPos = worldPosition;
    Show(message);
    Place();
}

void UINotification::ShowOnTransform(engine::SceneObject* trackedObject, Vector3 displace,
                                     const std::string& message, float seconds) {
    tracked = trackedObject;
    duration = seconds;
    worldDisplace = displace;
    // Each call starts the countdown to hiding afresh.
    showTime = 0;
    Show(message);
    if (engine::Label* label = text.get()) {
        // The label starts at 1.2 times its size and shrinks back to 1 in 0.2 s, which marks a new
        // message even when the bubble was already showing.
        label->transform().SetLocalScale({kLabelPop, kLabelPop, 1});
        engine::TweenScale::Begin(label->gameObject(), kLabelPopSeconds, Vector3::one());
    }
    Place();
}

void UINotification::Show(const std::string& message) {
    UITools::SetActive(static_cast<engine::Component*>(this), true);
    UITools::ChangeText(text.get(), message);
}

void UINotification::Hide() {
    UITools::SetActive(static_cast<engine::Component*>(this), false);
}

void UINotification::Update() {
    Place();
    showTime += engine::Time::DeltaTime();
    if (duration > 0 && showTime > duration) Hide();
}

void UINotification::Place() {
    if (!mTransform) return;
    // When the tracked object is gone, worldPos keeps its last value and the bubble stays there.
    if (engine::SceneObject* t = tracked.get()) worldPos = t->transform().position() + worldDisplace;
    Vector3 s = UICameraPoints::WorldToScreen(camWorld.get(), worldPos);
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    float top = UICameraPoints::ScreenToUI(camUI.get(), {screenWidth, screenHeight, 0}).y;
    // Adds a tenth of the width to the margin. With a centred bubble 200 wide, dx is -110 - 20 =
    // -130 on the right half, so its right edge lies 30 left of the point; on the left half it is
    // 130.
    float dx = s.x > screenWidth * 0.5f ? trDisplace.x - width * 0.1f : blDisplace.x + width * 0.1f;
    Vector3 u = UICameraPoints::ScreenToUI(camUI.get(), s);
    float y = blDisplace.y + u.y;
    // The bubble's top edge stops at the screen's top.
    if (y - trDisplace.y > top) y = top + trDisplace.y;
    Vector3 position{u.x + dx, y, blDisplace.z + u.z};
    UICameraPoints::SetLocalXY(*mTransform, UICameraPoints::InParentSpace(*mTransform, position));
}
