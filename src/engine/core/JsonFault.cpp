#include "engine/core/JsonFault.h"

#include <algorithm>

namespace eng {

namespace {

// The text after the first occurrence of marker, or the whole text when it is not there.
std::string_view After(std::string_view text, std::string_view marker) {
    const size_t at = text.find(marker);
    return at == std::string_view::npos ? text : text.substr(at + marker.size());
}

} // namespace

std::string JsonFaultText(const Json::exception& fault) {
    const std::string_view text = fault.what();
    return std::string(text.starts_with("[json.exception.") ? After(text, "] ") : text);
}

std::string JsonParseFaultText(const Json::parse_error& fault, std::string_view text) {
    // The library counts the byte it stopped on from 1.
    const size_t stop = std::min<size_t>(fault.byte == 0 ? 0 : fault.byte - 1, text.size());
    const std::string_view before = text.substr(0, stop);
    const size_t line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const size_t lineStart = before.rfind('\n');
    const size_t column = stop - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    // The library's own position comes before ": " in its description; ours replaces it.
    const std::string description = JsonFaultText(fault);
    const std::string_view reason = After(description, ": ");
    return "not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
           std::string(reason);
}

} // namespace eng
