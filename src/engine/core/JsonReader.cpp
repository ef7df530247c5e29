#include "engine/core/JsonReader.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace eng {

namespace {

// Deeper trees go to the library's parser, which needs no call per level.
constexpr int MaxDepth = 200;

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The bytes that stand for themselves inside a text, by value: a table, since texts are most of
// what a content file holds and every byte of them is asked.
constexpr std::array<bool, 256> PlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte) plain[static_cast<size_t>(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

bool Plain(char c) { return PlainBytes[static_cast<unsigned char>(c)]; }

// The whole of [from, to) as a number of type T; false when it does not fit.
template <class T>
bool Convert(const char* from, const char* to, Json& out) {
    T value{};
    const auto [stop, error] = std::from_chars(from, to, value);
    if (error != std::errc() || stop != to) return false;
    out = value;
    return true;
}

} // namespace

std::optional<Json> JsonReader::Read(std::string_view text) {
    JsonReader reader(text);
    Json tree;
    if (!reader.Value(tree, 0)) return std::nullopt;
    reader.SkipSpaces();
    if (reader.at_ != reader.end_) return std::nullopt;
    return tree;
}

void JsonReader::SkipSpaces() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
}

bool JsonReader::Next(char c) {
    SkipSpaces();
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
}

bool JsonReader::Value(Json& out, int depth) {
    SkipSpaces();
    if (at_ == end_ || depth > MaxDepth) return false;
    switch (*at_) {
    case '{': return Object(out, depth + 1);
    case '[': return List(out, depth + 1);
    case '"': {
        std::string text;
        if (!Text(text)) return false;
        out = std::move(text);
        return true;
    }
    case 't': out = true; return Literal("true");
    case 'f': out = false; return Literal("false");
    case 'n': out = nullptr; return Literal("null");
    default: return Number(out);
    }
}

bool JsonReader::Object(Json& out, int depth) {
    ++at_;
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    if (Next('}')) return true;
    do {
        SkipSpaces();
        std::string key;
        if (at_ == end_ || *at_ != '"' || !Text(key) || !Next(':')) return false;
        // Read in place; a repeated key keeps its last value.
        Json& value = members.try_emplace(std::move(key)).first->second;
        value = nullptr;
        if (!Value(value, depth)) return false;
    } while (Next(','));
    return Next('}');
}

bool JsonReader::List(Json& out, int depth) {
    ++at_;
    out = Json::array();
    auto& items = out.get_ref<Json::array_t&>();
    if (Next(']')) return true;
    items.reserve(4); // content lists are short (a position, a colour): this saves their regrowth
    do {
        if (!Value(items.emplace_back(), depth)) return false;
    } while (Next(','));
    return Next(']');
}

bool JsonReader::Text(std::string& out) {
    ++at_; // the opening quote
    for (;;) {
        const char* run = at_;
        while (at_ != end_ && Plain(*at_)) ++at_;
        out.append(run, at_);
        if (at_ == end_) return false;
        if (*at_ == '"') {
            ++at_;
            return true;
        }
        if (*at_ == '\\') {
            if (!Escape(out)) return false;
        } else if (static_cast<unsigned char>(*at_) < 0x20 || !Utf8Sequence(out)) {
            return false; // a control character must be escaped
        }
    }
}

bool JsonReader::Escape(std::string& out) {
    if (++at_ == end_) return false;
    switch (*at_++) {
    case '"': out += '"'; return true;
    case '\\': out += '\\'; return true;
    case '/': out += '/'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    default: return false; // \u and faults
    }
}

// One well-formed UTF-8 character: no overlong forms, no surrogates, nothing above U+10FFFF.
bool JsonReader::Utf8Sequence(std::string& out) {
    const auto byte = [this](int i) { return static_cast<unsigned char>(at_[i]); };
    const unsigned char lead = byte(0);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return false;
    }
    if (end_ - at_ < length || byte(1) < low || byte(1) > high) return false;
    for (int i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return false;
    out.append(at_, static_cast<size_t>(length));
    at_ += length;
    return true;
}

// A whole number without a sign is unsigned, with one signed; a fraction or an exponent makes a
// floating-point number. A number that does not fit its kind goes to the library's parser.
bool JsonReader::Number(Json& out) {
    const char* start = at_;
    if (at_ != end_ && *at_ == '-') ++at_;
    if (at_ == end_ || !Digit(*at_)) return false;
    if (*at_ == '0')
        ++at_; // no leading zeros
    else
        Digits();
    bool whole = true;
    if (at_ != end_ && *at_ == '.') {
        ++at_;
        whole = false;
        if (!Digits()) return false;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
        ++at_;
        whole = false;
        if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
        if (!Digits()) return false;
    }
    if (!whole) return Convert<double>(start, at_, out);
    return *start == '-' ? Convert<std::int64_t>(start, at_, out) : Convert<std::uint64_t>(start, at_, out);
}

bool JsonReader::Digits() {
    const char* from = at_;
    while (at_ != end_ && Digit(*at_)) ++at_;
    return at_ != from;
}

bool JsonReader::Literal(std::string_view word) {
    if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
}

} // namespace eng
