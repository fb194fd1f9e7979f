#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "savedata/ProtoRecord.h"

namespace proto {

// What the schema writers know of one field, taken from its declaration.
struct TypeSchema;

struct FieldSchema {
    enum class Label { Optional, Required, Repeated };
    enum class Type { Bool, Int32, Int64, Float, Double, String, Bytes, Enum, Message };

    int number = 0;
    std::string name;
    Label label = Label::Optional;
    Type type = Type::Int32;
    std::string typeName;                    // full name of the enumeration or record, for those types
    std::string defaultValue;                // the declared non-zero default in schema syntax, or ""
    TypeSchema (*describeType)() = nullptr;  // of the enumeration or record, for those types
};

struct TypeSchema {
    std::string fullName;
    bool isEnum = false;
    Style style = Style::Annotated;
    std::vector<std::string> enumNames;  // members 0, 1, 2 ...
    std::vector<FieldSchema> fields;     // in field-number order
};

// The registered record and enumeration types, indexed 0, 1, 2 ... in case-insensitive order of their
// full names (ties in ordinal order). Built once from type lists (savedata/ProtoCodec.h, MakeRegistry)
// and read only afterwards.
class Registry {
public:
    struct Entry {
        std::string_view fullName;
        const std::type_info* type = nullptr;
        bool isEnum = false;
        bool (*write)(const void* value, std::string& out) = nullptr;
        bool (*read)(void* value, std::string_view bytes) = nullptr;  // into an existing value
        bool (*writeAny)(const std::any& value, std::string& out) = nullptr;
        std::any (*readAny)(std::any existing, std::string_view bytes) = nullptr;
        TypeSchema (*describe)() = nullptr;
    };

    explicit Registry(std::vector<Entry> entries);

    const std::vector<Entry>& Entries() const { return entries_; }
    // -1 when the exact type has no entry.
    int KeyOf(const std::type_info& type) const;
    const Entry* At(int key) const;

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::type_index, int> keys_;
};

// Case-insensitive (ASCII) ordering of full names, ordinal on ties.
bool FullNameLess(std::string_view a, std::string_view b);

}  // namespace proto
