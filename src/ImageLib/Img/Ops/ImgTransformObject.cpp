/*
 * Applies a 2-D affine transform to the supported kinds of object. ImgAffineTransformObjCb chooses
 * the path: records without values are mapped directly, a near whole shift moves the object as it
 * is, and anything else has its boundary mapped and refilled before its values are resampled.
 * Boundary lists are mapped polygon by polygon through ImgAffineTransformPoly2, which both the
 * direct path and the refilled domain rely on.
 */
#include "ImageLib/Img/Ops/ImgTransformObject.h"

#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgShift.h"
#include "ImageLib/Img/Ops/ImgBoundary.h"
#include "ImageLib/Img/Ops/ImgPolygon.h"

namespace {

/// In pixels: how far a transform may differ from a whole shift and still be taken for one.
constexpr double kShiftTolerance = 0.1;

/// The same for the elements of the matrix, where there is no object to try it on.
constexpr double kMatrixTolerance = 1e-6;

const ImgAffineTransform& Require2D(const ImgAffineTransform* transform) {
  ImgRequire(ImgTry(ImgAffineTransformDimension, transform) == 2, IMG_ERR_TRANSFORM_TYPE);
  return *transform;
}

// The bound is inclusive, and a NaN is near nothing because the comparison fails.
bool IsNear(double a, double b) { return std::abs(a - b) <= kShiftTolerance; }

// The distance by which a linear map moves a point is greatest, along either axis, at a corner of
// the box, so four tests cover all its pixels. A column scale of 1.001 moves a corner at column 50
// by 0.05 and passes, but one at column 200 by 0.2 and fails.
bool LinearPartKeepsCorners(const double* const* m, const ImgIBox2& box) {
  for (const double x : {box.xMin, box.xMax})
    for (const double y : {box.yMin, box.yMax})
      if (!IsNear(m[0][0] * x + m[0][1] * y, x) || !IsNear(m[1][0] * x + m[1][1] * y, y)) return false;
  return true;
}

ImgOwned<ImgObject> TransformedDomain(const ImgObject& object, const ImgAffineTransform& transform) {
  const ImgOwned boundary = ImgTry(ImgObjToBoundary, &object, 1);
  const ImgOwned moved = ImgTry(ImgAffineTransformBoundList, boundary->domain.As<ImgBoundList>(), &transform);
  return ImgTry(ImgBoundToObj, moved.Get(), IMG_POLYFILL_SIMPLE);
}

/// For the kinds of object that have no values.
ImgOwned<ImgObject> TransformedShape(const ImgObject& object, const ImgAffineTransform& transform) {
  // The record type is deduced from the operation, so the cases below need only name a function.
  // The result keeps the type of the source object.
  const auto apply =
      [&]<class Record>(Record* (*operation)(const Record*, const ImgAffineTransform*, ImgErrorNum*)) {
        const Record& record = ImgRequireRecord<Record>(&object, object.type);
        return ImgShapeObject(object.type, ImgTry(operation, &record, &transform).Get());
      };
  switch (object.type) {
    case IMG_EMPTY_OBJ: return ImgEmptyObject();
    case IMG_2D_POLYGON: return apply(ImgAffineTransformPoly2);
    case IMG_BOUNDLIST: return apply(ImgAffineTransformBoundList);
    case IMG_AFFINE_TRANS: return apply(ImgAffineTransformProduct);
    default: ImgFail(IMG_ERR_OBJECT_TYPE);
  }
}

}  // namespace

ImgObject* ImgAffineTransformObj(const ImgObject* object, const ImgAffineTransform* transform,
                                 ImgInterpolationType interpolation, ImgErrorNum* err) {
  return ImgAffineTransformObjCb(object, transform, interpolation, nullptr, nullptr, err);
}

