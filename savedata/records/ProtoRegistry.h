#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "savedata/records/ProtoRecord.h"

namespace proto {

// What the schema writers know of one field, taken from its declaration.
struct TypeSchema;

struct FieldSchema {
    // Fields that are always written are Optional too: no reader demands a field, and the texts and
    // nested records among them may be absent.
    enum class Label { Optional, Repeated };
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

namespace detail {
int NextTypeSlot();
}

// A small number of its own for each type asked about, given once per process: registries find a type's
// key by it with one array read instead of hashing the type's name on every call.
template <class T>
int TypeSlot() {
    static const int slot = detail::NextTypeSlot();
    return slot;
}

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
        std::optional<std::string> (*encode)(const void* value) = nullptr;  // the same, into a new string
        bool (*read)(void* value, std::string_view bytes) = nullptr;        // into an existing value
        bool (*writeAny)(const std::any& value, std::string& out) = nullptr;
        std::any (*readAny)(std::any existing, std::string_view bytes) = nullptr;
        TypeSchema (*describe)() = nullptr;
        int typeSlot = -1;  // TypeSlot of the type, when known
    };

    explicit Registry(std::vector<Entry> entries);

    const std::vector<Entry>& Entries() const { return entries_; }
    // -1 when the exact type has no entry.
    int KeyOf(const std::type_info& type) const;
    template <class T>
    int KeyOf() const {
        auto slot = size_t(TypeSlot<T>());
        if (slot < keyOfSlot_.size() && keyOfSlot_[slot] >= 0) return keyOfSlot_[slot];
        return KeyOf(typeid(T));
    }
    const Entry* At(int key) const {
        return key >= 0 && key < int(entries_.size()) ? &entries_[size_t(key)] : nullptr;
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::type_index, int> keys_;
    std::vector<int> keyOfSlot_;  // -1 where the slot's type has no entry
};

// Case-insensitive (ASCII) ordering of full names, ordinal on ties.
bool FullNameLess(std::string_view a, std::string_view b);

}  // namespace proto
