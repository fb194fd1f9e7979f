// The registry's slice for the records of profile/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistrySlices.h"

#if __has_include("profile/ProtoTypes.h")
#include "profile/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(profile)
