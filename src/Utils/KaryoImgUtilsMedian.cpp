// The median filter. Any window can be served by selection; the 5 x 5 one of the M-FISH planes runs through a
// min/max network, which has no branches and so works on many pixels at once.

#include <array>

#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Math/MathVectorised.h"
#include "Utils/KaryoImgUtils.h"

namespace {

constexpr int kSide = 5, kReach = kSide / 2;

/// The pixels of a line that pass through the network together; their workings stay in the first-level cache.
constexpr int kBatch = 256;

template <std::size_t N>
using Values = std::array<short, N>;

/// `element(0)` to `element(N - 1)`, written out so that the compiler keeps them in registers.
template <std::size_t N, class Element>
Values<N> Gather(Element element) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) { return Values<N>{element(I)...}; }
  (std::make_index_sequence<N>());
}

template <std::size_t N>
void Scatter(const Values<N>& values, short (&lines)[N][kBatch + kSide], int x) {
  [&]<std::size_t... I>(std::index_sequence<I...>) { ((lines[I][x] = values[I]), ...); }
  (std::make_index_sequence<N>());
}

/// Batcher's odd-even merge of two sorted lists. Comparisons that lead only to unread ranks compile to
/// nothing.
template <std::size_t M, std::size_t N>
Values<M + N> Merged(const Values<M>& a, const Values<N>& b) {
  if constexpr (M == 0) {
    return b;
  } else if constexpr (N == 0) {
    return a;
  } else if constexpr (M == 1 && N == 1) {
    return {std::min(a[0], b[0]), std::max(a[0], b[0])};
  } else {
    const Values even = Merged(Gather<(M + 1) / 2>([&](std::size_t i) { return a[2 * i]; }),
                               Gather<(N + 1) / 2>([&](std::size_t i) { return b[2 * i]; }));
    const Values odd = Merged(Gather<M / 2>([&](std::size_t i) { return a[2 * i + 1]; }),
                              Gather<N / 2>([&](std::size_t i) { return b[2 * i + 1]; }));
    return Gather<M + N>([&](std::size_t rank) {
      const std::size_t i = (rank + 1) / 2;
      if (rank == 0) return even.front();
      if (i > odd.size()) return even.back();
      if (i >= even.size()) return odd.back();
      return rank % 2 == 1 ? std::min(even[i], odd[i - 1]) : std::max(even[i], odd[i - 1]);
    });
  }
}

template <std::size_t N>
Values<N> Sorted(const Values<N>& values) {
  if constexpr (N == 1) {
    return values;
  } else {
    return Merged(Sorted(Gather<N / 2>([&](std::size_t i) { return values[i]; })),
                  Sorted(Gather<N - N / 2>([&](std::size_t i) { return values[N / 2 + i]; })));
  }
}

/// The medians of `count` windows, of which the first starts at column `first` of the five lines. Each column
/// is sorted once and each two neighbours are merged once; a window is two such pairs and one more column.
MATH_VECTORISED void NetworkMedians(const std::array<short*, kSide>& lines, int first, int count,
                                    short* out) {
  short columns[kSide][kBatch + kSide], pairs[2 * kSide][kBatch + kSide];
  const auto column = [&](int x) { return Gather<kSide>([&](std::size_t i) { return columns[i][x]; }); };
  const auto pair = [&](int x) { return Gather<2 * kSide>([&](std::size_t i) { return pairs[i][x]; }); };

  for (int x = 0; x < count + 4; ++x)
    Scatter(Sorted(Gather<kSide>([&](std::size_t i) { return lines[i][first + x]; })), columns, x);
  for (int x = 0; x < count + 2; ++x) Scatter(Merged(column(x), column(x + 1)), pairs, x);
  for (int x = 0; x < count; ++x)
    out[x] = Merged(Merged(pair(x), pair(x + 2)), column(x + 4))[kSide * kSide / 2];
}

/// What stands `distance` pixels beyond an edge, at `position` along it. Any five neighbours hold two lows at
/// distance 1 and three at distance 2, which makes the median of the full window that of the cut one.
short Padding(int distance, int position) {
  const bool low = ((position % kSide + kSide) % kSide < kReach) == (distance == 1);
  return low ? SHRT_MIN : SHRT_MAX;
}

