/*
 * Reads the body of a message by its type from the network stream and passes the result to the
 * callback set for it, if there is one.
 */
#include "online/StandardDeserializer.h"

#include "online/MIntro.h"
#include "online/MThrowBall.h"

// The general listener runs before the specific one, and runs even when callback is empty. Of the
// messages below, the handshake alone comes this way.
void StandardDeserializer::CallOnActionMessage(const std::function<void()>& callback, int type) const {
    if (onAllActionMessages) onAllActionMessages(type);
    if (callback) callback();
}

void StandardDeserializer::Deserialize(int type, QZNetwork& network) {
    switch (static_cast<QZNetworkMessageType>(type)) {
        case QZNetworkMessageType::HandShakeMessage:
            CallOnActionMessage(onHandShake, 0);
            break;
        case QZNetworkMessageType::Intro: {
            MIntro intro;
            intro.Deserialize(network);
            if (onIntro) onIntro(intro);
            break;
        }
        case QZNetworkMessageType::ThrowBall: {
            MThrowBall throwBall;
            throwBall.Deserialize(network);
            if (onThrowBall) onThrowBall(throwBall);
            break;
        }
        case QZNetworkMessageType::ChooseThrowDir: {
            const engine::Vector3 point = network.GetVector3();
            if (onChooseThrowDir) onChooseThrowDir(point);
            break;
        }
        // An unknown type takes nothing from the network and tells no listener.
        default:
            break;
    }
}
