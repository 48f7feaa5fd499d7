// Label texts composed of pieces of the string table.

#ifndef LEXO_CORE_COMPOSE_H_
#define LEXO_CORE_COMPOSE_H_

#include <cstddef>
#include <initializer_list>
#include <string>

#include "core/StringSource.h"

namespace lexo {

// Joins the strings of ids into one label text: before each piece the text
// loses its trailing white space and the piece its leading white space; the
// piece then replaces every "%1" of the text, else every "%2", else becomes
// the text if it is empty, else is appended after one space.
std::string ComposeString(const StringSource& source, const unsigned* ids, size_t count);
// The same through one opening of env of its own, for the call.
std::string ComposeString(PackEnv& env, const unsigned* ids, size_t count);
std::string ComposeString(PackEnv& env, std::initializer_list<unsigned> ids);

}  // namespace lexo

#endif  // LEXO_CORE_COMPOSE_H_
