#include "ImageLib/Img/Model/ImgBoundList.h"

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
  const auto mapNode = [&](const ImgBoundList& node) {
    const ImgOwned polygon = node.poly ? map(*node.poly) : ImgOwned<ImgPolygonDomain>();
    ImgOwned copy = ImgTry(ImgMakeBoundList, ImgBoundListType{node.type}, node.wrap, polygon.Get());
    if (node.down) copy->down = ImgAssign(ImgMapBoundList(*node.down, map).Get());
    return copy;
  };

  ImgOwned first = mapNode(root);
  ImgBoundList* last = first.Get();
  for (const ImgBoundList* node = root.next; node; node = node->next) {
    last->next = ImgAssign(mapNode(*node).Get());
    last = last->next;
  }
  return first;
}
