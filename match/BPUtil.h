#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "online/records/QZBocceRecords.h"

// Conversions between engine vectors and the vector records of the realtime match messages.
class BPUtil {
public:
    // The payload of a game-configuration token.
    struct TokenJson {
        std::string conf;
        std::string ctype;
    };

    static QZBocce::Vector3 ToVec(float x, float y, float z);
    // Absent records read as zero (the identity for a rotation).
    static engine::Vector3 ToV3(const QZBocce::Vector3* v);
    static engine::Vector2 ToV2(const QZBocce::Vector2* v);
    static QZBocce::Quaternion ToQuat(float x, float y, float z, float w);
    static engine::Quaternion FromQuat(const QZBocce::Quaternion* q);
    static engine::Color GetColor(int playerIndex);
    // The match configuration inside a token "header.payload.signature"; none for any malformed token.
    static std::optional<QZBocce::BocceConfig> GetConfigFromToken(const std::optional<std::string>& token);
};
