/*
 * Turns the first-run record into one line of JSON text.
 */
#include "game/data/BinaryFormatterInPersist.h"

#include "engine/io/JsonRecord.h"

namespace data {

std::string BinaryFormatterInPersist::Serialized() const {
    return eng::json{{"firstBeginGame", firstBeginGame}}.dump() + "\n";
}

} // namespace data
