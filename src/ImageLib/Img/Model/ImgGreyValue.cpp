#include "ImageLib/Img/Model/ImgGreyValue.h"

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Model/ImgRuns.h"

namespace {

/// A line or column that no domain holds, and nor do its neighbours.
constexpr int kNowhere = kImgCoordinateLimit + 1;

/// False for NaN too.
bool IsSomewhere(double coordinate) { return std::abs(coordinate) < kNowhere; }

int Nearest(double coordinate) { return IsSomewhere(coordinate) ? ImgRound(coordinate) : kNowhere; }
int Truncated(double coordinate) { return IsSomewhere(coordinate) ? ImgTruncate(coordinate) : kNowhere; }

bool IsInside(const ImgGreyValueWSpace& workspace, int line, int column) {
  const ImgIntervalDomain* domain = workspace.planeDomain;
  return domain && domain->HasKnownType() && workspace.planeValues &&
         ImgLineRuns(*domain, line).Contains(column);
}

/// Fills one entry with the pixel's value, or with the background.
template <class Grey>
void ReadEntry(ImgGreyValueWSpace& workspace, int entry, int line, int column) {
  ImgGreyPointerUnion pixel;
  if (IsInside(workspace, line, column))
    pixel = ImgValueAddress(*workspace.planeValues.As<ImgGreyTable>(), line, column, column, sizeof(Grey));

  workspace.greyValue[entry] = pixel ? ImgGreyValueUnion(*pixel.As<Grey>()) : workspace.background;
  workspace.greyValuePtr[entry] = pixel ? pixel : &workspace.greyValue[entry];
  if (!pixel) workspace.outside |= 1 << entry;
}

/// Reads the square of pixels that starts at (line, column) into the first entries, line by line. A grey
/// type that no table holds leaves the entries as they were, and the mask says which pixels lie outside.
void ReadSquare(ImgGreyValueWSpace& workspace, int line, int column, int side) {
  workspace.outside = 0;
  if (!ImgIsGreyType(workspace.greyType)) {
    for (int entry = 0; entry < side * side; ++entry)
      if (!IsInside(workspace, line + entry / side, column + entry % side)) workspace.outside |= 1 << entry;
    return;
  }
  ImgWithGreyType(workspace.greyType, [&]<class Grey>() {
    for (int entry = 0; entry < side * side; ++entry)
      ReadEntry<Grey>(workspace, entry, line + entry / side, column + entry % side);
  });
}

}  // namespace

ImgGreyValueWSpace* ImgGreyValueMakeWSp(const ImgObject* object, ImgErrorNum* err) {
  return ImgGuarded<ImgGreyValueWSpace*>(err, nullptr, [&] {
    ImgRequire(object, IMG_ERR_PARAM_DATA);
    const auto& domain = ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
    ImgRequire(object->values.core, IMG_ERR_VALUES_NULL);
    const ImgGreyTable& table = ImgRequireTable(*object->values.core);
    ImgRequire(table.background.type == table.GreyType(), IMG_ERR_VALUES_DATA);
    // The domain's type is the last thing asked, after everything about the table.
    ImgRequire(domain.HasKnownType(), IMG_ERR_DOMAIN_TYPE);

    auto* workspace = new (ImgAllocate<ImgGreyValueWSpace>(1).release()) ImgGreyValueWSpace{};
    workspace->objectType = object->type;
    workspace->objDomain = workspace->planeDomain = &domain;
    workspace->objValues = workspace->planeValues = &table;
    workspace->tableType = workspace->planeTableType = table.Kind();
    workspace->greyType = table.GreyType();
    workspace->background = table.background.value;
    return workspace;
  });
}

void ImgGreyValueFreeWSp(ImgGreyValueWSpace* workspace) { MemFree(workspace); }

void ImgGreyValueGet(ImgGreyValueWSpace* workspace, double, double line, double column) {
  if (workspace) ReadSquare(*workspace, Nearest(line), Nearest(column), 1);
}

int ImgGreyValueGetI(ImgGreyValueWSpace* workspace, double plane, double line, double column) {
  if (!workspace) return 0;
  ImgGreyValueGet(workspace, plane, line, column);
  if (!ImgIsGreyType(workspace->greyType)) return 0;
  return ImgWithGreyType(workspace->greyType, [&]<class Grey>() {
    const Grey value = workspace->greyValue[0].As<Grey>();
    return std::floating_point<Grey> ? ImgRound(value) : static_cast<int>(value);
  });
}

void ImgGreyValueGetCon(ImgGreyValueWSpace* workspace, double, double line, double column) {
  if (workspace) ReadSquare(*workspace, Truncated(line), Truncated(column), 2);
}
