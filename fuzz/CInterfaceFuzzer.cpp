// The C interface under random sequences of calls with random arguments:
// NULL, empty, invalid and overlong UTF-8 and very long names; NULL buffers,
// sizes of 0, 1, around the text's length and SIZE_MAX; every number around
// the interface's fixed answers. Each call is made twice and must answer the
// same both times, and what c.h promises is checked on every answer:
// - a text out is written only within the size given, always terminated when
//   size > 0, and is the longest prefix of whole characters of the text
//   whose length the call returns;
// - a list out writes at most capacity items, the first ones of the list;
// - a NULL pointer out writes nothing and changes no answer.
// Registrations keep what they registered for the life of the process, so a
// run stops registering after a bounded amount.

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "lexo/c.h"

namespace {

// Ends the process with abort(), which libFuzzer reports as a crash and for which it saves the
// input. Unlike assert, it still works in a build with NDEBUG. The text on stderr names the broken
// promise, so each caller passes its own.
void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "C interface: %s\n", what);
  std::abort();
}

// Fills buffers before a call. It is not zero, so a terminator found in a buffer was written by
// the call, and a byte that still holds it counts as untouched. Comparisons cast it to char, since
// a signed char would otherwise be negative and differ from 0xA5.
constexpr unsigned char kGuard = 0xA5;
// Bytes added behind the size a call is told. Overruns that land here are caught by comparison,
// and they also keep a vector non-empty for a size of 0, so that its first element can be read.
constexpr size_t kGuardBytes = 16;
// What the registrations of one process may hold, in bytes of names.
constexpr size_t kRegistrationBudget = size_t{16} << 20;
// Lives as long as the process, across all inputs, and is only ever raised. What a registering
// operation does can therefore depend on the inputs that ran before.
size_t g_registered = 0;

// Strict decoder: a lead byte sets the length n, the following bytes add six bits each, and the
// finished code point is tested for range. E2 84 AA gives n = 3, then 0x2, 0x84 and 0x212A, which
// is valid. An empty string is valid too.
bool ValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // n is 0 for a stray continuation byte and for lead bytes from 0xF8 up. The length test comes
    // before the inner loop, which may then read s[i + k] without leaving the string.
    if (n == 0 || i + n > s.size()) return false;
    uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < n; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Smallest code point that needs n bytes, indexed by n; entry 0 is a filler. It rejects
    // overlong forms: C0 80 decodes to 0 with n = 2, and 0 is below 0x80. The range tests then
    // reject ED A0 80, which decodes to 0xD800, and F4 90 80 80, which decodes to 0x110000.
    static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

// Numbers next to every fixed answer and range of the interface.
int PickNumber(FuzzedDataProvider& in) {
  static const int kNumbers[] = {0,     1,     2,     3,    -1,   -2,    -3,    -4,    37,      38,      39,
                                 40,    41,    47,    144,  145,  146,   25,    55,    56,      31999,   32000,
                                 32001, -746,  -747,  -748, 9999, 10000, 10001, 10017, 10018,   INT_MAX, INT_MIN,
                                 -100,  65535, 65536, 299,  300,  127,   128,   255,   1000000, -32000};
  // About half the draws come from the table, the rest from the whole range of int, where the
  // listed values would hardly be hit by chance. The range of the draw includes both ends, hence
  // the - 1.
  if (in.ConsumeBool()) return kNumbers[in.ConsumeIntegralInRange<size_t>(0, std::size(kNumbers) - 1)];
  return in.ConsumeIntegral<int>();
}

double PickDouble(FuzzedDataProvider& in) {
  static const double kValues[] = {0.0,
                                   -0.0,
                                   1.0,
                                   -1.0,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::denorm_min(),
                                   273.15};
  // Same split as in PickNumber. The table holds a NaN and both zeros, so results derived from
  // these values have to be compared by their bytes and not with ==.
  if (in.ConsumeBool()) return kValues[in.ConsumeIntegralInRange<size_t>(0, std::size(kValues) - 1)];
  return in.ConsumeFloatingPoint<double>();
}

