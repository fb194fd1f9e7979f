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
// is needed; nothing is measured twice or moved. The finished bytes are copied out once. A small record
// is written on the stack; a larger one moves to the thread's kept buffer, or to a new one.
class Sink {
public:
    Sink() : begin_(local_), end_(local_ + kLocalSize), p_(end_) {}
    ~Sink() {
        if (begin_ != local_) Release();
    }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    size_t Written() const { return size_t(end_ - p_); }
    const char* Data() const { return reinterpret_cast<const char*>(p_); }

private:
    friend struct Cursor;
    static constexpr size_t kLocalSize = 1024;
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
        Spare& spare = SpareBuffer();
        uint8_t* fresh;
        if (spare.data && spare.size >= size) {
            fresh = spare.data;
            size = spare.size;
            spare.data = nullptr;  // an encode inside this one makes its own
        } else {
            if (spare.data) {  // too small: this encode's larger buffer is kept instead
                delete[] spare.data;
                spare.data = nullptr;
            }
            fresh = new uint8_t[size];
        }
        if (written) std::memcpy(fresh + size - written, p_, written);
        if (begin_ != local_) delete[] begin_;
        begin_ = fresh;
        end_ = fresh + size;
        p_ = end_ - written;
    }
    [[gnu::noinline]] void Release() {
        Spare& spare = SpareBuffer();
        if (!spare.data && size_t(end_ - begin_) <= kKeptSize) {
            spare.data = begin_;
            spare.size = size_t(end_ - begin_);
        } else {
            delete[] begin_;
        }
    }

    uint8_t* begin_;
    uint8_t* end_;
    uint8_t* p_;
    uint8_t local_[kLocalSize];
};

// Optimised builds put every field of a record, and the room it asks for, into the record's writer.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
#define PROTO_FIELD_INLINE_ [[gnu::always_inline]] inline
#else
#define PROTO_FIELD_INLINE_ inline
#endif

// The write position of one record's writer, held apart from the Sink so that it stays in a register
// while the bytes are stored (a byte store may alias any object in memory, the Sink's members too).
// It goes back to the Sink around everything that writes there itself: a nested record, growing.
struct Cursor {
    explicit Cursor(Sink& s) : sink(&s), p(s.p_), begin(s.begin_) {}

    // Room for n more bytes in front of what is written; the writes go below the returned pointer.
    PROTO_FIELD_INLINE_ uint8_t* Room(size_t n) {
        if (size_t(p - begin) < n) Grow(n);
        return p;
    }
    [[gnu::noinline]] void Grow(size_t n) {
        Store();
        sink->Grow(n);
        Load();
    }
    PROTO_FIELD_INLINE_ size_t Written() const { return size_t(sink->end_ - p); }
    PROTO_FIELD_INLINE_ void Store() const { sink->p_ = p; }
    PROTO_FIELD_INLINE_ void Load() {
        p = sink->p_;
        begin = sink->begin_;
    }

