/*
 * Checks the table that pairs probe numbers with codes holding one bit per fluor, made from the
 * built-in set, from text, from a fluor count or from a file. ProbeCoding and ProbeDecode are
 * tested as inverses, with 0 for a code that no probe has. Damaged text makes the constructor
 * throw, whereas a file that cannot be used gives a null pointer.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "State/KaryoMFISHTable.h"
#include "support/Thrown.h"

namespace {

TEST(KaryoMFISHTable, TheStandardTableGivesEachChromosomeACodeOfItsOwn) {
  const KaryoMFISHTablePtr table = KaryoMFISHTable::Standard5fluorMFISHTable();
  EXPECT_EQ(table->ProbeSetName(), "Standard5Fluor");
  EXPECT_EQ(table->NumFluors(), 5);
  ASSERT_EQ(table->NumProbes(), 24);
  EXPECT_EQ(table->MaxAutoAlignment(), 10);
  EXPECT_FALSE(table->ExistUnpaintedTargets());
  EXPECT_EQ(table->ProbeCoding(23), 0b00011);
  EXPECT_EQ(table->ProbeName(24), "Y");
  for (int probe = 1; probe <= 24; ++probe) EXPECT_EQ(table->ProbeDecode(table->ProbeCoding(probe)), probe);
  // These seven nonzero codes and the 24 probe codes above make up all 31 nonzero codes of five
  // bits.
  for (int code : {0, 0b00111, 0b01111, 0b10111, 0b11011, 0b11101, 0b11110, 0b11111})
    EXPECT_EQ(table->ProbeDecode(code), 0);
  for (int probe : {-1, 25}) {
    EXPECT_EQ(table->ProbeCoding(probe), -1);
    EXPECT_EQ(table->ProbeName(probe), "error");
  }
}

TEST(KaryoMFISHTable, ReadsLooseTextAndDecodesToTheLowestRealProbe) {
  // Probe 1's code "1x" counts as 10, which probe 2 has too, so 0b10 gives the lower number, 1.
  // Probe 0 also has code 11 but is passed over, so 0b11 gives 3.
  const KaryoMFISHTable table(
      "2 3 +7 Mine 6 more\r\n0 none 11 0\r\n\t1 a 1x 7 more\n2 b 10 1\n 3 c 11 1\nmore");
  EXPECT_EQ(table.ProbeSetName(), "Mine");
  EXPECT_EQ(table.MaxAutoAlignment(), 6);
  EXPECT_EQ(table.ProbeDecode(0b10), 1);
  EXPECT_EQ(table.ProbeDecode(0b11), 3);
  EXPECT_TRUE(table.ExistUnpaintedTargets());
}

TEST(KaryoMFISHTable, RefusesDamagedText) {
  // A count of 2147483647 passes the count check and fails at the first absent row; 99999999999
  // does not fit an int and is refused as a count.
  const std::pair<std::string, std::string> cases[] = {
      {"2 1 1 Set", "lineLength != table.npos"},
      {"2 2 2 Set\n0 a 00 0\n1 b 01 1\n3 c 10 2", "probeNum == i"},
      {"2 2147483647 2 Set\n0 a 00 0\n", "probeNum == i"},
      {"2 0 2 Set\n0 a 00 3", "classNum..."},
      {"2 0 2 Set\n0 a 00\n1", "classNum..."},
      {"2 0 2\n0 a 00 0", "missing field"},
      {"2 0 2 Set\n0 a", "missing field"},
      {"2 -1 2 Set\n", "missing or negative count"},
      {"2 99999999999 2 Set\n", "missing or negative count"},
      {"32 0 2 Set\n0 a 00 0", "too many fluors"},
      {"2 0 2 " + std::string(100, 'n') + "\n0 a 00 0", "field too long"},
      {"2 0 2 Set\n0 a " + std::string(32, '1') + " 0", "field too long"},
  };
  for (const auto& c : cases)
    EXPECT_FAILS(KaryoMFISHTable{c.first}, "Assertion in KaryoLib: MFISHTable - " + c.second) << c.first;
}

TEST(KaryoMFISHTable, GeneratesAProbeForEveryCodeOfUpToSixteenFluors) {
  const KaryoMFISHTable table(2);
  EXPECT_EQ(table.ProbeSetName(), "Dummy probe set");
  EXPECT_EQ(table.NumProbes(), 3);
  EXPECT_EQ(table.ProbeName(0), "None");
  EXPECT_EQ(table.ProbeName(3), "P3");
  // A generated probe's number is its code, so 16 fluors end at 2^16 - 1 = 65535.
  EXPECT_EQ(KaryoMFISHTable(16).ProbeDecode(65535), 65535);
  for (int numFluors : {-1, 17}) EXPECT_THROW(KaryoMFISHTable{numFluors}, const char*);
}

TEST(KaryoMFISHTable, ReadsFilesWithAnyLineEndUpToAStar) {
  const std::string path = testing::TempDir() + "probes-" + std::to_string(getpid()) + ".txt";
  const auto read = [&](const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(path, std::ios::binary) << text;
    return KaryoMFISHTable::ReadTableFromFile(path);
  };
  for (const std::string end : {"\n", "\r", "\r\n"})
    EXPECT_EQ(read("1 1 1 Set" + end + "0 a 0 0" + end + "1 b 1 1*1")->ProbeName(1), "b");
  // The star cuts row 1 off after its name, which leaves the table incomplete.
  EXPECT_FALSE(read("1 1 1 Set\n0 a 0 0\n1 b* 1 1"));
  EXPECT_FALSE(read("1 0 1 Set" + std::string(4999, ' ') + "\n0 a 0 0"));
  std::remove(path.c_str());
  EXPECT_FALSE(KaryoMFISHTable::ReadTableFromFile(path));
  EXPECT_FALSE(KaryoMFISHTable::ReadTableFromFile(testing::TempDir()));
}

}  // namespace
