// Fontconfig keeps its configuration and font cache until the process ends;
// LeakSanitizer would report them as leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
