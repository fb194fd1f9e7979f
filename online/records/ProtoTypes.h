/*
 * Gathers the online record types into compile-time lists and joins them into the single list
 * found under the online folder. The lists name enumerations as well as records. A new type in an
 * existing family needs an entry in that family's list and no change to the joined one, which
 * picks it up through the alias.
 */
#pragma once
// Records of online play, registered with the record serializer. Each family keeps its own list; add a
// family by adding its list to the Concat below.
#include "online/records/QZBoccePlayer.h"
#include "online/records/QZBocceRecords.h"
#include "online/records/QZServ.h"
#include "savedata/records/ProtoRecord.h"

namespace online_types {

using PlayerCardRecords = proto::TypeList<QZBoccePlayer::PlayerData>;

using QZBocceRecords =
    proto::TypeList<QZBocce::MsgType, QZBocce::PlayerControlState, QZBocce::Vector3, QZBocce::Vector2,
                    QZBocce::Quaternion, QZBocce::BallAndLevel, QZBocce::Ball, QZBocce::WorldState,
                    QZBocce::PlayerControl, QZBocce::BocceConfig, QZBocce::PlayerState, QZBocce::BocceState,
                    // The rest of the realtime match set.
                    QZBocce::CommandState, QZBocce::TurnStartReason, QZBocce::WinReasonEnum,
                    QZBocce::ErrorReason, QZBocce::MessageBase, QZBocce::Prop, QZBocce::PlayerProfile,
                    QZBocce::PlayerStarted, QZBocce::PlayerTurnResponse, QZBocce::SymulationResponse,
                    QZBocce::PlayerExitedGame, QZBocce::PlayerControlSet, QZBocce::TurnParams,
                    QZBocce::SymulationState, QZBocce::MatchConfig, QZBocce::RequestResponse,
                    QZBocce::BallZip, QZBocce::SymulationResponseZip, QZBocce::ServerSymResponse>;

using QZServRecords =
    proto::TypeList<QZServ::MessageType, QZServ::ErrorType, QZServ::MsgRoomMapResponse_ValueType,
                    QZServ::MessageBase, QZServ::MsgRequestMatch, QZServ::MsgRequestMatchComplete,
                    QZServ::MsgJoinRoom, QZServ::MsgRoomMapResponse_KeyValue, QZServ::MsgRoomMapResponse,
                    QZServ::MsgJoinRoomResponse, QZServ::MsgPlayerCountChanged, QZServ::MsgClientMessage,
                    QZServ::MsgMatchStateChange, QZServ::MsgMatchMessage, QZServ::MultiPartMessage,
                    QZServ::AuthRequest, QZServ::AuthResponse, QZServ::MsgMasterServerStatus,
                    QZServ::StoreRoomState>;

}  // namespace online_types

// Stands outside online_types because a specialization must be declared in a namespace that
// encloses its template. It has to be visible before anything uses FolderTypes for this folder,
// since specializing after the first implicit instantiation is ill-formed; code that needs the
// online list should therefore include this header first.
template <>
struct proto::FolderTypes<proto::Folder::online> {
    using type = proto::Concat<online_types::PlayerCardRecords, online_types::QZBocceRecords,
                               online_types::QZServRecords>;
};
