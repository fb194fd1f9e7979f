#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "physics/PhysicsBodyDefinition.h"
#include "physics/PhysicsConstants.h"
#include "physics/PhysicsMath.h"

namespace QZPhysics {

class Shape;

// A simulated ball or wall. Bodies are shared by reference: worlds, broad phases and collision records
// hold plain pointers, and the owner keeps a body alive while any of them may use it.
class PhysicsBody {
public:
    enum class PhysicsBodyType { StaticBody = 0, DynamicBody = 1 };

    struct Transform {
        Vector3 position;
        Quaternion rotation;

        void Set(const Transform& trans) { *this = trans; }
        void SetIdentityTransform() { *this = Transform{}; }
        Vector3 TransformLocalToWorld(Vector3 pos) const { return position + rotation.Rotate(pos); }
        // The position of the first pose and the rotation of the second (a scene object's world pose
        // split over two objects).
        void SetKelvoTransform(const Transform& posTrans, const Transform& rotTrans) {
            position = posTrans.position;
            rotation = rotTrans.rotation;
        }
        // The position moves with t clamped to [0, 1]; the rotation is interpolated and normalised.
        static Transform Lerp(const Transform& a, const Transform& b, float t);

        bool operator==(const Transform&) const = default;
    };

    struct MotionParams {
        Vector3 velocity;
        // Radians per second about each world axis.
        Vector3 angularVelocity;

        void Set(const MotionParams& motion) { *this = motion; }
        void Stop() { *this = MotionParams{}; }
        bool isMoving() const;
        // The other engine's axes: z and the x spin turned over.
        Vector3 velocityInKelvo() const { return {velocity.x, velocity.y, -velocity.z}; }
        Vector3 angularVelocityInKelvo() const {
            return {-angularVelocity.x, angularVelocity.y, angularVelocity.z};
        }

        bool operator==(const MotionParams&) const = default;
    };

    struct TransformAndMotion {
        MotionParams motion;
        Transform transform;
    };

    PhysicsBodyType type = PhysicsBodyType::StaticBody;
    std::optional<std::string> tag;
    // The owner's data; store a std::shared_ptr<T> to read it back with GetUserData<T>.
    std::any userData;
    // Carried; the engine reads the shape's isActive.
    bool isActive = true;
    std::shared_ptr<Shape> shape;
    std::shared_ptr<PhysicsBodyDefinition> physicsDefinitions = std::make_shared<PhysicsBodyDefinition>();
    MotionParams myMotion;
    Transform currentTransform;

    PhysicsBody() = default;
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    virtual ~PhysicsBody() = default;

    // Every operation that predicts or advances leaves pose and motion alone over a zero time or when
    // the motion does not move.
    virtual Transform TransformAfterDelta(float deltaTime, float integrationTime,
                                          const PhysicsConstants& worldConstants) const;
    // One straight step from the current pose, without friction.
    virtual Transform TransformAfterDelta(float deltaTime) const;
    virtual Transform TransformAfterDelta(float deltaTime, const Transform& fromTransform,
                                          const MotionParams& withMotion) const;
    // The floor friction on the given motion.
    virtual void AdvanceMotion(float deltaTime, const PhysicsConstants& worldConstants,
                               MotionParams& motion) const;
    virtual void AdvanceMotion(float deltaTime, const PhysicsConstants& worldConstants);
    virtual void AdvanceTransformAndMotion(float deltaTime, float integrationDelta,
                                           const PhysicsConstants& worldConstants);
    // Pose and motion predicted in integration sub-steps; the body is not changed.
    virtual TransformAndMotion TransformAndMotionAfterDelta(float deltaTime, float integrationDelta,
                                                            const PhysicsConstants& worldConstants) const;
    virtual void AdvanceTransform(float deltaTime);

    // A new body with this one's pose, type and motion, sharing its material, shape, tag and user data.
    std::unique_ptr<PhysicsBody> Clone() const;

    void ApplyForce(const MotionParams& newMotion) { myMotion = newMotion; }
    // A shot: force applied for time at the surface point in the direction radiusVectGlobal. Topspin and
    // backspin scale the spin and the push apart. minLinearAccelerationMultiplier has no effect.
    void ApplyForce(Vector3 force, Vector3 radiusVectGlobal, float time, float torqueMultiplierXZ,
                    float torqueMultiplierY, float topspinForceMultiplier, float backspinForceMultiplier,
                    float topspinLinearAccelerationMultiplier, float backspinLinearAccelerationMultiplier,
                    float minLinearAccelerationMultiplier);
    void Stop() { myMotion.Stop(); }
    // The spin moves the floor contact point backwards at nearly the ball's speed.
    bool isRolling() const;
    void SetKelvoTransform(const Transform& posTrans, const Transform& rotTrans) {
        currentTransform.SetKelvoTransform(posTrans, rotTrans);
    }
    bool isDynamic() const { return type == PhysicsBodyType::DynamicBody; }

    // The shape or the user data when it is of that type, else none.
    template <class T>
    std::shared_ptr<T> GetShape() const {
        return std::dynamic_pointer_cast<T>(shape);
    }
    template <class T>
    std::shared_ptr<T> GetUserData() const {
        auto* data = std::any_cast<std::shared_ptr<T>>(&userData);
        return data ? *data : nullptr;
    }

    static float Restitution(const PhysicsBody& a, const PhysicsBody& b) {
        return PhysicsBodyDefinition::Restitution(*a.physicsDefinitions, *b.physicsDefinitions);
    }
    static float DynamicFriction(const PhysicsBody& a, const PhysicsBody& b) {
        return PhysicsBodyDefinition::DynamicFriction(*a.physicsDefinitions, *b.physicsDefinitions);
    }
    static float DynamicFriction(const PhysicsBody& a, const PhysicsBody& b, float v) {
        return PhysicsBodyDefinition::DynamicFriction(*a.physicsDefinitions, *b.physicsDefinitions, v);
    }
};

}  // namespace QZPhysics
