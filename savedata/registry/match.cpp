// The registry's part for the records of match/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistryParts.h"

#if __has_include("match/ProtoTypes.h")
#include "match/ProtoTypes.h"
#endif

PROTO_REGISTRY_PART(match)
