// The Signal K interface.

#include "core/Guard.h"
#include "frame/Interfaces.h"

namespace _SignalK {
namespace {

class CSignalKAPI final : public XLexoSignalKAPI {
 public:
  CString GetPath(const int&) override { return CString(); }
  int GetTypeFromPath(const CString&) override { return DataTypeEnd; }
  CString GetEnumSignalKValue(const int&, int) override { return CString(); }
  int GetEnumValueFromSignalKValue(const int&, const CString&) override { return EnumValueNone; }
};

CSignalKAPI g_signalKAPI;

}  // namespace

XLexoSignalKAPI* TheSignalKAPI() { return &g_signalKAPI; }

}  // namespace _SignalK
