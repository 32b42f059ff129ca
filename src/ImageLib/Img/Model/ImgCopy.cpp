/*
 * Copies an object by building an empty shell of its type and linking a copied domain, and copied
 * values if it has any, into it. ImgCopyDomain and ImgCopyValues can also be called alone; they
 * choose by the object type they are given, since a domain record does not tell what kind of
 * object it belongs to. Both give up ownership of the new record, and ImgCopyObject takes it up
 * again with ImgAssign.
 */
#include "ImageLib/Img/Model/ImgCopy.h"

#include "ImageLib/Img/Model/ImgAffineTransform.h"
#include "ImageLib/Img/Model/ImgBoundList.h"
#include "ImageLib/Img/Model/ImgChecks.h"
#include "ImageLib/Img/Model/ImgConvexHullDomain.h"
#include "ImageLib/Img/Model/ImgHistogramDomain.h"
#include "ImageLib/Img/Model/ImgNewValues.h"

namespace {

// The types that ImgCopyObject accepts besides the empty object. A type added here also needs a
// case in ImgCopyDomain.
constexpr ImgObjectType kCopiedTypes[] = {IMG_2D_DOMAINOBJ, IMG_2D_POLYGON, IMG_BOUNDLIST,
                                          IMG_CONV_HULL,    IMG_HISTOGRAM,  IMG_AFFINE_TRANS};

constexpr ImgObjectType kOpaqueTypes[] = {
    IMG_3D_WARP_TRANS,  IMG_3D_POLYGON,     IMG_RECTANGLE,       IMG_CONVOLVE_INT,
    IMG_CONVOLVE_FLOAT, IMG_WARP_TRANS,     IMG_FMATCHOBJ,       IMG_TEXT,
    IMG_COMPOUND_ARR_1, IMG_COMPOUND_ARR_2, IMG_COMPOUND_LIST_1, IMG_COMPOUND_LIST_2};

ImgOwned<ImgHistogramDomain> CopyOfHistogram(const ImgHistogramDomain& histogram) {
  // Keeps the source's capacity in `maxBins`, even where fewer bins are in use.
  ImgOwned copy = ImgTry(ImgMakeHistogramDomain, ImgHistogramType{histogram.type}, histogram.maxBins);
  copy->nBins = histogram.nBins;
  copy->origin = histogram.origin;
  copy->binSize = histogram.binSize;
  if (histogram.type == IMG_HISTOGRAMDOMAIN_INT) {
    std::ranges::copy(histogram.Bins<int>(), copy->Bins<int>().begin());
  } else {
    std::ranges::copy(histogram.Bins<double>(), copy->Bins<double>().begin());
  }
  return copy;
}

}  // namespace

bool ImgIsOpaqueType(ImgObjectType objectType) { return std::ranges::count(kOpaqueTypes, objectType) > 0; }

ImgObject* ImgCopyObject(const ImgObject* object, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(object, IMG_ERR_OBJECT_NULL);
    if (ImgIsEmptyObject(object)) return ImgEmptyObject();
    ImgRequire(std::ranges::count(kCopiedTypes, object->type), IMG_ERR_OBJECT_TYPE);

    // The object comes first, as it alone knows how to release a domain of its type.
    ImgOwned copy = ImgShapeObject(object->type, {});
    copy->domain = ImgAssign(ImgTry(ImgCopyDomain, object->type, object->domain).core);
    // A hull's values are dropped, as ImgCopyValues gives null for them. Values on a polygon,
    // boundary list, histogram or transform fail the copy with IMG_ERR_OBJECT_TYPE.
    if (object->values)
      copy->values = ImgAssign(ImgTry(ImgCopyValues, object->type, object->values, object->domain).core);
    return copy;
  });
}

ImgDomain ImgCopyDomain(ImgObjectType objectType, ImgDomain domain, ImgErrorNum* err) {
  return ImgGuarded(err, ImgDomain{}, [&]() -> ImgDomain {
    ImgRequire(domain.core, IMG_ERR_DOMAIN_NULL);
    switch (objectType) {
      case IMG_2D_DOMAINOBJ:
        return ImgTry(ImgNewIDomain, ImgIntervalDomainType{domain->type}, domain.As<ImgIntervalDomain>())
            .Release();
      case IMG_2D_POLYGON: return ImgCopyOfPolygon(*domain.As<ImgPolygonDomain>()).Release();
      case IMG_BOUNDLIST: return ImgMapBoundList(*domain.As<ImgBoundList>(), ImgCopyOfPolygon).Release();
      case IMG_HISTOGRAM: return CopyOfHistogram(*domain.As<ImgHistogramDomain>()).Release();
      case IMG_CONV_HULL: {
        // Checked before the cast, because `vtxType` is read from the record ahead of
        // ImgConvexHullCopy2's own checks.
        ImgRequire(domain->type == IMG_CONVHULL_DOMAIN_2D, IMG_ERR_DOMAIN_TYPE);
        const auto* hull = domain.As<ImgConvexHullDomain2>();
        return ImgTry(ImgConvexHullCopy2, hull, hull->vtxType).Release();
      }
      // ImgCopyObject refuses IMG_TRANS_OBJ, so that type gets here through a direct call.
      case IMG_AFFINE_TRANS:
      case IMG_TRANS_OBJ: return ImgTry(ImgAffineTransformCopy, domain.As<ImgAffineTransform>()).Release();
      // IMG_TEXT, for example, gives IMG_ERR_UNIMPLEMENTED, while IMG_EMPTY_OBJ gives
      // IMG_ERR_OBJECT_TYPE.
      default: ImgFail(ImgIsOpaqueType(objectType) ? IMG_ERR_UNIMPLEMENTED : IMG_ERR_OBJECT_TYPE);
    }
  });
}

ImgValues ImgCopyValues(ImgObjectType objectType, ImgValues values, ImgDomain domain, ImgErrorNum* err) {
  return ImgGuarded(err, ImgValues{}, [&]() -> ImgValues {
    ImgRequire(values.core, IMG_ERR_VALUES_NULL);
    if (objectType == IMG_2D_DOMAINOBJ) {
      ImgRequire(!ImgGreyTableIsTiled(values->type), IMG_ERR_VALUES_TYPE);
      // ImgCopyOfValues wants an object, so this one on the stack borrows the domain and the table
      // without taking a link on either. It must not be released or kept beyond the call.
      const ImgObject unlinkedView{objectType, 0, domain, values, nullptr, nullptr};
      return ImgCopyOfValues(unlinkedView).Release();
    }
    ImgRequire(objectType == IMG_EMPTY_OBJ || objectType == IMG_CONV_HULL || objectType == IMG_CONTOUR ||
                   ImgIsOpaqueType(objectType),
               IMG_ERR_OBJECT_TYPE);
    return {};
  });
}
