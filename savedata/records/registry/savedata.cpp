// The registry's slice for the records of savedata/.
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

#if __has_include("savedata/records/ProtoTypes.h")
#include "savedata/records/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(savedata)
