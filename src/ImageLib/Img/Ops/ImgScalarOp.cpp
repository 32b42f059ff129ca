/*
 * Applies one operator between the grey values of an object and a scalar, run by run.
 * ImgScalarBinaryOp checks everything it can before writing and picks int or double as the working
 * type; Combine then loads a run into a buffer, lets Apply compute in place and stores the result
 * in the destination's grey type. ImgScalarBinaryOp2 first makes a destination that meets these
 * checks.
 */
#include "ImageLib/Img/Ops/ImgScalarOp.h"

#include <cfloat>
#include <vector>

#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgNewValues.h"
#include "ImageLib/Img/Model/ImgRuns.h"

namespace {

/// Applies the operator in place. Ints are widened for it, so that narrowing the result is what wraps.
template <class Number>
void Apply(ImgBinaryOperator op, std::span<Number> values, Number scalar) {
  using Wide = std::conditional_t<std::integral<Number>, std::int64_t, double>;
  // In 64 bits the largest int plus 1 is 2147483648, which narrows to the smallest int. The
  // smallest int divided by -1 takes the same path instead of overflowing in the division.
  const Wide s = scalar;
  const auto each = [&](auto result) {
    for (Number& value : values) value = static_cast<Number>(result(Wide{value}));
  };
  switch (op) {
    case IMG_BINOP_ADD: return each([=](Wide v) { return v + s; });
    case IMG_BINOP_SUBTRACT: return each([=](Wide v) { return v - s; });
    case IMG_BINOP_MULTIPLY: return each([=](Wide v) { return v * s; });
    case IMG_BINOP_DIVIDE: return each([=](Wide v) { return v / s; });
    // Integer differences are whole, so for them this is exact equality; doubles closer than
    // DBL_EPSILON count as equal.
    case IMG_BINOP_EQ: return each([=](Wide v) { return std::abs(v - s) < DBL_EPSILON; });
    case IMG_BINOP_NE: return each([=](Wide v) { return std::abs(v - s) > DBL_EPSILON; });
    case IMG_BINOP_GT: return each([=](Wide v) { return v > s; });
    case IMG_BINOP_GE: return each([=](Wide v) { return v >= s; });
    case IMG_BINOP_LT: return each([=](Wide v) { return v < s; });
    case IMG_BINOP_LE: return each([=](Wide v) { return v <= s; });
    default: break;
  }
  // These operators do not compile for doubles. In double precision they therefore reach the
  // failure below, as an unknown operator does, before the first run is stored.
  if constexpr (std::integral<Number>) {
    if (op == IMG_BINOP_MODULUS) return each([=](Wide v) { return v % s; });
    if (op == IMG_BINOP_AND) return each([=](Wide v) { return v & s; });
    if (op == IMG_BINOP_OR) return each([=](Wide v) { return v | s; });
    if (op == IMG_BINOP_XOR) return each([=](Wide v) { return v ^ s; });
  }
  ImgFail(IMG_ERR_BINARY_OPERATOR_TYPE);
}

template <class Grey, class Number>
Grey Stored(Number result) {
  if constexpr (std::integral<Grey> && std::floating_point<Number>) {
    // Going through an int keeps the low bits: 300.7 becomes 300 and then 44 in an unsigned byte.
    // Casting an out-of-range floating value straight to a small type would be undefined.
    return static_cast<Grey>(ImgTruncate(result));
  } else {
    return static_cast<Grey>(result);
  }
}

/// Takes each run through a buffer of `Number`s.
template <class Number>
void Combine(const ImgObject& source, Number scalar, const ImgGreyTable& destination, ImgBinaryOperator op) {
  // The box width is enough for any run. Since a run is read completely before it is written,
  // source and destination may be the same object.
  std::vector<Number> buffer(ImgDomainOf(source).Box().Width());
  for (const ImgRun run : ImgRuns(source)) {
    const std::span values(buffer.data(), run.Width());
    ImgWithNumericGreyType(ImgTableOf(source).GreyType(), [&]<class Grey>() {
      ImgValueCopy(values.data(), ImgRunValues<const Grey>(ImgTableOf(source), run).data(), values.size());
    });
    Apply(op, values, scalar);
    ImgWithNumericGreyType(destination.GreyType(), [&]<class Grey>() {
      std::ranges::transform(values, ImgRunValues<Grey>(destination, run).begin(),
                             [](Number result) { return Stored<Grey>(result); });
    });
  }
}

}  // namespace

ImgErrorNum ImgScalarBinaryOp(const ImgObject* source, ImgPixelV scalar, ImgObject* destination,
                              ImgBinaryOperator op) {
  return ImgStatusOf([&] {
    ImgRequire(source && destination, IMG_ERR_OBJECT_NULL);
    ImgRequire(source->type == destination->type, IMG_ERR_OBJECT_TYPE);
    if (ImgIsEmptyObject(source)) return;
    for (const ImgObject* object : {source, &std::as_const(*destination)})
      ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
    // Sharing the record guarantees that each run of the source also exists in the destination.
    ImgRequire(source->domain == destination->domain, IMG_ERR_DOMAIN_TYPE);
    const ImgGreyTable &from = ImgRequireValues(source), &to = ImgRequireValues(destination);

    // The destination has no say in this: 7 divided by an integer 2 gives 3 even in a double
    // table, while a scalar of 2.0 gives 3.5.
    const bool integers = ImgIsIntegerGreyType(from.GreyType()) && ImgIsIntegerGreyType(scalar.type);
    const bool divides = op == IMG_BINOP_DIVIDE || op == IMG_BINOP_MODULUS;
    // The scalar is converted to int only when both sides are integers; a floating division by
    // zero is let through.
    ImgRequire(!(integers && divides && ImgPixelAs<int>(scalar) == 0), IMG_ERR_PARAM_DATA);
    for (ImgGreyType type : {from.GreyType(), scalar.type, to.GreyType()})
      ImgRequire(ImgIsNumericGreyType(type), IMG_ERR_GREY_TYPE);

    if (integers) {
      Combine(*source, ImgPixelAs<int>(scalar), to, op);
    } else {
      Combine(*source, ImgPixelAs<double>(scalar), to, op);
    }
  });
}

ImgObject* ImgScalarBinaryOp2(const ImgObject* source, ImgPixelV scalar, ImgBinaryOperator op,
                              ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    if (ImgIsEmptyObject(source)) return ImgEmptyObject();
    const ImgGreyTable& table = ImgRequireValues(source);
    const ImgGreyType type = table.GreyType();
    ImgRequire(ImgIsNumericGreyType(type), IMG_ERR_OBJECT_TYPE);

    ImgOwned result = ImgDomainObject(source->domain);
    // Shorts hold negative results of bytes, such as 10 - 20 = -10, but a product like 255 * 255
    // still wraps, to -511. The background is carried over without applying the operator.
    ImgAttachRaggedValues(*result, type == IMG_GREY_UBYTE ? IMG_GREY_SHORT : type, table.background);
    ImgCheck(ImgScalarBinaryOp(source, scalar, result.Get(), op));
    return result;
  });
}

ImgObject* ImgScalarSubtract(const ImgObject* source, ImgPixelV scalar, ImgErrorNum* err) {
  return ImgScalarBinaryOp2(source, scalar, IMG_BINOP_SUBTRACT, err);
}
