#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

// The full name of a singleton type, dot-separated ("OrvaneGames.GameServices.QZGameServices"): it names
// the singleton's scene object and its asset. A type may declare it:
//     static constexpr std::string_view kSingletonName = "OrvaneGames.GameServices.QZGameServices";
// otherwise it is the compiler's demangled name with "::" turned into ".". Types in an unnamed namespace
// or templates should declare it, since their demangled names are not plain.
namespace singleton_detail {

std::string DemangledTypeName(const std::type_info& type);

template <class T>
concept DeclaresSingletonName = requires {
    { T::kSingletonName } -> std::convertible_to<std::string_view>;
};

}  // namespace singleton_detail

template <class T>
const std::string& SingletonTypeName() {
    static const std::string name = [] {
        if constexpr (singleton_detail::DeclaresSingletonName<T>)
            return std::string(std::string_view(T::kSingletonName));
        else
            return singleton_detail::DemangledTypeName(typeid(T));
    }();
    return name;
}
