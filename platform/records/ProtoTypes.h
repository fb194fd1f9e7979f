#pragma once
// Records of the platform bridges, registered with the record serializer.
#include "platform/records/InAppAdsLogModel.h"
#include "platform/records/InAppAdsModel.h"
#include "savedata/records/ProtoRecord.h"

template <>
struct proto::FolderTypes<proto::Folder::platform> {
    using type = proto::TypeList<InAppAdsLogModel, AdLogModel, InAppAdsModel, AdConfigModel,
                                 MessageAdConfigModel, ActionLinkType>;
};
