// libFuzzer's entry for one target, chosen when the target is built (see fuzz/fuzz.cmake).
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::MUD_FUZZ_TARGET(data, size); }
