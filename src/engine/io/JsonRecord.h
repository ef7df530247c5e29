#pragma once
// Plain records read field by field from JSON objects. A missing field keeps its value; a field of
// the wrong kind keeps its value and is reported with the file and the key. Nothing here throws.
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

// Objects keep their keys in insertion order, so a written record lists its fields in the order
// the code sets them.
using json = nlohmann::ordered_json;

enum class Presence { Optional, Required };

class JsonRecord {
public:
    // Values nested deeper than this are refused: nothing read here nests nearly so far, and a
    // deeper value would exhaust the stack of whatever walks it.
    static constexpr int MaxDepth = 128;

    // source names the file (or other origin) in every message.
    JsonRecord(json object, std::string source);
    // Text holding one object; text that is not JSON (a syntax error, a number beyond a double's
    // range, values nested deeper than MaxDepth) or a value of another kind is the record's first
    // error, and the record is then not Readable.
    static JsonRecord Parse(std::string_view text, std::string source);
    static JsonRecord Load(const std::filesystem::path& file);
    // Indented, one key per line, through the atomic replace.
    [[nodiscard]] static bool Save(const std::filesystem::path& file, const json& object, std::string* error = nullptr);

    // Fills field from key when the value has the field's kind: bool, integers (in range), floats,
    // strings, and vectors of these (taking the length the file gives).
    template <class T>
    void Read(std::string_view key, T& field, Presence presence = Presence::Optional);
    // The object under key, as a record named "key" that reports into this one.
    std::optional<JsonRecord> Record(std::string_view key, Presence presence = Presence::Optional);
    // The objects of the array under key, each a record named "key[i]" that reports into this one.
    std::vector<JsonRecord> Records(std::string_view key, Presence presence = Presence::Optional);

    // Reports a value of the right kind that is still wrong (out of range, an unknown name).
    void Fail(std::string_view key, std::string_view message);
    // Reports every key that no Read, Record or Records call asked for: a misspelt key must not
    // silently leave a field at its default.
    void RejectUnknownKeys();

    const json& Object() const { return *node; }
    // The text was read and holds one object: the errors, if any, are about single keys.
    bool Readable() const { return readable; }
    bool Ok() const { return errors->empty(); }
    const std::vector<std::string>& Errors() const { return *errors; }
    std::string FirstError() const { return Ok() ? std::string() : errors->front(); }

private:
    JsonRecord(std::shared_ptr<const json> root, const json* node, std::string source, std::string prefix,
               std::shared_ptr<std::vector<std::string>> errors);

    // What cannot be read at all: the record's only error.
    static JsonRecord Unreadable(std::string source, std::string_view message);
    const json* Find(std::string_view key, Presence presence);
    std::string PathOf(std::string_view key) const { return prefix + std::string(key); }
    bool Report(const std::string& path, std::string_view message);
    bool KindMismatch(const std::string& path, std::string_view expected, const json& value);
    bool OutOfRange(const std::string& path, const json& value);

    template <class T>
    bool Convert(const json& value, T& out, const std::string& path);

    std::shared_ptr<const json> root;
    const json* node;
    std::string source;
    std::string prefix;
    std::shared_ptr<std::vector<std::string>> errors;
    std::set<std::string, std::less<>> asked;
    bool readable = true;
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
} // namespace detail

template <class T>
void JsonRecord::Read(std::string_view key, T& field, Presence presence) {
    const json* value = Find(key, presence);
    T converted{};
    if (value && Convert(*value, converted, PathOf(key))) {
        field = std::move(converted);
    }
}

template <class T>
bool JsonRecord::Convert(const json& value, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) {
            return KindMismatch(path, "a boolean", value);
        }
        out = value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!value.is_number_integer()) {
            return KindMismatch(path, "an integer", value);
        }
        const bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<uint64_t>())
                                                     : std::in_range<T>(value.get<int64_t>());
        if (!fits) {
            return OutOfRange(path, value);
        }
        out = value.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) {
            return KindMismatch(path, "a number", value);
        }
        const double number = value.get<double>();
        if (number > std::numeric_limits<T>::max() || number < std::numeric_limits<T>::lowest()) {
            return OutOfRange(path, value);
        }
        out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) {
            return KindMismatch(path, "a string", value);
        }
        out = value.get<std::string>();
    } else if constexpr (detail::IsVector<T>::value) {
        if (!value.is_array()) {
            return KindMismatch(path, "an array", value);
        }
        T items;
        bool ok = true;
        for (size_t i = 0; i < value.size(); ++i) {
            typename T::value_type item{};
            ok = Convert(value[i], item, path + "[" + std::to_string(i) + "]") && ok;
            items.push_back(std::move(item));
        }
        if (!ok) {
            return false;
        }
        out = std::move(items);
    } else {
        static_assert(!sizeof(T), "JsonRecord reads bool, integers, floats, strings and vectors of them");
    }
    return true;
}

} // namespace eng
