#pragma once
#include <memory>

#include "engine/core/Engine.h"

// Base of objects with an init step run once, right after creation.
class InitClass {
public:
    virtual ~InitClass() = default;
    virtual void Init() {}
};

namespace singleton_detail {

template <class T>
struct PlainSlot {
    std::unique_ptr<T> instance;
};

// One slot per type for the life of the process (never destroyed, so nothing reaches a dead slot during
// exit); an engine reset empties it so that tests start afresh.
template <class T>
PlainSlot<T>& PlainState() {
    static PlainSlot<T>* slot = [] {
        auto* s = new PlainSlot<T>();
        engine::Engine::AfterReset().Add([s] { s->instance.reset(); });
        return s;
    }();
    return *slot;
}

}  // namespace singleton_detail

// A plain object made with its default constructor on first access.
template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& slot = singleton_detail::PlainState<T>();
        if (!slot.instance) slot.instance.reset(new T());
        return *slot.instance;
    }
    static T& instance() { return Instance(); }

protected:
    Singleton() = default;
};

// A plain object made on first access whose Init runs once after it is stored, so an Init that reads
// instance() gets the same object.
template <class T>
class SingletonInit : public InitClass {
public:
    static T& instance() {
        auto& slot = singleton_detail::PlainState<T>();
        if (!slot.instance) {
            slot.instance.reset(new T());
            static_cast<InitClass&>(*slot.instance).Init();
        }
        return *slot.instance;
    }
    static T& Instance() { return instance(); }

protected:
    SingletonInit() = default;
};
