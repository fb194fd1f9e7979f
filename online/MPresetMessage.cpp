/*
 * Carries a chat line as a single string, sent reliably and read back without being shortened or
 * checked here.
 */
#include "online/MPresetMessage.h"

#include "online/QZNetwork.h"

void MPresetMessage::Send(QZNetwork& network) const {
    network.BeginWrite(static_cast<int>(QZNetworkMessageType::MultiplayerMessage));
    network.AddString(msg);
    network.EndWrite();
    network.Send(true, 0);
}

void MPresetMessage::Deserialize(QZNetwork& network) {
    msg = network.GetString();
}