// A name in, as the host passes it: nullptr stands for NULL.
struct Name {
  // Kept apart from the text because NULL and "" are different arguments. When it is set, PickName
  // leaves the text empty, so a NULL name adds no bytes to the budget and compares equal to an
  // empty answer.
  bool null = false;
  std::string text;
  // The pointer leads into text, so it holds only while this Name stays alive, unmoved and
  // unchanged.
  const char* get() const { return null ? nullptr : text.c_str(); }
};

Name PickName(FuzzedDataProvider& in) {
  static const char* const kNames[] = {"VitFond",
                                       "Speed over ground",
                                       "SOG",
                                       "DistMetre",
                                       "m",
                                       "navigation.speedOverGround",
                                       "---",
                                       "vitfond",
                                       "SPEED OVER GROUND",
                                       "TempFarenheit",
                                       "Magnetic",
                                       "M",
                                       "T",
                                       "Geographic",
                                       "\xC0\x80",          // overlong NUL
                                       "\xE0\x80\xAF",      // overlong '/'
                                       "\xED\xA0\x80",      // a surrogate
                                       "\xF4\x90\x80\x80",  // past U+10FFFF
                                       "\x80",
                                       "\xE2\x82",
                                       "\xFF",
                                       "caf\xC3\xA9",
                                       "CAF\xC3\x89",
                                       "\xC3\x9F",
                                       "\xE1\xBA\x9E",
                                       "\xE2\x84\xAA"};
  Name name;
  switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
      name.null = true;
      break;
    case 1:
      name.text = kNames[in.ConsumeIntegralInRange<size_t>(0, std::size(kNames) - 1)];
      break;
    case 2: {
      // Very long: a repeated piece, ASCII or not.
      const std::string piece = in.ConsumeBool() ? "a" : kNames[in.ConsumeIntegralInRange<size_t>(19, 25)];
      const size_t times = in.ConsumeIntegralInRange<size_t>(100, 3000);
      for (size_t i = 0; i < times; ++i) name.text += piece;
      break;
    }
    // Taken for two of the five values. The bytes are arbitrary and may include a NUL; the C call
    // then sees only the part before it, while text.size() counts all of it.
    default:
      name.text = in.ConsumeRandomLengthString(400);
      break;
  }
  return name;
}

// The size of a buffer for a text of length `length`.
size_t PickSize(FuzzedDataProvider& in, size_t length) {
  // For a length of 10 the fixed cases give 0, 1, 10, 11, 12 and 9, where 10 is one short of room
  // for the terminator and 11 fits exactly; the remaining two values draw from 0 to 18. ListOut
  // uses the same choice with an item count as the length.
  switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 2:
      return length;
    case 3:
      return length + 1;
    case 4:
      return length + 2;
    case 5:
      // An unsigned 0 - 1 would wrap to SIZE_MAX and ask the caller for an impossible buffer.
      return length == 0 ? 0 : length - 1;
    default:
      return in.ConsumeIntegralInRange<size_t>(0, length + 8);
  }
}

