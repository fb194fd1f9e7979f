// The registry's slice for the records of savedata/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistrySlices.h"

#if __has_include("savedata/ProtoTypes.h")
#include "savedata/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(savedata)
