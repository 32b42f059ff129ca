// The probe table of an M-FISH preparation: which fluors paint which probe.
//
// As text it is a header line, then one line for each probe from 0, which stands for no paint, to the last:
//
//   fluors probes classes probe-set-name [maximum automatic alignment]
//   number name code class
//
// A code has one binary digit for each fluor, fluor 0 first. Whatever follows the last field of a line, or
// the last probe's line, is ignored.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Utils/ImgSmartPtr.h"
#include "Utils/KaryoBase.h"

class KaryoMFISHTable;
using KaryoMFISHTablePtr = ImgSmartPtr<KaryoMFISHTable>;

class KaryoMFISHTable : public KaryoBase {
 public:
  static constexpr int kDefaultMaxAutoAlignment = 10;
  static constexpr int kMaxGeneratedFluors = 16;

  /// Fails with an assertion unless `text` is a table.
  explicit KaryoMFISHTable(std::string_view text);

  /// A generated table: every combination of the fluors is a probe, whose number and class are its code.
  explicit KaryoMFISHTable(int numFluors);

  /// Five fluors for the 24 human chromosomes; each probe's number is its class.
  static KaryoMFISHTablePtr Standard5fluorMFISHTable();

  /// Parses the first 4999 characters of a file, up to any '*'. Lines may end in LF, CR or CR LF. The handle
  /// is empty when the file cannot be read or holds no table.
  static KaryoMFISHTablePtr ReadTableFromFile(const std::string& path);

  /// The value of a code as written in a table; any character but '1' counts as '0'.
  static int Decode(std::string_view code);

  int NumFluors() const { return fNumFluors; }
  int NumProbes() const { return static_cast<int>(fProbes.size()) - 1; }
  std::string ProbeSetName() const { return fProbeSetName; }

  /// The largest shift, in pixels, that the registration of the planes may apply.
  int MaxAutoAlignment() const { return fMaxAutoAlignment; }

  /// -1 and "error" for a probe that the table does not hold.
  int ProbeCoding(int probe) const;
  std::string ProbeName(int probe) const;

  /// The lowest probe from 1 on that carries the code; 0 when none does.
  int ProbeDecode(int code) const;

  /// Whether there are fewer probes than human chromosomes, so that some pixels carry no paint.
  bool ExistUnpaintedTargets() const { return NumProbes() < kNumTargets; }

  /// The root mean square of a fluor vector up to which such a table takes a pixel for unpainted.
  double UnpaintedThreshold() const { return kUnpaintedThreshold; }

 private:
  static constexpr int kNumTargets = 24;
  static constexpr double kUnpaintedThreshold = 0.3;

  struct Probe {
    int code;
    std::string name;
    int karyClass;
  };

  void Append(Probe probe);
  bool Holds(int probe) const { return 0 <= probe && probe <= NumProbes(); }

  int fNumFluors = 0;
  int fNumClasses = 0;
  int fMaxAutoAlignment = kDefaultMaxAutoAlignment;
  std::string fProbeSetName;
  std::vector<Probe> fProbes;
  std::unordered_map<int, int> fProbeOfCode;
};
