// The three names of one dictionary entry.

#ifndef LEXO_FRAME_NAME_TRIPLE_H_
#define LEXO_FRAME_NAME_TRIPLE_H_

#include <string>

#include "platform/Text.h"

namespace lexo {

// Held in this order; wherever a long and a short name travel together, the
// long one comes first.
struct CNameTriple {
  std::string internalName;
  std::string longName;
  std::string shortName;
};

// Reverse lookups over an ordered map from number to triple, visiting the
// numbers in ascending order; the first match wins.

// The first number whose chosen name equals name ignoring case, or notFound.
template <class Map>
int FirstKeyWithNameNoCase(const Map& table, std::string CNameTriple::*field, const std::string& name,
                           int notFound) {
  for (const auto& [key, triple] : table) {
    if (text::EqualsNoCase(triple.*field, name)) return key;
  }
  return notFound;
}

// The first number of which name is exactly the internal, long or short
// name, tried in that order, or notFound.
template <class Map>
int FirstKeyWithAnyName(const Map& table, const std::string& name, int notFound) {
  for (const auto& [key, triple] : table) {
    if (triple.internalName == name || triple.longName == name || triple.shortName == name) return key;
  }
  return notFound;
}

}  // namespace lexo

#endif  // LEXO_FRAME_NAME_TRIPLE_H_
