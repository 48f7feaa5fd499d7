// Keeps exceptions (in practice only std::bad_alloc) from crossing into the
// host: an operation that cannot complete gives its not-found answer.

#ifndef LEXO_FRAME_GUARD_H_
#define LEXO_FRAME_GUARD_H_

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

}  // namespace lexo

#endif  // LEXO_FRAME_GUARD_H_
