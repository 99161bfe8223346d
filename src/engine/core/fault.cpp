/*
 * Throws faults and counts the reported ones. Throwing alone counts nothing: the count rises when
 * a catcher calls report_fault.
 */
#include "engine/core/fault.h"

#include "engine/core/log.h"

namespace engine {
namespace {
int g_faults = 0;
}

void fault(const std::string& what) { throw Fault(what); }

void report_fault(const std::string& where, const std::string& what) {
  ++g_faults;
  log_error("fault in {}: {}", where, what);
}

int fault_count() { return g_faults; }
void reset_fault_count() { g_faults = 0; }

}  // namespace engine
