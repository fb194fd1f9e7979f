/*
 * Declares a tree of records from the inside out: nodes, layers, training parameters, networks and
 * finally the committee. Each record lists its fields in a FIELDS macro that PROTO_RECORD turns
 * into the members. The inner records come first because the outer ones name them in their field
 * lists.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// A committee of layered neural networks of another title: data only, nothing here evaluates or trains
// one. Reached only by type.

PROTO_ENUM(ANNComitee_ANNData_ANNLayerData_ANNNodeData_ANNNodeType,
           "ANNComitee::ANNData::ANNLayerData::ANNNodeData::ANNNodeType", Sigmoid, Linear, ReLU, Cubic, Quad,
           Tanh)

struct ANNComitee_ANNData_ANNLayerData_ANNNodeData final {
    using ANNNodeType = ANNComitee_ANNData_ANNLayerData_ANNNodeData_ANNNodeType;
// Each F gives a field's number, name and kind. In protobuf-style data the number identifies the
// field, so an existing number should stay with its field and a new field should take an unused
// one.
#define FIELDS(F)               \
    F(1, weights, NVec<double>) \
    F(2, biasWeight, F64)       \
    F(3, nodeType, Enum<ANNNodeType>)
    // FIELDS is expanded here, inside the struct, which is why the short alias above can be used
    // in the list. The quoted name keeps the nested "::" form, while the C++ type is flat with
    // underscores.
    PROTO_RECORD(Annotated, ANNComitee_ANNData_ANNLayerData_ANNNodeData,
                 "ANNComitee::ANNData::ANNLayerData::ANNNodeData", FIELDS)
#undef FIELDS
};

struct ANNComitee_ANNData_ANNLayerData final {
    using ANNNodeData = ANNComitee_ANNData_ANNLayerData_ANNNodeData;
// FIELDS is defined anew for each record; without the #undef after each use, this different
// definition would clash with the previous one.
#define FIELDS(F) F(1, nodes, NVec<ANNNodeData>)
    PROTO_RECORD(Annotated, ANNComitee_ANNData_ANNLayerData, "ANNComitee::ANNData::ANNLayerData", FIELDS)
#undef FIELDS
};

// trainingSetPercentage is single precision, the others double.
struct ANNComitee_ANNData_ANNTrainingParameters final {
#define FIELDS(F)               \
    F(1, momentumConstant, F64) \
    F(2, leakConstant, F64)     \
    F(3, deltaStep, F64)        \
    F(4, trainingSetPercentage, F32)
    PROTO_RECORD(Annotated, ANNComitee_ANNData_ANNTrainingParameters,
                 "ANNComitee::ANNData::ANNTrainingParameters", FIELDS)
#undef FIELDS
};

struct ANNComitee_ANNData final {
    using ANNLayerData = ANNComitee_ANNData_ANNLayerData;
    using ANNTrainingParameters = ANNComitee_ANNData_ANNTrainingParameters;
// The layers are a list, while the training parameters are a single nested record.
#define FIELDS(F)                                    \
    F(1, layers, NVec<ANNLayerData>)                 \
    F(2, inputNum, I32)                              \
    F(3, outputNum, I32)                             \
    F(4, trainingParams, Msg<ANNTrainingParameters>) \
    F(5, hasConverged, Bool)                         \
    F(6, name, NStr)                                 \
    F(7, datasetFile, NStr)                          \
    F(8, normalisationFactor, F64)
    PROTO_RECORD(Annotated, ANNComitee_ANNData, "ANNComitee::ANNData", FIELDS)
#undef FIELDS
};

struct ANNComitee final {
    using ANNData = ANNComitee_ANNData;
// The outermost record holds nothing but its list of networks.
#define FIELDS(F) F(1, networks, NVec<ANNData>)
    PROTO_RECORD(Annotated, ANNComitee, "ANNComitee", FIELDS)
#undef FIELDS
};
