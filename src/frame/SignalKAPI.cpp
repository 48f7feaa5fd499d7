// The Signal K interface: forwards to the Signal K tables.

#include <string>
#include <string_view>

#include "core/Guard.h"
#include "dict/signalk/SignalKMap.h"
#include "frame/Interfaces.h"

namespace _SignalK {
namespace {

using lexo::Guarded;
using lexo::GuardedOrEmpty;
namespace signalk = lexo::signalk;

// A view owns no characters, so it must not be kept beyond the call that received text.
std::string_view View(const CString& text) { return text.GetStdString(); }

class CSignalKAPI final : public XLexoSignalKAPI {
 public:
  CString GetPath(const int& type) override {
    return GuardedOrEmpty([&] { return CString(signalk::PathOfKind(type)); });
  }
  int GetTypeFromPath(const CString& path) override {
    // The fallback handed to Guarded is DataTypeEnd rather than 0 or -1, so callers compare with
    // that constant.
    return Guarded(DataTypeEnd, [&] { return signalk::KindOfPath(View(path)); });
  }
  CString GetEnumSignalKValue(const int& type, int value) override {
    return GuardedOrEmpty([&] { return CString(signalk::EnumValueOfCode(type, value)); });
  }
  int GetEnumValueFromSignalKValue(const int& type, const CString& value) override {
    return Guarded(EnumValueNone, [&] { return signalk::CodeOfEnumValue(type, View(value)); });
  }
  CString GetPathOfNorth(const int& type, const int& reference) override {
    return GuardedOrEmpty([&] { return CString(signalk::PathOfNorth(type, reference)); });
  }
  int GetNorthOfPath(const CString& path) override {
    return Guarded(0, [&] { return signalk::NorthOfPath(View(path)); });
  }
  CString GetPathUnits(const int& type) override {
    return GuardedOrEmpty([&] { return CString(signalk::PathUnits(type)); });
  }
  bool FromSignalK(const int& type, double value, const int& unit, double& result) override {
    // result goes by reference through the lambda, so the table function writes straight into the
    // caller's variable; this layer never assigns it.
    return Guarded(false, [&] { return signalk::FromSignalK(type, value, unit, result); });
  }
  bool ToSignalK(const int& type, const int& unit, double value, double& result) override {
    // Here the unit comes before the value, while FromSignalK takes the value first. Both are
    // numbers that convert implicitly, so a swapped pair would still compile.
    return Guarded(false, [&] { return signalk::ToSignalK(type, unit, value, result); });
  }
  int GetPathContext(const int& type) override {
    return Guarded(0, [&] { return signalk::PathContext(type); });
  }
  CString GetPathMember(const int& type) override {
    // Unlike the other texts here, the member is turned into a std::string before the CString is
    // made.
    return GuardedOrEmpty([&] { return CString(std::string(signalk::PathMember(type))); });
  }
};

CSignalKAPI g_signalKAPI;

}  // namespace

// Hands out the address of a static object: the pointer is the same at each call and must not be
// deleted.
XLexoSignalKAPI* TheSignalKAPI() { return &g_signalKAPI; }

}  // namespace _SignalK
