/*
 * Supplies the storage base class, whose writes do nothing and whose reads log the path and give
 * none, and holds the default storage. The default is made on demand, so an emptied slot is filled
 * again by the next instance() call.
 */
#include "foundation/QZFileIO.h"

#include <sstream>

#include "engine/core/ResetSlot.h"
#include "foundation/QZDebug.h"
#include "foundation/QZLocalFileIO.h"

namespace {

std::unique_ptr<QZFileIO>& InstanceSlot() {
    static auto* slot = engine::NewResetSlot<std::unique_ptr<QZFileIO>>();
    return *slot;
}

}  // namespace

QZFileIO& QZFileIO::instance() {
    std::unique_ptr<QZFileIO>& slot = InstanceSlot();
    if (!slot) slot = std::make_unique<QZLocalFileIO>();
    return *slot;
}

void QZFileIO::SetInstanceForTests(std::unique_ptr<QZFileIO> storage) {
    // The previous storage is destroyed here, so references taken from instance() earlier must no
    // longer be used.
    InstanceSlot() = std::move(storage);
}

void QZFileIO::Write(const std::string& /*path*/, const std::string& /*text*/) {}

void QZFileIO::Write(const std::string& /*path*/, const std::vector<uint8_t>& /*bytes*/) {}

std::optional<std::string> QZFileIO::ReadText(const std::string& path) {
    QZDebug::DebugLog("Read Text Path: " + path);
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> QZFileIO::Read(const std::string& path) {
    QZDebug::DebugLog("Read From Path: " + path);
    return std::nullopt;
}

bool QZFileIO::FileExists(const std::string& /*path*/) {
    return false;
}

engine::Clock::TimePoint QZFileIO::LastWriteTimeUTC(const std::string& /*path*/) {
    return engine::Clock::UtcNow();
}

std::unique_ptr<std::istream> QZFileIO::FileReadStream(const std::string& path) {
    QZDebug::DebugLog("Read Stream From Path: " + path);
    // Read is virtual: a storage that overrides only Read gets a working stream from this method,
    // over a copy of the whole content in memory.
    auto bytes = Read(path);
    if (!bytes) throw Error("Nothing to read from " + path);
    return std::make_unique<std::istringstream>(std::string(bytes->begin(), bytes->end()));
}

void QZFileIO::Rename(const std::string& from, const std::string& to) {
    throw Error("This storage can't rename " + from + " to " + to);
}
