// The reading half of AdBundle: a bundle from the bytes of its archive. It reaches nothing but the
// archive, image and record readers and the log, so the fuzz target builds it on its own.
#include "platform/AdBundle.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ImageCodec.h"
#include "foundation/QZDebug.h"
#include "savedata/ProtoIO.h"
#include "savedata/records/Base64.h"

namespace {

// The size is compared first: with a shorter text the subtraction would wrap around and substr
// would throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Frees the reader however the reading ends.
struct ArchiveReader {
    archive* handle = archive_read_new();
    ~ArchiveReader() { archive_read_free(handle); }
};

// libarchive can have no message to give, and a std::string must not be made from null.
std::string ArchiveErrorText(archive* a) {
    const char* text = archive_error_string(a);
    return text ? text : "unreadable archive";
}

}  // namespace

// Walks the entries in order, reads each one whole within the limits and picks its decoder by the
// end of its name. A part that fails to decode throws and so rejects the whole archive.
AdBundle::Bundle AdBundle::BundleFromStream(std::string_view data) {
    QZDebug::DebugLog("Tar Bundle from stream");
    if (data.size() > kMaxArchiveBytes) throw BundleError("the archive is too large");
    ArchiveReader reader;
    archive* a = reader.handle;
    if (!a) throw BundleError("no archive reader");
    // Plain tar only: no compression filter, so nothing unpacks to more than the archive holds (but a
    // sparse entry's holes, which the unpacked limit covers).
    archive_read_support_format_tar(a);
    // libarchive reads straight from these bytes without copying them, so `data` must stay valid
    // until the reader is freed.
    if (archive_read_open_memory(a, data.data(), data.size()) != ARCHIVE_OK)
        throw BundleError(ArchiveErrorText(a));
    Bundle result;
    size_t unpacked = 0;
    int entries = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        int status = archive_read_next_header(a, &entry);
        if (status == ARCHIVE_EOF) break;
        // After a warning the entry can still be read, so only the more serious results end the
        // reading.
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) throw BundleError(ArchiveErrorText(a));
        // Counted before the test: 32 entries pass and the 33rd throws.
        if (++entries > kMaxEntries) throw BundleError("the archive has too many entries");
        const char* rawName = archive_entry_pathname(entry);
        const std::string name = rawName ? rawName : "";
        // An entry may carry no size. It then counts as 0 here, and the read loop below does the
        // limiting.
        const int64_t declared = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
        QZDebug::DebugLog("FILENAME: " + name + " size " + std::to_string(declared));
        // `unpacked` never exceeds the limit, so the subtraction cannot wrap. With 4000000 of
        // 4194304 bytes used, 194304 are left and an entry declaring 200000 is refused before it
        // is read.
        if (declared < 0 || static_cast<uint64_t>(declared) > kMaxUnpackedBytes - unpacked)
            throw BundleError("the archive unpacks to too much");
        std::string content;
        char block[16384];
        for (;;) {
            la_ssize_t n = archive_read_data(a, block, sizeof block);
            if (n < 0) throw BundleError(ArchiveErrorText(a));
            if (n == 0) break;
            // The bytes really read are measured again, as the declared size may be absent.
            // Testing before the append keeps `content` within what is left.
            if (static_cast<size_t>(n) > kMaxUnpackedBytes - unpacked - content.size())
                throw BundleError("the archive unpacks to too much");
            content.append(block, static_cast<size_t>(n));
        }
        unpacked += content.size();
        // If two entries share an ending, the later one replaces the earlier. Entries with other
        // endings are read and counted against the limits, then dropped.
        if (EndsWith(name, "png")) {
            result.texture = loadTexture(content);
            QZDebug::DebugLog(std::string("texture ") + (result.texture ? "True" : "False"));
        } else if (EndsWith(name, "txt")) {
            result.text = loadText(content);
            QZDebug::DebugLog("Text " + *result.text);
        } else if (EndsWith(name, "bytes")) {
            QZDebug::DebugLog("MODEL BUFFER " + Base64::Encode(content));
            result.model = loadModel(content);
            QZDebug::DebugLog("model server " + result.model->serverURL.value_or(""));
        }
    }
    // Any of the three parts may be absent here; it is left to the callers to insist on an ad
    // list.
    return result;
}

std::string AdBundle::loadText(std::string_view bytes) {
    return std::string(bytes);
}

InAppAdsModel AdBundle::loadModel(std::string_view bytes) {
    std::optional<InAppAdsModel> model;
    // A failed read and a read that leaves no model are treated alike, so the caller gets either a
    // model or an exception.
    if (!ProtoIO::LoadFromByteStream(bytes, model) || !model)
        throw BundleError("the ad list does not decode");
    return std::move(*model);
}

std::shared_ptr<const engine::Texture> AdBundle::loadTexture(std::string_view bytes) {
    std::optional<engine::Texture> texture = engine::ImageCodec::Decode(bytes);
    if (!texture) throw BundleError("the atlas image does not decode");
    return std::make_shared<const engine::Texture>(std::move(*texture));
}
