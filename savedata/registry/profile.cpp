// The registry's part for the records of profile/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistryParts.h"

#if __has_include("profile/ProtoTypes.h")
#include "profile/ProtoTypes.h"
#endif

PROTO_REGISTRY_PART(profile)
