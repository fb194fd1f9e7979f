#pragma once
// The writer and the reader of every declared record, made at compile time as folds over the record's
// field descriptors (savedata/ProtoRecord.h). Protobuf's CodedInputStream does the wire-level reading;
// the output goes straight into a string with protobuf's varint and fixed-width array writers.
//
// Include this only where records are encoded directly (the registry, tests, benchmarks); game code
// goes through ProtoSerializer or ProtoIO, whose headers stay light.

#include <google/protobuf/io/coded_stream.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "savedata/ProtoRecord.h"

namespace proto {

using In = google::protobuf::io::CodedInputStream;

// Nesting of records and groups that a decode accepts; deeper input fails instead of using more stack.
constexpr int kMaxDepth = 100;

enum Wire : uint32_t { kVarint = 0, kFixed64 = 1, kLength = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

// ---- Kind traits --------------------------------------------------------------------------------------

namespace detail {

template <class K>
struct KindTraits;  // what: Scalar, Text, NText, Bytes, Message, List; required; element type

enum class What { Scalar, Text, NText, Bytes, Message, List };

template <class T, What W, bool Nullable = false, bool Required = false>
struct Traits {
    using element = T;
    static constexpr What what = W;
    static constexpr bool nullable = Nullable;
    static constexpr bool required = Required;
};

template <>
struct KindTraits<I32> : Traits<int32_t, What::Scalar> {};
template <>
struct KindTraits<I64> : Traits<int64_t, What::Scalar> {};
template <>
struct KindTraits<Bool> : Traits<bool, What::Scalar> {};
template <>
struct KindTraits<F32> : Traits<float, What::Scalar> {};
template <>
struct KindTraits<F64> : Traits<double, What::Scalar> {};
template <int32_t D>
struct KindTraits<I32Def<D>> : Traits<int32_t, What::Scalar> {};
template <int64_t D>
struct KindTraits<I64Def<D>> : Traits<int64_t, What::Scalar> {};
template <float D>
struct KindTraits<F32Def<D>> : Traits<float, What::Scalar> {};
template <double D>
struct KindTraits<F64Def<D>> : Traits<double, What::Scalar> {};
template <>
struct KindTraits<Str> : Traits<std::string, What::Text> {};
template <>
struct KindTraits<NStr> : Traits<std::string, What::NText, true> {};
template <>
struct KindTraits<NBytes> : Traits<std::string, What::Bytes, true> {};
template <class E>
struct KindTraits<Enum<E>> : Traits<E, What::Scalar> {};
template <class R>
struct KindTraits<Msg<R>> : Traits<R, What::Message, true> {};
template <class T>
struct KindTraits<Vec<T>> : Traits<T, What::List> {};
template <class T, bool M>
struct KindTraits<NVec<T, M>> : Traits<T, What::List, true> {};
template <class K>
struct KindTraits<Req<K>> : KindTraits<K> {
    static_assert(KindTraits<K>::what != What::List, "a list cannot be required");
    static constexpr bool required = true;
};

template <class K>
struct IsDefaultKind : std::false_type {};
template <int32_t D>
struct IsDefaultKind<I32Def<D>> : std::true_type {};
template <int64_t D>
struct IsDefaultKind<I64Def<D>> : std::true_type {};
template <float D>
struct IsDefaultKind<F32Def<D>> : std::true_type {};
template <double D>
struct IsDefaultKind<F64Def<D>> : std::true_type {};

template <class K>
struct IsReq : std::false_type {};
template <class K>
struct IsReq<Req<K>> : std::true_type {};
template <class K>
struct IsVec : std::false_type {};
template <class T>
struct IsVec<Vec<T>> : std::true_type {};
template <class K>
struct IsNVec : std::false_type {};
template <class T, bool M>
struct IsNVec<NVec<T, M>> : std::true_type {};

template <class T>
constexpr bool kIsElement =
    std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, bool> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
    RegisteredEnum<T> || Record<T>;

// ---- Compile-time checks of one record ----------------------------------------------------------------

template <class... Fs>
constexpr bool Ascending(FieldList<Fs...>) {
    constexpr int numbers[] = {0, Fs::number...};
    for (size_t i = 1; i < sizeof...(Fs) + 1; ++i)
        if (numbers[i] <= numbers[i - 1]) return false;
    return true;
}

template <class K, Style S>
constexpr bool KindFitsStyle() {
    if constexpr (S == Style::Annotated)
        return !std::is_same_v<K, Str> && !IsReq<K>::value && !IsDefaultKind<K>::value && !IsVec<K>::value;
    else
        return !IsNVec<K>::value;
}

template <Style S, class... Fs>
constexpr bool KindsFitStyle(FieldList<Fs...>) {
    return (KindFitsStyle<typename Fs::kind, S>() && ...);
}

template <class R>
constexpr bool CheckRecord() {
    using List = decltype(R::proto_field_list());
    static_assert(std::is_final_v<R>, "records are final");
    static_assert(Ascending(List{}), "fields must be listed in strictly ascending field number");
    static_assert(KindsFitStyle<R::proto_style>(List{}),
                  "annotated records use no Str, Req, *Def or Vec kinds; schema records use no NVec");
    return true;
}

// Calls fn(FieldInfo{}) for each field while it gives true.
template <class... Fs, class Fn>
constexpr bool EachField(FieldList<Fs...>, Fn&& fn) {
    return (fn(Fs{}) && ...);
}

// ---- Writing ------------------------------------------------------------------------------------------

// The writer's output: a string grown ahead of the writes and trimmed to what was written at the end,
// so each field is one bounds check and plain stores instead of a string append per write.
class Out {
public:
    explicit Out(std::string& s) : s_(s), pos_(s.size()) {}
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;
    ~Out() { s_.resize(pos_); }

