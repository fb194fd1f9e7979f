// The registry's slice for the records of models/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistrySlices.h"

#if __has_include("models/ProtoTypes.h")
#include "models/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(models)
