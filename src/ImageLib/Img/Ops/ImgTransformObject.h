// Applying a 2-D affine transform to an object. Every result is new, at link count 0.
#pragma once

#include "ImageLib/Img/Model/ImgAffineTransform.h"
#include "ImageLib/Img/Model/ImgBoundList.h"
#include "ImageLib/Img/Model/ImgGreyValue.h"
#include "ImageLib/Img/Model/ImgScan.h"

enum ImgInterpolationType : int {
  IMG_INTERPOLATION_NEAREST = 0,
  IMG_INTERPOLATION_LINEAR = 1,      ///< Bilinear; ints and shorts are rounded, bytes and channels truncated.
  IMG_INTERPOLATION_CLASSIFY_1 = 2,  ///< Refused with IMG_ERR_INTERPOLATION_TYPE.
  IMG_INTERPOLATION_CALLBACK = 3,
};

/// Fills the current run of the destination's scan. `inverse` leads from there to the source; `plane` is 0.
using ImgAffineTransformCallback = ImgErrorNum (*)(void* data, ImgGreyWSpace* destination,
                                                   ImgGreyValueWSpace* source,
                                                   const ImgAffineTransform* inverse, int plane, int line);

/// Transforms a 2-D object, a polygon, a boundary list, a transform or an empty object. The new domain of a
/// 2-D object is its transformed boundary, filled; its values are resampled, with the background outside the
/// source's domain. If only the resampling fails, the object comes back beside the error and the caller
/// releases it. What ImgAffineTransformIsTranslate accepts is merely shifted, and shares the source's values.
/// A code above IMG_INTERPOLATION_CALLBACK is refused at once; any other unknown one only where values are
/// resampled, with IMG_ERR_INTERPOLATION_TYPE beside the object.
ImgObject* ImgAffineTransformObj(const ImgObject* object, const ImgAffineTransform* transform,
                                 ImgInterpolationType interpolation, ImgErrorNum* err);

/// The same with a callback for IMG_INTERPOLATION_CALLBACK, which resamples even a translation.
ImgObject* ImgAffineTransformObjCb(const ImgObject* object, const ImgAffineTransform* transform,
                                   ImgInterpolationType interpolation, void* data,
                                   ImgAffineTransformCallback callback, ImgErrorNum* err);

/// 1 when the translation is within 0.1 of whole pixels and the rest of the transform moves no corner of the
/// object's box by more than 0.1 or, without an object, is the identity. Also 1 on failure.
int ImgAffineTransformIsTranslate(const ImgAffineTransform* transform, const ImgObject* object,
                                  ImgErrorNum* err);
int ImgAffineTransformIsTranslate2(const ImgAffineTransform* transform, const ImgObject* object,
                                   ImgErrorNum* err);

/// The object shifted by the transform's translation, rounded to whole pixels.
ImgObject* ImgAffineTransformIntTranslate(const ImgObject* object, const ImgAffineTransform* transform,
                                          ImgErrorNum* err);

/// A polygon of the same vertex type; ints round half away from zero. Both it and the source must be sound
/// (ImgRequireSoundPolygon).
ImgPolygonDomain* ImgAffineTransformPoly2(const ImgPolygonDomain* polygon,
                                          const ImgAffineTransform* transform, ImgErrorNum* err);

/// A tree of the same shape as the node, its later siblings and all below them. Each node is transformed
/// before its later siblings and their trees, and they before its children; the first fault met is reported.
ImgBoundList* ImgAffineTransformBoundList(const ImgBoundList* node, const ImgAffineTransform* transform,
                                          ImgErrorNum* err);

/// Gives `destination`, which has its domain but no values yet, a ragged table resampled from `source`. A
/// destination that has values is refused with IMG_ERR_VALUES_DATA and left as it was.
ImgErrorNum ImgAffineTransformValues2(ImgObject* destination, const ImgObject* source,
                                      const ImgAffineTransform* transform, ImgInterpolationType interpolation,
                                      void* data, ImgAffineTransformCallback callback);
