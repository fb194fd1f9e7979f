/*
 * Stores callable functions under a type name and a method name, hiding their signatures behind
 * one uniform invoke. AddStatic and AddMethod record the parameter types and wrap the function in
 * a lambda; calling that lambda checks the argument count, unpacks each std::any and makes the
 * real call. Callers find a type first, then pick the method from its map.
 */
#pragma once
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

// The named operations that a ReflectionAction may call, per type, filled in code. Arguments travel as
// std::any and must hold exactly the parameter's type (a mismatch raises std::bad_any_cast).
class ActionRegistry {
public:
    struct MethodInfo {
        std::string name;
        std::vector<std::type_index> parameters;
        // target: the object for an instance method (a T* in a std::any), empty for a static one.
        std::function<void(const std::any& target, const std::vector<std::any>& args)> invoke;
    };
    struct TypeInfo {
        std::string name;
        std::optional<std::type_index> objectType;  // the T* that instance methods are called on
        std::map<std::string, MethodInfo, std::less<>> methods;
    };

    static ActionRegistry& Get();

    template <class... Args>
    void AddStatic(const std::string& typeName, const std::string& methodName, void (*fn)(Args...));
    template <class T, class... Args>
    void AddMethod(const std::string& typeName, const std::string& methodName, void (T::*fn)(Args...));

    // Null when not registered.
    const TypeInfo* FindType(const std::string& typeName) const;
    const TypeInfo* FindType(std::type_index objectType) const;

private:
    // Private, so Get is the only way to obtain an instance.
    ActionRegistry();
    TypeInfo& TypeNamed(const std::string& typeName);

    // The index sequence pairs each argument with its parameter. A const std::string& parameter
    // decays to std::string, so the std::any must hold a std::string; one holding a const char*
    // throws.
    template <class... Args, size_t... I>
    static void CallStatic(void (*fn)(Args...), const std::vector<std::any>& args,
                           std::index_sequence<I...>) {
        fn(std::any_cast<std::decay_t<Args>>(args[I])...);
    }
    template <class T, class... Args, size_t... I>
    static void CallMethod(T* target, void (T::*fn)(Args...), const std::vector<std::any>& args,
                           std::index_sequence<I...>) {
        (target->*fn)(std::any_cast<std::decay_t<Args>>(args[I])...);
    }
    static void CheckCount(size_t expected, size_t given);

    // Map nodes do not move, so pointers returned by FindType stay valid while further types are
    // added.
    std::map<std::string, TypeInfo, std::less<>> types_;
};

template <class... Args>
void ActionRegistry::AddStatic(const std::string& typeName, const std::string& methodName,
                               void (*fn)(Args...)) {
    MethodInfo m{methodName, {std::type_index(typeid(std::decay_t<Args>))...}, {}};
    m.invoke = [fn](const std::any&, const std::vector<std::any>& args) {
        CheckCount(sizeof...(Args), args.size());
        CallStatic(fn, args, std::index_sequence_for<Args...>{});
    };
    // Methods are keyed by name alone: registering the same name again replaces the earlier entry,
    // so overloads cannot coexist within a type.
    TypeNamed(typeName).methods[methodName] = std::move(m);
}

template <class T, class... Args>
void ActionRegistry::AddMethod(const std::string& typeName, const std::string& methodName,
                               void (T::*fn)(Args...)) {
    TypeInfo& type = TypeNamed(typeName);
    // Makes the type findable by object type. It is the pointer type T*, so a lookup must use
    // typeid(T*) and not typeid(T).
    type.objectType = std::type_index(typeid(T*));
    MethodInfo m{methodName, {std::type_index(typeid(std::decay_t<Args>))...}, {}};
    m.invoke = [fn](const std::any& target, const std::vector<std::any>& args) {
        CheckCount(sizeof...(Args), args.size());
        // The cast needs exactly T*; a pointer to a derived class throws std::bad_any_cast, while
        // a null T* passes the cast and is refused below.
        T* object = std::any_cast<T*>(target);
        if (!object) throw std::invalid_argument("Null target object");
        CallMethod(object, fn, args, std::index_sequence_for<Args...>{});
    };
    type.methods[methodName] = std::move(m);
}
