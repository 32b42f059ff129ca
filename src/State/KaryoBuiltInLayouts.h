// The nine built-in karyogram layouts, each that of one species. Only KaryoLayoutConfig reads them.
#pragma once

#include <initializer_list>
#include <string_view>

#include "State/KaryoLayoutConfig.h"

// Holds karyogram layouts as constant data: each table entry says which classes share a row, how
// they are spaced and how tall their ideograms are. Lists by class are positional: class k takes
// element k - 1 wherever its row stands, so layout 12 puts classes 41 and 42 on its third row but
// gives their heights last. The entries use designated initialisers, which must follow the order
// of the members here, and a member left out takes its default. The lists do not own their
// elements, so a copied entry still refers to the arrays of the original.
struct KaryoLayoutConfig::BuiltIn {
  // In layout 0 the first row is 1 to 5 with {3, 4} and {5, 0}, so the spaces after its classes
  // are 1, 1, 4, 1 and 0: seven between the classes and none after the last.
  struct Spacing {
    // Spaces after the last class of a row still count towards the row's minimum width in
    // KaryoLayout, though not as spaces to stretch. So {25, 8} in layout 4 keeps eight minimum
    // spaces free to the right of class 25.
    int karyClass, spaces;
  };

  // A key, not a position in the table: the entry numbered 8 is at index 4. Each entry needs a
  // number of its own.
  DefaultLayout number;

  /// The classes of each row; the last row holds class 0 and the marker classes.
  std::initializer_list<std::initializer_list<int>> rows;

  /// The karyotype classes that are not followed by exactly one space.
  std::initializer_list<Spacing> spacings = {};

  /// One for each class from 1 on.
  std::initializer_list<float> ideogramHeights;
  // Lets an entry list its heights in a range of its own. The tallest in layout 16 is 378, which
  // at 0.37 comes to about 140, close to the 141 of layout 0.
  float ideogramScale = 1;

  /// One for each class from 1 on; or none, and then all are 0.
  std::initializer_list<float> centromereIndices = {};

  // The view does not own its characters, so it must refer to a literal or to something that
  // outlives the entry. Only layout 12 departs from the default.
  std::string_view sexChromosomes = "XY";
  // Rows count from 0, so -1 matches none, and the 2 in layout 12 is the short row of classes 41
  // and 42.
  int unstretchedRow = -1;
  // A floor, which matters most for empty classes and short chromosomes. Layouts 0 and 2 lower it
  // to 30.
  int minClassHeight = 57;
  // Aligning by centromere needs centromereIndices: without them each index is 0, which puts the
  // line at the top, just as kAlignTop does. Layouts 4 and 8 list indices and still align at the
  // top.
  AlignByMethodTag alignment = kAlignTop;
  // While ideograms show, KaryoLayout starts a class's chromosomes to the right of the ideogram
  // and makes the class at least as tall as it.
  bool showIdeograms = false;
  // Independent of the alignment: layout 8 sets this and keeps kAlignTop.
  bool centromereOption = false;
  bool namesMarkers = false;
};

