// The registry's slice for the records of online/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistrySlices.h"

#if __has_include("online/ProtoTypes.h")
#include "online/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(online)
