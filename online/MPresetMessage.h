#pragma once
#include <string>

class QZNetwork;

// One quick-chat line of the legacy match (type MultiplayerMessage).
class MPresetMessage {
public:
    std::string msg;

    void Send(QZNetwork& network) const;
    void Deserialize(QZNetwork& network);
};
