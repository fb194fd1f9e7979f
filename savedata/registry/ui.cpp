// The registry's slice for the records of ui/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistrySlices.h"

#if __has_include("ui/ProtoTypes.h")
#include "ui/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(ui)
