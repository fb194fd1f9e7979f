/*
 * Turns the registry's type descriptions into proto2 text. Collect gathers the types and settles
 * their schema names; each public function runs it afresh on the registry it is given, so nothing
 * is cached between calls. WriteProtoSchema then prints the types in the order collected, looking
 * up names for both the headings and the fields that refer to other types.
 */
#include "savedata/records/ProtoSchemaText.h"

#include <map>
#include <set>

namespace proto {

namespace {

std::string ShortName(std::string_view fullName) {
    auto pos = fullName.rfind("::");
    return std::string(pos == std::string_view::npos ? fullName : fullName.substr(pos + 2));
}

// Replaces each "::" by one underscore, so "A::B::C" gives "A_B_C"; the extra ++i skips the second
// colon.
std::string Mangled(std::string_view fullName) {
    std::string out;
    for (size_t i = 0; i < fullName.size(); ++i) {
        if (fullName.compare(i, 2, "::") == 0) {
            out += '_';
            ++i;
        } else {
            out += fullName[i];
        }
    }
    return out;
}

struct Schema {
    std::vector<TypeSchema> types;             // registry order, then referenced types in order of discovery
    std::map<std::string, std::string> names;  // full name -> schema name
};

// Works through a list that grows as it is read: each new type appends the types its fields
// describe. Names are given in a second pass, since whether a short name is unique is known only
// once all types are in.
Schema Collect(const Registry& registry) {
    Schema s;
    std::set<std::string> seen;
    std::vector<TypeSchema (*)()> pending;
    for (const auto& e : registry.Entries()) pending.push_back(e.describe);
    // Indexed because push_back in the body may reallocate the vector and would invalidate
    // iterators.
    for (size_t i = 0; i < pending.size(); ++i) {
        TypeSchema t = pending[i]();
        // Dropping a full name already seen also ends the walk when types refer to each other in a
        // circle.
        if (!seen.insert(t.fullName).second) continue;
        for (const auto& f : t.fields)
            if (f.describeType) pending.push_back(f.describeType);
        s.types.push_back(std::move(t));
    }
    std::map<std::string, int> shortCount;
    for (const auto& t : s.types) ++shortCount[ShortName(t.fullName)];
    std::set<std::string> used;
    for (const auto& t : s.types) {
        std::string name =
            shortCount[ShortName(t.fullName)] == 1 ? ShortName(t.fullName) : Mangled(t.fullName);
        std::string unique = name;
        // A chosen name can still be taken: A::Stage and B::Stage become A_Stage and B_Stage, and
        // a later type plainly called A_Stage becomes A_Stage_2.
        for (int k = 2; used.count(unique); ++k) unique = name + "_" + std::to_string(k);
        used.insert(unique);
        s.names[t.fullName] = unique;
    }
    return s;
}

// Null means the type is no scalar and must be named through the field's typeName.
const char* ScalarName(FieldSchema::Type type) {
    switch (type) {
        case FieldSchema::Type::Bool:
            return "bool";
        case FieldSchema::Type::Int32:
            return "int32";
        case FieldSchema::Type::Int64:
            return "int64";
        case FieldSchema::Type::Float:
            return "float";
        case FieldSchema::Type::Double:
            return "double";
        case FieldSchema::Type::String:
            return "string";
        case FieldSchema::Type::Bytes:
            return "bytes";
        default:
            return nullptr;
    }
}

const char* LabelName(FieldSchema::Label label) {
    return label == FieldSchema::Label::Repeated ? "repeated" : "optional";
}

}  // namespace

std::map<std::string, std::string> ProtoSchemaNames(const Registry& registry) {
    return Collect(registry).names;
}

std::string ProtoSchemaName(const Registry& registry, std::string_view fullName) {
    auto s = Collect(registry);
    auto it = s.names.find(std::string(fullName));
    return it == s.names.end() ? std::string() : it->second;
}

std::string WriteProtoSchema(const Registry& registry, std::string_view package) {
    Schema s = Collect(registry);
    std::string out = "syntax = \"proto2\";\n";
    if (!package.empty()) out += "package " + std::string(package) + ";\n";
    for (const auto& t : s.types) {
        const std::string& name = s.names[t.fullName];
        out += "\n// " + t.fullName + "\n";
        if (t.isEnum) {
            out += "enum " + name + " {\n";
            // Proto2 enum constants share the scope around their enum, so the prefix keeps equal
            // constants of two enums apart. Values are list positions, starting at 0.
            for (size_t i = 0; i < t.enumNames.size(); ++i)
                out += "  " + name + "_" + t.enumNames[i] + " = " + std::to_string(i) + ";\n";
            out += "}\n";
            continue;
        }
        out += "message " + name + " {\n";
        for (const auto& f : t.fields) {
            const char* scalar = ScalarName(f.type);
            std::string type = scalar ? scalar : s.names[f.typeName];
            out += "  " + std::string(LabelName(f.label)) + " " + type + " " + f.name + " = " +
                   std::to_string(f.number);
            if (!f.defaultValue.empty()) out += " [default = " + f.defaultValue + "]";
            out += ";\n";
        }
        out += "}\n";
    }
    return out;
}

}  // namespace proto
