// Paths from outside (a Signal K server's deltas, a host's configuration)
// given to the library's Signal K slots: any bytes as a path, often a known
// path with a segment changed, a device's segment in place of a *, a dot
// more or less. Every slot answers the same twice, and the answers agree:
// a path that names no kind has no north reference; a kind that a path
// names has a path, whose units and conversions answer without failing.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lexo/Lexo.h"

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "Signal K paths: %s\n", what);
  std::abort();
}

_SignalK::XLexoSignalKAPI& SignalK() {
  static _SignalK::XLexoSignalKAPI* const api = GetLexoAPI()->GetSignalKAPI();
  return *api;
}

// The paths of every data kind of the catalogue, as the library gives them.
const std::vector<std::string>& KnownPaths() {
  static const std::vector<std::string>* const paths = [] {
    auto* all = new std::vector<std::string>;
    for (int type = 1; type <= 144; ++type) {
      const CString path = SignalK().GetPath(type);
      if (!path.IsEmpty()) all->push_back(path.GetStdString());
    }
    return all;
  }();
  return *paths;
}

std::string MakePath(FuzzedDataProvider& in) {
  const std::vector<std::string>& known = KnownPaths();
  if (known.empty() || in.ConsumeBool()) return in.ConsumeRandomLengthString(300);
  std::string path = known[in.ConsumeIntegralInRange<size_t>(0, known.size() - 1)];
  const size_t edits = in.ConsumeIntegralInRange<size_t>(0, 3);
  for (size_t i = 0; i < edits && !path.empty(); ++i) {
    const size_t at = in.ConsumeIntegralInRange<size_t>(0, path.size() - 1);
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
      case 0: {  // a segment in place of the one at `at`
        const size_t begin = path.rfind('.', at) == std::string::npos ? 0 : path.rfind('.', at) + 1;
        const size_t end = path.find('.', at) == std::string::npos ? path.size() : path.find('.', at);
        path.replace(begin, end - begin, in.ConsumeRandomLengthString(20));
        break;
      }
      case 1:
        path.insert(at, 1, '.');
        break;
      case 2:
        path.erase(at, 1);
        break;
      default:
        path[at] = static_cast<char>(in.ConsumeIntegral<uint8_t>());
        break;
    }
  }
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  _SignalK::XLexoSignalKAPI& sk = SignalK();
  for (int round = 0; round < 16 && in.remaining_bytes() > 0; ++round) {
    const CString path(MakePath(in));
    const int type = sk.GetTypeFromPath(path);
    Check(sk.GetTypeFromPath(path) == type, "GetTypeFromPath answered differently");
    const int north = sk.GetNorthOfPath(path);
    Check(sk.GetNorthOfPath(path) == north, "GetNorthOfPath answered differently");
    Check(north >= 0 && north <= 2, "GetNorthOfPath is not 0, 1 or 2");
    if (type == DataTypeEnd) {
      Check(north == 0, "a path that names no kind has a north reference");
    } else {
      Check(!sk.GetPath(type).IsEmpty(), "a kind that a path names has no path");
      const CString value(in.ConsumeRandomLengthString(40));
      const int code = sk.GetEnumValueFromSignalKValue(type, value);
      Check(sk.GetEnumValueFromSignalKValue(type, value) == code, "an enumeration value answered differently");
      const int unit = in.ConsumeIntegralInRange<int>(-2, 60);
      const double x = in.ConsumeFloatingPoint<double>();
      double a = 7.5, b = 7.5;
      const bool from = sk.FromSignalK(type, x, unit, a);
      Check(sk.FromSignalK(type, x, unit, b) == from && (std::isnan(a) ? std::isnan(b) : a == b),
            "FromSignalK answered differently");
      if (!from) Check(a == 7.5, "a failed conversion wrote its result");
      a = b = 7.5;
      const bool to = sk.ToSignalK(type, unit, x, a);
      Check(sk.ToSignalK(type, unit, x, b) == to && (std::isnan(a) ? std::isnan(b) : a == b),
            "ToSignalK answered differently");
      if (!to) Check(a == 7.5, "a failed conversion wrote its result");
    }
  }
  return 0;
}
