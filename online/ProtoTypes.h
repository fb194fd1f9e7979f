/*
 * Ties the online folder to the list of its record types at compile time.
 */
#pragma once
// Records of online play, registered with the record serializer.
#include "online/QZBoccePlayer.h"
#include "online/QZServ.h"
#include "savedata/ProtoRecord.h"

// This specialization has to be visible before anything instantiates FolderTypes for the online
// folder, or the program is ill-formed. A new online record type that the serializer should find
// through this folder is added to the list.
template <>
struct proto::FolderTypes<proto::Folder::online> {
    using type =
        proto::TypeList<QZBoccePlayer::PlayerData, QZServ::MessageType, QZServ::ErrorType,
                        QZServ::MsgRoomMapResponse_ValueType, QZServ::MessageBase, QZServ::MsgRequestMatch,
                        QZServ::MsgRequestMatchComplete, QZServ::MsgJoinRoom,
                        QZServ::MsgRoomMapResponse_KeyValue, QZServ::MsgRoomMapResponse,
                        QZServ::MsgJoinRoomResponse, QZServ::MsgPlayerCountChanged, QZServ::MsgClientMessage,
                        QZServ::MsgMatchStateChange, QZServ::MsgMatchMessage, QZServ::MultiPartMessage,
                        QZServ::AuthRequest, QZServ::AuthResponse, QZServ::MsgMasterServerStatus,
                        QZServ::StoreRoomState>;
};
