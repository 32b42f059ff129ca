// The handles over domains, rectangular images and arrays of them.

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgIntersect.h"
#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Model/ImgRuns.h"
#include "Utils/ImgHandles.h"

namespace {

// Corners are inclusive, so width 3 at x 5 gives xMax 7. The limits are tested by subtracting from
// INT_MAX, because the sum x + width - 1 could itself overflow; width and height are tested first
// so that the subtraction cannot.
ImgIBox2 BoxOfSize(int width, int height, int x, int y) {
  softAssert(width >= 1 && height >= 1 && x <= INT_MAX - (width - 1) && y <= INT_MAX - (height - 1));
  return {x, y, x + (width - 1), y + (height - 1)};
}

/// A rectangle whose table, if it gets one, has no pixels yet.
ImgObjectPtr NewRectangle(const ImgIBox2& box, ImgGreyType type) {
  softAssert(!box.IsEmpty());
  return ImgCall<ImgObjectPtr>(ImgMakeRect, box.yMin, box.yMax, box.xMin, box.xMax, type, nullptr,
                               ImgPixel(0), nullptr, nullptr);
}

}  // namespace

ImgDomainObjectPtr::ImgDomainObjectPtr(int width, int height, int x, int y)
    : ImgDomainObjectPtr(BoxOfSize(width, height, x, y)) {}

ImgDomainObjectPtr::ImgDomainObjectPtr(const ImgIBox2& box)
    : ImgObjectPtr(NewRectangle(box, kImgNoGreyType)) {}

ImgDomainObjectPtr::ImgDomainObjectPtr(const ImgObject* object) : ImgObjectPtr(object) {
  if (!object) return;
  softAssert(object->domain || ImgIsEmptyObject(object));
  // An image is swapped for a new object over the same domain but without values, so the handle
  // carries shape alone. The object passed in keeps its values.
  if (object->values)
    Set(ImgCall<ImgObjectPtr>(ImgMakeMain, object->type, object->domain, nullptr, nullptr, nullptr));
}

bool ImgDomainObjectPtr::HasIntersection(const ImgIBox2& box) const {
  if (!Get() || !Get()->domain) return false;
  const ImgIntervalDomain& domain = *ImgChecked([&] { return &ImgRequireDomain(Get()); });
  if (box.Contains(domain.Box())) return true;
  // The first and last columns rule out a box lying wholly to the left or right before any run is
  // visited.
  if (box.xMax < domain.kol1 || domain.lastkl < box.xMin) return false;

  for (int line = std::max(box.yMin, domain.line1); line <= std::min(box.yMax, domain.lastln); ++line)
    for (auto [left, right] : ImgLineRuns(domain, line))
      if (left <= box.xMax && right >= box.xMin) return true;
  return false;
}

bool ImgDomainObjectPtr::HasIntersection(const ImgDomainObjectPtr& other) const {
  return Get() && ImgCall(ImgHasIntersection, Get(), other);
}

bool ImgDomainObjectPtr::HasIntersection(const ImgFVertex2& point) const {
  return Get() && ImgCall(ImgInsideDomain, Get(), 0.0, point.vtY, point.vtX);
}

bool ImgDomainObjectPtr::HasIntersection(const ImgIVertex2& point) const {
  return HasIntersection(ImgFVertex2{static_cast<float>(point.vtY), static_cast<float>(point.vtX)});
}

int ImgDomainObjectPtr::Area() const {
  return Get() && Get()->domain ? Saturate<int>(ImgCall(ImgArea, Get())) : 0;
}

bool ImgDomainObjectPtr::IsEmpty() const { return !Get() || ImgCall(ImgIsEmpty, Get()); }

ImgRectangularImagePtr::ImgRectangularImagePtr(const ImgObject* object) : ImgObjectPtr(object) {
  // Null has to be ruled out first, since ValidObject looks into the object. An empty object
  // passes without being a rectangle.
  softAssert(!object || ImgIsEmpty(object, nullptr) || ValidObject(*this));
}

ImgRectangularImagePtr::ImgRectangularImagePtr(int width, int height, ImgGreyType type, int x, int y)
    : ImgRectangularImagePtr(BoxOfSize(width, height, x, y), type) {}

