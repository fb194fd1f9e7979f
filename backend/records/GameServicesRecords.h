/*
 * Pairs plain structs with generated JSON conversions, so a member's name is also its key on the
 * wire and renaming one changes the format.
 */
#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The JSON bodies of the match service's authentication API. Reading one needs every key, as a text.
namespace OrvaneGames::GameServices {

enum class RequestStatus { Success = 0, Error = 1, NotSent = 2 };
enum class AuthMethod { DeviceId = 0, RefreshToken = 1 };
enum class Method { GET, POST };

struct DeviceIdLoginRequest {
    std::string device_id;
};
struct RefreshTokenLoginRequest {
    std::string nonce;
    std::string refresh_token;
};
struct NonceResponse {
    std::string nonce;
};
struct LoginResponse {
    std::string user_id;
    std::string access_token;
    std::string refresh_token;
};
// Has no refresh_token: reading a body without that key as a LoginResponse would throw.
struct TokenResponse {
    std::string user_id;
    std::string access_token;
};
struct GenericResponse {
    std::string message;
};

// These define to_json and from_json, which the library finds by argument-dependent lookup, so
// they stay in the structs' namespace. A member left out of its list is neither written nor read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DeviceIdLoginRequest, device_id)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RefreshTokenLoginRequest, nonce, refresh_token)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NonceResponse, nonce)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LoginResponse, user_id, access_token, refresh_token)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TokenResponse, user_id, access_token)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GenericResponse, message)

}  // namespace OrvaneGames::GameServices
