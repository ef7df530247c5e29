#pragma once
// A quick reader for content files, about twice as fast as the JSON library's parser on a large
// scene. It knows the part of JSON that content is written in: objects, lists, texts (UTF-8, with
// the one-letter escapes), numbers that fit their kind, true, false and null; for that text it
// builds the same tree the library's parser builds. Anything else (a fault, a \u escape, a
// byte-order mark, a number out of range, very deep nesting) it leaves to the library's parser,
// which reads it or names the fault.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace eng {

class JsonReader {
public:
    // The tree of the text, or nothing when the text is not in the part this reader knows.
    [[nodiscard]] static std::optional<Json> Read(std::string_view text);

private:
    explicit JsonReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool Value(Json& out, int depth);
    bool Object(Json& out, int depth);
    bool List(Json& out, int depth);
    bool Text(std::string& out);
    bool Escape(std::string& out);
    bool Utf8Sequence(std::string& out);
    bool Number(Json& out);
    bool Digits();
    bool Literal(std::string_view word);
    bool Next(char c); // skips spaces, then takes c if it is next
    void SkipSpaces();

    const char* at_;
    const char* end_;
};

} // namespace eng
