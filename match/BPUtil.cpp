/*
 * Copies vectors and rotations field by field between message records and engine types, and reads
 * a match configuration out of a dotted token. The token is unwrapped in layers: the middle part
 * is Base64 holding JSON, whose text field "conf" is again Base64 holding the serialized record. A
 * layer that fails to decode ends the attempt with no result.
 */
#include "match/BPUtil.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <vector>

#include "foundation/QZDebug.h"
#include "savedata/records/Base64.h"
#include "savedata/ProtoIO.h"

QZBocce::Vector3 BPUtil::ToVec(float x, float y, float z) {
    QZBocce::Vector3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

engine::Vector3 BPUtil::ToV3(const QZBocce::Vector3* v) {
    return v ? engine::Vector3(v->x, v->y, v->z) : engine::Vector3::zero();
}

engine::Vector2 BPUtil::ToV2(const QZBocce::Vector2* v) {
    return v ? engine::Vector2(v->x, v->y) : engine::Vector2::zero();
}

QZBocce::Quaternion BPUtil::ToQuat(float x, float y, float z, float w) {
    QZBocce::Quaternion q;
    q.x = x;
    q.y = y;
    q.z = z;
    // The record keeps the scalar part in k; FromQuat reads it back from there, so the two must
    // change together.
    q.k = w;
    return q;
}

engine::Quaternion BPUtil::FromQuat(const QZBocce::Quaternion* q) {
    return q ? engine::Quaternion(q->x, q->y, q->z, q->k) : engine::Quaternion::identity();
}

// Index 0 is blue and every other index is red.
engine::Color BPUtil::GetColor(int playerIndex) {
    return playerIndex == 0 ? engine::Color(0, 0, 1, 1) : engine::Color(1, 0, 0, 1);
}

std::optional<QZBocce::BocceConfig> BPUtil::GetConfigFromToken(const std::optional<std::string>& token) {
    if (!token) return std::nullopt;
    try {
        std::vector<std::string> parts;
        size_t start = 0;
        // Splits at each dot and keeps empty parts: "a.b" yields two parts and is refused below,
        // while "a..c" yields three with an empty payload.
        for (;;) {
            size_t dot = token->find('.', start);
            parts.push_back(token->substr(start, dot == std::string::npos ? std::string::npos : dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        if (parts.size() < 3) return std::nullopt;
        // Tokens leave out the trailing padding, so it is restored to a multiple of four: 10
        // characters get two signs.
        std::string payload = parts[1];
        while (payload.size() % 4 != 0) payload += '=';
        std::optional<std::string> text = Base64::Decode(payload);
        if (!text) return std::nullopt;
        // Parsed without exceptions: a malformed payload is simply no configuration.
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        // With exceptions off, a failed parse returns a discarded value. Arrays and plain values
        // are refused too, because the lookups below need an object.
        if (json.is_discarded() || !json.is_object()) return std::nullopt;
        TokenJson parsed;
        // A payload without a configuration text is not one that holds an empty configuration.
        auto conf = json.find("conf");
        if (conf == json.end() || !conf->is_string()) return std::nullopt;
        parsed.conf = conf->get<std::string>();
        if (auto ctype = json.find("ctype"); ctype != json.end() && ctype->is_string())
            parsed.ctype = ctype->get<std::string>();
        std::optional<QZBocce::BocceConfig> config;
        if (!ProtoIO::LoadFromBase64String<QZBocce::BocceConfig>(parsed.conf, config)) return std::nullopt;
        return config;
    } catch (const std::exception& error) {
        // Ordinary malformed input returns quietly above; only an exception is logged, and it does
        // not reach the caller.
        QZDebug::DebugLogError(std::string("Game configuration token: ") + error.what());
        return std::nullopt;
    }
}
