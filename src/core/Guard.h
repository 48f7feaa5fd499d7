// The one boundary between the library and the host: every public slot runs
// its operation through Guarded, so that no exception (in practice only
// std::bad_alloc) crosses into the host. An operation that cannot complete
// gives its not-found answer.

#ifndef LEXO_CORE_GUARD_H_
#define LEXO_CORE_GUARD_H_

#include <utility>

namespace lexo {

template <class R, class F>
R Guarded(R fallback, F&& operation) noexcept {
  try {
    return std::forward<F>(operation)();
  } catch (...) {
    return fallback;
  }
}

// The same with a fallback made only when the operation fails, for answers
// that cost something to make.
template <class F, class Fallback>
auto GuardedOr(F&& operation, Fallback&& fallback) noexcept -> decltype(operation()) {
  try {
    return std::forward<F>(operation)();
  } catch (...) {
    return std::forward<Fallback>(fallback)();
  }
}

// The same where the fallback is the answer's empty value (made only when
// the operation fails).
template <class F>
auto GuardedOrEmpty(F&& operation) noexcept -> decltype(operation()) {
  using Answer = decltype(operation());
  return GuardedOr(std::forward<F>(operation), [] { return Answer(); });
}

// For operations without an answer.
template <class F>
void Guarded(F&& operation) noexcept {
  try {
    std::forward<F>(operation)();
  } catch (...) {
  }
}

}  // namespace lexo

#endif  // LEXO_CORE_GUARD_H_
