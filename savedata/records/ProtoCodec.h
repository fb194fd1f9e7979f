#pragma once
// The writer and the reader of every declared record, made at compile time as folds over the record's
// field descriptors (savedata/ProtoRecord.h). Both work on plain byte arrays: the reader over the input
// where it lies, the writer into one buffer filled from the back.
//
// Include this only where records are encoded directly (the registry, tests, benchmarks); game code
// goes through ProtoSerializer or ProtoIO, whose headers stay light.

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

#include "savedata/records/ProtoRecord.h"

namespace proto {

// Nesting of records and groups that a decode accepts; deeper input fails instead of using more stack.
constexpr int kMaxDepth = 100;

// What a decode may allocate. The decoder counts the heap it takes: the buffer of every list it fills
// (capacity times element size, counted while the old and the new buffer are both held as a list grows),
// every text or byte array longer than a string holds inline, and the kept undeclared fields. That is all
// it allocates: the input is read where it lies, and the record being filled is the caller's. At no
// moment does a decode hold more than DecodeHeapLimit(input size) bytes of that heap; an input that would
// need more is refused. Every list element costs its whole type, so a list of many empty records (two
// bytes each) is what meets the bound first.
constexpr int64_t kDecodeFixedAllowance = int64_t(32) << 20;
constexpr int64_t kDecodeBytesPerInputByte = 16;
constexpr int64_t DecodeHeapLimit(size_t inputSize) {
    return kDecodeFixedAllowance + kDecodeBytesPerInputByte * int64_t(inputSize);
}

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

// The writer fills its buffer from the back: the fields of a record are written last to first, so a
// nested record is complete before its length is written in front of it. Every length is known when it
// is needed; nothing is measured twice or moved. The finished bytes are copied out once.
class Sink {
public:
    [[gnu::noinline]] Sink() {
        Spare& spare = SpareBuffer();
        if (spare.data) {
            begin_ = spare.data;
            end_ = begin_ + spare.size;
            spare.data = nullptr;  // an encode inside this one makes its own
        } else {
            begin_ = new uint8_t[kFirstSize];
            end_ = begin_ + kFirstSize;
        }
        p_ = end_;
    }
    [[gnu::noinline]] ~Sink() {
        Spare& spare = SpareBuffer();
        if (!spare.data && size_t(end_ - begin_) <= kKeptSize) {
            spare.data = begin_;
            spare.size = size_t(end_ - begin_);
        } else {
            delete[] begin_;
        }
    }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    // Room for n more bytes in front of what is written; the writes go below the returned pointer.
    uint8_t* Room(size_t n) {
        if (size_t(p_ - begin_) < n) Grow(n);
        return p_;
    }
    void Set(uint8_t* p) { p_ = p; }
    size_t Written() const { return size_t(end_ - p_); }
    const char* Data() const { return reinterpret_cast<const char*>(p_); }
    void Prepend(std::string_view bytes) {
        uint8_t* p = Room(bytes.size()) - bytes.size();
        if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
        p_ = p;
    }

private:
    static constexpr size_t kFirstSize = 4096;
    static constexpr size_t kKeptSize = 1 << 20;  // a larger buffer is given back after the encode
    struct Spare {
        uint8_t* data = nullptr;
        size_t size = 0;
        ~Spare() { delete[] data; }
    };
    static Spare& SpareBuffer() {
        static thread_local Spare spare;
        return spare;
    }
    [[gnu::noinline]] void Grow(size_t n) {
        size_t written = Written();
        size_t size = std::max(2 * size_t(end_ - begin_), written + n + kFirstSize);
        auto* fresh = new uint8_t[size];
        if (written) std::memcpy(fresh + size - written, p_, written);
        delete[] begin_;
        begin_ = fresh;
        end_ = fresh + size;
        p_ = end_ - written;
    }

