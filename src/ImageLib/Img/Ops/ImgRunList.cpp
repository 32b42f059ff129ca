/*
 * Lists the runs of a domain and groups touching runs into numbered components, using a union-find
 * forest held in one vector of indices.
 */
#include "ImageLib/Img/Ops/ImgRunList.h"

std::vector<ImgRun> ImgRunList(const ImgIntervalDomain& domain) {
  std::vector<ImgRun> runs(ImgTry(ImgIntervalCount, &domain));
  auto next = runs.begin();
  for (const ImgRun run : ImgRuns(domain)) *next++ = run;
  return runs;
}

int ImgRequireRuns(const ImgIntervalDomain& domain) {
  const int count = ImgTry(ImgIntervalCount, &domain);
  ImgRequire(count > 0, IMG_ERR_MEM_ALLOC);
  return count;
}

ImgComponents ImgComponentsOf(std::span<const ImgRun> runs, ImgConnectType connectivity) {
  std::vector<int> parent(runs.size());
  std::iota(parent.begin(), parent.end(), 0);
  const auto rootOf = [&](int run) {
    while (parent[run] != run) run = parent[run] = parent[parent[run]];
    return run;
  };
  ImgForEachTouch(runs, connectivity, [&](int upper, int lower) {
    const int a = rootOf(upper), b = rootOf(lower);
    // The smaller root wins, so no run has a parent with a higher index; the numbering below
    // depends on it.
    parent[std::max(a, b)] = std::min(a, b);
  });

  // A parent comes before its children, so it has its number by the time that they ask for it.
  int count = 0;
  // Roots take the next number and the others copy their parent's: {0, 0, 2, 2} becomes {0, 0, 1,
  // 1}.
  for (int run = 0; run < std::ssize(parent); ++run)
    parent[run] = parent[run] == run ? count++ : parent[parent[run]];
  return {count, std::move(parent)};
}
