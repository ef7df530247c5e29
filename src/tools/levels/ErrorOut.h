#pragma once
// How the level tools fail: the message goes to the caller's error text when it asked for one.
#include <string>
#include <utility>

namespace levels {

inline bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

} // namespace levels