// Runs a text-out call as a host would: once to ask the length (NULL, 0),
// then with a buffer of a chosen size (or SIZE_MAX over a buffer just large
// enough), each twice; checks every promise of c.h on each answer.
void TextOut(FuzzedDataProvider& in, const std::function<size_t(char*, size_t)>& call) {
  // The length excludes the terminator, so length + 1 bytes hold the whole text. That full copy is
  // the reference against which the shorter answer is judged further down.
  const size_t length = call(nullptr, 0);
  Check(call(nullptr, 0) == length, "a length asked twice differs");
  std::vector<char> full(length + 1 + kGuardBytes, static_cast<char>(kGuard));
  Check(call(full.data(), length + 1) == length, "the length differs with a buffer");
  // strlen equal to length proves two things at once: the terminator is in place, and no earlier
  // NUL cuts the text short.
  Check(full[length] == '\0' && std::strlen(full.data()) == length, "a whole text is not terminated at its length");
  for (size_t i = length + 1; i < full.size(); ++i) Check(full[i] == static_cast<char>(kGuard), "written past size");
  const std::string text(full.data(), length);

  // One run in ten claims SIZE_MAX while the memory really ends at length + 1 plus the guard. This
  // exposes a call that fills the rest of the buffer or whose arithmetic on the size overflows.
  // Checks below use size, the real extent, and only the call gets passed.
  const bool huge = in.ConsumeIntegralInRange<int>(0, 9) == 0;
  const size_t size = huge ? length + 1 : PickSize(in, length);
  const size_t passed = huge ? SIZE_MAX : size;
  std::vector<char> first(size + kGuardBytes, static_cast<char>(kGuard));
  // Copied before any call, so both start from the same guard bytes. The comparison then also
  // covers what lies behind the terminator.
  std::vector<char> second(first);
  Check(call(first.data(), passed) == length, "the length differs with another size");
  Check(call(second.data(), passed) == length, "the length differs the second time");
  Check(first == second, "the same call wrote different texts");
  for (size_t i = size; i < first.size(); ++i) Check(first[i] == static_cast<char>(kGuard), "written past size");
  if (size == 0) {
    Check(first[0] == static_cast<char>(kGuard), "written into a buffer of size 0");
    // Has to leave here: with a size of 0 there is no terminator to look for, and size - 1 below
    // would wrap.
    return;
  }
  const void* nul = std::memchr(first.data(), '\0', size);
  Check(nul != nullptr, "no NUL within size");
  const size_t written = static_cast<size_t>(static_cast<const char*>(nul) - first.data());
  Check(written <= size - 1 && text.compare(0, written, first.data(), written) == 0, "not a prefix of the text");
  // In an invalid text, whole characters are not defined, so only the prefix and termination
  // checks apply to it.
  if (ValidUtf8(text)) {
    // Starts at the most bytes that leave room for the terminator, then steps back while the cut
    // would fall before a continuation byte. For "caf\xC3\xA9", of length 5, and a size of 5, want
    // starts at 4, where A9 is a continuation, and moves to 3, where C3 starts a character: "caf"
    // is expected. If the whole text fits, want equals length and no step is taken.
    size_t want = std::min(length, size - 1);
    while (want < length && (static_cast<unsigned char>(text[want]) & 0xC0) == 0x80) --want;
    Check(written == want, "not the longest prefix of whole characters");
  }
}

// The whole text of a text-out call.
std::string Text(const std::function<size_t(char*, size_t)>& call) {
  // Sized by a first call and filled by a second, so the answer must not change in between. The
  // size passed includes the string's own terminator position, where the call writes the closing
  // NUL. Nothing is checked here; that is TextOut's part.
  std::string text(call(nullptr, 0), '\0');
  call(text.data(), text.size() + 1);
  return text;
}

// Runs a list-out call: asked with NULL, then with a chosen capacity, twice.
template <typename T>
void ListOut(FuzzedDataProvider& in, const std::function<size_t(T*, size_t)>& call) {
  // With a NULL array the capacity must not matter: SIZE_MAX has to give the same count as 0, and
  // nothing may be written.
  const size_t count = call(nullptr, in.ConsumeBool() ? 0 : SIZE_MAX);
  Check(call(nullptr, 0) == count, "a count asked twice differs");
  // The extra item keeps data() from being null when the count is 0, so this call really tests an
  // array.
  std::vector<T> all(count + 1);
  Check(call(all.data(), count) == count, "the count differs with an array");
  const size_t capacity = PickSize(in, count);
  // Four marker items stand behind the capacity, and items between count and capacity must keep
  // the marker as well. With a count of 3 and a capacity of 5, items 0 to 2 must match the full
  // list and items 3 to 8 must be unchanged.
  std::vector<T> first(capacity + 4, T(0x5A5A5A5A)), second(first);
  Check(call(first.data(), capacity) == count && call(second.data(), capacity) == count, "the count differs");
  Check(first == second, "the same call wrote different lists");
  for (size_t i = 0; i < first.size(); ++i) {
    if (i < std::min(capacity, count)) {
      Check(first[i] == all[i], "not the first items of the list");
    } else {
      Check(first[i] == T(0x5A5A5A5A), "written past capacity");
    }
  }
}

