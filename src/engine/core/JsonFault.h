#pragma once
// The JSON library's faults in our own words: its description without the library's internal
// id, and where in the text a parse fault lies.
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace eng {

// "type must be number, but is string", without the "[json.exception.type_error.302] " in front.
std::string JsonFaultText(const Json::exception& fault);
// "not valid JSON at line 3, column 7: syntax error while parsing object key - ..."
std::string JsonParseFaultText(const Json::parse_error& fault, std::string_view text);

} // namespace eng
