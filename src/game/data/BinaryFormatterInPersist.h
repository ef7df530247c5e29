#pragma once
// The record kept in the first-run marker file. Only the file's existence is ever used: its
// content is written for whoever looks at the file, and never read back.
#include <string>

namespace data {

struct BinaryFormatterInPersist {
    bool firstBeginGame = false;

    std::string Serialized() const;
};

} // namespace data
