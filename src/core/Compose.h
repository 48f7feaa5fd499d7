// Label texts composed of pieces of the string table.

#ifndef LEXO_CORE_COMPOSE_H_
#define LEXO_CORE_COMPOSE_H_

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/StringSource.h"

namespace lexo {

// One part of a composed text: a piece the composition appended, with the
// pieces that then filled its placeholders, and the identifiers of them all.
struct ComposedPart {
  std::string text;
  std::vector<unsigned> ids;
};

// The strings of ids composed into one label text, as its parts: before each
// piece the text loses its trailing white space and the piece its leading
// white space; the piece then replaces every "%1" of the text, else every
// "%2", else becomes the text if it is empty, else is appended after one
// space. The text is the parts joined by one space each (a last part may be
// empty: the text then ends in that space).
std::vector<ComposedPart> ComposeParts(const StringSource& source, const unsigned* ids, size_t count);
// The text itself: the parts joined.
std::string ComposeString(const StringSource& source, const unsigned* ids, size_t count);
// The same through one opening of env of its own, for the call.
std::string ComposeString(PackEnv& env, const unsigned* ids, size_t count);
std::string ComposeString(PackEnv& env, std::initializer_list<unsigned> ids);

}  // namespace lexo

#endif  // LEXO_CORE_COMPOSE_H_
