#pragma once
#include <optional>
#include <string>
#include <vector>

#include "savedata/records/ProtoRegistry.h"

// A developer tool that writes the declared records as .proto text, one message block per record, the
// way the schema annotations describe them. Nothing in the game runs it; the schema that protoc
// accepts as a whole is proto::WriteProtoSchema.
namespace OrvaneGames::ProtoConversion {

// What a field's declaration says for the schema.
struct ProtoField {
    explicit ProtoField(int index = 0) : protoIndex(index) {}
    int protoIndex;
    bool reserved = false;                    // held back: written as a comment
    std::optional<std::string> defaultValue;  // in schema syntax
};

class ProtoAssembly;

class ProtoClass {
public:
    struct MarkedField {
        std::string name;
        ProtoField annotation;
        proto::FieldSchema nativeType;
    };

    explicit ProtoClass(proto::TypeSchema type);

    std::string GetProtoMessage(const ProtoAssembly& assembly) const;

    proto::TypeSchema nativeType;
    std::string protoType;  // the simple name, without namespace or enclosing record
    std::vector<MarkedField> fields;
};

class ProtoAssembly {
public:
    // Every record of the game's registry, in registry order.
    void FillAllClassesFromCurrentAssembly();
    void FillAllClassesFrom(const proto::Registry& registry);

    std::string GetProtoFileContent() const;
    static std::string NativeTypeToProtoType(const proto::FieldSchema& field);

    std::string packageName;  // not written
    std::vector<ProtoClass> classes;
};

}  // namespace OrvaneGames::ProtoConversion