// An int answer, asked twice.
void Same(const std::function<int()>& call) {
  // Callers draw their arguments before building the lambda. A draw inside it would give the two
  // calls different arguments.
  const int a = call();
  Check(call() == a, "the same call answered differently");
}

// A number out: with NULL and with a pointer, each twice; NULL changes nothing
// of the answer, and a failed call leaves the result untouched.
void NumberOut(const std::function<int(double*)>& call) {
  const int answer = call(nullptr);
  Check(call(nullptr) == answer, "the same call answered differently");
  // Both start from the same arbitrary value, which serves as the mark of an unwritten result when
  // the answer is 0.
  double a = 12345.5, b = 12345.5;
  Check(call(&a) == answer && call(&b) == answer, "a pointer out changed the answer");
  // Compared as bytes, because a NaN is unequal to itself under == and -0.0 would pass for 0.0.
  Check(std::memcmp(&a, &b, sizeof a) == 0, "the same call wrote different numbers");
  if (answer == 0) Check(a == 12345.5, "a failed call wrote its result");
}

// Charges a registration before it is made, whatever it then answers, and returns false without
// charging once the total would pass the limit. The 64 is charged even when all names are NULL, so
// the 16777216 bytes allow at most 262144 registrations.
bool Budget(std::initializer_list<const Name*> names) {
  size_t bytes = 64;
  for (const Name* name : names) bytes += name->text.size();
  if (g_registered + bytes > kRegistrationBudget) return false;
  g_registered += bytes;
  return true;
}

