/*
 * Carries a content error as one line of text for what() and as its file, object and key apart, so
 * that a catcher can use the parts without taking the message to pieces.
 */
#pragma once
// A content error: names the file, the object and the key, and stops the load.
#include <stdexcept>
#include <string>

#include "engine/core/Quote.h"

namespace eng {

class LoadError : public std::runtime_error {
public:
    LoadError(const std::string& file, const std::string& object, const std::string& key,
              const std::string& reason)
        : std::runtime_error(Format(file, object, key, reason)), file_(file), object_(object), key_(key) {}
    const std::string& file() const { return file_; }
    const std::string& object() const { return object_; }
    const std::string& key() const { return key_; }

private:
    // Static because it runs for the base class, before the members exist. An empty object or key
    // is left out: file "a.json", object "Door", no key gives "a.json: object 'Door': reason".
    static std::string Format(const std::string& file, const std::string& object,
                              const std::string& key, const std::string& reason) {
        std::string s = file;
        if (!object.empty()) s += ": object " + Quoted(object);
        if (!key.empty()) s += ": key " + Quoted(key);
        return s + ": " + reason;
    }
    std::string file_, object_, key_;
};

} // namespace eng
