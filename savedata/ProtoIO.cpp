/*
 * Does the byte-level work behind the header's templates: reading and writing whole files, Base64
 * conversion and one error log line. None of it depends on a record type, so the templates add
 * encoding and decoding around it. Reading and writing turn a std::exception from the file layer
 * into a status or false, so a failed file looks to the templates like any other result.
 */
#include "savedata/ProtoIO.h"

#include <istream>
#include <iterator>

#include "engine/core/Log.h"
#include "savedata/records/Base64.h"
#include "savedata/QZFileIOCloudSync.h"

QZFileIO& ProtoIO::CloudSyncFileIO() {
    return QZFileIOCloudSync::instance().GetDefaultFileIO();
}

ProtoIO::LoadResult ProtoIO::ReadWholeFile(QZFileIO& fileIO, const std::string& filename,
                                           std::string& bytes) {
    try {
        // Absence is settled before opening, so a file that exists but won't open is reported as
        // Unreadable and not as Missing.
        if (!fileIO.FileExists(filename)) return {LoadStatus::Missing, {}};
        std::unique_ptr<std::istream> stream = fileIO.FileReadStream(filename);
        if (!stream || !*stream) return {LoadStatus::Unreadable, "it could not be opened"};
        bytes.assign(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
        if (stream->bad()) return {LoadStatus::Unreadable, "it could not be read to its end"};
        return {LoadStatus::Loaded, {}};
    } catch (const std::exception& e) {
        // The local storage throws for a file it can't open; a stream throws for a failed read.
        return {LoadStatus::Unreadable, e.what()};
    }
}

bool ProtoIO::WriteWhole(QZFileIO& fileIO, const std::string& filename, const std::string& bytes) {
    try {
        // Empty bytes are still written: a record that encodes to nothing is a valid record, not a
        // failure.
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