// Draws one operation, then its arguments, and runs it through the helper that fits its signature.
// Calls of one signature share a table indexed by op minus the first case label, so labels and
// entries must stay in step: op 10 gives index 2 in the table that starts at case 8,
// lexo_unit_group_name. Changing the order or number of draws changes what a saved input means.
void OneCall(FuzzedDataProvider& in) {
  const int op = in.ConsumeIntegralInRange<int>(0, 63);
  switch (op) {
    case 0:
      Check(std::strcmp(lexo_version(), lexo_version()) == 0 && *lexo_version() != '\0', "lexo_version");
      Check(lexo_data_first() == 1 && lexo_data_end() == LEXO_DATA_TYPE_END && lexo_data_last() == 144 &&
                lexo_data_reverse_end() == LEXO_DATA_TYPE_END,
            "the walk's fixed answers");
      return;
    case 1:
    case 2: {
      auto step = op == 1 ? lexo_data_next : lexo_data_previous;
      if (in.ConsumeBool()) {
        Check(step(nullptr) == LEXO_DATA_TYPE_END, "a step with NULL");
        return;
      }
      const int start = PickNumber(in);
      // The step takes its position through the pointer and may change it, so each call gets its
      // own copy. Both the answers and the positions left behind must agree.
      int a = start, b = start;
      const int ra = step(&a);
      Check(step(&b) == ra && a == b, "a step answered differently");
      return;
    }
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
      static int (*const kCalls[])(int) = {lexo_data_from_secondary_number, lexo_data_secondary_number,
                                           lexo_data_has_secondary_number, lexo_data_group, lexo_data_unit_group};
      const int n = PickNumber(in);
      Same([&] { return kCalls[op - 3](n); });
      return;
    }
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18: {
      static size_t (*const kCalls[])(int, char*, size_t) = {
          lexo_data_internal_name, lexo_data_short_name,     lexo_unit_group_name, lexo_unit_short_name,
          lexo_unit_long_name,     lexo_unit_internal_name,  lexo_unit_base_unit,  lexo_north_short_name,
          lexo_north_long_name,    lexo_north_internal_name, lexo_signalk_path};
      const int n = PickNumber(in);
      // n is fixed before TextOut runs, because the lambda is called five times and its answers
      // are compared with each other.
      TextOut(in, [&](char* b, size_t s) { return kCalls[op - 8](n, b, s); });
      return;
    }
    case 19:
    case 20:
    case 21:
    case 22: {
      static size_t (*const kCalls[])(int, int, char*, size_t) = {lexo_data_long_name, lexo_enum_short_name,
                                                                  lexo_enum_long_name, lexo_signalk_enum_value};
      const int n = PickNumber(in);
      // For lexo_data_long_name the second argument is drawn as a flag, 0 or 1. The other three
      // calls take any number there.
      const int m = op == 19 ? in.ConsumeIntegralInRange<int>(0, 1) : PickNumber(in);
      TextOut(in, [&](char* b, size_t s) { return kCalls[op - 19](n, m, b, s); });
      return;
    }
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35: {
      static int (*const kCalls[])(const char*) = {lexo_data_from_internal_name,
                                                   lexo_data_from_long_name,
                                                   lexo_data_from_short_name,
                                                   lexo_data_from_any_name,
                                                   lexo_unit_from_short_name,
                                                   lexo_unit_from_long_name,
                                                   lexo_unit_from_internal_name,
                                                   lexo_unit_from_any_name,
                                                   lexo_north_from_short_name,
                                                   lexo_north_from_long_name,
                                                   lexo_north_from_internal_name,
                                                   lexo_north_from_any_name,
                                                   lexo_signalk_type};
      const Name name = PickName(in);
      Same([&] { return kCalls[op - 23](name.get()); });
      return;
    }
    case 36:
    case 37:
    case 38:
    case 39: {
      static int (*const kCalls[])(int, const char*) = {lexo_enum_from_short_name, lexo_enum_from_long_name,
                                                        lexo_enum_from_name, lexo_signalk_enum_code};
      const int n = PickNumber(in);
      const Name name = PickName(in);
      Same([&] { return kCalls[op - 36](n, name.get()); });
      return;
    }
    case 40: {
      const int n = PickNumber(in);
      ListOut<int>(in, [&](int* v, size_t c) { return lexo_enum_values(n, v, c); });
      return;
    }
    case 41: {
      const int n = PickNumber(in);
      ListOut<int>(in, [&](int* v, size_t c) { return lexo_groups_of_unit(n, v, c); });
      return;
    }
    case 42: {
      const int n = PickNumber(in);
      ListOut<unsigned>(in, [&](unsigned* v, size_t c) { return lexo_units_of_group(n, v, c); });
      return;
    }
    case 43:
    case 44: {
      // Declarators in one statement are evaluated in order, so an input gives the same pair under
      // every compiler. Drawn as arguments of one call, their order would be unspecified.
      const int unit = PickNumber(in), group = PickNumber(in);
      Same([&] { return (op == 43 ? lexo_unit_in_group : lexo_unit_displayed_in_group)(unit, group); });
      return;
    }
    case 45:
    case 46: {
      const int unit = PickNumber(in);
      const double value = PickDouble(in);
      NumberOut([&](double* r) { return (op == 45 ? lexo_unit_to_base : lexo_unit_from_base)(unit, value, r); });
      return;
    }
    case 47: {
      const int from = PickNumber(in), to = PickNumber(in);
      const double value = PickDouble(in);
      NumberOut([&](double* r) { return lexo_unit_convert(from, to, value, r); });
      return;
    }
    case 48:
    case 49:
    case 50:
    case 51: {
      static size_t (*const kCalls[])(const char*, char*, size_t) = {
          lexo_translation_short_name, lexo_translation_internal_from_long_name,
          lexo_translation_internal_from_short_name, lexo_translation_internal_from_name};
      const Name name = PickName(in);
      TextOut(in, [&](char* b, size_t s) { return kCalls[op - 48](name.get(), b, s); });
      return;
    }
    case 52: {
      const Name name = PickName(in);
      const int upper = in.ConsumeIntegralInRange<int>(0, 1);
      TextOut(in, [&](char* b, size_t s) { return lexo_translation_long_name(name.get(), upper, b, s); });
      return;
    }
    case 53:
    case 54: {
      const Name internal = PickName(in), long_name = PickName(in), short_name = PickName(in);
      // Returns before the group is drawn, so once the budget is spent the rest of the input is
      // read from a different position than in a fresh process.
      if (!Budget({&internal, &long_name, &short_name})) return;
      if (op == 53) {
        const int group = PickNumber(in);
        const int a = lexo_data_register(internal.get(), group, long_name.get(), short_name.get());
        // A negative answer or LEXO_DATA_TYPE_END is accepted as it is; any other answer is a
        // kind, which must report the group it was registered with.
        Check(a == LEXO_DATA_TYPE_END || a < 0 || lexo_data_group(a) == group, "a registered kind is not a host kind");
        // A new kind under an internal name that the registry already holds
        // with other names answers with the registry's names, so that the
        // repeat, compared with those, is refused.
        const int b = lexo_data_register(internal.get(), group, long_name.get(), short_name.get());
        // The names held are read after both registrations and compared with those passed in. If
        // both texts match, the repeat has to return the same answer as the first call; only a
        // difference excuses LEXO_DATA_TYPE_END. A NULL name counts as an empty text here.
        const std::string held_long =
            Text([&](char* t, size_t n) { return lexo_translation_long_name(internal.get(), 0, t, n); });
        const std::string held_short =
            Text([&](char* t, size_t n) { return lexo_translation_short_name(internal.get(), t, n); });
        const bool other_names = held_long != long_name.text || held_short != short_name.text;
        Check(b == a || (b == LEXO_DATA_TYPE_END && other_names), "a repeated registration answered differently");
      } else {
        const int a = lexo_translation_add(internal.get(), long_name.get(), short_name.get());
        Check(a == 0 || a == 1, "lexo_translation_add answered neither 0 nor 1");
        Check(lexo_translation_add(internal.get(), long_name.get(), short_name.get()) == a,
              "a repeated translation answered differently");
      }
      return;
    }
    case 55: {
      const int type = PickNumber(in);
      const size_t count = in.ConsumeIntegralInRange<size_t>(0, 6);
      std::vector<int> values;
      std::vector<Name> names;
      // Two names for each value: the long one at 2 * i and the short one at 2 * i + 1.
      for (size_t i = 0; i < 2 * count; ++i) names.push_back(PickName(in));
      for (size_t i = 0; i < count; ++i) values.push_back(PickNumber(in));
      // The same charge as in Budget, whose initializer list cannot be built from a number of
      // names known only at run time.
      size_t bytes = 64;
      for (const Name& name : names) bytes += name.text.size();
      if (g_registered + bytes > kRegistrationBudget) return;
      g_registered += bytes;
      // Collected only after names is complete. A push_back that reallocates moves the strings,
      // and pointers into short ones, stored inside the string object, would dangle.
      std::vector<const char*> long_names, short_names;
      for (size_t i = 0; i < count; ++i) {
        long_names.push_back(names[2 * i].get());
        short_names.push_back(names[2 * i + 1].get());
      }
      // NULL arrays, each alone, with any count.
      const int nulls = in.ConsumeIntegralInRange<int>(0, 3);
      // An impossible count goes along only with a NULL array, where the call has to refuse before
      // it reads anything. With three real arrays it would send the library past their ends. The
      // bool is drawn only when nulls is not 0.
      const size_t passed = nulls != 0 && in.ConsumeBool() ? SIZE_MAX : count;
      const int* v = nulls == 1 ? nullptr : values.data();
      const char* const* l = nulls == 2 ? nullptr : long_names.data();
      const char* const* s = nulls == 3 ? nullptr : short_names.data();
      const int a = lexo_enum_set(type, passed, v, l, s);
      Check(a == 0 || a == 1, "lexo_enum_set answered neither 0 nor 1");
      // Tests the pointers and not nulls, because data() of an empty vector may be null too when
      // count is 0.
      if (v == nullptr || l == nullptr || s == nullptr) Check(a == 0, "lexo_enum_set stored from a NULL array");
      Check(lexo_enum_set(type, passed, v, l, s) == a, "a repeated lexo_enum_set answered differently");
      return;
    }
    case 56:
      // Gives no answer to compare; the call only has to return without a crash or a sanitizer
      // report.
      lexo_data_check_consistency();
      return;
    case 57:
    case 58: {
      const int n = PickNumber(in);
      const auto text = op == 57 ? lexo_signalk_path_units : lexo_signalk_path_member;
      TextOut(in, [&](char* b, size_t s) { return text(n, b, s); });
      return;
    }
    case 59: {
      const int n = PickNumber(in), reference = PickNumber(in);
      TextOut(in, [&](char* b, size_t s) { return lexo_signalk_path_of_north(n, reference, b, s); });
      return;
    }
    case 60: {
      const Name name = PickName(in);
      const int n = PickNumber(in);
      Same([&] { return lexo_signalk_north_of_path(name.get()); });
      Same([&] { return lexo_signalk_path_context(n); });
      return;
    }
    case 61: {
      const int type = PickNumber(in), unit = PickNumber(in);
      const double value = PickDouble(in);
      // The two directions take the value and the unit in opposite order.
      NumberOut([&](double* r) { return lexo_signalk_from(type, value, unit, r); });
      NumberOut([&](double* r) { return lexo_signalk_to(type, unit, value, r); });
      return;
    }
    // Reached for 62 and 63. Random bytes seldom form a known name, so this feeds one call's
    // answer to the lookups and gets past their first comparison.
    default: {
      // A name made of another call's answer: the names the library knows.
      const int n = PickNumber(in);
      const int upper = in.ConsumeIntegralInRange<int>(0, 1);
      const std::string name = Text([&](char* b, size_t s) { return lexo_data_long_name(n, upper, b, s); });
      Same([&] { return lexo_data_from_long_name(name.c_str()); });
      Same([&] { return lexo_data_from_any_name(name.c_str()); });
      TextOut(in, [&](char* b, size_t s) { return lexo_translation_internal_from_name(name.c_str(), b, s); });
      // The kind a name names is the one its own long name names.
      const int type = lexo_data_from_long_name(name.c_str());
      // The kind found is not compared with n, which may be no kind at all. What must hold is a
      // round trip: the kind's long name, taken with the flag at 0, leads back to that same kind.
      if (type != LEXO_DATA_TYPE_END) {
        const std::string again = Text([&](char* b, size_t s) { return lexo_data_long_name(type, 0, b, s); });
        Check(lexo_data_from_long_name(again.c_str()) == type, "a kind's long name names another kind");
      }
      return;
    }
  }
}

}  // namespace

// Runs up to 64 calls on one input, so that later calls meet the state left by earlier ones. An
// exhausted provider still answers, with the lowest value of a range or an empty string, so a call
// begun near the end completes; the test on remaining bytes stops the loop from repeating
// operation 0. Registrations stay in the process for the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  for (int calls = 0; calls < 64 && in.remaining_bytes() > 0; ++calls) OneCall(in);
  return 0;
}
