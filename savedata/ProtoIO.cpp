#include "savedata/ProtoIO.h"

#include <istream>
#include <iterator>

#include "engine/core/Log.h"
#include "savedata/Base64.h"
#include "savedata/QZFileIOCloudSync.h"

QZFileIO& ProtoIO::CloudSyncFileIO() {
    return QZFileIOCloudSync::instance().GetDefaultFileIO();
}

bool ProtoIO::ReadWholeStream(QZFileIO& fileIO, const std::string& filename, std::string& bytes) {
    std::unique_ptr<std::istream> stream = fileIO.FileReadStream(filename);
    if (!stream || !*stream) return false;
    bytes.assign(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
    return !stream->bad();
}

bool ProtoIO::WriteWhole(QZFileIO& fileIO, const std::string& filename, const std::string& bytes) {
    try {
        fileIO.Write(filename, std::vector<uint8_t>(bytes.begin(), bytes.end()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> ProtoIO::DecodeBase64(const std::string& text) {
    return Base64::Decode(text);
}

std::string ProtoIO::EncodeBase64(const std::string& bytes) {
    return Base64::Encode(bytes);
}

void ProtoIO::LogEncodeFailure(std::string_view typeName) {
    engine::Log::Error("ProtoIO: a " + std::string(typeName) + " record could not be encoded");
}
