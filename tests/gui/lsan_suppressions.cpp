// The leak check's settings for this test program (the program binary it
// starts gets them from its environment).
#include "lsan_suppressions.h"

extern "C" const char* __lsan_default_suppressions() {
    return gtk_testing::LEAK_SUPPRESSIONS;
}

extern "C" const char* __asan_default_options() {
    return gtk_testing::LEAK_CHECK_OPTIONS;
}
