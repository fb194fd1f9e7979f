#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Routine.h"

namespace OrvaneGames::Testing {

// What a method of a test class is: run before the tests of its class, a test, or run after them.
enum TestMarker { QZTestSetup, QZTestMethod, QZTestTeardown };

// One marked method.
struct TestMethodInfo {
    std::string name;
    std::string declaringType;  // the simple name of the class that declares the method
    TestMarker marker = QZTestMethod;
    uint32_t bodyHash = 0;  // from where the method is marked
    // Calls the method on an object of the test class; a method that gives a routine hands it back.
    std::function<std::optional<engine::Routine>(void* object)> invoke;
};

// One test class: how to make an instance (default constructor) and its marked methods in their order.
struct TestTypeInfo {
    std::string fullName;
    std::function<std::shared_ptr<void>()> create;
    std::vector<TestMethodInfo> methods;
};

namespace detail {
std::string TypeFullName(const std::type_info& type);
std::string SimpleName(const std::string& fullName);
uint32_t MarkHash(const std::string& type, const std::string& method, const std::source_location& where);
void Register(const TestTypeInfo* type);
void Unregister(const TestTypeInfo* type);
}  // namespace detail

// Marks class T as a test class for as long as the object lives, with its marked methods:
//
//     static QZTestClass<SaveTests> saveTests{
//         {QZTestSetup, "MakeProfile", &SaveTests::MakeProfile},
//         {QZTestMethod, "SavesCoins", &SaveTests::SavesCoins},
//     };
//
// A method takes no arguments; one that returns engine::Routine is stepped once per frame until it ends.
// Methods of a base class are marked through the base (&Base::Method) and keep the base as their class.
template <class T>
class QZTestClass {
public:
    struct Marked {
        template <class C, class R>
        requires std::is_base_of_v<C, T> Marked(TestMarker marker, std::string name, R (C::*method)(),
                                                std::source_location where = std::source_location::current())
            : info(Make<C>(marker, std::move(name), where)) {
            info.invoke = [method](void* object) -> std::optional<engine::Routine> {
                T* self = static_cast<T*>(object);
                if constexpr (std::is_same_v<R, engine::Routine>) {
                    return (self->*method)();
                } else {
                    (self->*method)();
                    return std::nullopt;
                }
            };
        }
        TestMethodInfo info;
    };

    QZTestClass(std::initializer_list<Marked> methods) {
        type_.fullName = detail::TypeFullName(typeid(T));
        type_.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        for (const Marked& m : methods) type_.methods.push_back(m.info);
        detail::Register(&type_);
    }
    ~QZTestClass() { detail::Unregister(&type_); }
    QZTestClass(const QZTestClass&) = delete;
    QZTestClass& operator=(const QZTestClass&) = delete;

private:
    template <class C>
    static TestMethodInfo Make(TestMarker marker, std::string name, const std::source_location& where) {
        TestMethodInfo info;
        info.declaringType = detail::SimpleName(detail::TypeFullName(typeid(C)));
        info.bodyHash = detail::MarkHash(info.declaringType, name, where);
        info.name = std::move(name);
        info.marker = marker;
        return info;
    }

    TestTypeInfo type_;
};

}  // namespace OrvaneGames::Testing
