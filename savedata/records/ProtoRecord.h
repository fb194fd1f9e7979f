#pragma once
/*
Declaring records and enumerations for the protobuf wire encoding.

A record is a final struct whose fields are listed once, one line per field, in an X-macro. The list
gives each field's number, member name and kind; the kind fixes the C++ type, the value a new record
holds, when the field is written and how it is read. PROTO_RECORD turns the list into the members and
into a constexpr tuple of field descriptors. The writer, the reader and the schema text writers are
folds over that tuple (savedata/ProtoCodec.h), made at compile time; nothing is looked up by name.

List the fields in ascending field number (checked at compile time when the codec is instantiated).
The kind goes last and may contain commas (NVec<Card, true>).

Annotated record (public fields, nothing set by the constructor, undeclared fields dropped on reading):

    struct CardData_Card final {
    #define FIELDS(F)              \
        F(1, id,        NStr)      \
        F(2, level,     I32)       \
        F(3, isNew,     Bool)
        PROTO_RECORD(Annotated, CardData_Card, "CardData::Card", FIELDS)
    #undef FIELDS
    };

Schema record (constructor defaults, required fields, undeclared fields kept in `extensionObject` and
written again after the declared ones):

    struct StartTurnParams final {
    #define FIELDS(F)                            \
        F(1, activePlayerServerId, I32Def<-1>)   \
        F(2, foulReason,           Str)          \
        F(3, callbackHandle,       Req<NStr>)    \
        F(4, revision,             Req<I32>)     \
        F(5, touchingBalls,        Vec<int32_t>)
        PROTO_RECORD(Schema, StartTurnParams, "PoolGameTypeOnlineSerialization::StartTurnParams", FIELDS)
    #undef FIELDS
    };

Enumeration (members numbered 0, 1, 2 ... in the order given; values outside them are refused on
encoding and decoding). Declare it at namespace scope; PROTO_ENUM defines the enum class itself:

    PROTO_ENUM(LootCratesModel_LootboxSpeedType, "LootCratesModel::LootboxSpeedType", def, times2, times4)
    ...  F(9, speedType, Enum<LootCratesModel_LootboxSpeedType>)

Nested record: define the inner record first, at namespace scope under a mangled name, and alias it in
the outer record so code keeps writing the nested name (this also allows records that refer to each
other's members across families):

    struct CardData final {
        using Card = CardData_Card;
    #define FIELDS(F) F(1, cards, NVec<Card>) F(2, main, Msg<Card>)
        PROTO_RECORD(Annotated, CardData, "CardData", FIELDS)
    #undef FIELDS
    };

Registering types (the registry of ProtoSerializer, the schema printed by `bocce schema`): every folder
owns one list, in <folder>/records/ProtoTypes.h (models/ProtoTypes.h for models/), that the registry picks up when the file exists; nobody
edits a central list. List every record and every enumeration that is encoded on its own:

    // models/ProtoTypes.h
    #pragma once
    #include "models/CardData.h"
    template <> struct proto::FolderTypes<proto::Folder::models> {
        using type = proto::TypeList<CardData, CardData_Card, LootCratesModel_LootboxSpeedType>;
    };

A folder's list may be put together from family lists with proto::Concat<ListA, ListB, ...>. A folder
with more records than one compile should make spreads them over numbered parts, FolderTypes<F, 1>,
FolderTypes<F, 2> ..., each built in a translation unit of its own; the parts the registry reads are
declared in savedata/records/ProtoRegistrySlices.h and each has its file in savedata/records/registry/.

Kinds (write them without proto::, the record aliases them):
- both styles: I32 I64 Bool F32 F64 (written when not 0 / false; -0.0 is not written, NaN is), NStr
  (null or text; written whenever present, "" included), NBytes (null or bytes; written whenever
  present; repeated occurrences concatenate), Enum<E> (written when not member 0), Msg<R> (null or
  nested record; written whenever present; repeated occurrences merge);
- annotated records only: NVec<T> (null or list; NVec<T, true> for a list that the constructor makes);
- schema records only: Str (text, "" from the constructor, written when not empty), I32Def<D>
  I64Def<D> F32Def<D> F64Def<D> (declared non-zero default, written when different), Vec<T> (list
  made by the constructor), Req<K> (required: Req<I32>, Req<Bool>, Req<F64> ... are always written;
  Req<NStr>, Req<NBytes>, Req<Msg<R>> whenever present).
List elements T are records, std::string, int32_t, int64_t, bool, float, double or a PROTO_ENUM
enumeration; lists are written one element per field and read plain or packed.

The full name (third argument) is the namespace and the nested path as the record is known
("ProtoModels::Snooker::RecMatch::HitBallParams"); the registry orders types by it, case-insensitively.

Using records: game code goes through ProtoIO (files, bytes, Base64) or ProtoSerializer, which find
the type in the registry; a type missing from every folder list fails to encode and decode (logged).
Tests and tools may call proto::Encode / proto::Decode<R> (savedata/ProtoCodec.h) directly, or give
ProtoIO proto::DirectSerializer as its serializer type.
*/

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace proto {

enum class Style { Annotated, Schema };

// ---- Field kinds --------------------------------------------------------------------------------------

struct I32 {
    using type = int32_t;
    static constexpr type initial() { return 0; }
};
struct I64 {
    using type = int64_t;
    static constexpr type initial() { return 0; }
};
struct Bool {
    using type = bool;
    static constexpr type initial() { return false; }
};
struct F32 {
    using type = float;
    static constexpr type initial() { return 0.0f; }
};
struct F64 {
    using type = double;
    static constexpr type initial() { return 0.0; }
};
template <int32_t D>
struct I32Def {
    using type = int32_t;
    static constexpr type initial() { return D; }
};
template <int64_t D>
struct I64Def {
    using type = int64_t;
    static constexpr type initial() { return D; }
};
template <float D>
struct F32Def {
    using type = float;
    static constexpr type initial() { return D; }
};
template <double D>
struct F64Def {
    using type = double;
    static constexpr type initial() { return D; }
};
struct Str {
    using type = std::string;
    static type initial() { return {}; }
};
struct NStr {
    using type = std::optional<std::string>;
    static type initial() { return std::nullopt; }
};
struct NBytes {
    using type = std::optional<std::string>;
    static type initial() { return std::nullopt; }
};
template <class E>
struct Enum {
    static_assert(std::is_enum_v<E>, "Enum<E> takes an enumeration declared with PROTO_ENUM");
    using type = E;
    static constexpr type initial() { return E{}; }
};
template <class R>
struct Msg {
    using type = std::optional<R>;
    static type initial() { return std::nullopt; }
};
template <class T>
struct Vec {
    using type = std::vector<T>;
    static type initial() { return {}; }
};
template <class T, bool MadeByConstructor = false>
struct NVec {
    using type = std::optional<std::vector<T>>;
    static type initial() {
        if constexpr (MadeByConstructor)
            return std::vector<T>{};
        else
            return std::nullopt;
    }
};
template <class K>
struct Req {
    static_assert(!std::is_same_v<K, Str>, "a required text can be null: use Req<NStr>");
    using type = typename K::type;
    static type initial() { return K::initial(); }
};

template <class K>
using value_t = typename K::type;

// ---- Field descriptors --------------------------------------------------------------------------------

template <int N, class K, class Self>
struct Field {
    static_assert(N >= 1 && N <= 536870911, "field numbers run from 1 to 2^29 - 1");
    static constexpr int number = N;
    using kind = K;
    using self = Self;
    using value_type = value_t<K>;
    value_type Self::*member;
    std::string_view name;
};

// The same as types, which the codec folds over (cheaper to compile than a tuple of values).
template <int N, class K, auto Member>
struct FieldInfo {
    static_assert(N >= 1 && N <= 536870911, "field numbers run from 1 to 2^29 - 1");
    static constexpr int number = N;
    using kind = K;
    static constexpr auto member = Member;
};
template <class... Fs>
struct FieldList {
    static constexpr size_t size = sizeof...(Fs);
};

template <int N, class K, class Self>
constexpr Field<N, K, Self> MakeField(value_t<K> Self::*member, std::string_view name) {
    return {member, name};
}

// Stored fields that the record does not declare (schema records only): the raw field bytes in arrival
// order, written again after the declared fields.
template <Style S>
struct UnknownStore {
    friend bool operator==(const UnknownStore&, const UnknownStore&) = default;
};
template <>
struct UnknownStore<Style::Schema> {
    std::string bytes;
    bool empty() const { return bytes.empty(); }
    friend bool operator==(const UnknownStore&, const UnknownStore&) = default;
};

// ---- Enumerations -------------------------------------------------------------------------------------

struct EnumInfo {
    std::string_view fullName;
    int32_t count;           // members are 0 .. count - 1
    std::string_view names;  // the member names as declared, separated by commas
};

// ---- Registration -------------------------------------------------------------------------------------

template <class... Ts>
struct TypeList {};

namespace detail {
template <class... Ls>
struct ConcatImpl;
template <>
struct ConcatImpl<> {
    using type = TypeList<>;
};
template <class... As>
struct ConcatImpl<TypeList<As...>> {
    using type = TypeList<As...>;
};
template <class... As, class... Bs, class... Rest>
struct ConcatImpl<TypeList<As...>, TypeList<Bs...>, Rest...> {
    using type = typename ConcatImpl<TypeList<As..., Bs...>, Rest...>::type;
};

constexpr int32_t CountEnumNames(std::string_view names) {
    int32_t count = 1;
    for (char c : names) count += c == ',' ? 1 : 0;
    return count;
}
constexpr bool PlainEnumNames(std::string_view names) {
    return !names.empty() && names.find('=') == std::string_view::npos;
}

template <class Ignored, class... Fs>
struct MakeFieldList {
    using type = FieldList<Fs...>;
};
template <class... Names>
constexpr std::array<std::string_view, sizeof...(Names)> MakeNames(int, Names... names) {
    return {std::string_view(names)...};
}

template <class... Fs>
constexpr std::tuple<Fs...> MakeFields(int, Fs... fields) {
    return std::tuple<Fs...>{fields...};
}
}  // namespace detail

template <class... Lists>
using Concat = typename detail::ConcatImpl<Lists...>::type;

// The game's folders; each may specialise FolderTypes in its own <folder>/records/ProtoTypes.h (part 0, or
// further parts when its list is large).
enum class Folder {
    foundation,
    ui,
    savedata,
    profile,
    match,
    online,
    backend,
    screens,
    platform,
    physics,
    models
};

template <Folder F, int Part = 0>
struct FolderTypes {
    using type = TypeList<>;
};

// ---- Concepts -----------------------------------------------------------------------------------------

template <class R>
concept Record = requires {
    { R::proto_style } -> std::convertible_to<Style>;
    { R::proto_name } -> std::convertible_to<std::string_view>;
    R::proto_field_list();
};

template <class E>
concept RegisteredEnum = std::is_enum_v<E> && requires(E e) {
    { proto_enum_info(e) } -> std::same_as<EnumInfo>;
};

}  // namespace proto