// clang-format off
inline constexpr KaryoLayoutConfig::BuiltIn kKaryoBuiltInLayouts[] = {
    {.number = 0,
     .rows = {{1, 2, 3, 4, 5},
              {6, 7, 8, 9, 10, 11, 12},
              {13, 14, 15, 16, 17, 18},
              {19, 20, 21, 22, 23, 24},
              {0, -1, -2, -3, -4, -5, -6}},
     .spacings = {{3, 4}, {5, 0}, {12, 0}, {15, 4}, {18, 0}, {20, 3}, {22, 3}, {24, 0}},
     .ideogramHeights = {141, 135, 108, 102.75, 99, 94.5, 87, 76.5, 75, 75, 75, 69.75, 61.5, 58.5, 57.75, 48,
                         45.75, 42.75, 38.25, 34.5, 30, 32.25, 79.75, 34.5},
     .centromereIndices = {0.489, 0.379, 0.467, 0.272, 0.258, 0.361, 0.352, 0.32, 0.325, 0.32, 0.42, 0.269,
                           0.183, 0.192, 0.195, 0.422, 0.311, 0.263, 0.445, 0.445, 0.365, 0.34, 0.368, 0.217},
     .minClassHeight = 30,
     .alignment = KaryoLayoutConfig::kAlignCentromere,
     .showIdeograms = true,
     .centromereOption = true,
     .namesMarkers = true},

    {.number = 2,
     .rows = {{1, 2, 3, 4, 5},
              {6, 7, 8, 9, 10},
              {11, 12, 13, 14, 15},
              {16, 17, 18, 19, 20, 21},
              {0, -1, -2, -3, -4, -5}},
     .spacings = {{5, 0}, {10, 0}, {15, 0}, {21, 0}},
     .ideogramHeights = {100, 90, 80, 70, 70, 60, 60, 60, 60, 60, 50, 50, 50, 44, 42, 36, 36, 30, 30, 80, 36},
     .minClassHeight = 30},

    {.number = 4,
     .rows = {{1, 2, 3, 4, 5, 6, 7},
              {8, 9, 10, 11, 12, 13, 14},
              {15, 16, 17, 18, 19, 20, 21},
              {22, 23, 24, 25},
              {0, -1, -2, -3, -4, -5, -6}},
     .spacings = {{7, 0}, {14, 0}, {21, 0}, {25, 8}},
     .ideogramHeights = {141, 132, 118, 109, 109, 103, 103, 94, 94, 94, 94, 94, 94, 94, 94, 86, 83, 83, 83,
                         77, 74, 71, 68, 60, 57},
     .centromereIndices = {0.258, 0.251, 0.352, 0.271, 0.252, 0.259, 0.497, 0.235, 0.255, 0.189, 0.258, 0.294,
                           0.373, 0.34, 0.458, 0.242, 0.253, 0.295, 0.289, 0.347, 0.301, 0.26, 0.306, 0.309,
                           0.316}},

    {.number = 6,
     .rows = {{1, 2, 3, 4, 5, 6, 7},
              {8, 9, 10, 11, 12, 13, 14},
              {15, 16, 17, 18, 19, 20, 21},
              {22, 23, 24, 25, 26, 27, 28},
              {29, 30, 31, 32, 33, 34, 35},
              {36, 37, 38, 39, 40},
              {0, -1, -2, -3, -4, -5, -6}},
     .spacings = {{7, 0}, {14, 0}, {21, 0}, {28, 0}, {35, 0}, {38, 4}, {40, 0}},
     .ideogramHeights = {83, 59, 63, 61, 61, 53, 55, 51, 42, 48, 51, 50, 44, 42, 45, 41, 45, 39, 37, 41, 36,
                         43, 37, 50, 36, 28, 32, 29, 29, 29, 28, 28, 23, 30, 19, 22, 22, 17, 84, 17}},

    {.number = 8,
     .rows = {{1, 2, 3, 4, 5},
              {6, 7, 19, 20},
              {8, 9, 10, 11, 12},
              {13, 14, 15, 16, 17, 18},
              {0, -1, -2, -3, -4, -5}},
     .spacings = {{5, 0}, {7, 4}, {12, 0}, {18, 0}, {20, 0}},
     .ideogramHeights = {150, 90, 81, 80, 70, 98, 79, 85, 82, 67, 58, 50, 107, 76, 69, 46, 34, 32, 80, 34},
     .centromereIndices = {0.34, 0.36, 0.39, 0.37, 0.43, 0.29, 0.31, 0.43, 0.46, 0.47, 0.48, 0.46, 0, 0, 0, 0,
                           0, 0, 0.45, 0.46},
     .centromereOption = true,
     .namesMarkers = true},

    {.number = 10,
     .rows = {{1, 2, 3, 4, 5},
              {6, 7, 8, 9, 10, 11, 12},
              {13, 14, 15, 16, 17, 18},
              {19, 20, 21, 22, 23, 30, 31},
              {24, 25, 26, 27, 28, 29},
              {0, -1, -2, -3, -4, -5, -6}},
     .ideogramHeights = {145, 122, 120, 93, 93, 161, 156, 141, 131, 113, 98, 92, 84, 81, 84, 78, 69, 58, 190,
                         104, 109, 97, 69, 150, 148, 136, 87, 90, 66, 161, 60}},

    {.number = 12,
     .rows = {{1, 2, 3, 4, 5},
              {6, 7, 8, 9, 10},
              {41, 42},
              {11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
              {21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
              {31, 32, 33, 34, 35, 36, 37, 38, 39, 40},
              {0, -1, -2, -3, -4, -5, -6, -7, -8, -9}},
     .spacings = {{5, 0}, {10, 0}, {12, 0}, {22, 0}, {32, 0}, {42, 0}},
     .ideogramHeights = {80, 80, 60, 60, 50, 40, 30, 20, 20, 20, 60, 30, 10, 10, 10, 10, 10, 10, 10, 10, 10,
                         10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
     .sexChromosomes = "ZW",
     .unstretchedRow = 2},

    {.number = 14,
     .rows = {{1, 2, 3, 4, 5},
              {6, 7, 8, 9, 10},
              {11, 12, 13, 32, 33},
              {14, 15, 16, 17, 18, 19},
              {20, 21, 22, 23, 24, 25},
              {26, 27, 28, 29, 30, 31},
              {0, -1, -2, -3, -4, -5}},
     .spacings = {{5, 0}, {10, 0}, {13, 3}},
     .ideogramHeights = {71, 47, 43, 39, 37, 35, 46, 40, 37, 33, 27, 23, 22, 37, 36, 34, 33, 32, 30, 27, 25,
                         24, 23, 21, 20, 19, 18, 17, 16, 15, 14, 53, 11},
     .ideogramScale = 1.5,
     .centromereIndices = {0.38, 0.34, 0.32, 0.37, 0.37, 0.38, 0.41, 0.43, 0.42, 0.41, 0.43, 0.42, 0.41, 0, 0,
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.36, 0},
     .alignment = KaryoLayoutConfig::kAlignCentromere},

    {.number = 16,
     .rows = {{1, 2, 3, 4, 5, 6},
              {7, 8, 9, 10, 11},
              {12, 13, 14, 15, 16, 17},
              {18, 19, 20, 21, 22, 23},
              {0, -1, -2, -3, -4, -5}},
     .spacings = {{11, 8}},
     .ideogramHeights = {378, 328, 271, 195, 135, 113, 299, 217, 198, 148, 137, 273, 257, 272, 219, 166, 170,
                         151, 129, 84, 77, 209, 87},
     .ideogramScale = 0.37,
     .centromereIndices = {0.46, 0.46, 0.41, 0.36, 0.49, 0.48, 0.29, 0.35, 0.38, 0.41, 0.37, 0.2, 0.21, 0.17,
                           0.19, 0.29, 0.21, 0, 0, 0.21, 0.22, 0.33, 0.26},
     .alignment = KaryoLayoutConfig::kAlignCentromere},
};
// clang-format on
