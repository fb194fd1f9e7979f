// The registry's slice for the records of physics/.
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

#if __has_include("physics/records/ProtoTypes.h")
#include "physics/records/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(physics)