    uint8_t* begin_;
    uint8_t* end_;
    uint8_t* p_;
};

// The small steps of writing are forced inline in optimised builds: with the field number a constant
// there, every field header is worked out at compile time. Sanitizer builds keep them out of line, which
// keeps the instrumented code of the records (and the build's memory) small.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
#define PROTO_INLINE_ [[gnu::always_inline]] inline
#else
#define PROTO_INLINE_ [[gnu::noinline]] inline
#endif

PROTO_INLINE_ int VarintSize(uint64_t v) {
    return (70 - std::countl_zero(v | 1)) / 7;
}
// Writes the varint of v so that it ends at p; gives its first byte.
PROTO_INLINE_ uint8_t* PutVarintEndingAt(uint8_t* p, uint64_t v) {
    p -= VarintSize(v);
    uint8_t* q = p;
    while (v >= 0x80) {
        *q++ = uint8_t(v | 0x80);
        v >>= 7;
    }
    *q = uint8_t(v);
    return p;
}
[[gnu::noinline]] inline uint8_t* PutLongVarint(uint8_t* p, uint64_t v) {
    return PutVarintEndingAt(p, v);
}
PROTO_INLINE_ uint8_t* PutVarint(uint8_t* p, uint64_t v) {
    if (v < 0x80) {
        *--p = uint8_t(v);
        return p;
    }
    return PutLongVarint(p, v);
}
// A field header; with a constant number, inlined, it folds to constant stores.
PROTO_INLINE_ uint8_t* PutTag(uint8_t* p, int number, uint32_t wire) {
    return PutVarintEndingAt(p, (uint32_t(number) << 3) | wire);
}
template <class U>
PROTO_INLINE_ uint8_t* PutFixed(uint8_t* p, U bits) {
    p -= sizeof(U);
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(p, &bits, sizeof(U));
    else
        for (size_t i = 0; i < sizeof(U); ++i) p[i] = uint8_t(bits >> (8 * i));
    return p;
}

template <class E>
constexpr bool IsMember(E e) {
    auto v = static_cast<int32_t>(e);
    return v >= 0 && v < proto_enum_info(E{}).count;
}

template <Record R>
bool WriteFields(const R& r, Sink& out);

// The longest field header and scalar value.
constexpr size_t kMaxScalarField = 5 + 10;

// One value of element type T under field number n (always written).
template <class T>
PROTO_INLINE_ bool WriteValue(int n, const T& v, Sink& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        uint8_t* p = out.Room(kMaxScalarField + v.size()) - v.size();
        if (!v.empty()) std::memcpy(p, v.data(), v.size());
        out.Set(PutTag(PutVarint(p, v.size()), n, kLength));
    } else if constexpr (Record<T>) {
        size_t after = out.Written();
        if (!WriteFields(v, out)) return false;
        size_t len = out.Written() - after;
        out.Set(PutTag(PutVarint(out.Room(kMaxScalarField), len), n, kLength));
    } else {
        uint8_t* p = out.Room(kMaxScalarField);
        if constexpr (std::is_same_v<T, bool>) {
            *--p = v ? 1 : 0;
            p = PutTag(p, n, kVarint);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            p = PutTag(PutVarint(p, uint64_t(int64_t(v))), n, kVarint);  // negative: ten bytes
        } else if constexpr (std::is_same_v<T, int64_t>) {
            p = PutTag(PutVarint(p, uint64_t(v)), n, kVarint);
        } else if constexpr (std::is_same_v<T, float>) {
            p = PutTag(PutFixed(p, std::bit_cast<uint32_t>(v)), n, kFixed32);
        } else if constexpr (std::is_same_v<T, double>) {
            p = PutTag(PutFixed(p, std::bit_cast<uint64_t>(v)), n, kFixed64);
        } else {
            static_assert(std::is_enum_v<T>, "unsupported element type");
            if (!IsMember(v)) return false;
            p = PutTag(PutVarint(p, uint64_t(int64_t(static_cast<int32_t>(v)))), n, kVarint);
        }
        out.Set(p);
    }
    return true;
}

