/*
 * Keeps an origin and a pointed-at point, and derives from them the arrow's yaw, its drawn length
 * and a 0 to 1 share of its length range. Both PointTo forms turn the object and pass the length
 * to Shape, which stretches the body and moves the head. worldPosition and
 * worldPositionToArrowPosition convert between arrow length and throw distance through that same
 * share. The ball's power extension enters through realMaxDistance, so a change of ball shows in
 * the drawn arrow only at the next PointTo.
 */
#include "match/ArrowController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "ui/HitSlider.h"

using engine::Vector3;

namespace {
Vector3 Horizontal(Vector3 v) {
    return {v.x, 0, v.z};
}

engine::Transform* Child(engine::SceneObject* parent, const char* name) {
    engine::SceneObject* child = parent ? parent->FindChild(name) : nullptr;
    return child ? &child->transform() : nullptr;
}

engine::Renderer* RendererOf(engine::Transform* part) {
    return part ? part->gameObject()->GetComponent<engine::Renderer>() : nullptr;
}
}  // namespace

ArrowController* ArrowController::Instance() {
    return engine::SceneObject::FindComponent<ArrowController>("Arrow");
}

void ArrowController::Awake() {
    myTransform = &transform();
    if (const BocceShopConfig* shop = BocceShopConfig::instance()) bocce = shop->GetUsedBocce();
    head = Child(gameObject(), "ArrowHead");
    body = Child(gameObject(), "ArrowBody");
    // The model starts at the object; half the body lies behind it.
    if (body) myTransform->SetPosition(myTransform->position() + Vector3(0, 0, body->localScale().z / 2));
    // Read after the shift above: a body of length 2 moves the object 1 along +z, and aiming is
    // measured from there. PointToIdle needs this origin, so it comes later.
    origin = myTransform->position();
    PointToIdle();
    Hide(true);
}

// With a longest length of 4 and an extension of 0.25, the arrow reaches 5.
float ArrowController::realMaxDistance() const {
    return bocce ? maxDistance * (1 + bocce->powerExtend) : maxDistance;
}

float ArrowController::extensionLineFill() const {
    return bocce ? bocce->lineLength : 0;
}

// Lengths outside the range count as its nearer end. Between 1 and 4, a length of 2.5 gives 0.5.
float ArrowController::ShareOfLength(float length) const {
    const float longest = realMaxDistance();
    // Equal lengths leave nothing to share out.
    if (longest == minDistance) return 0;
    return (engine::Mathf::Clamp(length, minDistance, longest) - minDistance) / (longest - minDistance);
}

float ArrowController::magnitude() const {
    return ShareOfLength((pointingTo - origin).Magnitude());
}

void ArrowController::SetOrigin(Vector3 point) {
    origin = point;
    // Yaw and length both depend on the origin, so the arrow is aimed again once the new origin is
    // stored.
    PointTo(pointingTo);
    transform().SetPosition(point);
}

// The arc cosine yields only 0 to 180 degrees, so the side comes from the sign of x: an offset of
// x -1, z 1 gives -45. Straight along -z gives +180.
float ArrowController::YawTowards(Vector3 from, Vector3 to) {
    Vector3 dir = Horizontal(to - from);
    float lengths = dir.Magnitude();
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where the arc cosine would be NaN; the clamp
    // prevents that.
    float yaw = std::acos(engine::Mathf::Clamp(dir.z / lengths, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    return dir.x >= 0 ? yaw : -yaw;
}

void ArrowController::PointTo(Vector3 point) {
    // The point is stored unclamped; only the drawn length is limited.
    pointingTo = point;
    transform().SetRotation(engine::Quaternion::Euler(0, YawTowards(origin, point), 0));
    float length =
        engine::Mathf::Clamp(Horizontal(point - origin).Magnitude(), minDistance, realMaxDistance());
    Shape(length);
    if (HitSlider* s = slider.get()) s->UpdateSlider(ShareOfLength(length));
}

// Sets rotation, shape and pointed-at point, and leaves the stored origin and the slider alone.
// With lengths 1 to 4, an intensity of 0.5 draws 2.5.
void ArrowController::PointTo(const ArrowParams& params) {
    engine::Quaternion yaw = engine::Quaternion::Euler(0, params.angle, 0);
    transform().SetRotation(yaw);
    float length = minDistance + (realMaxDistance() - minDistance) * engine::Mathf::Clamp01(params.intensity);
    pointingTo = params.origin + yaw * Vector3(0, 0, length);
    Shape(length);
}

ArrowController::ArrowParams ArrowController::ArrowParamsForPoint(Vector3 point) const {
    ArrowParams params;
    params.origin = origin;
    params.angle = YawTowards(origin, point);
    params.intensity = engine::Mathf::Clamp01(ShareOfLength(Horizontal(point - origin).Magnitude()));
    return params;
}

void ArrowController::Shape(float length) {
    length_ = length;
    if (head && body) {
        // The body takes what the head leaves. For length 3 and a head of 0.5, the body is 2.5
        // long and centred at 1.25, and the head is centred at 2.75, so its tip lies at 3.
        const float headLength = head->localScale().z;
        Vector3 scale = body->localScale();
        body->SetLocalScale({scale.x, scale.y, length - headLength});
        Vector3 at = body->localPosition();
        body->SetLocalPosition({at.x, at.y, (length - headLength) / 2});
        at = head->localPosition();
        head->SetLocalPosition({at.x, at.y, length - headLength / 2});
    }
    // Whole widget units, an exact half going to the even neighbour.
    if (engine::Sprite* line = extensionSprite.get())
        line->SetHeight(static_cast<int>(std::nearbyint(extensionSpriteHeight * extensionLineFill())));
}

void ArrowController::PointToIdle() {
    PointTo(IdlePosition());
}

Vector3 ArrowController::IdlePosition() const {
    return origin - Vector3(0, 0, minDistance);
}

// At half the arrow's range, a throw range of 2 to 10 gives a target 6 from the origin.
Vector3 ArrowController::worldPosition(float shortest, float longest) const {
    Vector3 u = (pointingTo - origin).Normalized();
    return origin + u * (shortest + magnitude() * (longest - shortest));
}

// The inverse mapping: a target 6 away in a range of 2 to 10 is halfway, so arrow lengths 1 to 4
// give 2.5. The two range ends must differ, since their difference is the divisor.
Vector3 ArrowController::worldPositionToArrowPosition(Vector3 target, float shortest, float longest) const {
    Vector3 flat = Horizontal(target - origin);
    float h = flat.Magnitude();
    Vector3 u = flat.Normalized();
    float d = minDistance + (h - shortest) / (longest - shortest) * (realMaxDistance() - minDistance);
    return origin + u * d;
}

void ArrowController::Hide(bool hide) {
    hidden_ = hide;
    for (engine::Transform* part : {head, body})
        if (engine::Renderer* renderer = RendererOf(part)) renderer->SetEnabled(!hide);
    HideExtension(hide);
}

// The line can be hidden while the arrow shows, but the next Hide or Show sets it again along with
// the rest.
void ArrowController::HideExtension(bool hide) {
    if (engine::Sprite* line = extensionSprite.get()) line->gameObject()->SetActive(!hide);
}

void ArrowController::Show() {
    gameObject()->SetActive(true);
    Hide(false);
}

void ArrowController::SetColor(engine::Color color) {
    color_ = color;
    for (engine::Transform* part : {head, body})
        if (engine::Renderer* renderer = RendererOf(part)) renderer->material().SetColor(color);
}
