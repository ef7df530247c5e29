#pragma once
// Opening a web address in the desktop's browser. Only http and https addresses are opened; they go
// to xdg-open as a single argument, never through a shell. Headless (the default, so tests and the
// simulator never start programs) records the addresses instead; the window program turns it off.
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class WebAddress {
public:
    // http:// or https://, a host, and nothing but the characters an address may hold unescaped.
    static bool IsOpenable(std::string_view address);
    // The program and its arguments that open an accepted address.
    static std::vector<std::string> OpenCommand(std::string_view address);
    // False (and logged) when the address is refused or the opener cannot be started.
    static bool Open(std::string_view address);

    static void SetHeadless(bool headless);
    static const std::vector<std::string>& Opened();
    static void ClearOpened();
};

} // namespace eng