ImgRectangularImagePtr::ImgRectangularImagePtr(const ImgIBox2& box, ImgGreyType type) {
  softAssert(ImgIsNumericGreyType(type));
  Set(NewRectangle(box, type));

  // Multiplied in 64 bits because two ints can overflow: 50000 by 50000 is 2500000000, which then
  // fails the INT_MAX check below.
  const std::int64_t count = std::int64_t{box.Width()} * box.Height();
  softAssert(count <= INT_MAX);
  MemBlock<std::byte> pixels(static_cast<std::byte*>(MemCalloc(count, ImgGreySize(type))));
  softAssert(pixels != nullptr);
  auto& table = *Get()->values.As<ImgRectValues>();
  // The block owns the pixels until it is moved into ImgAdopt along with the table that is to keep
  // them. A failure there leaves as a thrown text.
  table.values = ImgChecked([&] { return ImgAdopt(table, std::move(pixels)); });
}

// Dividing the table type by 10 drops its last digit, the grey type, so one comparison accepts
// rectangular tables of every pixel type. The callers here rule out an empty handle first.
bool ImgRectangularImagePtr::ValidObject(const ImgObjectPtr& object) {
  return object->type == IMG_2D_DOMAINOBJ && object->domain && object->values &&
         object->domain->type == IMG_INTERVALDOMAIN_RECT && object->values->type / 10 == IMG_GREY_TAB_RECT;
}

ImgIBox2 ImgRectangularImagePtr::Box() const { return ImgBoundingBox2I(Get(), nullptr); }

ImgGreyType ImgRectangularImagePtr::PixelType() const {
  softAssert(Get() && Get()->values);
  return ImgGreyDigit(Get()->values->type);
}

const ImgRectValues& ImgRectangularImagePtr::Table() const {
  softAssert(Get() && ValidObject(*this));
  const auto& table = *Get()->values.As<ImgRectValues>();
  // The table must cover the domain's whole box, or reading a line of the domain could run off the
  // pixels.
  softAssert(table.values && table.Box().Contains(ImgDomainOf(*Get()).Box()));
  return table;
}

void ImgRectangularImagePtr::Clamp(int low, int high) {
  softAssert(low <= high && ImgIsNumericGreyType(PixelType()));
  ImgWithNumericGreyType(PixelType(), [&]<class Grey>() {
    // The limits are brought into the pixel type's range before use, as a plain conversion could
    // wrap. For pixels from 0 to 255, limits of -5 and 300 become 0 and 255. Pixels change in
    // place, so each handle on this image sees the result.
    const Grey least = Saturate<Grey>(low), most = Saturate<Grey>(high);
    const ImgIBox2 box = Box();
    for (int y = box.yMin; y <= box.yMax; ++y)
      for (Grey& pixel : Line<Grey>(y)) pixel = std::clamp(pixel, least, most);
  });
}

ImgCompoundArrayPtr::ImgCompoundArrayPtr(int size, ImgObjectType elementType) {
  softAssert(size >= 0);
  *this = ImgCall<ImgCompoundArrayPtr>(ImgMakeCompoundArray, IMG_COMPOUND_ARR_1, IMG_COMPOUND_EMPTY_SLOTS,
                                       size, nullptr, elementType);
}

ImgObjectPtr ImgCompoundArrayPtr::Elem(int i) const {
  softAssert(0 <= i && i < Size());
  // The returned handle takes a link of its own, so the element survives a later SetElem on the
  // same slot.
  return Get()->objects[i];
}

void ImgCompoundArrayPtr::SetElem(int i, const ImgObjectPtr& object) {
  softAssert(0 <= i && i < Size());
  // Null is accepted and empties the slot; anything else must have the element type that the array
  // was made with.
  softAssert(!object || (object->type == Get()->otype && object->linkcount > 0));
  // The new link is taken before the old one is released, so storing the object that the slot
  // already holds cannot delete it.
  ImgFreeObj(std::exchange(Get()->objects[i], ImgAssign(object.Get())));
}
