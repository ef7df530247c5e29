#pragma once
// A name from content or the command line, quoted for a message: control characters are written
// as escapes, so that a name holding a line break cannot forge a log line of its own.
#include <string>
#include <string_view>

namespace eng {

// 'name', with \n, \r, \t, \\, \' and \xNN for the other control bytes.
std::string Quoted(std::string_view text);

} // namespace eng