    uint8_t* Room(size_t n) {
        if (s_.size() - pos_ < n) s_.resize(std::max(s_.size() * 2, pos_ + n + 64));
        return reinterpret_cast<uint8_t*>(s_.data()) + pos_;
    }
    void Advance(uint8_t* end) { pos_ = size_t(reinterpret_cast<char*>(end) - s_.data()); }
    void Append(std::string_view bytes) {
        uint8_t* p = Room(bytes.size());
        if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
        pos_ += bytes.size();
    }
    size_t Size() const { return pos_; }
    char* At(size_t i) { return s_.data() + i; }

private:
    std::string& s_;
    size_t pos_;
};

// A field header and a scalar value built on the stack, appended to the output in one step.
struct Scratch {
    uint8_t bytes[24];
    uint8_t* end = bytes;

    void Varint(uint64_t v) { end = google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(v, end); }
    void Tag(int number, uint32_t wire) { Varint((uint64_t(uint32_t(number)) << 3) | wire); }
    void Fixed32(uint32_t v) {
        for (int i = 0; i < 4; ++i) *end++ = uint8_t(v >> (8 * i));
    }
    void Fixed64(uint64_t v) {
        for (int i = 0; i < 8; ++i) *end++ = uint8_t(v >> (8 * i));
    }
    void AppendTo(std::string& out) const {
        out.append(reinterpret_cast<const char*>(bytes), size_t(end - bytes));
    }
};

inline void PutVarint(std::string& out, uint64_t v) {
    Scratch s;
    s.Varint(v);
    s.AppendTo(out);
}
inline void PutTag(std::string& out, int number, uint32_t wire) {
    Scratch s;
    s.Tag(number, wire);
    s.AppendTo(out);
}
inline void PutFixed32(std::string& out, uint32_t v) {
    Scratch s;
    s.Fixed32(v);
    s.AppendTo(out);
}
inline void PutFixed64(std::string& out, uint64_t v) {
    Scratch s;
    s.Fixed64(v);
    s.AppendTo(out);
}
inline void PutBytes(std::string& out, int number, std::string_view bytes) {
    Scratch s;
    s.Tag(number, kLength);
    s.Varint(bytes.size());
    s.AppendTo(out);
    out.append(bytes);
}

template <class E>
constexpr bool IsMember(E e) {
    auto v = static_cast<int32_t>(e);
    return v >= 0 && v < proto_enum_info(E{}).count;
}

template <Record R>
bool WriteFields(const R& r, Out& out);

inline uint8_t* Varint(uint8_t* p, uint64_t v) {
    return google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(v, p);
}
inline uint8_t* Tag(uint8_t* p, int number, uint32_t wire) {
    return Varint(p, (uint64_t(uint32_t(number)) << 3) | wire);
}

// Writes a block's length in front of the bytes that follow `start`; one byte was reserved for it.
inline void PatchLength(Out& out, size_t start) {
    uint64_t len = out.Size() - start - 1;
    if (len < 0x80) {
        *out.At(start) = char(len);
        return;
    }
    uint8_t buf[10];
    size_t n = size_t(Varint(buf, len) - buf);
    uint8_t* end = out.Room(n - 1) + (n - 1);
    std::memmove(out.At(start + n), out.At(start + 1), size_t(len));
    std::memcpy(out.At(start), buf, n);
    out.Advance(end);
}

// One value of element type T under field number n (always written).
template <class T>
bool WriteValue(int n, const T& v, Out& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        uint8_t* p = out.Room(20 + v.size());
        p = Tag(p, n, kLength);
        p = Varint(p, v.size());
        if (!v.empty()) std::memcpy(p, v.data(), v.size());
        out.Advance(p + v.size());
    } else if constexpr (Record<T>) {
        uint8_t* p = out.Room(11);
        p = Tag(p, n, kLength);
        size_t start = size_t(p - reinterpret_cast<uint8_t*>(out.At(0)));
        out.Advance(p + 1);
        if (!WriteFields(v, out)) return false;
        PatchLength(out, start);
    } else {
        uint8_t* p = out.Room(24);
        if constexpr (std::is_same_v<T, bool>) {
            p = Tag(p, n, kVarint);
            *p++ = v ? 1 : 0;
        } else if constexpr (std::is_same_v<T, int32_t>) {
            p = Tag(p, n, kVarint);
            p = Varint(p, uint64_t(int64_t(v)));  // negative values sign-extend to ten bytes
        } else if constexpr (std::is_same_v<T, int64_t>) {
            p = Tag(p, n, kVarint);
            p = Varint(p, uint64_t(v));
        } else if constexpr (std::is_same_v<T, float>) {
            p = Tag(p, n, kFixed32);
            uint32_t bits = std::bit_cast<uint32_t>(v);
            for (int i = 0; i < 4; ++i) *p++ = uint8_t(bits >> (8 * i));
        } else if constexpr (std::is_same_v<T, double>) {
            p = Tag(p, n, kFixed64);
            uint64_t bits = std::bit_cast<uint64_t>(v);
            for (int i = 0; i < 8; ++i) *p++ = uint8_t(bits >> (8 * i));
        } else {
            static_assert(std::is_enum_v<T>, "unsupported element type");
            if (!IsMember(v)) return false;
            p = Tag(p, n, kVarint);
            p = Varint(p, uint64_t(int64_t(static_cast<int32_t>(v))));
        }
        out.Advance(p);
    }
    return true;
}

// Shared by every field of kind K, whatever its record: one instantiation per kind keeps the build fast.
template <class K>
bool WriteKind(int number, const value_t<K>& v, Out& out) {
    using T = KindTraits<K>;
    if constexpr (T::what == What::List) {
        if constexpr (T::nullable) {
            if (!v) return true;
            for (const auto& e : *v)
                if (!WriteValue(number, e, out)) return false;
        } else {
            for (const auto& e : v)
                if (!WriteValue(number, e, out)) return false;
        }
        return true;
    } else if constexpr (T::nullable) {  // NStr, NBytes, Msg: written whenever present
        return !v || WriteValue(number, *v, out);
    } else if constexpr (T::what == What::Text) {
        return v.empty() || WriteValue(number, v, out);
    } else {
        if constexpr (std::is_enum_v<typename T::element>)
            if (!IsMember(v)) return false;                  // refused even when it would not be written
        if (!T::required && v == K::initial()) return true;  // -0.0 equals 0.0; NaN never equals
        return WriteValue(number, v, out);
    }
}

template <Record R>
[[gnu::noinline]] bool WriteFields(const R& r, Out& out) {
    static_assert(CheckRecord<R>());
    bool ok = EachField(R::proto_field_list(), [&](auto f) {
        using F = decltype(f);
        return WriteKind<typename F::kind>(F::number, r.*(F::member), out);
    });
    if constexpr (R::proto_style == Style::Schema)
        if (ok) out.Append(r.extensionObject.bytes);
    return ok;
}

// ---- Reading ------------------------------------------------------------------------------------------

// A varint with its length in bytes. At most ten bytes, and the tenth may only carry bit 63: protobuf's
// own reader would drop the excess bits silently. The input is always one array, so the rest of the
// block is in the direct buffer.
inline bool ReadVarint(In& in, uint64_t& v, int& bytes) {
    const void* data;
    int size;
    in.GetDirectBufferPointerInline(&data, &size);
    const auto* p = static_cast<const uint8_t*>(data);
    uint64_t r = 0;
    for (int i = 0; i < 10 && i < size; ++i) {
        uint8_t b = p[i];
        if (i == 9 && b > 1) return false;
        r |= uint64_t(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) {
            v = r;
            bytes = i + 1;
            return in.Skip(bytes);
        }
    }
    return false;
}
inline bool ReadVarint(In& in, uint64_t& v) {
    int bytes;
    return ReadVarint(in, v, bytes);
}

inline bool ReadLength(In& in, int& len) {
    return in.ReadVarintSizeAsInt(&len) && len >= 0 && len <= in.BytesUntilLimit();
}

inline bool ReadInt32(In& in, uint32_t wire, int32_t& out) {
    switch (wire) {
        case kVarint: {
            uint64_t v;
            int bytes;
            if (!ReadVarint(in, v, bytes)) return false;
            if (bytes <= 5 && v <= 0xFFFFFFFFu) {
                out = int32_t(uint32_t(v));
                return true;
            }
            auto s = int64_t(v);  // the ten-byte sign-extended form of a negative value
            if (bytes == 10 && s < 0 && s >= std::numeric_limits<int32_t>::min()) {
                out = int32_t(s);
                return true;
            }
            return false;
        }
        case kFixed32: {
            uint32_t v;
            if (!in.ReadLittleEndian32(&v)) return false;
            out = int32_t(v);
            return true;
        }
        case kFixed64: {
            uint64_t v;
            if (!in.ReadLittleEndian64(&v)) return false;
            auto s = int64_t(v);
            if (s < std::numeric_limits<int32_t>::min() || s > std::numeric_limits<int32_t>::max())
                return false;
            out = int32_t(s);
            return true;
        }
        default:
            return false;
    }
}

inline bool ReadInt64(In& in, uint32_t wire, int64_t& out) {
    switch (wire) {
        case kVarint: {
            uint64_t v;
            if (!ReadVarint(in, v)) return false;
            out = int64_t(v);
            return true;
        }
        case kFixed32: {
            uint32_t v;
            if (!in.ReadLittleEndian32(&v)) return false;
            out = int64_t(int32_t(v));
            return true;
        }
        case kFixed64: {
            uint64_t v;
            if (!in.ReadLittleEndian64(&v)) return false;
            out = int64_t(v);
            return true;
        }
        default:
            return false;
    }
}

inline bool ReadBool(In& in, uint32_t wire, bool& out) {
    uint64_t v;
    switch (wire) {
        case kVarint: {
            int bytes;
            if (!ReadVarint(in, v, bytes) || bytes > 5) return false;
            break;
        }
        case kFixed32: {
            uint32_t w;
            if (!in.ReadLittleEndian32(&w)) return false;
            v = w;
            break;
        }
        case kFixed64:
            if (!in.ReadLittleEndian64(&v)) return false;
            break;
        default:
            return false;
    }
    if (v > 1) return false;
    out = v == 1;
    return true;
}

inline bool ReadFloat(In& in, uint32_t wire, float& out) {
    if (wire == kFixed32) {
        uint32_t v;
        if (!in.ReadLittleEndian32(&v)) return false;
        out = std::bit_cast<float>(v);
        return true;
    }
    if (wire == kFixed64) {
        uint64_t v;
        if (!in.ReadLittleEndian64(&v)) return false;
        double d = std::bit_cast<double>(v);
        // Tested before converting: an out-of-range conversion is undefined behaviour.
        if (std::isfinite(d) && std::fabs(d) > double(FLT_MAX)) return false;
        out = float(d);
        return true;
    }
    return false;
}

inline bool ReadDouble(In& in, uint32_t wire, double& out) {
    if (wire == kFixed64) {
        uint64_t v;
        if (!in.ReadLittleEndian64(&v)) return false;
        out = std::bit_cast<double>(v);
        return true;
    }
    if (wire == kFixed32) {
        uint32_t v;
        if (!in.ReadLittleEndian32(&v)) return false;
        out = double(std::bit_cast<float>(v));
        return true;
    }
    return false;
}

inline bool ReadBytes(In& in, uint32_t wire, std::string& out, bool append) {
    int len;
    if (wire != kLength || !ReadLength(in, len)) return false;
    if (!append) out.clear();
    if (len == 0) return true;
    size_t old = out.size();
    out.resize(old + size_t(len));
    return in.ReadRaw(&out[old], len);
}

// Copies (into `store`) or drops one undeclared field whose tag has been read. Groups recurse under the
// depth budget.
bool CopyUnknown(In& in, uint32_t tag, std::string* store);

inline bool CopyUnknownGroup(In& in, int number, std::string* store) {
    if (!in.IncrementRecursionDepth()) return false;
    for (;;) {
        uint32_t tag = in.ReadTagNoLastTag();
        if (tag == 0) return false;  // the data ended inside the group, or a zero tag
        uint32_t wire = tag & 7;
        int n = int(tag >> 3);
        if (wire == kEndGroup) {
            if (n != number) return false;
            in.DecrementRecursionDepth();
            if (store) PutTag(*store, n, kEndGroup);
            return true;
        }
        if (!CopyUnknown(in, tag, store)) return false;
    }
}

inline bool CopyUnknown(In& in, uint32_t tag, std::string* store) {
    uint32_t wire = tag & 7;
    int n = int(tag >> 3);
    if (n == 0) return false;
    switch (wire) {
        case kVarint: {
            uint64_t v;
            if (!ReadVarint(in, v)) return false;
            if (store) PutTag(*store, n, kVarint), PutVarint(*store, v);
            return true;
        }
        case kFixed64: {
            uint64_t v;
            if (!in.ReadLittleEndian64(&v)) return false;
            if (store) PutTag(*store, n, kFixed64), PutFixed64(*store, v);
            return true;
        }
        case kFixed32: {
            uint32_t v;
            if (!in.ReadLittleEndian32(&v)) return false;
            if (store) PutTag(*store, n, kFixed32), PutFixed32(*store, v);
            return true;
        }
        case kLength: {
            int len;
            if (!ReadLength(in, len)) return false;
            if (!store) return in.Skip(len);
            PutTag(*store, n, kLength);
            PutVarint(*store, uint64_t(len));
            size_t old = store->size();
            store->resize(old + size_t(len));
            return len == 0 || in.ReadRaw(&(*store)[old], len);
        }
        case kStartGroup:
            if (store) PutTag(*store, n, kStartGroup);
            return CopyUnknownGroup(in, n, store);
        default:  // an end-group marker here is misplaced; wire types 6 and 7 do not exist
            return false;
    }
}

// The input together with what it may still make: a list of records each encoded in two bytes would
// otherwise turn a small hostile input into a very large allocation.
struct Reader : In {
    Reader(std::string_view bytes)
        : In(reinterpret_cast<const uint8_t*>(bytes.data()), int(bytes.size())),
          budget(kMinBudget + kBudgetPerByte * int64_t(bytes.size())) {
        SetRecursionLimit(kMaxDepth);
    }
    bool Spend(size_t bytes) { return (budget -= int64_t(bytes)) >= 0; }

