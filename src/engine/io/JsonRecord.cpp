/*
 * Parses JSON text into one shared read-only tree and hands out records that each point at an
 * object inside it. Child records share the tree, so their pointers outlive the parent record, and
 * they share its error list, so a fault in a child makes the parent not Ok as well. Lookups go
 * through Find, which notes the key asked for; RejectUnknownKeys then compares those notes with
 * the keys present.
 */
#include "engine/io/JsonRecord.h"

#include "engine/io/Files.h"

namespace eng {
namespace {

// Stands in for a value that is not an object, so that lookups on such a record find nothing and
// need no null check.
const json EmptyObject = json::object();

// What the file held instead, short enough for one message.
std::string Describe(const json& value) {
    if (value.is_object() || value.is_array()) {
        return value.type_name();
    }
    // The replace handler substitutes invalid UTF-8, where the default one would throw.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    constexpr size_t MaxLength = 40;
    if (text.size() > MaxLength) {
        text = text.substr(0, MaxLength) + "...";
    }
    return text;
}

// The library's messages start with an id in brackets that means nothing to a designer.
std::string WithoutExceptionId(const std::string& message) {
    const size_t end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

struct TooDeep {};

// Stops the parse at the first array or object that would open one level too many.
bool RefuseDeepValues(int depth, json::parse_event_t event, json&) {
    const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    // The outermost value opens at depth 0, so 128 levels pass and the 129th is refused. Returning
    // false would only drop the value and let the parse go on, hence the throw.
    if (opens && depth >= JsonRecord::MaxDepth) {
        throw TooDeep{};
    }
    return true;
}

} // namespace

JsonRecord::JsonRecord(json object, std::string source)
    : JsonRecord(std::make_shared<const json>(std::move(object)), nullptr, std::move(source), "",
                 std::make_shared<std::vector<std::string>>()) {}

// A null node means the root itself. It is read from this->root because the parameter has been
// moved from by then, which needs root declared before node.
JsonRecord::JsonRecord(std::shared_ptr<const json> root, const json* node, std::string source, std::string prefix,
                       std::shared_ptr<std::vector<std::string>> errors)
    : root(std::move(root)), node(node ? node : this->root.get()), source(std::move(source)),
      prefix(std::move(prefix)), errors(std::move(errors)) {
    // Record and Records check the kind first, so only a top-level value can fail here.
    if (!this->node->is_object()) {
        KindMismatch("", "an object", *this->node);
        this->node = &EmptyObject;
        readable = false;
    }
}

JsonRecord JsonRecord::Parse(std::string_view text, std::string source) {
    json object;
    try {
        object = json::parse(text, RefuseDeepValues);
    } catch (const TooDeep&) {
        return Unreadable(std::move(source), "values nest deeper than " + std::to_string(MaxDepth) + " levels");
    } catch (const json::exception& error) {
        return Unreadable(std::move(source), WithoutExceptionId(error.what()));
    }
    return JsonRecord(std::move(object), std::move(source));
}

JsonRecord JsonRecord::Load(const std::filesystem::path& file) {
    std::string error;
    const auto text = files::ReadText(file, &error);
    if (!text) {
        JsonRecord record(json::object(), file.string());
        record.errors->push_back(error); // the reason names the file already
        record.readable = false;
        return record;
    }
    return Parse(*text, file.string());
}

JsonRecord JsonRecord::Unreadable(std::string source, std::string_view message) {
    JsonRecord record(json::object(), std::move(source));
    record.Report("", message);
    record.readable = false;
    return record;
}

bool JsonRecord::Save(const std::filesystem::path& file, const json& object, std::string* error) {
    return files::WriteAtomic(file, object.dump(4, ' ', false, json::error_handler_t::replace) + "\n", error);
}

std::optional<JsonRecord> JsonRecord::Record(std::string_view key, Presence presence) {
    const json* value = Find(key, presence);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_object()) {
        KindMismatch(PathOf(key), "an object", *value);
        return std::nullopt;
    }
    // The prefix builds up the path: in a record prefixed "a.", key "b" gives "a.b.", and a fault
    // at "c" is reported as "a.b.c". The child notes its own asked keys, so it needs its own
    // RejectUnknownKeys call.
    return JsonRecord(root, value, source, PathOf(key) + ".", errors);
}

std::vector<JsonRecord> JsonRecord::Records(std::string_view key, Presence presence) {
    const json* value = Find(key, presence);
    if (!value) {
        return {};
    }
    if (!value->is_array()) {
        KindMismatch(PathOf(key), "an array", *value);
        return {};
    }
    std::vector<JsonRecord> records;
    // Items of another kind are reported and skipped, so the result may be shorter than the array,
    // while paths keep the file's index: [{}, 5, {}] gives records "key[0]" and "key[2]".
    for (size_t i = 0; i < value->size(); ++i) {
        const std::string path = PathOf(key) + "[" + std::to_string(i) + "]";
        const json& item = (*value)[i];
        if (item.is_object()) {
            records.push_back(JsonRecord(root, &item, source, path + ".", errors));
        } else {
            KindMismatch(path, "an object", item);
        }
    }
    return records;
}

void JsonRecord::Fail(std::string_view key, std::string_view message) { Report(PathOf(key), message); }

// Call this after the last read, as a key not yet asked for counts as unknown.
void JsonRecord::RejectUnknownKeys() {
    for (const auto& [key, value] : node->items()) {
        if (!asked.contains(key)) {
            Report(PathOf(key), "unknown key");
        }
    }
}

const json* JsonRecord::Find(std::string_view key, Presence presence) {
    // Noted before the lookup and whatever the value's kind, so a key with a wrong value is not
    // reported as unknown too.
    asked.emplace(key);
    const auto found = node->find(std::string(key));
    if (found != node->end()) {
        return &*found;
    }
    if (presence == Presence::Required) {
        Report(PathOf(key), "missing key");
    }
    return nullptr;
}

// Returns false so that Convert can report and fail in one statement. An empty path, meaning the
// whole record, leaves just the source before the message.
bool JsonRecord::Report(const std::string& path, std::string_view message) {
    errors->push_back(source + ": " + (path.empty() ? "" : path + ": ") + std::string(message));
    return false;
}

bool JsonRecord::KindMismatch(const std::string& path, std::string_view expected, const json& value) {
    return Report(path, "expected " + std::string(expected) + ", found " + Describe(value));
}

bool JsonRecord::OutOfRange(const std::string& path, const json& value) {
    return Report(path, Describe(value) + " is out of range");
}

} // namespace eng