    Sink* sink;
    uint8_t* p;
    uint8_t* begin;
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
// The same for a varint of three bytes or more, with no loop: its first eight bytes are gathered into one
// word. The eight bytes below p are free (every writer asks for room for its longest field first). Out of
// line: written into every number field, it would make the writers of large records too large to stay in
// the processor's instruction cache.
[[gnu::noinline]] inline uint8_t* PutLongVarint(uint8_t* p, uint64_t v) {
    int size = VarintSize(v);
    uint64_t w = (v & 0x7F) | ((v << 1) & 0x7F00) | ((v << 2) & 0x7F0000) | ((v << 3) & 0x7F000000) |
                 ((v << 4) & 0x7F00000000) | ((v << 5) & 0x7F0000000000) | ((v << 6) & 0x7F000000000000) |
                 ((v << 7) & 0x7F00000000000000);
    uint8_t* q = p - size;
    if (size <= 8) {
        w |= 0x8080808080808080 >> (8 * (9 - size));  // the continuation bits of all bytes but the last
        w <<= 8 * (8 - size);                         // the varint in the top bytes, ending at p
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p - 8, &w, 8);
            return q;
        }
        return PutVarintEndingAt(p, v);
    }
    if constexpr (std::endian::native == std::endian::little) {
        w |= 0x8080808080808080;
        std::memcpy(q, &w, 8);
        v >>= 56;
        if (size == 9) {
            q[8] = uint8_t(v);
        } else {
            q[8] = uint8_t(v | 0x80);
            q[9] = uint8_t(v >> 7);
        }
        return q;
    }
    return PutVarintEndingAt(p, v);
}
PROTO_INLINE_ uint8_t* PutVarint(uint8_t* p, uint64_t v) {
    if (v < 0x80) {
        *--p = uint8_t(v);
        return p;
    }
    if (v < 0x4000) {
        p -= 2;
        p[0] = uint8_t(v | 0x80);
        p[1] = uint8_t(v >> 7);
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
// Copies n bytes: a short text (most texts of the records are short) in a few word moves. Out of line, so
// that a text field adds one call to its record's writer.
[[gnu::noinline]] inline void PutBytes(uint8_t* p, const char* bytes, size_t n) {
    if (n > 32) {
        std::memcpy(p, bytes, n);
    } else if (n > 16) {  // two blocks of sixteen that overlap
        uint8_t a[16], b[16];
        std::memcpy(a, bytes, 16);
        std::memcpy(b, bytes + n - 16, 16);
        std::memcpy(p, a, 16);
        std::memcpy(p + n - 16, b, 16);
    } else if (n >= 8) {  // two words that overlap
        uint64_t a, b;
        std::memcpy(&a, bytes, 8);
        std::memcpy(&b, bytes + n - 8, 8);
        std::memcpy(p, &a, 8);
        std::memcpy(p + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, bytes, 4);
        std::memcpy(&b, bytes + n - 4, 4);
        std::memcpy(p, &a, 4);
        std::memcpy(p + n - 4, &b, 4);
    } else {
        for (size_t i = 0; i < n; ++i) p[i] = uint8_t(bytes[i]);
    }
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
PROTO_INLINE_ bool WriteValue(int n, const T& v, Cursor& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        uint8_t* p = out.Room(kMaxScalarField + v.size()) - v.size();
        PutBytes(p, v.data(), v.size());
        out.p = PutTag(PutVarint(p, v.size()), n, kLength);
    } else if constexpr (Record<T>) {
        size_t after = out.Written();
        out.Store();
        bool ok = WriteFields(v, *out.sink);
        out.Load();
        if (!ok) return false;
        size_t len = out.Written() - after;
        out.p = PutTag(PutVarint(out.Room(kMaxScalarField), len), n, kLength);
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
        out.p = p;
    }
    return true;
}

// Shared by every field of kind K, whatever its record: one instantiation per kind keeps the build fast.
template <class K>
PROTO_INLINE_ bool WriteKind(int number, const value_t<K>& v, Cursor& out) {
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
// The fold only ever assigns the writer to itself, which does nothing.
template <class R>
struct BackwardsWriter {
    const R* r;
    Cursor out;
    bool ok = true;
    template <class F>
    PROTO_FIELD_INLINE_ BackwardsWriter& Field() {
        if (ok) ok = WriteKind<typename F::kind>(F::number, r->*(F::member), out);
        return *this;
    }
    BackwardsWriter& operator=(const BackwardsWriter&) { return *this; }
};

template <class R, class... Fs>
PROTO_FIELD_INLINE_ bool WriteBackwards(const R& r, Sink& sink, FieldList<Fs...>) {
    BackwardsWriter<R> w{&r, Cursor(sink)};
    if constexpr (sizeof...(Fs) > 0) (w.template Field<Fs>() = ... = w);
    w.out.Store();
    return w.ok;
}

template <Record R>
[[gnu::noinline]] bool WriteFields(const R& r, Sink& out) {
    static_assert(CheckRecord<R>());
    if constexpr (R::proto_style == Style::Schema) {  // after the fields
        const std::string& kept = r.extensionObject.bytes;
        Cursor c(out);
        uint8_t* p = c.Room(kept.size()) - kept.size();
        if (!kept.empty()) std::memcpy(p, kept.data(), kept.size());
        c.p = p;
        c.Store();
    }
    return WriteBackwards(r, out, R::proto_field_list());
}

// ---- Reading ------------------------------------------------------------------------------------------

// The reader's position goes from step to step by value (each step gives the position after what it read,
// or null when the input is not valid), so that it stays in a register instead of making a round trip
// through memory between every two reads. The end of the block being read goes along the same way.
using Pos = const uint8_t*;

// What a decode carries besides its position.
struct Reader {
    explicit Reader(std::string_view bytes) : budget(DecodeHeapLimit(bytes.size())) {}

    bool Take(size_t bytes) {
        if (budget < 0 || bytes > uint64_t(budget)) return false;
        budget -= int64_t(bytes);
        return true;
    }
    void Give(size_t bytes) { budget += int64_t(bytes); }

    int depth = kMaxDepth;  // levels of nesting still allowed
    int64_t budget;         // heap the decode may still take
};

// A varint with its length in bytes. At most ten bytes, and the tenth may only carry bit 63: protobuf's
// own reader would drop the excess bits silently.
PROTO_INLINE_ Pos ReadVarintAnyLength(Pos p, Pos end, uint64_t& v, int& bytes) {
    size_t n = std::min<size_t>(size_t(end - p), 10);
    uint64_t r = 0;
    size_t i = 0;
    if (n == 10) {  // room for the longest: no test of the end on the way (the compiler unrolls this)
        for (; i < 10; ++i) {
            uint8_t b = p[i];
            r |= uint64_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
    } else {
        for (; i < n; ++i) {
            uint8_t b = p[i];
            r |= uint64_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
    }
    if (i == n || (i == 9 && p[9] > 1)) return nullptr;
    v = r;
    bytes = int(i + 1);
    return p + i + 1;
}
[[gnu::noinline]] inline Pos ReadLongVarint(Pos p, Pos end, uint64_t& v, int& bytes) {
    return ReadVarintAnyLength(p, end, v, bytes);
}
inline Pos ReadVarint(Pos p, Pos end, uint64_t& v, int& bytes) {
    if (end - p >= 2) {
        if (p[0] < 0x80) {
            v = p[0];
            bytes = 1;
            return p + 1;
        }
        if (p[1] < 0x80) {
            v = uint64_t(p[0] & 0x7F) | uint64_t(p[1]) << 7;
            bytes = 2;
            return p + 2;
        }
    }
    return ReadLongVarint(p, end, v, bytes);
}
inline Pos ReadVarint(Pos p, Pos end, uint64_t& v) {
    int bytes;
    return ReadVarint(p, end, v, bytes);
}

// A field header: at most five bytes, and a value that fits 32 bits (field numbers end at 2^29 - 1).
inline Pos ReadTag(Pos p, Pos end, uint32_t& tag) {
    if (p < end && *p < 0x80) {
        tag = *p;
        return p + 1;
    }
    uint64_t v;
    int bytes;
    p = ReadVarint(p, end, v, bytes);
    if (!p || bytes > 5 || v > 0xFFFFFFFFu) return nullptr;
    tag = uint32_t(v);
    return p;
}

template <class U>
inline Pos ReadFixed(Pos p, Pos end, U& out) {
    if (size_t(end - p) < sizeof(U)) return nullptr;
    U v = 0;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&v, p, sizeof(U));
    else
        for (size_t i = 0; i < sizeof(U); ++i) v |= U(p[i]) << (8 * i);
    out = v;
    return p + sizeof(U);
}

// A length that fits in what is left of the block.
PROTO_INLINE_ Pos ReadLength(Pos p, Pos end, size_t& len) {
    uint64_t v;
    if (p < end && *p < 0x80) {
        v = *p++;
    } else if (!(p = ReadVarint(p, end, v))) {
        return nullptr;
    }
    if (v > size_t(end - p)) return nullptr;
    len = size_t(v);
    return p;
}

[[gnu::noinline]] inline Pos ReadInt32(Pos p, Pos end, uint32_t wire, int32_t& out) {
    switch (wire) {
        case kVarint: {
            uint64_t v;
            int bytes;
            if (!(p = ReadVarintAnyLength(p, end, v, bytes))) return nullptr;
            if (bytes <= 5 && v <= 0xFFFFFFFFu) {
                out = int32_t(uint32_t(v));
                return p;
            }
            auto s = int64_t(v);  // the ten-byte sign-extended form of a negative value
            if (bytes == 10 && s < 0 && s >= std::numeric_limits<int32_t>::min()) {
                out = int32_t(s);
                return p;
            }
            return nullptr;
        }
        case kFixed32: {
            uint32_t v;
            if (!(p = ReadFixed(p, end, v))) return nullptr;
            out = int32_t(v);
            return p;
        }
        case kFixed64: {
            uint64_t v;
            if (!(p = ReadFixed(p, end, v))) return nullptr;
            auto s = int64_t(v);
            if (s < std::numeric_limits<int32_t>::min() || s > std::numeric_limits<int32_t>::max())
                return nullptr;
            out = int32_t(s);
            return p;
        }
        default:
            return nullptr;
    }
}

[[gnu::noinline]] inline Pos ReadInt64(Pos p, Pos end, uint32_t wire, int64_t& out) {
    switch (wire) {
        case kVarint: {
            uint64_t v;
            int bytes;
            if (!(p = ReadVarintAnyLength(p, end, v, bytes))) return nullptr;
            out = int64_t(v);
            return p;
        }
        case kFixed32: {
            uint32_t v;
            if (!(p = ReadFixed(p, end, v))) return nullptr;
            out = int64_t(int32_t(v));
            return p;
        }
        case kFixed64: {
            uint64_t v;
            if (!(p = ReadFixed(p, end, v))) return nullptr;
            out = int64_t(v);
            return p;
        }
        default:
            return nullptr;
    }
}

[[gnu::noinline]] inline Pos ReadBool(Pos p, Pos end, uint32_t wire, bool& out) {
    uint64_t v;
    switch (wire) {
        case kVarint: {
            int bytes;
            if (!(p = ReadVarint(p, end, v, bytes)) || bytes > 5) return nullptr;
            break;
        }
        case kFixed32: {
            uint32_t w;
            if (!(p = ReadFixed(p, end, w))) return nullptr;
            v = w;
            break;
        }
        case kFixed64:
            if (!(p = ReadFixed(p, end, v))) return nullptr;
            break;
        default:
            return nullptr;
    }
    if (v > 1) return nullptr;
    out = v == 1;
    return p;
}

// The doubles that round to the largest float rather than to infinity: below the midpoint between the
// largest float and the next power of two (the midpoint itself rounds to even, which is infinity).
constexpr double kFloatRoundingLimit = double(FLT_MAX) + 0x1p103;

[[gnu::noinline]] inline Pos ReadFloat(Pos p, Pos end, uint32_t wire, float& out) {
    if (wire == kFixed32) {
        uint32_t v;
        if (!(p = ReadFixed(p, end, v))) return nullptr;
        out = std::bit_cast<float>(v);
        return p;
    }
    if (wire == kFixed64) {
        uint64_t v;
        if (!(p = ReadFixed(p, end, v))) return nullptr;
        double d = std::bit_cast<double>(v);
        // Tested before converting: an out-of-range conversion is undefined behaviour.
        if (std::isfinite(d) && std::fabs(d) > double(FLT_MAX)) {
            if (std::fabs(d) >= kFloatRoundingLimit) return nullptr;
            out = d > 0 ? FLT_MAX : -FLT_MAX;
            return p;
        }
        out = float(d);
        return p;
    }
    return nullptr;
}

[[gnu::noinline]] inline Pos ReadDouble(Pos p, Pos end, uint32_t wire, double& out) {
    if (wire == kFixed64) {
        uint64_t v;
        if (!(p = ReadFixed(p, end, v))) return nullptr;
        out = std::bit_cast<double>(v);
        return p;
    }
    if (wire == kFixed32) {
        uint32_t v;
        if (!(p = ReadFixed(p, end, v))) return nullptr;
        out = double(std::bit_cast<float>(v));
        return p;
    }
    return nullptr;
}

// ---- Allocation under the budget ----

// What a string holds inline, without heap.
inline const size_t kInlineText = std::string().capacity();

// The heap a string holds (its buffer is capacity + 1 bytes once it outgrows the inline room).
inline size_t HeapOf(const std::string& s) {
    return s.capacity() > kInlineText ? s.capacity() + 1 : 0;
}

// What a string of capacity `cap` allocates to hold `size` bytes.
inline size_t GrownText(size_t size, size_t cap) {
    return std::max(size, 2 * cap) + 1;
}

// Room for `size` bytes in s, charged to the budget.
inline bool Reserve(Reader& in, std::string& s, size_t size) {
    if (size <= s.capacity()) return true;
    size_t fresh = GrownText(size, s.capacity()), old = HeapOf(s);
    if (!in.Take(fresh)) return false;
    s.reserve(size);
    in.Give(old + fresh);
    in.budget -= int64_t(HeapOf(s));
    return true;
}

// Room for `more` elements after the ones v holds, charged to the budget: the old buffer and the new one
// are held at once while the elements move. A list that grows takes at least twice its room, so that input
// which interrupts a list again and again does not make reading quadratic. A list of booleans is charged
// a byte per element, more than the bits it holds.
template <class T>
inline bool ReserveElements(Reader& in, std::vector<T>& v, size_t more) {
    size_t cap = v.capacity();
    if (more <= cap - v.size()) return true;
    size_t fresh = std::max(v.size() + more, 2 * cap);
    if (fresh > std::numeric_limits<size_t>::max() / sizeof(T) || !in.Take(fresh * sizeof(T))) return false;
    v.reserve(fresh);
    in.Give(cap * sizeof(T));
    in.budget -= (int64_t(v.capacity()) - int64_t(fresh)) * int64_t(sizeof(T));  // what it really took
    return true;
}

// A new element at the end of v, or null when the budget does not allow it.
template <class T>
inline T* AddElement(Reader& in, std::vector<T>& v) {
    if (v.size() == v.capacity() && !ReserveElements(in, v, 1)) return nullptr;
    return &v.emplace_back();
}

// Appends a scalar; also to a list of booleans, whose elements have no address.
template <class T>
inline bool AddScalar(Reader& in, std::vector<T>& v, T value) {
    if (v.size() == v.capacity() && !ReserveElements(in, v, 1)) return false;
    v.push_back(value);
    return true;
}

inline bool Append(Reader& in, std::string& s, const void* bytes, size_t n) {
    if (!Reserve(in, s, s.size() + n)) return false;
    s.append(static_cast<const char*>(bytes), n);
    return true;
}

[[gnu::noinline]] inline Pos ReadBytes(Pos p, Pos end, Reader& in, uint32_t wire, std::string& out,
                                       bool append) {
    size_t len;
    if (wire != kLength || !(p = ReadLength(p, end, len))) return nullptr;
    const char* bytes = reinterpret_cast<const char*>(p);
    if (append) {
        if (len && !Append(in, out, bytes, len)) return nullptr;
    } else if (len <= out.capacity()) {
        if (out.empty())
            out.append(bytes, len);  // the usual case: a new text, which needs none of assign's care
        else
            out.assign(bytes, len);
    } else {  // a new buffer, made with the text in it
        size_t old = HeapOf(out);
        if (!in.Take(len + 1)) return nullptr;
        out = std::string(bytes, len);
        in.Give(old + len + 1);
        in.budget -= int64_t(HeapOf(out));
    }
    return p + len;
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
Pos CopyUnknown(Pos p, Pos end, Reader& in, uint32_t tag, std::string* store);

inline Pos CopyUnknownGroup(Pos p, Pos end, Reader& in, int number, std::string* store) {
    if (--in.depth < 0) return nullptr;
    for (;;) {
        uint32_t tag;
        if (p == end || !(p = ReadTag(p, end, tag))) return nullptr;  // the data ended inside the group
        uint32_t wire = tag & 7;
        int n = int(tag >> 3);
        if (wire == kEndGroup) {
            if (n != number) return nullptr;
            ++in.depth;
            if (!store) return p;
            Emitted e;
            e.Tag(n, kEndGroup);
            return e.To(in, *store) ? p : nullptr;
        }
        if (!(p = CopyUnknown(p, end, in, tag, store))) return nullptr;
    }
}

inline Pos CopyUnknown(Pos p, Pos end, Reader& in, uint32_t tag, std::string* store) {
    uint32_t wire = tag & 7;
    int n = int(tag >> 3);
    if (n == 0) return nullptr;
    Emitted e;
    e.Tag(n, wire);
    switch (wire) {
        case kVarint: {
            uint64_t v;
            if (!(p = ReadVarint(p, end, v))) return nullptr;
            e.Varint(v);
            break;
        }
        case kFixed64: {
            uint64_t v;
            if (!(p = ReadFixed(p, end, v))) return nullptr;
            e.Fixed(v);
            break;
        }
        case kFixed32: {
            uint32_t v;
            if (!(p = ReadFixed(p, end, v))) return nullptr;
            e.Fixed(v);
            break;
        }
        case kLength: {
            size_t len;
            if (!(p = ReadLength(p, end, len))) return nullptr;
            if (!store) return p + len;
            e.Varint(len);
            return e.To(in, *store) && Append(in, *store, p, len) ? p + len : nullptr;
        }
        case kStartGroup:
            if (store && !e.To(in, *store)) return nullptr;
            return CopyUnknownGroup(p, end, in, n, store);
        default:  // an end-group marker here is misplaced; wire types 6 and 7 do not exist
            return nullptr;
    }
    return !store || e.To(in, *store) ? p : nullptr;
}

// ---- Records ----

template <Record R>
Pos ReadFields(R& r, Pos p, Pos end, Reader& in, int group);

template <Record R>
Pos ReadNested(R& r, Pos p, Pos end, Reader& in, uint32_t wire, int number) {
    if (wire == kStartGroup) {
        if (--in.depth < 0 || !(p = ReadFields(r, p, end, in, number))) return nullptr;
        ++in.depth;
        return p;
    }
    size_t len;
    if (wire != kLength || !(p = ReadLength(p, end, len)) || --in.depth < 0) return nullptr;
    if (!(p = ReadFields(r, p, p + len, in, 0))) return nullptr;
    ++in.depth;
    return p;
}

// One scalar element of type T from the given wire type: the usual forms inline, the rest out of line
// (inlining every form into every field makes the build much heavier).
template <class T>
inline Pos ReadScalar(Pos p, Pos end, uint32_t wire, T& out) {
    if constexpr (std::is_same_v<T, float>) {
        if (wire == kFixed32 && end - p >= 4) {
            uint32_t bits;
            std::memcpy(&bits, p, 4);
            out = std::bit_cast<float>(bits);
            return p + 4;
        }
        return ReadFloat(p, end, wire, out);
    } else if constexpr (std::is_same_v<T, double>) {
        if (wire == kFixed64 && end - p >= 8) {
            uint64_t bits;
            std::memcpy(&bits, p, 8);
            out = std::bit_cast<double>(bits);
            return p + 8;
        }
        return ReadDouble(p, end, wire, out);
    } else {
        if (wire == kVarint && p < end && *p < 0x80) {  // a one-byte varint
            uint8_t b = *p;
            if constexpr (std::is_same_v<T, bool>) {
                out = b == 1;
                return b <= 1 ? p + 1 : nullptr;
            } else {
                out = T(b);
                if constexpr (std::is_enum_v<T>)
                    return IsMember(out) ? p + 1 : nullptr;
                else
                    return p + 1;
            }
        }
        if constexpr (std::is_same_v<T, int32_t>)
            return ReadInt32(p, end, wire, out);
        else if constexpr (std::is_same_v<T, int64_t>)
            return ReadInt64(p, end, wire, out);
        else if constexpr (std::is_same_v<T, bool>)
            return ReadBool(p, end, wire, out);
        else {
            static_assert(std::is_enum_v<T>);
            int32_t v;
            if (!(p = ReadInt32(p, end, wire, v))) return nullptr;
            out = static_cast<T>(v);
            return IsMember(out) ? p : nullptr;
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
Pos ReadListElement(Pos p, Pos end, Reader& in, uint32_t wire, int number, std::vector<T>& list) {
    if constexpr (Record<T>) {
        T* e = AddElement(in, list);
        return e ? ReadNested(*e, p, end, in, wire, number) : nullptr;
    } else if constexpr (std::is_same_v<T, std::string>) {
        T* e = AddElement(in, list);
        return e ? ReadBytes(p, end, in, wire, *e, false) : nullptr;
    } else if (wire == kLength) {  // a packed block
        size_t len;
        if (!(p = ReadLength(p, end, len))) return nullptr;
        for (Pos block = p + len; p < block;) {
            T e{};
            if (!(p = ReadScalar(p, block, PackedWire<T>(), e)) || !AddScalar(in, list, e)) return nullptr;
        }
        return p;
    } else {
        T e{};
        if (!(p = ReadScalar(p, end, wire, e)) || !AddScalar(in, list, e)) return nullptr;
        return p;
    }
}

// A field header as the writer puts it, to find the next element of a list without reading the header.
struct ListTag {
    ListTag(int number, uint32_t wire) {
        uint64_t v = (uint64_t(uint32_t(number)) << 3) | wire;
        while (v >= 0x80) {
            bytes[size++] = uint8_t(v | 0x80);
            v >>= 7;
        }
        bytes[size++] = uint8_t(v);
    }
    // Whether the header is at p, before end.
    bool At(Pos p, Pos end) const {
        if (size_t(end - p) < size || p[0] != bytes[0]) return false;
        for (size_t i = 1; i < size; ++i)
            if (p[i] != bytes[i]) return false;
        return true;
    }
    uint8_t bytes[5];
    size_t size = 0;
};

// How many elements of a list start at p, whose first header has been read: the one there and those of
// the same field right after it, as the writer puts them; a packed block counts its own elements. The
// count stops at the first other field or at anything that it cannot step over (the reading finds that):
// it is never more than the elements that the input holds.
template <class T>
size_t CountList(Pos p, Pos end, uint32_t wire, const ListTag& tag) {
    if constexpr (!Record<T> && !std::is_same_v<T, std::string>) {
        if (wire == kLength) {  // a packed block
            size_t len;
            if (!(p = ReadLength(p, end, len))) return 1;
            if constexpr (PackedWire<T>() == kFixed64) return len / 8;
            if constexpr (PackedWire<T>() == kFixed32) return len / 4;
            return size_t(std::count_if(p, p + len, [](uint8_t b) { return b < 0x80; }));
        }
    }
    size_t count = 0;
    for (;;) {
        switch (wire) {
            case kVarint: {
                Pos last = p + std::min<size_t>(size_t(end - p), 10);
                while (p < last && *p >= 0x80) ++p;
                if (p == last) return std::max<size_t>(count, 1);
                ++p;
                break;
            }
            case kFixed64:
            case kFixed32: {
                size_t size = wire == kFixed64 ? 8 : 4;
                if (size_t(end - p) < size) return std::max<size_t>(count, 1);
                p += size;
                break;
            }
            case kLength: {
                size_t len;
                if (!(p = ReadLength(p, end, len))) return std::max<size_t>(count, 1);
                p += len;
                break;
            }
            default:  // a group, counted as it is read
                return 1;
        }
        ++count;
        if (!tag.At(p, end)) return count;
        p += tag.size;
    }
}

// One element, and the ones of the same field that follow it at once (as the writer puts them), with the
// room for all of them taken at once. Out of line: one copy per element type serves every list of that
// type.
template <class T>
[[gnu::noinline]] Pos ReadListElements(Pos p, Pos end, Reader& in, uint32_t wire, int number,
                                       std::vector<T>& list) {
    ListTag tag(number, wire);
    if (!ReserveElements(in, list, CountList<T>(p, end, wire, tag))) return nullptr;
    for (;;) {
        if (!(p = ReadListElement(p, end, in, wire, number, list))) return nullptr;
        if (!tag.At(p, end)) return p;
        p += tag.size;
    }
}

template <class K>
inline Pos ReadKind(Pos p, Pos end, Reader& in, uint32_t wire, int number, value_t<K>& v) {
    using T = KindTraits<K>;
    if constexpr (T::what == What::List) {
        if constexpr (T::nullable) {
            if (!v) {
                // Made on the first element: an empty packed block leaves the list absent.
                std::vector<typename T::element> fresh;
                if (!(p = ReadListElements(p, end, in, wire, number, fresh))) return nullptr;
                if (!fresh.empty()) v = std::move(fresh);
                return p;
            }
            return ReadListElements(p, end, in, wire, number, *v);
        } else {
            return ReadListElements(p, end, in, wire, number, v);
        }
    } else if constexpr (T::what == What::Message) {
        if (!v) v.emplace();
        return ReadNested(*v, p, end, in, wire, number);  // a second occurrence merges
    } else if constexpr (T::what == What::Bytes) {
        if (!v) v.emplace();
        return ReadBytes(p, end, in, wire, *v, true);  // a second occurrence appends
    } else if constexpr (T::what == What::NText) {
        if (!v) v.emplace();
        return ReadBytes(p, end, in, wire, *v, false);
    } else if constexpr (T::what == What::Text) {
        return ReadBytes(p, end, in, wire, v, false);
    } else {
        return ReadScalar(p, end, wire, v);
    }
}

// Finding the declared field of a number: a chain of tests for a few fields, a table for many.
template <class R, class F>
Pos ReadOne(R& r, Pos p, Pos end, Reader& in, uint32_t wire) {
    return ReadKind<typename F::kind>(p, end, in, wire, F::number, r.*(F::member));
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
    static constexpr Pos (*readers[])(R&, Pos, Pos, Reader&, uint32_t) = {&ReadOne<R, Fs>...};

    static int Position(int n) {
        if constexpr (kDirect) {
            return n <= kMaxNumber ? keys[size_t(n)] - 1 : -1;
        } else {
            auto it = std::lower_bound(keys.begin(), keys.end(), n);
            return it != keys.end() && *it == n ? int(it - keys.begin()) : -1;
        }
    }
};

// Reads the declared field of number n (known is then true), or leaves it to the caller.
template <class R, class... Fs>
inline Pos ReadDeclared(R& r, Pos p, Pos end, Reader& in, uint32_t wire, int n, bool& known,
                        FieldList<Fs...> list) {
    if constexpr (sizeof...(Fs) <= 12) {
        EachField(list, [&](auto f) {
            using F = decltype(f);
            if (F::number != n) return true;
            known = true;
            p = ReadOne<R, F>(r, p, end, in, wire);
            return false;
        });
        return p;
    } else {
        using Table = FieldTable<R, Fs...>;
        int i = Table::Position(n);
        if (i < 0) return p;
        known = true;
        return Table::readers[i](r, p, end, in, wire);
    }
}

// Kept out of line: inlining the whole record tree into one function makes builds very slow. Gives the
// position after the record: the end of the block, or after the group's end marker.
template <Record R>
[[gnu::noinline]] Pos ReadFields(R& r, Pos p, Pos end, Reader& in, int group) {
    static_assert(CheckRecord<R>());
    for (;;) {
        if (p == end) return group == 0 ? p : nullptr;  // a group ends with its end marker only
        uint32_t tag;
        Pos at = p;
        if (*at < 0x80) {
            tag = *at;
            ++at;
        } else if (!(at = ReadTag(at, end, tag))) {
            return nullptr;
        }
        uint32_t wire = tag & 7;
        int n = int(tag >> 3);
        if (wire == kEndGroup) return group != 0 && n == group ? at : nullptr;
        if (n == 0 || wire > kFixed32) return nullptr;
        bool known = false;
        p = ReadDeclared(r, at, end, in, wire, n, known, R::proto_field_list());
        if (!known) {
            std::string* store = nullptr;
            if constexpr (R::proto_style == Style::Schema) store = &r.extensionObject.bytes;
            p = CopyUnknown(at, end, in, tag, store);
        }
        if (!p) return nullptr;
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
    if (out.empty() && out.capacity() < sink.Written())
        out = std::string(sink.Data(), sink.Written());  // made at its size, cheaper than growing
    else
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
    if (bytes.empty()) return true;
    detail::Reader in(bytes);
    auto p = reinterpret_cast<detail::Pos>(bytes.data());
    return detail::ReadFields(r, p, p + bytes.size(), in, 0) != nullptr;
}

// A new record from exactly the given bytes, or none when they are not a valid encoding.
template <Record R>
std::optional<R> Decode(std::string_view bytes) {
    std::optional<R> r(std::in_place);
    if (!DecodeInto(*r, bytes)) r.reset();
    return r;  // one object returned on every path, so it is built in place, never moved
}

// A registered enumeration on its own: field 1, always written.
template <RegisteredEnum E>
bool EncodeEnumTo(E e, std::string& out) {
    detail::Sink sink;
    detail::Cursor c(sink);
    if (!detail::WriteValue(1, e, c)) return false;
    c.Store();
    out.append(sink.Data(), sink.Written());
    return true;
}

// A registered enumeration from exactly the given bytes: field 1, member 0 when it is absent.
template <RegisteredEnum E>
std::optional<E> DecodeEnum(std::string_view bytes) {
    if (bytes.size() > size_t(std::numeric_limits<int>::max())) return std::nullopt;
    detail::Reader in(bytes);
    E value{};
    auto p = reinterpret_cast<detail::Pos>(bytes.data()), end = p + bytes.size();
    while (p != end) {
        uint32_t tag;
        if (!(p = detail::ReadTag(p, end, tag))) return std::nullopt;
        if ((tag >> 3) == 1)
            p = detail::ReadScalar(p, end, tag & 7, value);
        else
            p = detail::CopyUnknown(p, end, in, tag, nullptr);
        if (!p) return std::nullopt;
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