/// Line `y` of the table, padded where it has no pixels, from `kReach` columns before the box to as many
/// after.
void ReadPaddedLine(const ImgRectValues& table, const ImgIBox2& box, int y, short* line) {
  const ImgIBox2 covered = table.Box();
  const int first = box.xMin - kReach, last = box.xMax + kReach;
  if (const int beyond = std::max(covered.yMin - y, y - covered.yMax); beyond > 0) {
    for (int x = first; x <= last; ++x) *line++ = Padding(beyond, x);
    return;
  }
  const int left = std::max(first, covered.xMin), right = std::min(last, covered.xMax);
  for (int x = first; x < left; ++x) *line++ = Padding(left - x, y);
  line = std::copy_n(table.At<short>(y, left), right - left + 1, line);
  for (int x = right + 1; x <= last; ++x) *line++ = Padding(x - right, y);
}

/// Right wherever the window is cut at no more than one edge.
void FilterByNetwork(const ImgRectValues& source, const ImgRectValues& result) {
  const ImgIBox2 box = result.Box();
  const std::size_t length = static_cast<std::size_t>(box.Width()) + 2 * kReach;
  std::vector<short> storage(kSide * length);
  std::array<short*, kSide> lines;
  for (int i = 0; i < kSide; ++i) lines[i] = &storage[i * length];

  for (int y = box.yMin - 2 * kReach; y <= box.yMax; ++y) {
    std::ranges::rotate(lines, lines.begin() + 1);
    ReadPaddedLine(source, box, y + kReach, lines.back());
    if (y < box.yMin) continue;
    for (int done = 0, count; done < box.Width(); done += count) {
      count = std::min(kBatch, box.Width() - done);
      NetworkMedians(lines, done, count, result.At<short>(y, box.xMin + done));
    }
  }
}

/// Filters the part of the result that lies in `region`.
void FilterBySelection(const ImgRectValues& source, const ImgRectValues& result, ImgIVertex2 reach,
                       const ImgIBox2& region) {
  const ImgIBox2 part = region.Intersection(result.Box());
  const ImgIBox2 centred{-reach.vtX, -reach.vtY, reach.vtX, reach.vtY};
  std::vector<int> values;
  for (int y = part.yMin; y <= part.yMax; ++y) {
    for (int x = part.xMin; x <= part.xMax; ++x) {
      const ImgIBox2 window = KaryoImgUtils::ShiftBox(centred, {y, x}).Intersection(source.Box());
      values.clear();
      for (int line = window.yMin; line <= window.yMax; ++line) {
        const short* pixels = source.At<short>(line, window.xMin);
        values.insert(values.end(), pixels, pixels + window.Width());
      }
      *result.At<short>(y, x) = static_cast<short>(ImgValueMedianInt(values.data(), std::ssize(values)));
    }
  }
}

}  // namespace

ImgRectangularImagePtr KaryoImgUtils::ImgMedianFilter(const ImgRectangularImagePtr& image,
                                                      const ImgIVertex2& size) {
  Assert(image.PixelType() == IMG_GREY_SHORT);
  Assert(size.vtX % 2 == 1 && size.vtY % 2 == 1);
  const ImgRectValues& source = image.Table();
  const ImgRectangularImagePtr filtered =
      ImgChecked([&] { return ImgAllocateImage(image.Box(), IMG_GREY_SHORT, source.background); }).Get();
  const ImgRectValues& result = filtered.Table();

  const ImgIVertex2 reach{size.vtY / 2, size.vtX / 2};
  const ImgIBox2 all = source.Box();
  if (size != ImgIVertex2{kSide, kSide} || std::min(all.Width(), all.Height()) < kSide) {
    FilterBySelection(source, result, reach, all);
    return filtered;
  }
  FilterByNetwork(source, result);
  for (const int y : {all.yMin, all.yMax - kReach + 1})
    for (const int x : {all.xMin, all.xMax - kReach + 1})
      FilterBySelection(source, result, reach, {x, y, x + kReach - 1, y + kReach - 1});
  return filtered;
}
