// The registry's slice for the records of backend/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistrySlices.h"

#if __has_include("backend/ProtoTypes.h")
#include "backend/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(backend)
