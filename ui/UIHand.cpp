/*
 * Drives the hand from one number, `time`: Update advances it and Place derives every position
 * from it. PointFromTo stores the start in world space but the sweep vector in interface space, so
 * Place projects the start anew each frame while the vector stays as it was at the call. Awake
 * must have found the cameras and the transform first.
 */
#include "ui/UIHand.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/RealTime.h"
#include "engine/ui/Sprite.h"
#include "foundation/MathEx.h"
#include "ui/UICameraPoints.h"
#include "ui/UITools.h"

using engine::Mathf;
using engine::Vector3;

namespace {
// Sweeps per second.
constexpr float kSweepRate = 0.75f;
}  // namespace

void UIHand::Awake() {
    mTransform = &transform();
    if (!mSprite) mSprite = GetComponent<engine::Sprite>();
    camWorld = engine::Camera::main();
    camUI = engine::InputCamera::mainCamera();
}

Vector3 UIHand::ToUI(Vector3 world) const {
    return UICameraPoints::WorldToUI(camWorld.get(), camUI.get(), world);
}

void UIHand::Hide(bool shouldHide) {
    bool show = !shouldHide;
    UITools::SetActive(static_cast<engine::Component*>(this), show);
    UITools::SetActive(mSprite.get(), show);
    UITools::SetActive(trail.get(), show);
    UITools::SetActive(endSprite.get(), show);
    UITools::SetActive(startSprite.get(), show);
    UITools::SetActive(trailRend.get(), show);
}

void UIHand::PointFromTo(Vector3 from, Vector3 to, float radius) {
    Hide(false);
    ortoRadius = radius;
    origin = from;
    Vector3 p = ToUI(from);
    direction = ToUI(to) - p;
    // (x, y) becomes (y, -x): a sweep of (200, 0) gives (0, -200), so the bulge scales with the
    // sweep's length.
    ortoDirection = {direction.y, -direction.x, 0};
    if (engine::Sprite* t = trail.get()) {
        Vector3 a = UICameraPoints::InParentSpace(transform(), p);
        Vector3 b = UICameraPoints::InParentSpace(transform(), p + direction);
        // Turns the sprite's up axis towards the end point. For a sweep to the right, start minus
        // end points left: 180 + 90 = 270 degrees, which lays "up" to the right.
        float angle = std::atan2(a.y - b.y, a.x - b.x) * Mathf::Rad2Deg + 90;
        t->transform().SetRotation(engine::Quaternion::Euler(0, 0, angle));
    }
    Place();
}

void UIHand::Update() {
    time += engine::RealTime::DeltaTime() * kSweepRate;
    if (time > 1) {
        // Reset before the callback, so that a PointFromTo made from it begins at the start of a
        // sweep.
        time = 0;
        if (onComplete) onComplete();
        if (engine::TrailRenderer* r = trailRend.get()) {
            cachedTrailTime = r->time();
            r->SetTime(-1);
        }
        // Place counts this down: 2 becomes 1 in this frame, and the next frame's Place finds 1
        // and restores the trail's time.
        setTimeAfter = 2;
    }
    Place();
}

void UIHand::Place() {
    if (!mTransform) return;
    float h = Mathf::Clamp01(MathEx::Hermite(time));
    Vector3 o = ToUI(origin);
    Vector3 x = o + direction * h;
    // The sine is 0 at both ends and 1 at time 0.5: with a length of 200 and ortoRadius 0.25 the
    // path bows by 50 there.
    if (ortoRadius != 0) x += ortoDirection * (ortoRadius * std::sin(time * Mathf::PI));
    UICameraPoints::SetLocalXY(*mTransform, UICameraPoints::InParentSpace(*mTransform, x));
    if (engine::TrailRenderer* r = trailRend.get())
        r->transform().SetPosition({x.x, x.y, mTransform->position().z});

    if (engine::Sprite* t = trail.get()) {
        Vector3 start = UICameraPoints::InParentSpace(t->transform(), o);
        Vector3 end = UICameraPoints::InParentSpace(t->transform(), o + direction);
        UICameraPoints::SetLocalXY(t->transform(), start);
        float dx = end.x - start.x, dy = end.y - start.y;
        // The length is measured in the trail's parent space, the one its height is laid out in,
        // and cut to a whole number.
        t->SetHeight(static_cast<int>(h * std::sqrt(dx * dx + dy * dy)));
    }

    if (setTimeAfter == 1)
        if (engine::TrailRenderer* r = trailRend.get()) r->SetTime(cachedTrailTime);
    // Rests at -1, where neither the restore nor the countdown runs.
    if (setTimeAfter > -1) --setTimeAfter;

    if (engine::Sprite* e = endSprite.get()) UICameraPoints::SetWorldXY(e->transform(), o + direction);
    if (engine::Sprite* s = startSprite.get()) UICameraPoints::SetWorldXY(s->transform(), o);
}
