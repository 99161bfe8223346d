// The software GL driver keeps a few allocations to the end of the process and unloads itself before the leak
// check, so they cannot be told apart from ours. A test program that opened GL therefore skips the check at exit;
// every headless test (each runs in its own process) keeps it.

#include "render_fixture.h"

namespace render_test {
bool g_opened_gl = false;
}

extern "C" int __lsan_is_turned_off() { return render_test::g_opened_gl ? 1 : 0; }
