// The registry's slice for the records of screens/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistrySlices.h"

#if __has_include("screens/ProtoTypes.h")
#include "screens/ProtoTypes.h"
#endif

PROTO_REGISTRY_SLICE(screens)
