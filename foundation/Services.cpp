/*
 * Keeps a mutex-guarded list of service names, each with a function that tells whether the service
 * is installed. Declare fills the list, Missing queries it, and CheckInstalled logs what Missing
 * returns. ReportMissing stands apart from the list and handles a single failed access.
 */
#include "foundation/Services.h"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace services {
namespace {

struct Declared {
    std::string name;
    bool (*installed)();
};

// Built on first use, because Declare runs from initializers of globals in other source files,
// whose order is not fixed.
std::vector<Declared>& Table() {
    static std::vector<Declared> table;
    return table;
}

std::mutex& TableMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

bool Declare(std::string_view name, bool (*installed)()) {
    std::lock_guard<std::mutex> lock(TableMutex());
    std::vector<Declared>& table = Table();
    const bool known = std::any_of(table.begin(), table.end(), [&](const Declared& d) { return d.name == name; });
    if (!known) table.push_back({std::string(name), installed});
    return true;
}

std::vector<std::string> Missing() {
    std::lock_guard<std::mutex> lock(TableMutex());
    std::vector<std::string> missing;
    // The check runs with the lock held, so it must not call Declare or Missing: the mutex is not
    // recursive.
    for (const Declared& d : Table())
        if (!d.installed()) missing.push_back(d.name);
    return missing;
}

bool CheckInstalled() {
    const std::vector<std::string> missing = Missing();
    for (const std::string& name : missing)
        engine::Log::Error("Service \"" + name + "\" is not installed: start-up must install it");
    assert(missing.empty() && "a declared service is not installed");
    return missing.empty();
}

void ReportMissing(std::string_view name) {
    const std::string message = "Service \"" + std::string(name) + "\" is used but not installed";
    engine::Log::Error(message);
    assert(false && "a service is used but not installed");
    // Reached when NDEBUG removes the assertion; callers rely on this function not returning.
    throw std::logic_error(message);
}

}  // namespace services
