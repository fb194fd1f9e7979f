/*
 * Turns a compiler's type name into a dot-separated one, keeping the raw name as the base when
 * demangling fails.
 */
#include "foundation/SingletonTypeName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace singleton_detail {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

}  // namespace singleton_detail
