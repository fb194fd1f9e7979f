// The registry's slice for the records of platform/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistrySlices.h"

#if __has_include("platform/ProtoTypes.h")
#include "platform/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(platform)