// ---- Declaration macros -------------------------------------------------------------------------------

#define PROTO_MEMBER_(N, name, ...) ::proto::value_t<__VA_ARGS__> name = __VA_ARGS__::initial();
#define PROTO_DESC_(N, name, ...) , ::proto::MakeField<N, __VA_ARGS__, proto_self>(&proto_self::name, #name)
#define PROTO_INFO_(N, name, ...) , ::proto::FieldInfo<N, __VA_ARGS__, &proto_self::name>
#define PROTO_NAME_(N, name, ...) , #name

// The kinds are aliased into the record so that field lists name them without a namespace.
#define PROTO_KIND_ALIASES_                            \
    using I32 = ::proto::I32;                          \
    using I64 = ::proto::I64;                          \
    using Bool = ::proto::Bool;                        \
    using F32 = ::proto::F32;                          \
    using F64 = ::proto::F64;                          \
    using Str = ::proto::Str;                          \
    using NStr = ::proto::NStr;                        \
    using NBytes = ::proto::NBytes;                    \
    template <int32_t D>                               \
    using I32Def = ::proto::I32Def<D>;                 \
    template <int64_t D>                               \
    using I64Def = ::proto::I64Def<D>;                 \
    template <float D>                                 \
    using F32Def = ::proto::F32Def<D>;                 \
    template <double D>                                \
    using F64Def = ::proto::F64Def<D>;                 \
    template <class E>                                 \
    using Enum = ::proto::Enum<E>;                     \
    template <class R>                                 \
    using Msg = ::proto::Msg<R>;                       \
    template <class T>                                 \
    using Vec = ::proto::Vec<T>;                       \
    template <class T, bool MadeByConstructor = false> \
    using NVec = ::proto::NVec<T, MadeByConstructor>;  \
    template <class K>                                 \
    using Req = ::proto::Req<K>;

