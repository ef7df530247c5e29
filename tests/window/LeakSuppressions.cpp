// Read by the leak checker of sanitized builds. SDL starts the system's message bus library when
// it opens (or fails to open) the sound, and that library keeps what it allocated until the end;
// the font lookup's library keeps its configuration for the whole run in the same way.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
