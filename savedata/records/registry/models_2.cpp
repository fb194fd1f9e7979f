// The registry's slice for part 2 of the records of models/.
#include "models/ProtoTypes.h"
#include "savedata/records/ProtoDescribe.h"
#include "savedata/records/ProtoRegistrySlices.h"

PROTO_REGISTRY_SLICE_PART(models, 2)
