// The translation interface: forwards to the module's translation registry.

#include "core/Guard.h"
#include "frame/Interfaces.h"
#include "frame/Module.h"

namespace _Translate {
namespace {

using lexo::Guarded;
using lexo::GuardedOr;
using lexo::GuardedOrEmpty;

// Passed to GuardedOr as a function, not as a ready value, so the text is not built at the call
// site.
CString NotFound() { return CString(lexo::translate::kNotFound); }

// Called inside the guarded lambdas, so that reaching the module is covered by the guard as well.
// The reference is not const because AddTranslation changes the registry.
lexo::translate::CRegistry& Registry() { return lexo::frame::TheModule().m_translate; }

class CTranslateAPI final : public XTranslateAPI {
 public:
  bool AddTranslation(const CString& internalName, const CString& longName, const CString& shortName) override {
    return Guarded(false, [&] {
      // The order is internal, long, short. All three are strings, so the compiler would not
      // notice a swap.
      return Registry().AddTranslation(internalName.GetStdString(), longName.GetStdString(), shortName.GetStdString());
    });
  }
  CString GetLongNameFromInternalName(const CString& internalName, bool upperCase) override {
    return GuardedOrEmpty(
        [&] { return CString(Registry().GetLongNameFromInternalName(internalName.GetStdString(), upperCase)); });
  }
  CString GetShortNameFromInternalName(const CString& internalName) override {
    return GuardedOrEmpty(
        [&] { return CString(Registry().GetShortNameFromInternalName(internalName.GetStdString())); });
  }
  CString GetInternalNameFromLongName(const CString& name) override {
    // Searches that lead back to an internal name fall back to the NotFound text, whereas those
    // starting from an internal name fall back to the empty string.
    return GuardedOr([&] { return CString(Registry().GetInternalNameFromLongName(name.GetStdString())); }, NotFound);
  }
  CString GetInternalNameFromShortName(const CString& name) override {
    return GuardedOr([&] { return CString(Registry().GetInternalNameFromShortName(name.GetStdString())); }, NotFound);
  }
  CString GetInternalNameFromName(const CString& name) override {
    return GuardedOr([&] { return CString(Registry().GetInternalNameFromName(name.GetStdString())); }, NotFound);
  }
};

CTranslateAPI g_translateAPI;

}  // namespace

// The object has static storage, so callers share it and must not delete it.
XTranslateAPI* TheTranslateAPI() { return &g_translateAPI; }

}  // namespace _Translate
