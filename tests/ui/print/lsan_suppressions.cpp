// The fontconfig suppressions for this test program.
#include "support/lsan_fontconfig.h"
