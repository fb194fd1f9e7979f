// The registry's part for the records of platform/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistryParts.h"

#if __has_include("platform/ProtoTypes.h")
#include "platform/ProtoTypes.h"
#endif

PROTO_REGISTRY_PART(platform)
