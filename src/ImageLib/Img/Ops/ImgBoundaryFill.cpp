#include <span>
#include <vector>

#include "ImageLib/Img/Ops/ImgBoundary.h"
#include "ImageLib/Img/Ops/ImgMorphology.h"
#include "ImageLib/Img/Ops/ImgRunList.h"
#include "ImageLib/Img/Ops/ImgSetOps.h"

namespace {

/// An object, or null where no polygon has contributed.
using Area = ImgOwned<ImgObject>;

Area United(const Area& a, const Area& b) {
  return a && b ? ImgTry(ImgUnion2, a.Get(), b.Get()) : Area(a ? a.Get() : b.Get());
}

Area Without(const Area& area, const Area& removed) {
  return area && removed ? ImgTry(ImgDiffDomain, area.Get(), removed.Get()) : Area(area.Get());
}

/// One node's own fill and the index of the chain below it, if any.
struct Leaf {
  Area own;
  int below = -1;
};

/// The nodes of one sibling chain and, once the chains below it are known, what the chain covers.
struct Chain {
  std::vector<Leaf> leaves;
  Area covered;
};

/// Fills every polygon of the tree, each node before its later siblings and all below them and they before
/// its children, so that the first fault met is the one reported. A chain's children come after it in the
/// list.
std::vector<Chain> FilledNodes(const ImgBoundList& root, ImgPolygonFillMode mode) {
  struct Pending {
    const ImgBoundList* node;
    int chain;
  };
  std::vector<Chain> chains(1);
  std::vector<Pending> pending{{&root, 0}};
  while (!pending.empty()) {
    const auto [node, chain] = pending.back();
    pending.pop_back();
    Area own = node->poly ? ImgTry(ImgPolyToObj, node->poly, mode) : Area();
    // The outline of a hole runs through pixels of the piece around it. The erosion spares those, except at
    // spurs and corners that jut into the hole.
    if (own && node->type == IMG_BOUNDLIST_HOLE && mode != IMG_POLYFILL_VERTEX)
      own = ImgTry(ImgErosion4, own.Get());
    int below = -1;
    if (node->down) {
      below = static_cast<int>(chains.size());
      chains.emplace_back();
      pending.push_back({node->down, below});
    }
    chains[chain].leaves.push_back({std::move(own), below});
    if (node->next) pending.push_back({node->next, chain});
  }
  return chains;
}

/// What some siblings cover, and what their children take away, from them and from every later sibling.
struct Cover {
  Area covered, removed;
};

Cover CoverOf(const Leaf& leaf, std::vector<Chain>& chains, ImgPolygonFillMode mode) {
  Area below = leaf.below < 0 ? Area() : std::move(chains[leaf.below].covered);
  if (mode == IMG_POLYFILL_VERTEX) return {United(leaf.own, below), {}};
  return {Without(leaf.own, below), std::move(below)};
}

/// Combines by halves, so that a chain of n siblings costs n log n and log n levels of recursion.
Cover CoverOf(std::span<const Leaf> siblings, std::vector<Chain>& chains, ImgPolygonFillMode mode) {
  if (siblings.size() == 1) return CoverOf(siblings.front(), chains, mode);
  const std::size_t half = siblings.size() / 2;
  const Cover earlier = CoverOf(siblings.first(half), chains, mode);
  const Cover later = CoverOf(siblings.subspan(half), chains, mode);
  return {United(earlier.covered, Without(later.covered, earlier.removed)),
          United(earlier.removed, later.removed)};
}

/// What the tree covers: the chains from the deepest up, each once those below it are known.
Area Filled(const ImgBoundList& root, ImgPolygonFillMode mode) {
  std::vector<Chain> chains = FilledNodes(root, mode);
  for (std::size_t i = chains.size(); i-- > 0;) {
    std::span<const Leaf> leaves = chains[i].leaves;
    // The last siblings add nothing if they have no polygon: no later sibling has a cover for their children
    // to cut, and the vertex mode leaves out their children's outlines.
    while (!leaves.empty() && !leaves.back().own) {
      if (leaves.back().below >= 0) chains[leaves.back().below].covered = Area();
      leaves = leaves.first(leaves.size() - 1);
    }
    if (!leaves.empty()) chains[i].covered = CoverOf(leaves, chains, mode).covered;
    chains[i].leaves.clear();
  }
  return std::move(chains.front().covered);
}

}  // namespace

ImgObject* ImgBoundToObj(const ImgBoundList* node, ImgPolygonFillMode mode, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(node, IMG_ERR_OBJECT_NULL);
    return Filled(*node, mode);
  });
}

ImgObject* ImgDomainFill(const ImgObject* object, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    if (ImgIsEmptyObject(object)) return ImgEmptyObject();
    const auto& domain = ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
    if (domain.type == IMG_EMPTY_DOMAIN) return ImgEmptyObject();
    ImgRequire(domain.HasKnownType(), IMG_ERR_DOMAIN_TYPE);
    if (domain.IsRect()) return ImgDomainObject(&domain);
    ImgRequireRuns(domain);
    return ImgEnclosedBy(ImgRunList(domain));
  });
}
