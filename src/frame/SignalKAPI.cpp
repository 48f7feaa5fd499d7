// The Signal K interface: forwards to the Signal K tables.

#include <string_view>

#include "core/Guard.h"
#include "dict/signalk/SignalKMap.h"
#include "frame/Interfaces.h"

namespace _SignalK {
namespace {

using lexo::Guarded;
namespace signalk = lexo::signalk;

std::string_view View(const CString& text) { return text.GetStdString(); }

class CSignalKAPI final : public XLexoSignalKAPI {
 public:
  CString GetPath(const int& type) override {
    return Guarded(CString(), [&] { return CString(signalk::PathOfKind(type)); });
  }
  int GetTypeFromPath(const CString& path) override {
    return Guarded(DataTypeEnd, [&] { return signalk::KindOfPath(View(path)); });
  }
  CString GetEnumSignalKValue(const int& type, int value) override {
    return Guarded(CString(), [&] { return CString(signalk::EnumValueOfCode(type, value)); });
  }
  int GetEnumValueFromSignalKValue(const int& type, const CString& value) override {
    return Guarded(EnumValueNone, [&] { return signalk::CodeOfEnumValue(type, View(value)); });
  }
};

CSignalKAPI g_signalKAPI;

}  // namespace

XLexoSignalKAPI* TheSignalKAPI() { return &g_signalKAPI; }

}  // namespace _SignalK
