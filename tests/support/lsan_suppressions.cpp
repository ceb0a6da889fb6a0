// The leak checker skips what system libraries keep for the life of the
// process (the font configuration's caches that Qt's text layout fills).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
