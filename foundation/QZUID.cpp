#include "foundation/QZUID.h"

#include <exception>

#include "engine/core/Guid.h"
#include "foundation/QZDebug.h"
#include "foundation/QZFileIO.h"

std::string QZUID::NewGuid() {
    return engine::Guid::NewGuid();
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
