#pragma once
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/QZFileIO.h"
#include "savedata/records/ProtoRecord.h"
#include "savedata/records/ProtoSerializer.h"

// Where records meet files, byte arrays and Base64 text. Every file holds exactly one record, with no
// header, length or checksum. Loads give true and a new record, or false and none; saves give true or
// false and encode the whole record before the file layer is touched, so a record that cannot be
// encoded leaves the file as it was. The serializer type S (ProtoSerializer unless given) is made fresh
// for every call; anything with Encode(record) and Decode<R>(bytes) serves (proto::DirectSerializer
// encodes without the registry).
class ProtoIO {
public:
    // What a file load found. Only an undecodable file is known to hold bad bytes: an unreadable one may
    // hold a good record that could not be reached.
    enum class LoadStatus { Loaded, Missing, Unreadable, Undecodable };
    struct LoadResult {
        LoadStatus status = LoadStatus::Missing;
        // Why an unreadable file could not be read.
        std::string error;
    };

    ProtoIO() = default;

    // The load with what it found; a record only with Loaded.
    template <proto::Record R, class S = ProtoSerializer>
    static LoadResult LoadFromFileWithStatus(const std::string& filename, QZFileIO& fileIO,
                                             std::optional<R>& model) {
        model.reset();
        std::string bytes;
        LoadResult result = ReadWholeFile(fileIO, filename, bytes);
        if (result.status != LoadStatus::Loaded) return result;
        try {
            DecodeTo<R, S>(bytes, model);
        } catch (const std::exception&) {
            model.reset();
        }
        if (!model) result.status = LoadStatus::Undecodable;
        return result;
    }
    template <proto::Record R, class S = ProtoSerializer>
    static bool LoadFromFile(const std::string& filename, QZFileIO& fileIO, std::optional<R>& model) {
        return LoadFromFileWithStatus<R, S>(filename, fileIO, model).status == LoadStatus::Loaded;
    }
    template <proto::Record R, class S = ProtoSerializer>
    static bool LoadFromFile(const std::string& filename, std::optional<R>& model) {
        return LoadFromFile<R, S>(filename, QZFileIO::instance(), model);
    }
    template <proto::Record R, class S = ProtoSerializer>
    static bool LoadFromFileLocal(const std::string& filename, std::optional<R>& model) {
        return LoadFromFile<R, S>(filename, QZFileIO::instance(), model);
    }
    template <proto::Record R, class S = ProtoSerializer>
    static bool LoadFromFileCloudSync(const std::string& filename, std::optional<R>& model) {
        return LoadFromFile<R, S>(filename, CloudSyncFileIO(), model);
    }

    // A none record saves a new record with its defaults (zero bytes).
    template <proto::Record R, class S = ProtoSerializer>
    static bool SaveToFile(const std::string& filename, QZFileIO& fileIO, const R* model) {
        auto bytes = S().Encode(model ? *model : R{});
        if (!bytes) return false;
        return WriteWhole(fileIO, filename, *bytes);
    }
    template <proto::Record R, class S = ProtoSerializer>
    static bool SaveToFile(const std::string& filename, QZFileIO& fileIO, const R& model) {
        return SaveToFile<R, S>(filename, fileIO, &model);
    }
    template <proto::Record R, class S = ProtoSerializer>
    static bool SaveToFile(const std::string& filename, QZFileIO& fileIO, const std::optional<R>& model) {
        return SaveToFile<R, S>(filename, fileIO, model ? &*model : nullptr);
    }
    template <proto::Record R, class S = ProtoSerializer>
    static bool SaveToFile(const std::string& filename, const R& model) {
        return SaveToFile<R, S>(filename, QZFileIO::instance(), &model);
    }
    template <proto::Record R, class S = ProtoSerializer>
    static bool SaveToFile(const std::string& filename, const std::optional<R>& model) {
        return SaveToFile<R, S>(filename, QZFileIO::instance(), model);
    }
    template <proto::Record R, class S = ProtoSerializer>
    static bool SaveToFileCloudSync(const std::string& filename, const R& model) {
        return SaveToFile<R, S>(filename, CloudSyncFileIO(), &model);
    }
    template <proto::Record R, class S = ProtoSerializer>
    static bool SaveToFileCloudSync(const std::string& filename, const std::optional<R>& model) {
        return SaveToFile<R, S>(filename, CloudSyncFileIO(), model);
    }

    template <proto::Record R, class S = ProtoSerializer>
    static bool LoadFromByteStream(std::string_view encoded, std::optional<R>& model) {
        DecodeTo<R, S>(encoded, model);
        return model.has_value();
    }
    template <proto::Record R, class S = ProtoSerializer>
    static bool LoadFromByteStream(const std::vector<uint8_t>& encoded, std::optional<R>& model) {
        return LoadFromByteStream<R, S>(
            std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()), model);
    }

    // False for no text and for text that is not standard Base64.
    template <proto::Record R, class S = ProtoSerializer>
    static bool LoadFromBase64String(const std::optional<std::string>& base64String,
                                     std::optional<R>& model) {
        model.reset();
        if (!base64String) return false;
        auto bytes = DecodeBase64(*base64String);
        if (!bytes) return false;
        return LoadFromByteStream<R, S>(*bytes, model);
    }

    // "" for none. A record that cannot be encoded also gives "", with the reason logged.
    template <proto::Record R, class S = ProtoSerializer>
    static std::string SerializeToByte64(const R* Model) {
        if (!Model) return {};
        auto bytes = S().Encode(*Model);
        if (!bytes) {
            LogEncodeFailure(R::proto_name);
            return {};
        }
        return EncodeBase64(*bytes);
    }
    template <proto::Record R, class S = ProtoSerializer>
    static std::string SerializeToByte64(const R& Model) {
        return SerializeToByte64<R, S>(&Model);
    }
    template <proto::Record R, class S = ProtoSerializer>
    static std::string SerializeToByte64(const std::optional<R>& Model) {
        return SerializeToByte64<R, S>(Model ? &*Model : nullptr);
    }

    // None when the record cannot be encoded; a none record encodes as a new one.
    template <proto::Record R, class S>
    static std::optional<std::vector<uint8_t>> SerializeToByteArray(const R* model) {
        auto bytes = S().Encode(model ? *model : R{});
        if (!bytes) return std::nullopt;
        return std::vector<uint8_t>(bytes->begin(), bytes->end());
    }
    template <proto::Record R, class S>
    static std::optional<std::vector<uint8_t>> SerializeToByteArray(const R& model) {
        return SerializeToByteArray<R, S>(&model);
    }

private:
    template <proto::Record R, class S>
    static void DecodeTo(std::string_view bytes, std::optional<R>& model) {
        if constexpr (requires(S s) { s.DecodeInto(*model, bytes); }) {
            // Straight into the caller's new record, rather than into one that is then moved there.
            model.emplace();
            if (!S().DecodeInto(*model, bytes)) model.reset();
        } else {
            model = S().template Decode<R>(bytes);
        }
    }

    static QZFileIO& CloudSyncFileIO();
    // Loaded when the file was read to its end; never throws.
    static LoadResult ReadWholeFile(QZFileIO& fileIO, const std::string& filename, std::string& bytes);
    static bool WriteWhole(QZFileIO& fileIO, const std::string& filename, const std::string& bytes);
    static std::optional<std::string> DecodeBase64(const std::string& text);
    static std::string EncodeBase64(const std::string& bytes);
    static void LogEncodeFailure(std::string_view typeName);
};