ImgObject* ImgAffineTransformObjCb(const ImgObject* object, const ImgAffineTransform* transform,
                                   ImgInterpolationType interpolation, void* data,
                                   ImgAffineTransformCallback callback, ImgErrorNum* err) {
  return ImgGuardedKeeping<ImgObject>(err, [&](auto& result) {
    const bool callsBack = interpolation == IMG_INTERPOLATION_CALLBACK;
    ImgRequire(object, IMG_ERR_DOMAIN_NULL);
    ImgRequire(transform, IMG_ERR_TRANSFORM_NULL);
    // A code below 0 is merely unknown: what needs no resampling succeeds, and the resampling refuses it.
    ImgRequire(interpolation <= IMG_INTERPOLATION_CALLBACK, IMG_ERR_PARAM_DATA);
    // A callback is demanded only where the code asks for one; with the other codes it may be
    // null.
    ImgRequire(!callsBack || callback, IMG_ERR_PARAM_NULL);
    ImgRequire(object->type != IMG_2D_DOMAINOBJ || object->domain, IMG_ERR_DOMAIN_NULL);

    if (object->type != IMG_2D_DOMAINOBJ) {
      result = TransformedShape(*object, *transform);
    } else if (!callsBack && ImgTry(ImgAffineTransformIsTranslate, transform, object)) {
      // The callback code never comes this way, even for an exact shift, so that its callback
      // still gets to fill the runs.
      result = ImgTry(ImgAffineTransformIntTranslate, object, transform);
    } else {
      // The result is assigned before any resampling, so that a failure there still leaves an
      // object to hand back with the error.
      result = TransformedDomain(*object, *transform);
      if (object->values && !ImgIsEmptyObject(result.Get()))
        ImgCheck(ImgAffineTransformValues2(result.Get(), object, transform, interpolation, data, callback));
    }
  });
}

int ImgAffineTransformIsTranslate(const ImgAffineTransform* transform, const ImgObject* object,
                                  ImgErrorNum* err) {
  return ImgAffineTransformIsTranslate2(transform, object, err);
}

int ImgAffineTransformIsTranslate2(const ImgAffineTransform* transform, const ImgObject* object,
                                   ImgErrorNum* err) {
  return ImgGuarded(err, 1, [&]() -> int {
    const double* const* m = Require2D(transform).matrix;
    if (!IsNear(m[0][2], std::round(m[0][2])) || !IsNear(m[1][2], std::round(m[1][2]))) return 0;
    // The translation and the linear part are judged apart. An accepted transform can therefore
    // put a corner up to 0.2 from where the whole shift puts it, 0.1 from each.
    if (object) return LinearPartKeepsCorners(m, ImgTry(ImgBoundingBox2I, object));
    return ImgTry(ImgAffineTransformIsIdentityTol, transform, kMatrixTolerance, INFINITY);
  });
}

// The linear part of the matrix is not looked at, so a direct caller gets a bare shift even from a
// rotation. ImgAffineTransformObjCb comes here only after ImgAffineTransformIsTranslate has
// accepted the transform.
ImgObject* ImgAffineTransformIntTranslate(const ImgObject* object, const ImgAffineTransform* transform,
                                          ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    const double* const* m = Require2D(transform).matrix;
    ImgRequire(ImgRoundsToInt(m[0][2]) && ImgRoundsToInt(m[1][2]), IMG_ERR_PARAM_DATA);
    return ImgTry(ImgShiftObject, object, ImgRound(m[0][2]), ImgRound(m[1][2]), 0);
  });
}

ImgPolygonDomain* ImgAffineTransformPoly2(const ImgPolygonDomain* polygon,
                                          const ImgAffineTransform* transform, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(polygon, IMG_ERR_DOMAIN_NULL);
    ImgRequire(polygon->HasKnownType(), IMG_ERR_POLYGON_TYPE);
    Require2D(transform);
    ImgRequireSoundPolygon(*polygon, false);

    // The new polygon starts out with the source's vertices and is then mapped in place, which
    // leaves the source unchanged.
    ImgOwned result = ImgTry(ImgMakePolygonDomain, ImgPolygonType{polygon->type}, polygon->nVertices,
                             polygon->vertices, polygon->nVertices, 1);
    ImgWithVertices(*result, [&]<class Coordinate>(std::span<ImgVertex2<Coordinate>> vertices) {
      for (ImgVertex2<Coordinate>& vertex : vertices) {
        const ImgDVertex2 image = transform->Map(ImgConvertVertex<double>(vertex));
        // This applies to every vertex type, so a polygon with floating-point vertices is also
        // refused when an image does not round to an int.
        ImgRequire(ImgRoundsToInt(image.vtY) && ImgRoundsToInt(image.vtX), IMG_ERR_PARAM_DATA);
        vertex = ImgConvertVertex<Coordinate>(image);
      }
    });
    // A sound source does not guarantee a sound image. Under a scale of 0.4, for example, integer
    // columns 0 and 1 both round to 0, so the result is checked afresh.
    ImgRequireSoundPolygon(*result, false);
    return result;
  });
}

ImgBoundList* ImgAffineTransformBoundList(const ImgBoundList* node, const ImgAffineTransform* transform,
                                          ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(node, IMG_ERR_DOMAIN_NULL);
    Require2D(transform);
    return ImgMapBoundList(*node, [transform](const ImgPolygonDomain& polygon) {
      return ImgTry(ImgAffineTransformPoly2, &polygon, transform);
    });
  });
}
