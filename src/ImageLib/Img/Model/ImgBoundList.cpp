#include "ImageLib/Img/Model/ImgBoundList.h"

#include <vector>

#include "ImageLib/Img/Model/ImgAllocate.h"

ImgBoundList* ImgMakeBoundList(ImgBoundListType type, int wrap, const ImgPolygonDomain* polygon,
                               ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire((type == IMG_BOUNDLIST_PIECE || type == IMG_BOUNDLIST_HOLE) && wrap >= 0, IMG_ERR_PARAM_DATA);
    ImgRequire(!polygon || polygon->linkcount >= 0, IMG_ERR_LINKCOUNT_DATA);
    ImgOwned node = ImgAllocateRecord<ImgBoundList>(type);
    node->wrap = wrap;
    node->poly = ImgAssign(polygon);
    return node;
  });
}

ImgOwned<ImgBoundList> ImgMapBoundList(const ImgBoundList& root, const ImgPolygonMap& map) {
  // A node is mapped before its later siblings and all below them, and they before its own children; the
  // work still to do lies on the heap, so that neither a long chain nor deep nesting deepens the call stack.
  struct Pending {
    const ImgBoundList* node;
    ImgBoundList** link;  ///< Where its copy goes; null for the root.
  };
  ImgOwned<ImgBoundList> result;
  std::vector<Pending> pending{{&root, nullptr}};
  while (!pending.empty()) {
    const auto [node, link] = pending.back();
    pending.pop_back();
    const ImgOwned polygon = node->poly ? map(*node->poly) : ImgOwned<ImgPolygonDomain>();
    ImgOwned copy = ImgTry(ImgMakeBoundList, ImgBoundListType{node->type}, node->wrap, polygon.Get());
    if (node->down) pending.push_back({node->down, &copy->down});
    if (node->next) pending.push_back({node->next, &copy->next});
    if (link) {
      *link = ImgAssign(copy.Get());
    } else {
      result = std::move(copy);
    }
  }
  return result;
}
