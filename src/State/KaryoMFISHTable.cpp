/*
 * Builds a probe table from text or by generation, and looks up probes by number and by code. Both
 * constructors feed Append, which keeps the probe list and the code index in step, so that a
 * probe's number is its position in the list. The text constructor makes one Fields object per
 * line, each cutting its line off the front of the same view. Broken input ends in an assertion,
 * and ReadTableFromFile answers a thrown C string with an empty handle.
 */
#include "State/KaryoMFISHTable.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>

#include "Utils/KaryoImgUtils.h"

namespace {

constexpr std::size_t kMaxNameLength = 99;
// With at most 31 digits a decoded code fits a non-negative int, which leaves -1 free for
// ProbeCoding to mean that there is no such probe.
constexpr int kMaxCodeLength = 31;
constexpr std::size_t kMaxFileLength = 4999;

constexpr std::string_view kStandardTable = R"(5 24 24 Standard5Fluor
 0  0 00000  0
 1  1 01000  1
 2  2 10000  2
 3  3 00010  3
 4  4 10100  4
 5  5 01001  5
 6  6 00100  6
 7  7 00001  7
 8  8 10001  8
 9  9 11000  9
10 10 01011 10
11 11 10010 11
12 12 01100 12
13 13 00110 13
14 14 11100 14
15 15 11010 15
16 16 00101 16
17 17 10101 17
18 18 11001 18
19 19 01101 19
20 20 10011 20
21 21 01110 21
22 22 10110 22
23  X 00011 23
24  Y 01010 24
)";

/// Removes the start of `text` up to `end`, which may lie beyond it, and returns what it removed.
std::string_view Take(std::string_view& text, std::size_t end) {
  // A search that found nothing passes npos, which substr cuts down to the length, so the whole
  // rest is taken.
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(taken.size());
  return taken;
}

/// The fields of one line, read from left to right.
class Fields {
 public:
  /// Removes the first line from `text`.
  explicit Fields(std::string_view& text) : fRest(Take(text, text.find('\n'))) { Take(text, 1); }

  /// Nothing unless the next field begins with a number that fits an int.
  std::optional<int> Number() {
    SkipBlanks();
    // from_chars accepts a minus but no plus, so a plus is dropped first. In "+-5" it stays, and
    // the field is refused instead of being read as -5.
    if (fRest.starts_with('+') && !fRest.starts_with("+-")) Take(fRest, 1);
    int value = 0;
    const auto [end, error] = std::from_chars(fRest.data(), fRest.data() + fRest.size(), value);
    if (error != std::errc{}) return std::nullopt;
    Take(fRest, end - fRest.data());
    return value;
  }

  int Count() {
    const int count = Number().value_or(-1);
    KaryoImgUtils::Assert(count >= 0, "MFISHTable - missing or negative count");
    return count;
  }

  std::string_view Word(std::size_t maxLength) {
    SkipBlanks();
    const std::string_view word = Take(fRest, fRest.find_first_of(kBlanks));
    KaryoImgUtils::Assert(!word.empty(), "MFISHTable - missing field");
    KaryoImgUtils::Assert(word.size() <= maxLength, "MFISHTable - field too long");
    return word;
  }

 private:
  static constexpr std::string_view kBlanks = " \t\r\v\f";

  void SkipBlanks() { Take(fRest, fRest.find_first_not_of(kBlanks)); }

  std::string_view fRest;
};

std::string WithLineFeeds(std::string_view text) {
  std::string result;
  for (; !text.empty(); text.remove_prefix(1))
    if (!text.starts_with("\r\n")) result += text.front() == '\r' ? '\n' : text.front();
  return result;
}

}  // namespace

KaryoMFISHTable::KaryoMFISHTable(std::string_view text) {
  KaryoImgUtils::Assert(text.find('\n') != text.npos, "MFISHTable - lineLength != table.npos");
  Fields header(text);
  fNumFluors = header.Count();
  const int numProbes = header.Count();
  fNumClasses = header.Count();
  fProbeSetName = header.Word(kMaxNameLength);
  fMaxAutoAlignment = header.Number().value_or(kDefaultMaxAutoAlignment);
  KaryoImgUtils::Assert(fNumFluors <= kMaxCodeLength, "MFISHTable - too many fluors");

  // The table grows line by line, so a count that the text does not bear out costs no memory.
  while (NumProbes() < numProbes) {
    Fields line(text);
    // NumProbes is -1 for an empty list, so the first line must carry number 0 and each later one
    // the next number. When the text runs out, Number yields nothing and the comparison fails.
    KaryoImgUtils::Assert(line.Number() == NumProbes() + 1, "MFISHTable - probeNum == i");
    const std::string_view name = line.Word(kMaxNameLength);
    const int code = Decode(line.Word(kMaxCodeLength));
    const int karyClass = line.Number().value_or(-1);
    KaryoImgUtils::Assert(0 <= karyClass && karyClass <= fNumClasses, "MFISHTable - classNum...");
    Append({code, std::string(name), karyClass});
  }
}

KaryoMFISHTable::KaryoMFISHTable(int numFluors) : fNumFluors(numFluors), fProbeSetName("Dummy probe set") {
  KaryoImgUtils::Assert(numFluors >= 0, "MFISHTable - missing or negative count");
  KaryoImgUtils::Assert(numFluors <= kMaxGeneratedFluors, "MFISHTable - too many fluors");
  fNumClasses = (1 << numFluors) - 1;
  Append({0, "None", 0});
  for (int probe = 1; probe <= fNumClasses; ++probe) Append({probe, 'P' + std::to_string(probe), probe});
}

void KaryoMFISHTable::Append(Probe probe) {
  // This must precede push_back, since NumProbes() + 1 is the position the probe is about to take.
  // Probe 0 stays out of the index, and try_emplace keeps the lowest probe of a repeated code.
  if (!fProbes.empty()) fProbeOfCode.try_emplace(probe.code, NumProbes() + 1);
  fProbes.push_back(std::move(probe));
}

KaryoMFISHTablePtr KaryoMFISHTable::Standard5fluorMFISHTable() { return new KaryoMFISHTable(kStandardTable); }

KaryoMFISHTablePtr KaryoMFISHTable::ReadTableFromFile(const std::string& path) {
  std::string text(kMaxFileLength, '\0');
  // gcount is 0 when the file did not open, which leaves an empty text that the constructor
  // refuses for want of a line feed.
  text.resize(std::ifstream(path, std::ios::binary).read(text.data(), kMaxFileLength).gcount());
  try {
    return new KaryoMFISHTable(WithLineFeeds(text.substr(0, text.find('*'))));
  } catch (const char*) {
    return {};
  }
}

int KaryoMFISHTable::Decode(std::string_view code) {
  unsigned value = 0;
  // The first digit ends up as the most significant: 10100 gives 16 + 4 = 20.
  for (char digit : code) value = value << 1 | (digit == '1');
  return static_cast<int>(value);
}

int KaryoMFISHTable::ProbeCoding(int probe) const { return Holds(probe) ? fProbes[probe].code : -1; }

std::string KaryoMFISHTable::ProbeName(int probe) const {
  return Holds(probe) ? fProbes[probe].name : "error";
}

int KaryoMFISHTable::ProbeDecode(int code) const {
  const auto found = fProbeOfCode.find(code);
  return found == fProbeOfCode.end() ? 0 : found->second;
}
