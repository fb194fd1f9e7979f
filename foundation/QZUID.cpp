#include "foundation/QZUID.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <exception>

#include "foundation/QZDebug.h"
#include "foundation/QZFileIO.h"

std::string QZUID::NewGuid() {
    static thread_local boost::uuids::random_generator generator;
    return boost::uuids::to_string(generator());
}

std::string QZUID::InstallId() {
    if (uid && !uid->empty()) return *uid;
    try {
        if (QZFileIO::instance().FileExists(filePath)) {
            std::optional<std::string> stored = QZFileIO::instance().ReadText(filePath);
            if (!stored) {
                QZDebug::DebugLogError("Can't read the install id");
                return uid.value_or("");
            }
            if (!stored->empty()) {
                uid = stored;
                return *uid;
            }
            // An empty file would otherwise leave the installation without an identifier for good.
        }
    } catch (const std::exception& e) {
        // The file is left alone: it may hold the identifier the backend knows.
        QZDebug::DebugLogError("Can't read the install id: " + std::string(e.what()));
        return uid.value_or("");
    }
    uid = NewGuid();
    Save();
    return *uid;
}

void QZUID::Save() {
    try {
        QZFileIO::instance().Write(filePath, uid.value_or(""));
    } catch (const std::exception& e) {
        QZDebug::DebugLogError("Can't write the install id: " + std::string(e.what()));
    }
}