    static constexpr int64_t kMinBudget = 64 << 20;
    static constexpr int64_t kBudgetPerByte = 64;
    int64_t budget;
};

template <Record R>
bool ReadFields(R& r, Reader& in, int group);

template <Record R>
bool ReadNested(R& r, Reader& in, uint32_t wire, int number) {
    if (wire == kStartGroup) {
        if (!in.IncrementRecursionDepth()) return false;
        if (!ReadFields(r, in, number)) return false;
        in.DecrementRecursionDepth();
        return true;
    }
    int len;
    if (wire != kLength || !ReadLength(in, len)) return false;
    if (!in.IncrementRecursionDepth()) return false;
    In::Limit limit = in.PushLimit(len);
    if (!ReadFields(r, in, 0)) return false;
    in.PopLimit(limit);
    in.DecrementRecursionDepth();
    return true;
}

// One scalar element of type T from the given wire type.
template <class T>
bool ReadScalar(In& in, uint32_t wire, T& out) {
    if constexpr (std::is_same_v<T, int32_t>)
        return ReadInt32(in, wire, out);
    else if constexpr (std::is_same_v<T, int64_t>)
        return ReadInt64(in, wire, out);
    else if constexpr (std::is_same_v<T, bool>)
        return ReadBool(in, wire, out);
    else if constexpr (std::is_same_v<T, float>)
        return ReadFloat(in, wire, out);
    else if constexpr (std::is_same_v<T, double>)
        return ReadDouble(in, wire, out);
    else {
        static_assert(std::is_enum_v<T>);
        int32_t v;
        if (!ReadInt32(in, wire, v)) return false;
        out = static_cast<T>(v);
        return IsMember(out);
    }
}

template <class T>
constexpr uint32_t PackedWire() {
    if constexpr (std::is_same_v<T, float>)
        return kFixed32;
    else if constexpr (std::is_same_v<T, double>)
        return kFixed64;
    else
        return kVarint;
}

template <class T>
bool ReadListElements(Reader& in, uint32_t wire, int number, std::vector<T>& list) {
    if constexpr (Record<T>) {
        if (!in.Spend(sizeof(T))) return false;
        T& e = list.emplace_back();
        return ReadNested(e, in, wire, number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.Spend(sizeof(T))) return false;
        return ReadBytes(in, wire, list.emplace_back(), false);
    } else if (wire == kLength) {  // a packed block
        int len;
        if (!ReadLength(in, len) || !in.Spend(size_t(len) * sizeof(T))) return false;
        In::Limit limit = in.PushLimit(len);
        while (in.BytesUntilLimit() > 0) {
            T e{};
            if (!ReadScalar(in, PackedWire<T>(), e)) return false;
            list.push_back(e);
        }
        in.PopLimit(limit);
        return true;
    } else {
        T e{};
        if (!ReadScalar(in, wire, e)) return false;
        list.push_back(e);
        return true;
    }
}

template <class K>
bool ReadKind(Reader& in, uint32_t wire, int number, value_t<K>& v) {
    using T = KindTraits<K>;
    if constexpr (T::what == What::List) {
        if constexpr (T::nullable) {
            if (!v) {
                // Made on the first element: an empty packed block leaves the list absent.
                std::vector<typename T::element> fresh;
                if (!ReadListElements(in, wire, number, fresh)) return false;
                if (!fresh.empty()) v = std::move(fresh);
                return true;
            }
            return ReadListElements(in, wire, number, *v);
        } else {
            return ReadListElements(in, wire, number, v);
        }
    } else if constexpr (T::what == What::Message) {
        if (!v) v.emplace();
        return ReadNested(*v, in, wire, number);  // a second occurrence merges
    } else if constexpr (T::what == What::Bytes) {
        if (!v) v.emplace();
        return ReadBytes(in, wire, *v, true);  // a second occurrence appends
    } else if constexpr (T::what == What::NText) {
        if (!v) v.emplace();
        return ReadBytes(in, wire, *v, false);
    } else if constexpr (T::what == What::Text) {
        return ReadBytes(in, wire, v, false);
    } else {
        return ReadScalar(in, wire, v);
    }
}

// Kept out of line: inlining the whole record tree into one function makes builds very slow.
template <Record R>
[[gnu::noinline]] bool ReadFields(R& r, Reader& in, int group) {
    static_assert(CheckRecord<R>());
    for (;;) {
        uint32_t tag = in.ReadTagNoLastTag();
        if (tag == 0) return group == 0 && in.ConsumedEntireMessage();  // a 00 byte is not an end
        uint32_t wire = tag & 7;
        int n = int(tag >> 3);
        if (wire == kEndGroup) return group != 0 && n == group;
        if (n == 0 || wire > kFixed32) return false;
        bool known = false;
        bool ok = true;
        EachField(R::proto_field_list(), [&](auto f) {
            using F = decltype(f);
            if (F::number != n) return true;
            known = true;
            ok = ReadKind<typename F::kind>(in, wire, F::number, r.*(F::member));
            return false;
        });
        if (!known) {
            if constexpr (R::proto_style == Style::Schema)
                ok = CopyUnknown(in, tag, &r.extensionObject.bytes);
            else
                ok = CopyUnknown(in, tag, nullptr);
        }
        if (!ok) return false;
    }
}

}  // namespace detail

// ---- Entry points -------------------------------------------------------------------------------------

// Appends the record's encoding to `out`. False on an enumeration value outside its members; what was
// appended by then is to be discarded.
template <Record R>
bool EncodeTo(const R& r, std::string& out) {
    detail::Out o(out);
    return detail::WriteFields(r, o);
}

template <Record R>
std::optional<std::string> Encode(const R& r) {
    std::string out;
    if (!EncodeTo(r, out)) return std::nullopt;
    return out;
}

// Reads the fields of `bytes` into `r` (merging, as a later occurrence would).
template <Record R>
bool DecodeInto(R& r, std::string_view bytes) {
    if (bytes.size() > size_t(std::numeric_limits<int>::max())) return false;
    detail::Reader in(bytes);
    return detail::ReadFields(r, in, 0);
}

// A new record from exactly the given bytes, or none when they are not a valid encoding.
template <Record R>
std::optional<R> Decode(std::string_view bytes) {
    std::optional<R> r(std::in_place);
    if (!DecodeInto(*r, bytes)) return std::nullopt;
    return r;
}

// A registered enumeration on its own: field 1, always written.
template <RegisteredEnum E>
bool EncodeEnumTo(E e, std::string& out) {
    detail::Out o(out);
    return detail::WriteValue(1, e, o);
}

template <RegisteredEnum E>
std::optional<E> DecodeEnum(In& in) {
    E value{};
    for (;;) {
        uint32_t tag = in.ReadTagNoLastTag();
        if (tag == 0) {
            if (!in.ConsumedEntireMessage()) return std::nullopt;
            return value;
        }
        if ((tag >> 3) == 1) {
            if (!detail::ReadScalar(in, tag & 7, value)) return std::nullopt;
        } else if (!detail::CopyUnknown(in, tag, nullptr)) {
            return std::nullopt;
        }
    }
}

// The serializer that encodes and decodes every record directly, without the registry; ProtoIO
// accepts it as its serializer type (tests use it with their own record types).
struct DirectSerializer {
    template <Record R>
    std::optional<std::string> Encode(const R& r) const {
        return proto::Encode(r);
    }
    template <Record R>
    std::optional<R> Decode(std::string_view bytes) const {
        return proto::Decode<R>(bytes);
    }
};

}  // namespace proto
