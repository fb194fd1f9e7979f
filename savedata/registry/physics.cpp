// The registry's slice for the records of physics/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistrySlices.h"

#if __has_include("physics/ProtoTypes.h")
#include "physics/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(physics)
