/*
 * Resolves command arguments to the library's numbers for data kinds, units and unit groups, and
 * reports those that match nothing. ResolveAll picks the resolver for the entity and collects the
 * numbers; the resolvers try the argument as a number through ParseInt before any name. Parsers
 * and resolvers return false on failure and leave the output value as it was.
 */
#include "Resolve.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Escape.h"
#include "LibraryText.h"
#include "Snapshot.h"

namespace lexotool {

bool ParseInt(const std::string& text, int* value) {
  if (text.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success. Where long is wider than int,
  // 3000000000 passes strtol and is refused by the INT_MAX test.
  errno = 0;
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
  *value = static_cast<int>(parsed);
  return true;
}

bool ParseDouble(const std::string& text, double* value) {
  // strtod would skip leading white space, so it is refused here. errno is not looked at: 1e999 is
  // accepted as infinity.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (*end != '\0') return false;
  *value = parsed;
  return true;
}

bool ResolveKind(_Lexo::XLexoAPI& api, const std::string& arg, int* kind) {
  _Donnees::XLexoDataAPI& data = *api.GetDataAPI();
  int number = 0;
  // DataTypeEnd is also what GetTypeFromAnyName answers for no match, so it cannot stand for a
  // kind. A number the dictionary does not know is still tried as a name.
  if (ParseInt(arg, &number) && number != DataTypeEnd && !data.GetInternalName(number).IsEmpty()) {
    *kind = number;
    return true;
  }
  const int found = data.GetTypeFromAnyName(CString(arg));
  if (found == DataTypeEnd) return false;
  *kind = found;
  return true;
}

bool ResolveUnit(_Lexo::XLexoAPI& api, const std::string& arg, int* unit) {
  _Unit::XLexoUnitAPI& units = *api.GetUnitAPI();
  int number = 0;
  if (ParseInt(arg, &number) && !units.GetUnitInternalName(number).IsEmpty()) {
    *unit = number;
    return true;
  }
  const CString name(arg);
  // All four lookups run before the loop; their order decides which answer wins when several
  // match.
  for (int found : {units.GetUnitFromAnyName(name), units.GetUnitFromInternalName(name),
                    units.GetUnitFromLongName(name), units.GetUnitFromShortName(name)}) {
    if (found != -1 && !units.GetUnitInternalName(found).IsEmpty()) {
      *unit = found;
      return true;
    }
  }
  return false;
}

bool ResolveGroup(_Lexo::XLexoAPI& api, const std::string& arg, int* group) {
  int number = 0;
  const bool isNumber = ParseInt(arg, &number);
  for (int candidate : UnitGroups(api)) {
    // An argument that reads as a number is not compared with names, and an empty one matches no
    // group.
    const bool match =
        isNumber ? candidate == number
                 : !arg.empty() && EqualsNoCase(api.GetUnitAPI()->GetGroupName(candidate).GetStdString(), arg);
    if (match) {
      *group = candidate;
      return true;
    }
  }
  return false;
}

void SayNotFound(std::FILE* err, const char* what, const std::string& arg, const std::string& hint) {
  std::fprintf(err, "lexo: no %s has the number or name \"%s\"%s.\n", what, Printable(arg).c_str(),
               Printable(hint).c_str());
}

namespace {

// A data kind not found: where an internal name matches ignoring case, the
// hint that internal names are exact.
void SayKindNotFound(_Lexo::XLexoAPI& api, std::FILE* err, const std::string& arg) {
  for (int kind : DataKinds(api)) {
    const std::string internal = Utf8OfLibrary(api.GetDataAPI()->GetInternalName(kind));
    if (EqualsNoCase(internal, arg)) {
      SayNotFound(err, "data kind", arg, "; internal names are exact, as in " + internal);
      return;
    }
  }
  SayNotFound(err, "data kind", arg);
}

}  // namespace

std::vector<int> ResolveAll(_Lexo::XLexoAPI& api, Entity entity, const std::vector<std::string>& args, std::FILE* err,
                            int* status) {
  std::vector<int> found;
  *status = 0;
  // A failed argument does not stop the rest, so found can be shorter than args and its places
  // need not line up; repeated arguments stay repeated.
  for (const std::string& arg : args) {
    int number = 0;
    const bool resolved = entity == Entity::kDataKind ? ResolveKind(api, arg, &number)
                          : entity == Entity::kUnit   ? ResolveUnit(api, arg, &number)
                                                      : ResolveGroup(api, arg, &number);
    if (resolved) {
      found.push_back(number);
      continue;
    }
    *status = 1;
    if (entity == Entity::kDataKind) {
      SayKindNotFound(api, err, arg);
    } else {
      SayNotFound(err, entity == Entity::kUnit ? "unit" : "unit group", arg);
    }
  }
  return found;
}

}  // namespace lexotool
