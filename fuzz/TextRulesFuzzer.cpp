// Splits arbitrary bytes into two texts a and b and checks the text rules on
// them: EqualsNoCase(a, b) exactly when FoldKey(a) == FoldKey(b), and then
// FoldHash(a) == FoldHash(b); SameFoldKey answers as EqualsNoCase; the key
// made in place (alone or hashed as it is written) and the hash of a key
// agree with FoldKey and FoldHash; and
// each answer is utf8proc's (the reference of the case table test).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/Text.h"
#include "unit/CaseReference.h"

namespace {

namespace text = lexo::text;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "text rules: %s\n", what);
  std::abort();
}

void CheckText(const std::string& s) {
  const std::string key = text::FoldKey(s);
  Check(key == lexo::reference::FoldKey(s), "FoldKey differs from utf8proc's fold");
  Check(text::ToUpper(s) == lexo::reference::ToUpper(s), "ToUpper differs from utf8proc's upper case");
  text::FoldBuffer buffer;
  text::FoldKeyInto(s, buffer);
  Check(buffer.View() == key, "FoldKeyInto differs from FoldKey");
  Check(text::HashFoldKey(key) == text::FoldHash(s), "HashFoldKey(FoldKey(s)) differs from FoldHash(s)");
  text::FoldBuffer hashed;
  const size_t hash = text::FoldHashedKeyInto(s, hashed);
  Check(hashed.View() == key && hash == text::HashFoldKey(key),
        "FoldHashedKeyInto differs from FoldKeyInto and HashFoldKey");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  const std::string a = provider.ConsumeRandomLengthString(size);
  const std::string b = provider.ConsumeRemainingBytesAsString();
  CheckText(a);
  CheckText(b);
  const bool equal = text::EqualsNoCase(a, b);
  Check(text::EqualsNoCase(b, a) == equal, "EqualsNoCase is not symmetric");
  Check((text::FoldKey(a) == text::FoldKey(b)) == equal, "EqualsNoCase differs from equal fold keys");
  Check(!equal || text::FoldHash(a) == text::FoldHash(b), "equal fold keys with different fold hashes");
  Check(text::SameFoldKey(a, b) == equal && text::SameFoldKey(b, a) == equal, "SameFoldKey differs from EqualsNoCase");
  Check(lexo::reference::EqualsNoCase(a, b) == equal, "EqualsNoCase differs from utf8proc's folds");
  return 0;
}
