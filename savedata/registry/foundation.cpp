// The registry's part for the records of foundation/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistryParts.h"

#if __has_include("foundation/ProtoTypes.h")
#include "foundation/ProtoTypes.h"
#endif

PROTO_REGISTRY_PART(foundation)