#define PROTO_RECORD(STYLE, SELF, FULLNAME, LIST)                                       \
    PROTO_KIND_ALIASES_                                                                 \
    using proto_self = SELF;                                                            \
    static constexpr ::proto::Style proto_style = ::proto::Style::STYLE;                \
    static constexpr std::string_view proto_name = FULLNAME;                            \
    LIST(PROTO_MEMBER_)                                                                 \
    [[no_unique_address]] ::proto::UnknownStore<proto_style> extensionObject{};         \
    /* templates, so that only the code that encodes a record makes them */             \
    template <class ProtoVoid_ = void>                                                  \
    static constexpr auto proto_fields() {                                              \
        return ::proto::detail::MakeFields(0 LIST(PROTO_DESC_));                        \
    }                                                                                   \
    template <class ProtoVoid_ = void>                                                  \
    static constexpr auto proto_field_list() {                                          \
        return typename ::proto::detail::MakeFieldList<void LIST(PROTO_INFO_)>::type{}; \
    }                                                                                   \
    template <class ProtoVoid_ = void>                                                  \
    static constexpr auto proto_field_names() {                                         \
        return ::proto::detail::MakeNames(0 LIST(PROTO_NAME_));                         \
    }                                                                                   \
    friend bool operator==(const SELF&, const SELF&) = default;

#define PROTO_ENUM(NAME, FULLNAME, ...)                                                    \
    enum class NAME : int32_t { __VA_ARGS__ };                                             \
    static_assert(::proto::detail::PlainEnumNames(#__VA_ARGS__),                           \
                  "PROTO_ENUM members are numbered 0, 1, 2 ... in order; give no values"); \
    constexpr ::proto::EnumInfo proto_enum_info(NAME) {                                    \
        return {FULLNAME, ::proto::detail::CountEnumNames(#__VA_ARGS__), #__VA_ARGS__};    \
    }
