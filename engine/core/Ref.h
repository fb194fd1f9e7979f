#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an engine object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything a scene owns (scene objects and components). Destroyed objects read as null
// through every Ref.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

    // Destroys at the end of the current frame (at once when no frame is running).
    static void Destroy(Object* object);
    // Destroys now, with the destroy callbacks.
    static void DestroyImmediate(Object* object);

protected:
    // Marks the object destroyed before its memory goes (handles read null from here on).
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

// A non-owning handle that reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? static_cast<const Object*>(p)->Life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.Life() : nullptr) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    const std::shared_ptr<LifeToken>& Life() const { return life_; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
