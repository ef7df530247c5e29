#include "engine/device/WebAddress.h"

#include "engine/device/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace eng {
namespace {

bool headless = true;
std::vector<std::string> opened;

// Unreserved and reserved characters, and '%' for escapes. Anything else (spaces, quotes, control
// characters, bytes above ASCII) must arrive escaped.
bool IsAddressCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(),
                      [](char expected, char c) { return expected == AsciiLower(c); });
}

std::string_view AfterScheme(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithIgnoringCase(address, scheme)) {
            return address.substr(scheme.size());
        }
    }
    return {};
}

// The host part of "userinfo@host:port", which must not be empty.
bool HasHost(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    const std::string_view host = authority.substr(0, authority.find(':'));
    return !host.empty();
}

// The opener may stay until the browser closes, so it is reaped off the frame loop.
bool SpawnDetached(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int result = ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (result != 0) {
        Log::Error("cannot start " + command[0] + ": " + std::strerror(result));
        return false;
    }
    std::thread([child] {
        int status = 0;
        ::waitpid(child, &status, 0);
    }).detach();
    return true;
}

} // namespace

bool WebAddress::IsOpenable(std::string_view address) {
    const std::string_view rest = AfterScheme(address);
    return !rest.empty() && HasHost(rest) && std::ranges::all_of(address, IsAddressCharacter);
}

std::vector<std::string> WebAddress::OpenCommand(std::string_view address) {
    return {"xdg-open", std::string(address)};
}

bool WebAddress::Open(std::string_view address) {
    if (!IsOpenable(address)) {
        // Quoted as JSON, so that control characters in the address cannot forge log lines.
        Log::Warning("refused to open the web address " +
                     nlohmann::json(std::string(address)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        return false;
    }
    if (headless) {
        opened.emplace_back(address);
        return true;
    }
    return SpawnDetached(OpenCommand(address));
}

void WebAddress::SetHeadless(bool value) { headless = value; }

const std::vector<std::string>& WebAddress::Opened() { return opened; }

void WebAddress::ClearOpened() { opened.clear(); }

} // namespace eng
