#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "online/QZNetwork.h"

class MIntro;
class MThrowBall;

// Hands the messages the legacy lobby needs to callbacks. A message it knows is read whole even when
// nobody listens, so that the next value read belongs to the next message.
class StandardDeserializer : public QZNetworkDeserializer {
public:
    std::function<void()> onHandShake;
    std::function<void(int)> onAllActionMessages;
    std::function<void(const MIntro&)> onIntro;
    std::function<void(const MThrowBall&)> onThrowBall;
    std::function<void(engine::Vector3)> onChooseThrowDir;

    void Deserialize(int type, QZNetwork& network) override;
    void CallOnActionMessage(const std::function<void()>& callback, int type) const;
};
