/*
 * Turns the compile-time field list of a record, or the name list of an enumeration, into run-time
 * data: a TypeSchema and a Registry::Entry. MakeRegistry expands a type list through MakeEntry,
 * whose functions cast a void pointer or std::any back to T and call the codec. The entry holds
 * Describe<T> only as a pointer, so no schema is built until that is called. Describe gathers
 * constants with FactsOf and passes them to DescribeRecord. Nested types are linked by function
 * pointer too, so describing one type never descends into another.
 */
#pragma once
// Registry entries and schema descriptions made from the declarations. Included by the translation
// units that build a registry (the game's in ProtoSerializer.cpp, tests' own).
#include <charconv>
#include <string>

#include "savedata/records/ProtoCodec.h"
#include "savedata/records/ProtoRegistry.h"

namespace proto {
namespace detail {

// Without a precision, to_chars gives the shortest text that reads back as the same value of type
// T. The type matters: 0.1f gives "0.1", but widened to double it would give
// "0.10000000149011612". The longest such text fits well within 64 characters, so the error code
// is not checked.
template <class T>
std::string ShortestText(T v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// The declared non-zero default of a kind in schema syntax; null for the kinds without one.
template <class K>
struct DefaultText {
    static constexpr std::string (*get)() = nullptr;
};
template <int32_t D>
struct DefaultText<I32Def<D>> {
    static std::string Get() { return std::to_string(D); }
    static constexpr std::string (*get)() = &Get;
};
template <int64_t D>
struct DefaultText<I64Def<D>> {
    static std::string Get() { return std::to_string(D); }
    static constexpr std::string (*get)() = &Get;
};
template <float D>
struct DefaultText<F32Def<D>> {
    static std::string Get() { return ShortestText(D); }
    static constexpr std::string (*get)() = &Get;
};
template <double D>
struct DefaultText<F64Def<D>> {
    static std::string Get() { return ShortestText(D); }
    static constexpr std::string (*get)() = &Get;
};
// Being required does not change the default, so Req<I32Def<5>> still gives "5".
template <class K>
struct DefaultText<Req<K>> : DefaultText<K> {};

// NBytes and NStr share one C++ type, an optional string, so only the kind can tell bytes from
// text.
template <class K>
struct IsBytesKind : std::false_type {};
template <>
struct IsBytesKind<NBytes> : std::true_type {};
template <class K>
struct IsBytesKind<Req<K>> : IsBytesKind<K> {};

// Declared ahead because FactsOf takes its address while its body in turn calls FactsOf.
template <class T>
TypeSchema Describe();

// What the declaration says of one field, as constants: a record's fields become one constant table,
// which a single function (not one per field) turns into the schema.
struct FieldFacts {
    int number;
    FieldSchema::Label label;
    FieldSchema::Type type;
    std::string_view typeName;     // of the enumeration or record, for those types
    TypeSchema (*describeType)();  // of the enumeration or record, for those types
    std::string (*defaultText)();  // the declared non-zero default, or null
};

// Maps an element type, not a kind: std::string gives String here even for bytes, and whatever
// matches no test counts as Message.
template <class T>
constexpr FieldSchema::Type TypeOf() {
    using Type = FieldSchema::Type;
    if constexpr (std::is_same_v<T, bool>)
        return Type::Bool;
    else if constexpr (std::is_same_v<T, int32_t>)
        return Type::Int32;
    else if constexpr (std::is_same_v<T, int64_t>)
        return Type::Int64;
    else if constexpr (std::is_same_v<T, float>)
        return Type::Float;
    else if constexpr (std::is_same_v<T, double>)
        return Type::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        return Type::String;
    else if constexpr (std::is_enum_v<T>)
        return Type::Enum;
    else
        return Type::Message;
}

// Starts from an optional field of the element type, then corrects the label and type from the
// kind.
template <class F>
constexpr FieldFacts FactsOf() {
    using K = typename F::kind;
    using T = typename KindTraits<K>::element;
    FieldFacts f{F::number, FieldSchema::Label::Optional, TypeOf<T>(), {}, nullptr, DefaultText<K>::get};
    if constexpr (KindTraits<K>::what == What::List) f.label = FieldSchema::Label::Repeated;
    // Must follow the initialisation above, since it replaces the String that TypeOf gave.
    if constexpr (IsBytesKind<K>::value) f.type = FieldSchema::Type::Bytes;
    if constexpr (std::is_enum_v<T>) {
        f.typeName = proto_enum_info(T{}).fullName;
        f.describeType = &Describe<T>;
    } else if constexpr (Record<T>) {
        f.typeName = T::proto_name;
        f.describeType = &Describe<T>;
    }
    return f;
}

// Keeps declaration order, so entry i matches entry i of proto_field_names(), which comes from the
// same field list.
template <class... Fs>
constexpr std::array<FieldFacts, sizeof...(Fs)> FactsOf(FieldList<Fs...>) {
    return {FactsOf<Fs>()...};
}

// Both arrays must hold count elements in the same order. Texts are copied into the schema, and
// isEnum keeps its false default.
inline TypeSchema DescribeRecord(std::string_view fullName, Style style, const FieldFacts* facts,
                                 const std::string_view* names, size_t count) {
    TypeSchema s;
    s.fullName = std::string(fullName);
    s.style = style;
    s.fields.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const FieldFacts& f = facts[i];
        FieldSchema field;
        field.number = f.number;
        field.name = std::string(names[i]);
        field.label = f.label;
        field.type = f.type;
        field.typeName = std::string(f.typeName);
        field.describeType = f.describeType;
        if (f.defaultText) field.defaultValue = f.defaultText();
        s.fields.push_back(std::move(field));
    }
    return s;
}

// Splits the text PROTO_ENUM made of its arguments: "def, times2, times4" gives three names
// without blanks. The result has one name more than there are commas, which agrees with
// CountEnumNames.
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
    // No comma follows the last name, so it is added here.
    out.push_back(cur);
    return out;
}

template <class T>
TypeSchema Describe() {
    if constexpr (std::is_enum_v<T>) {
        // T{} only selects the overload; its value is not used.
        constexpr EnumInfo info = proto_enum_info(T{});
        TypeSchema s;
        s.fullName = std::string(info.fullName);
        s.isEnum = true;
        s.enumNames = SplitNames(info.names);
        return s;
    } else {
        // Static, so the tables are built at compile time and have storage that data() can point
        // to.
        static constexpr auto facts = FactsOf(T::proto_field_list());
        static constexpr auto names = T::proto_field_names();
        return DescribeRecord(T::proto_name, T::proto_style, facts.data(), names.data(), facts.size());
    }
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of Entry.
// Those taking a void pointer cannot check it: the caller must pass an object of exactly type T.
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
        e.encode = [](const void* v) {
            std::optional<std::string> out(std::in_place);
            // A failed encode returns nullopt, so no partial text reaches the caller.
            if (!EncodeEnumTo(*static_cast<const T*>(v), *out)) out.reset();
            return out;
        };
        e.read = [](void* v, std::string_view bytes) {
            auto value = DecodeEnum<T>(bytes);
            // Assigned only on success; a refused value leaves the target as it was.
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
            // An empty any reports failure.
            if (!MakeEntry<T>().read(&value, bytes)) return {};
            return value;
        };
    } else {
        static_assert(Record<T>, "type lists hold records and PROTO_ENUM enumerations");
        e.fullName = T::proto_name;
        e.write = [](const void* v, std::string& out) { return EncodeTo(*static_cast<const T*>(v), out); };
        e.encode = [](const void* v) { return Encode(*static_cast<const T*>(v)); };
        e.read = [](void* v, std::string_view bytes) { return DecodeInto(*static_cast<T*>(v), bytes); };
        e.writeAny = [](const std::any& v, std::string& out) {
            const T* p = std::any_cast<T>(&v);  // the exact type only
            return p && EncodeTo(*p, out);
        };
        e.readAny = [](std::any existing, std::string_view bytes) -> std::any {
            T* given = std::any_cast<T>(&existing);
            // The any was passed by value, so its content can be moved out. An empty any or one of
            // another type starts from a new record.
            T value = given ? std::move(*given) : T{};
            if (!DecodeInto(value, bytes)) return {};
            return value;
        };
    }
    return e;
}

}  // namespace detail

// Entries come in list order, repeats included; the Registry constructor sorts them and drops
// repeated types.
template <class... Ts>
std::vector<Registry::Entry> MakeEntries(TypeList<Ts...>) {
    return {detail::MakeEntry<Ts>()...};
}

template <class... Ts>
Registry MakeRegistry(TypeList<Ts...> types) {
    return Registry(MakeEntries(types));
}

}  // namespace proto