// Shared by every field of kind K, whatever its record: one instantiation per kind keeps the build fast.
template <class K>
PROTO_INLINE_ bool WriteKind(int number, const value_t<K>& v, Sink& out) {
    using T = KindTraits<K>;
    if constexpr (T::what == What::List) {
        const std::vector<typename T::element>* list;
        if constexpr (T::nullable) {
            if (!v) return true;
            list = &*v;
        } else {
            list = &v;
        }
        if constexpr (std::is_arithmetic_v<typename T::element>) out.Room(kMaxScalarField * list->size());
        for (size_t i = list->size(); i-- > 0;)
            if (!WriteValue(number, (*list)[i], out)) return false;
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

// Writes the fields of a record last to first. An assignment evaluates its right operand before its
// left one, overloaded or not, so in the right fold `w.F1() = (w.F2() = (w.F3() = w))` field 3 goes first.
template <class R>
struct BackwardsWriter {
    const R* r;
    Sink* out;
    bool ok = true;
    template <class F>
    BackwardsWriter& Field() {
        if (ok) ok = WriteKind<typename F::kind>(F::number, r->*(F::member), *out);
        return *this;
    }
};

template <class R, class... Fs>
bool WriteBackwards(const R& r, Sink& out, FieldList<Fs...>) {
    BackwardsWriter<R> w{&r, &out};
    if constexpr (sizeof...(Fs) > 0) (w.template Field<Fs>() = ... = w);
    return w.ok;
}

template <Record R>
[[gnu::noinline]] bool WriteFields(const R& r, Sink& out) {
    static_assert(CheckRecord<R>());
    if constexpr (R::proto_style == Style::Schema) out.Prepend(r.extensionObject.bytes);  // after the fields
    return WriteBackwards(r, out, R::proto_field_list());
}

// ---- Reading ------------------------------------------------------------------------------------------

struct Reader {
    explicit Reader(std::string_view bytes)
        : p(reinterpret_cast<const uint8_t*>(bytes.data())),
          end(p + bytes.size()),
          budget(DecodeHeapLimit(bytes.size())) {}

    size_t Left() const { return size_t(end - p); }
    bool Take(size_t bytes) {
        if (budget < 0 || bytes > uint64_t(budget)) return false;
        budget -= int64_t(bytes);
        return true;
    }
    void Give(size_t bytes) { budget += int64_t(bytes); }

    const uint8_t* p;
    const uint8_t* end;     // of the block being read
    int depth = kMaxDepth;  // levels of nesting still allowed
    int64_t budget;         // heap the decode may still take
};

// A varint with its length in bytes. At most ten bytes, and the tenth may only carry bit 63: protobuf's
// own reader would drop the excess bits silently.
[[gnu::noinline]] inline bool ReadLongVarint(Reader& in, uint64_t& v, int& bytes) {
    const uint8_t* p = in.p;
    uint64_t r = 0;
    for (size_t i = 0, n = std::min<size_t>(in.Left(), 10); i < n; ++i) {
        uint8_t b = p[i];
        if (i == 9 && b > 1) return false;
        r |= uint64_t(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) {
            v = r;
            bytes = int(i + 1);
            in.p = p + i + 1;
            return true;
        }
    }
    return false;
}
inline bool ReadVarint(Reader& in, uint64_t& v, int& bytes) {
    const uint8_t* p = in.p;
    if (in.Left() >= 2) {
        if (p[0] < 0x80) {
            v = p[0];
            bytes = 1;
            in.p = p + 1;
            return true;
        }
        if (p[1] < 0x80) {
            v = uint64_t(p[0] & 0x7F) | uint64_t(p[1]) << 7;
            bytes = 2;
            in.p = p + 2;
            return true;
        }
    }
    return ReadLongVarint(in, v, bytes);
}
inline bool ReadVarint(Reader& in, uint64_t& v) {
    int bytes;
    return ReadVarint(in, v, bytes);
}

// A field header: at most five bytes, and a value that fits 32 bits (field numbers end at 2^29 - 1).
inline bool ReadTag(Reader& in, uint32_t& tag) {
    if (in.p < in.end && *in.p < 0x80) {
        tag = *in.p++;
        return true;
    }
    uint64_t v;
    int bytes;
    if (!ReadVarint(in, v, bytes) || bytes > 5 || v > 0xFFFFFFFFu) return false;
    tag = uint32_t(v);
    return true;
}

template <class U>
inline bool ReadFixed(Reader& in, U& out) {
    if (in.Left() < sizeof(U)) return false;
    U v = 0;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&v, in.p, sizeof(U));
    else
        for (size_t i = 0; i < sizeof(U); ++i) v |= U(in.p[i]) << (8 * i);
    in.p += sizeof(U);
    out = v;
    return true;
}

// A length that fits in what is left of the block.
inline bool ReadLength(Reader& in, size_t& len) {
    uint64_t v;
    if (!ReadVarint(in, v) || v > in.Left()) return false;
    len = size_t(v);
    return true;
}

[[gnu::noinline]] inline bool ReadInt32(Reader& in, uint32_t wire, int32_t& out) {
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
            if (!ReadFixed(in, v)) return false;
            out = int32_t(v);
            return true;
        }
        case kFixed64: {
            uint64_t v;
            if (!ReadFixed(in, v)) return false;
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

[[gnu::noinline]] inline bool ReadInt64(Reader& in, uint32_t wire, int64_t& out) {
    switch (wire) {
        case kVarint: {
            uint64_t v;
            if (!ReadVarint(in, v)) return false;
            out = int64_t(v);
            return true;
        }
        case kFixed32: {
            uint32_t v;
            if (!ReadFixed(in, v)) return false;
            out = int64_t(int32_t(v));
            return true;
        }
        case kFixed64: {
            uint64_t v;
            if (!ReadFixed(in, v)) return false;
            out = int64_t(v);
            return true;
        }
        default:
            return false;
    }
}

[[gnu::noinline]] inline bool ReadBool(Reader& in, uint32_t wire, bool& out) {
    uint64_t v;
    switch (wire) {
        case kVarint: {
            int bytes;
            if (!ReadVarint(in, v, bytes) || bytes > 5) return false;
            break;
        }
        case kFixed32: {
            uint32_t w;
            if (!ReadFixed(in, w)) return false;
            v = w;
            break;
        }
        case kFixed64:
            if (!ReadFixed(in, v)) return false;
            break;
        default:
            return false;
    }
    if (v > 1) return false;
    out = v == 1;
    return true;
}

// The doubles that round to the largest float rather than to infinity: below the midpoint between the
// largest float and the next power of two (the midpoint itself rounds to even, which is infinity).
constexpr double kFloatRoundingLimit = double(FLT_MAX) + 0x1p103;

[[gnu::noinline]] inline bool ReadFloat(Reader& in, uint32_t wire, float& out) {
    if (wire == kFixed32) {
        uint32_t v;
        if (!ReadFixed(in, v)) return false;
        out = std::bit_cast<float>(v);
        return true;
    }
    if (wire == kFixed64) {
        uint64_t v;
        if (!ReadFixed(in, v)) return false;
        double d = std::bit_cast<double>(v);
        // Tested before converting: an out-of-range conversion is undefined behaviour.
        if (std::isfinite(d) && std::fabs(d) > double(FLT_MAX)) {
            if (std::fabs(d) >= kFloatRoundingLimit) return false;
            out = d > 0 ? FLT_MAX : -FLT_MAX;
            return true;
        }
        out = float(d);
        return true;
    }
    return false;
}

[[gnu::noinline]] inline bool ReadDouble(Reader& in, uint32_t wire, double& out) {
    if (wire == kFixed64) {
        uint64_t v;
        if (!ReadFixed(in, v)) return false;
        out = std::bit_cast<double>(v);
        return true;
    }
    if (wire == kFixed32) {
        uint32_t v;
        if (!ReadFixed(in, v)) return false;
        out = double(std::bit_cast<float>(v));
        return true;
    }
    return false;
}

// ---- Allocation under the budget ----

// The heap a string holds (its buffer is capacity + 1 bytes once it outgrows the inline room).
inline size_t HeapOf(const std::string& s) {
    static const size_t kInline = std::string().capacity();
    return s.capacity() > kInline ? s.capacity() + 1 : 0;
}

// Room for `size` bytes in s, charged to the budget.
inline bool Reserve(Reader& in, std::string& s, size_t size) {
    if (size <= s.capacity()) return true;
    size_t fresh = std::max(size, 2 * s.capacity()) + 1;  // what growing a string allocates
    if (!in.Take(fresh)) return false;
    size_t old = HeapOf(s);
    s.reserve(size);
    in.Give(old + fresh);
    in.budget -= int64_t(HeapOf(s));
    return true;
}

// Runs `add`, which puts one element at the end of v, unless growing the list would pass the budget. A
// full list grows to twice its size, holding its old buffer and the new one at once. A list of booleans
// is charged a byte per element, more than the bits it holds.
template <class T, class Add>
inline bool AddWithinBudget(Reader& in, std::vector<T>& v, Add&& add) {
    size_t cap = v.capacity();
    if (v.size() < cap) {
        add();
        return true;
    }
    size_t fresh = std::max<size_t>(1, 2 * cap);
    if (fresh > std::numeric_limits<size_t>::max() / sizeof(T) || !in.Take(fresh * sizeof(T))) return false;
    add();
    in.Give(cap * sizeof(T));
    in.budget -= (int64_t(v.capacity()) - int64_t(fresh)) * int64_t(sizeof(T));  // what it really took
    return true;
}

// A new element at the end of v, or null when the budget does not allow it.
template <class T>
inline T* AddElement(Reader& in, std::vector<T>& v) {
    T* added = nullptr;
    return AddWithinBudget(in, v, [&] { added = &v.emplace_back(); }) ? added : nullptr;
}

// Appends a scalar; also to a list of booleans, whose elements have no address.
template <class T>
inline bool AddScalar(Reader& in, std::vector<T>& v, T value) {
    return AddWithinBudget(in, v, [&] { v.push_back(value); });
}

inline bool Append(Reader& in, std::string& s, const void* bytes, size_t n) {
    if (!Reserve(in, s, s.size() + n)) return false;
    s.append(static_cast<const char*>(bytes), n);
    return true;
}

[[gnu::noinline]] inline bool ReadBytes(Reader& in, uint32_t wire, std::string& out, bool append) {
    size_t len;
    if (wire != kLength || !ReadLength(in, len)) return false;
    if (!append) out.clear();
    if (len == 0) return true;
    if (!Append(in, out, in.p, len)) return false;
    in.p += len;
    return true;
}

// ---- Undeclared fields ----

// A field header and value re-emitted into the store of a schema record.
struct Emitted {
    uint8_t bytes[20];
    uint8_t* end = bytes;
    void Varint(uint64_t v) {
        end += VarintSize(v);
        PutVarintEndingAt(end, v);
    }
    void Tag(int number, uint32_t wire) { Varint((uint64_t(uint32_t(number)) << 3) | wire); }
    template <class U>
    void Fixed(U v) {
        end += sizeof(U);
        PutFixed(end, v);
    }
    bool To(Reader& in, std::string& store) const { return Append(in, store, bytes, size_t(end - bytes)); }
};

// Copies (into `store`) or drops one undeclared field whose header has been read. Groups recurse under
// the depth budget.
bool CopyUnknown(Reader& in, uint32_t tag, std::string* store);

inline bool CopyUnknownGroup(Reader& in, int number, std::string* store) {
    if (--in.depth < 0) return false;
    for (;;) {
        uint32_t tag;
        if (in.p == in.end || !ReadTag(in, tag)) return false;  // the data ended inside the group
        uint32_t wire = tag & 7;
        int n = int(tag >> 3);
        if (wire == kEndGroup) {
            if (n != number) return false;
            ++in.depth;
            if (!store) return true;
            Emitted e;
            e.Tag(n, kEndGroup);
            return e.To(in, *store);
        }
        if (!CopyUnknown(in, tag, store)) return false;
    }
}

inline bool CopyUnknown(Reader& in, uint32_t tag, std::string* store) {
    uint32_t wire = tag & 7;
    int n = int(tag >> 3);
    if (n == 0) return false;
    Emitted e;
    e.Tag(n, wire);
    switch (wire) {
        case kVarint: {
            uint64_t v;
            if (!ReadVarint(in, v)) return false;
            e.Varint(v);
            break;
        }
        case kFixed64: {
            uint64_t v;
            if (!ReadFixed(in, v)) return false;
            e.Fixed(v);
            break;
        }
        case kFixed32: {
            uint32_t v;
            if (!ReadFixed(in, v)) return false;
            e.Fixed(v);
            break;
        }
        case kLength: {
            size_t len;
            if (!ReadLength(in, len)) return false;
            const uint8_t* value = in.p;
            in.p += len;
            if (!store) return true;
            e.Varint(len);
            return e.To(in, *store) && Append(in, *store, value, len);
        }
        case kStartGroup:
            if (store && !e.To(in, *store)) return false;
            return CopyUnknownGroup(in, n, store);
        default:  // an end-group marker here is misplaced; wire types 6 and 7 do not exist
            return false;
    }
    return !store || e.To(in, *store);
}

// ---- Records ----

template <Record R>
bool ReadFields(R& r, Reader& in, int group);

template <Record R>
bool ReadNested(R& r, Reader& in, uint32_t wire, int number) {
    if (wire == kStartGroup) {
        if (--in.depth < 0 || !ReadFields(r, in, number)) return false;
        ++in.depth;
        return true;
    }
    size_t len;
    if (wire != kLength || !ReadLength(in, len) || --in.depth < 0) return false;
    const uint8_t* outer = in.end;
    in.end = in.p + len;
    if (!ReadFields(r, in, 0)) return false;
    in.end = outer;
    ++in.depth;
    return true;
}

// One scalar element of type T from the given wire type: the usual forms inline, the rest out of line
// (inlining every form into every field makes the build much heavier).
template <class T>
inline bool ReadScalar(Reader& in, uint32_t wire, T& out) {
    if constexpr (std::is_same_v<T, float>) {
        uint32_t bits;
        if (wire == kFixed32 && ReadFixed(in, bits)) {
            out = std::bit_cast<float>(bits);
            return true;
        }
        return ReadFloat(in, wire, out);
    } else if constexpr (std::is_same_v<T, double>) {
        uint64_t bits;
        if (wire == kFixed64 && ReadFixed(in, bits)) {
            out = std::bit_cast<double>(bits);
            return true;
        }
        return ReadDouble(in, wire, out);
    } else {
        if (wire == kVarint && in.p < in.end && *in.p < 0x80) {  // a one-byte varint
            uint8_t b = *in.p++;
            if constexpr (std::is_same_v<T, bool>) {
                out = b == 1;
                return b <= 1;
            } else {
                out = T(b);
                if constexpr (std::is_enum_v<T>)
                    return IsMember(out);
                else
                    return true;
            }
        }
        if constexpr (std::is_same_v<T, int32_t>)
            return ReadInt32(in, wire, out);
        else if constexpr (std::is_same_v<T, int64_t>)
            return ReadInt64(in, wire, out);
        else if constexpr (std::is_same_v<T, bool>)
            return ReadBool(in, wire, out);
        else {
            static_assert(std::is_enum_v<T>);
            int32_t v;
            if (!ReadInt32(in, wire, v)) return false;
            out = static_cast<T>(v);
            return IsMember(out);
        }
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
bool ReadListElement(Reader& in, uint32_t wire, int number, std::vector<T>& list) {
    if constexpr (Record<T>) {
        T* e = AddElement(in, list);
        return e && ReadNested(*e, in, wire, number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        T* e = AddElement(in, list);
        return e && ReadBytes(in, wire, *e, false);
    } else if (wire == kLength) {  // a packed block
        size_t len;
        if (!ReadLength(in, len)) return false;
        const uint8_t* outer = in.end;
        in.end = in.p + len;
        while (in.p < in.end) {
            T e{};
            if (!ReadScalar(in, PackedWire<T>(), e) || !AddScalar(in, list, e)) return false;
        }
        in.end = outer;
        return true;
    } else {
        T e{};
        return ReadScalar(in, wire, e) && AddScalar(in, list, e);
    }
}

// One element, and the ones of the same field that follow it at once (as the writer puts them). Out of
// line: one copy per element type serves every list of that type.
template <class T>
[[gnu::noinline]] bool ReadListElements(Reader& in, uint32_t wire, int number, std::vector<T>& list) {
    uint32_t tag = (uint32_t(number) << 3) | wire;
    do {
        if (!ReadListElement(in, wire, number, list)) return false;
    } while (tag < 0x80 && in.p < in.end && *in.p == tag && ++in.p);
    return true;
}

template <class K>
inline bool ReadKind(Reader& in, uint32_t wire, int number, value_t<K>& v) {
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

// Finding the declared field of a number: a chain of tests for a few fields, a table for many.
enum class Found { No, Read, Failed };

template <class R, class F>
bool ReadOne(R& r, Reader& in, uint32_t wire) {
    return ReadKind<typename F::kind>(in, wire, F::number, r.*(F::member));
}

template <class R, class... Fs>
struct FieldTable {
    static constexpr int kMaxNumber = std::max({0, Fs::number...});
    static constexpr bool kDirect = kMaxNumber <= 1024;  // else a binary search of the numbers
    static constexpr int kSize = kDirect ? kMaxNumber + 1 : int(sizeof...(Fs));
    // Direct: 1 + the field's position by number, 0 for none. Else the numbers in order.
    static constexpr std::array<int, kSize> keys = [] {
        std::array<int, kSize> a{};
        int i = 0;
        ((kDirect ? a[Fs::number] = ++i : a[i++] = Fs::number), ...);
        return a;
    }();
    static constexpr bool (*readers[])(R&, Reader&, uint32_t) = {&ReadOne<R, Fs>...};

    static int Position(int n) {
        if constexpr (kDirect) {
            return n <= kMaxNumber ? keys[size_t(n)] - 1 : -1;
        } else {
            auto it = std::lower_bound(keys.begin(), keys.end(), n);
            return it != keys.end() && *it == n ? int(it - keys.begin()) : -1;
        }
    }
};

template <class R, class... Fs>
inline Found ReadDeclared(R& r, Reader& in, uint32_t wire, int n, FieldList<Fs...> list) {
    if constexpr (sizeof...(Fs) <= 12) {
        Found found = Found::No;
        EachField(list, [&](auto f) {
            using F = decltype(f);
            if (F::number != n) return true;
            found = ReadOne<R, F>(r, in, wire) ? Found::Read : Found::Failed;
            return false;
        });
        return found;
    } else {
        using Table = FieldTable<R, Fs...>;
        int i = Table::Position(n);
        if (i < 0) return Found::No;
        return Table::readers[i](r, in, wire) ? Found::Read : Found::Failed;
    }
}

// Kept out of line: inlining the whole record tree into one function makes builds very slow.
template <Record R>
[[gnu::noinline]] bool ReadFields(R& r, Reader& in, int group) {
    static_assert(CheckRecord<R>());
    for (;;) {
        if (in.p == in.end) return group == 0;  // a group ends with its end marker only
        uint32_t tag;
        if (!ReadTag(in, tag)) return false;
        uint32_t wire = tag & 7;
        int n = int(tag >> 3);
        if (wire == kEndGroup) return group != 0 && n == group;
        if (n == 0 || wire > kFixed32) return false;
        switch (ReadDeclared(r, in, wire, n, R::proto_field_list())) {
            case Found::Read:
                continue;
            case Found::Failed:
                return false;
            case Found::No:
                break;
        }
        std::string* store = nullptr;
        if constexpr (R::proto_style == Style::Schema) store = &r.extensionObject.bytes;
        if (!CopyUnknown(in, tag, store)) return false;
    }
}

}  // namespace detail

// ---- Entry points -------------------------------------------------------------------------------------

// Appends the record's encoding to `out`. False on an enumeration value outside its members, with
// nothing appended.
template <Record R>
bool EncodeTo(const R& r, std::string& out) {
    detail::Sink sink;
    if (!detail::WriteFields(r, sink)) return false;
    out.append(sink.Data(), sink.Written());
    return true;
}

template <Record R>
std::optional<std::string> Encode(const R& r) {
    detail::Sink sink;
    if (!detail::WriteFields(r, sink)) return std::nullopt;
    return std::string(sink.Data(), sink.Written());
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
    detail::Sink sink;
    if (!detail::WriteValue(1, e, sink)) return false;
    out.append(sink.Data(), sink.Written());
    return true;
}

// A registered enumeration from exactly the given bytes: field 1, member 0 when it is absent.
template <RegisteredEnum E>
std::optional<E> DecodeEnum(std::string_view bytes) {
    if (bytes.size() > size_t(std::numeric_limits<int>::max())) return std::nullopt;
    detail::Reader in(bytes);
    E value{};
    while (in.p != in.end) {
        uint32_t tag;
        if (!detail::ReadTag(in, tag)) return std::nullopt;
        if ((tag >> 3) == 1) {
            if (!detail::ReadScalar(in, tag & 7, value)) return std::nullopt;
        } else if (!detail::CopyUnknown(in, tag, nullptr)) {
            return std::nullopt;
        }
    }
    return value;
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
