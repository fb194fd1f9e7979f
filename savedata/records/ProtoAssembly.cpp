/*
 * Turns record schemas into .proto text. FillAllClassesFrom makes one ProtoClass from each
 * registry entry that is not an enumeration, and GetProtoFileContent joins their message blocks in
 * that order, so the text is empty until classes has been filled.
 */
#include "savedata/records/ProtoAssembly.h"

#include "savedata/records/ProtoSerializer.h"

namespace OrvaneGames::ProtoConversion {

namespace {
// Cuts after the last "::", so "PlayerModel::UsageData" gives "UsageData"; a name without one is
// returned whole.
std::string SimpleName(const std::string& fullName) {
    auto pos = fullName.rfind("::");
    return pos == std::string::npos ? fullName : fullName.substr(pos + 2);
}
}  // namespace

// protoType reads nativeType, not the moved-from parameter; this relies on nativeType being
// declared first in the class.
ProtoClass::ProtoClass(proto::TypeSchema type)
    : nativeType(std::move(type)), protoType(SimpleName(nativeType.fullName)) {
    for (const auto& f : nativeType.fields) {
        ProtoField annotation(f.number);
        if (!f.defaultValue.empty()) annotation.defaultValue = f.defaultValue;
        fields.push_back({f.name, annotation, f});
    }
}

std::string ProtoClass::GetProtoMessage(const ProtoAssembly& /*assembly*/) const {
    std::string out = "message " + protoType + " {\n";
    for (const auto& f : fields) {
        std::string label =
            f.nativeType.label == proto::FieldSchema::Label::Repeated ? "repeated" : "optional";
        std::string suffix;
        if (f.annotation.defaultValue && !f.annotation.defaultValue->empty())
            suffix = " [default = " + *f.annotation.defaultValue + "]";
        // For field 9 of PlayerModel this gives "optional int32 coins = 9;".
        std::string body = label + " " + ProtoAssembly::NativeTypeToProtoType(f.nativeType) + " " + f.name +
                           " = " + std::to_string(f.annotation.protoIndex) + suffix + ";";
        out += f.annotation.reserved ? "\t//" + body + " reserved space!\n" : "\t" + body + "\n";
    }
    return out + "}\n";
}

void ProtoAssembly::FillAllClassesFromCurrentAssembly() {
    FillAllClassesFrom(ProtoSerializer::GameRegistry());
}

void ProtoAssembly::FillAllClassesFrom(const proto::Registry& registry) {
    // A second fill replaces the earlier classes instead of adding to them.
    classes.clear();
    for (const auto& e : registry.Entries())
        if (!e.isEnum) classes.emplace_back(e.describe());
}

std::string ProtoAssembly::GetProtoFileContent() const {
    std::string out;
    for (const auto& c : classes) out += c.GetProtoMessage(*this) + "\n";
    return out;
}

std::string ProtoAssembly::NativeTypeToProtoType(const proto::FieldSchema& field) {
    using Type = proto::FieldSchema::Type;
    switch (field.type) {
        case Type::Bool:
            return "bool";
        case Type::Int32:
        // Enumerations get no block of their own, so their fields are written as int32, which is
        // also a varint in the encoding.
        case Type::Enum:
            return "int32";
        case Type::Int64:
            return "int64";
        case Type::String:
            return "string";
        case Type::Float:
            return "float";
        case Type::Double:
            return "double";
        case Type::Bytes:
            return "bytes";
        case Type::Message:
            return SimpleName(field.typeName);
    }
    return SimpleName(field.typeName);
}

}  // namespace OrvaneGames::ProtoConversion
