#include "online/QZNetwork.h"

QZNetwork& QZNetwork::instance() {
    static QZNetwork network;
    return network;
}
