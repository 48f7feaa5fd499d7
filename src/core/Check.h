// Assertions on the library's own invariants: LEXO_DCHECK(condition) stops the
// process with the condition's text and place when it does not hold. Checked
// where LEXO_DCHECKS is defined (the debug, sanitizer and fuzz builds); in
// other builds the condition is not evaluated.

#ifndef LEXO_CORE_CHECK_H_
#define LEXO_CORE_CHECK_H_

#if defined(LEXO_DCHECKS)
#include <cstdio>
#include <cstdlib>

namespace lexo {
[[noreturn]] inline void CheckFailed(const char* condition, const char* file, int line) noexcept {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}
}  // namespace lexo

#define LEXO_DCHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::lexo::CheckFailed(#condition, __FILE__, __LINE__))
#else
#define LEXO_DCHECK(condition) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif

#endif  // LEXO_CORE_CHECK_H_
