/*
 * Turns compile-time declarations of records and enumerations into run-time data: registry entries
 * with type-erased encode and decode functions, and schemas built on demand. MakeRegistry expands
 * a type list into entries, and each entry keeps a pointer to the Describe of its type. Describe
 * walks a record's field list through DescribeField, and a field of record or enumeration type
 * again holds only a pointer to that type's Describe.
 */
#pragma once
// Registry entries and schema descriptions made from the declarations. Included by the translation
// units that build a registry (the game's in ProtoSerializer.cpp, tests' own).
#include <charconv>
#include <string>

#include "savedata/ProtoCodec.h"
#include "savedata/ProtoRegistry.h"

namespace proto {
namespace detail {

// Kinds without a declared default, such as plain scalars and lists, give empty text. The *Def
// specialisations print their template argument, and Req passes through to the kind it wraps.
template <class K>
struct DefaultText {
    static std::string Get() { return {}; }
};
template <int32_t D>
struct DefaultText<I32Def<D>> {
    static std::string Get() { return std::to_string(D); }
};
template <int64_t D>
struct DefaultText<I64Def<D>> {
    static std::string Get() { return std::to_string(D); }
};
template <class T>
std::string ShortestText(T v) {
    // Without a precision, to_chars writes the shortest text that reads back as the same value:
    // 0.1f gives "0.1", where std::to_string would give "0.100000". A double needs at most 24
    // characters, so the buffer cannot run out.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
template <float D>
struct DefaultText<F32Def<D>> {
    static std::string Get() { return ShortestText(D); }
};
template <double D>
struct DefaultText<F64Def<D>> {
    static std::string Get() { return ShortestText(D); }
};
template <class K>
struct DefaultText<Req<K>> : DefaultText<K> {};

template <class K>
struct IsBytesKind : std::false_type {};
template <>
struct IsBytesKind<NBytes> : std::true_type {};
template <class K>
struct IsBytesKind<Req<K>> : IsBytesKind<K> {};

// Declared ahead because DescribeType takes its address, while its body reaches DescribeType
// through DescribeField.
template <class T>
TypeSchema Describe();

template <class T>
void DescribeType(FieldSchema& f) {
    using Type = FieldSchema::Type;
    if constexpr (std::is_same_v<T, bool>)
        f.type = Type::Bool;
    else if constexpr (std::is_same_v<T, int32_t>)
        f.type = Type::Int32;
    else if constexpr (std::is_same_v<T, int64_t>)
        f.type = Type::Int64;
    else if constexpr (std::is_same_v<T, float>)
        f.type = Type::Float;
    else if constexpr (std::is_same_v<T, double>)
        f.type = Type::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        f.type = Type::String;
    else if constexpr (std::is_enum_v<T>) {
        f.type = Type::Enum;
        f.typeName = std::string(proto_enum_info(T{}).fullName);
        f.describeType = &Describe<T>;
    } else {
        f.type = Type::Message;
        f.typeName = std::string(T::proto_name);
        // Stored, not called: a record that holds a list of its own type would otherwise recurse
        // without end.
        f.describeType = &Describe<T>;
    }
}

template <class K>
FieldSchema DescribeField(int number, std::string_view name) {
    using T = KindTraits<K>;
    FieldSchema f;
    f.number = number;
    f.name = std::string(name);
    f.label = T::what == What::List ? FieldSchema::Label::Repeated
              : T::required         ? FieldSchema::Label::Required
                                    : FieldSchema::Label::Optional;
    DescribeType<typename T::element>(f);
    // NStr and NBytes share the element type std::string, so DescribeType has just set String for
    // both; only the kind tells them apart, and this must come after that call.
    if (IsBytesKind<K>::value) f.type = FieldSchema::Type::Bytes;
    f.defaultValue = DefaultText<K>::Get();
    return f;
}

// Splits on commas and drops blanks, tabs and newlines wherever they stand: "A, B" gives "A" and
// "B". The last name has no comma after it, hence the final push; empty input therefore gives one
// empty name.
inline std::vector<std::string> SplitNames(std::string_view names) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : names) {
        if (c == ',') {
            out.push_back(cur);
            cur.clear();
        } else if (c != ' ' && c != '\t' && c != '\n') {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

template <class T>
TypeSchema Describe() {
    TypeSchema s;
    if constexpr (std::is_enum_v<T>) {
        constexpr EnumInfo info = proto_enum_info(T{});
        s.fullName = std::string(info.fullName);
        s.isEnum = true;
        s.enumNames = SplitNames(info.names);
    } else {
        s.fullName = std::string(T::proto_name);
        s.style = T::proto_style;
        // Names pair with fields by position alone, so both lists must keep the same order.
        constexpr auto names = T::proto_field_names();
        size_t i = 0;
        EachField(T::proto_field_list(), [&](auto f) {
            using F = decltype(f);
            s.fields.push_back(DescribeField<typename F::kind>(F::number, names[i++]));
            // EachField stops at the first false, which would leave the later fields out of the
            // schema.
            return true;
        });
    }
    return s;
}

// The plain write and read cast the pointer to T unchecked, so the caller must pass an object of
// exactly this type. The any-based pair checks the type itself.
template <class T>
Registry::Entry MakeEntry() {
    Registry::Entry e;
    e.type = &typeid(T);
    e.typeSlot = TypeSlot<T>();
    e.describe = &Describe<T>;
    if constexpr (std::is_enum_v<T>) {
        static_assert(RegisteredEnum<T>, "register enumerations declared with PROTO_ENUM");
        e.fullName = proto_enum_info(T{}).fullName;
        e.isEnum = true;
        e.write = [](const void* v, std::string& out) {
            return EncodeEnumTo(*static_cast<const T*>(v), out);
        };
        e.read = [](void* v, std::string_view bytes) {
            auto value = DecodeEnum<T>(bytes);
            if (value) *static_cast<T*>(v) = *value;
            return value.has_value();
        };
        e.writeAny = [](const std::any& v, std::string& out) {
            // The pointer form of any_cast gives null for an empty any or another type, so a
            // mismatch returns false instead of throwing.
            const T* p = std::any_cast<T>(&v);
            return p && EncodeEnumTo(*p, out);
        };
        e.readAny = [](std::any, std::string_view bytes) -> std::any {
            T value{};  // the existing value is ignored
            if (!MakeEntry<T>().read(&value, bytes)) return {};
            return value;
        };
    } else {
        static_assert(Record<T>, "type lists hold records and PROTO_ENUM enumerations");
        e.fullName = T::proto_name;
        e.write = [](const void* v, std::string& out) { return EncodeTo(*static_cast<const T*>(v), out); };
        // Merges into the object already there; a failure part-way leaves the fields read until
        // then changed.
        e.read = [](void* v, std::string_view bytes) { return DecodeInto(*static_cast<T*>(v), bytes); };
        e.writeAny = [](const std::any& v, std::string& out) {
            const T* p = std::any_cast<T>(&v);  // the exact type only
            return p && EncodeTo(*p, out);
        };
        e.readAny = [](std::any existing, std::string_view bytes) -> std::any {
            T* given = std::any_cast<T>(&existing);
            // Decoding merges into the given value when it holds a T, otherwise into a fresh one.
            // A failure returns an empty any, not the value passed in.
            T value = given ? std::move(*given) : T{};
            if (!DecodeInto(value, bytes)) return {};
            return value;
        };
    }
    return e;
}

}  // namespace detail

// One entry per listed type, in list order; a type listed twice gives two entries.
template <class... Ts>
std::vector<Registry::Entry> MakeEntries(TypeList<Ts...>) {
    return {detail::MakeEntry<Ts>()...};
}

template <class... Ts>
Registry MakeRegistry(TypeList<Ts...> types) {
    return Registry(MakeEntries(types));
}

}  // namespace proto
