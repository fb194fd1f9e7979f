// The registry's part for the records of screens/.
#include "savedata/ProtoDescribe.h"
#include "savedata/ProtoRegistryParts.h"

#if __has_include("screens/ProtoTypes.h")
#include "screens/ProtoTypes.h"
#endif

PROTO_REGISTRY_PART(screens)
