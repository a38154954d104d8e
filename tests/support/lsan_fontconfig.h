#pragma once
// Include from exactly one source file of a test program that draws text:
// fontconfig keeps its configuration and font cache until the process ends,
// which LeakSanitizer would report as leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
