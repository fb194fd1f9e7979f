#pragma once
#include <string>
#include <string_view>
#include <vector>

// Services carry a call from a lower layer to a higher one. The lower layer declares the interface
// (BOCCE_SERVICE below); the program's start-up (app::Boot) installs one implementation of each, before
// the first frame, and checks that none is missing. A service used but not installed is an error, never
// a silent no-op: Get reports it in the log, asserts in a debug build, and throws.
namespace services {

// Adds a service kind to the list start-up checks. Declared services are listed once, by name.
bool Declare(std::string_view name, bool (*installed)());
// The declared services that are not installed, in the order they were declared.
std::vector<std::string> Missing();
// Logs one error naming each service that is declared but not installed (in a debug build it also
// asserts); true when every one is installed.
bool CheckInstalled();
// Reports a use of a service that is not installed (log, debug assertion) and throws std::logic_error.
[[noreturn]] void ReportMissing(std::string_view name);

}  // namespace services

// One installed implementation of the interface I. I names itself with `static constexpr const char*
// kServiceName`.
template <class I>
class Service {
public:
    static void Install(I& implementation) { current() = &implementation; }
    static void Uninstall() { current() = nullptr; }
    static bool Installed() { return current() != nullptr; }
    static I& Get() {
        I* implementation = current();
        if (!implementation) services::ReportMissing(I::kServiceName);
        return *implementation;
    }

private:
    static I*& current() {
        static I* implementation = nullptr;
        return implementation;
    }
};

// Declares the service I where its interface is declared, so that start-up lists it wherever it is used.
#define BOCCE_SERVICE(I) \
    inline const bool bocce_service_declared_##I = ::services::Declare(I::kServiceName, &::Service<I>::Installed)
