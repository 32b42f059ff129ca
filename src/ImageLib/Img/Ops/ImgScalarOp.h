// Arithmetic between each numeric grey value of an object and one scalar.
//
// Between integers it has 32 bits and wraps around; with a float or a double on either side it is done in
// double precision. An integer destination takes the low bits of the truncated result.
#pragma once

#include "ImageLib/Img/Model/ImgGreyType.h"

/// The pixel is the left operand. A comparison gives 1 or 0; the modulus and the last three need integers.
enum ImgBinaryOperator : int {
  IMG_BINOP_ADD = 0,
  IMG_BINOP_SUBTRACT = 1,
  IMG_BINOP_MULTIPLY = 2,
  IMG_BINOP_DIVIDE = 3,
  IMG_BINOP_MODULUS = 4,
  IMG_BINOP_EQ = 5,
  IMG_BINOP_NE = 6,
  IMG_BINOP_GT = 7,
  IMG_BINOP_GE = 8,
  IMG_BINOP_LT = 9,
  IMG_BINOP_LE = 10,
  IMG_BINOP_AND = 11,
  IMG_BINOP_OR = 12,
  IMG_BINOP_XOR = 13,
};

/// Writes into `destination`, which must have the source's very domain record, and may be the source.
/// An integer division by 0 is refused with IMG_ERR_PARAM_DATA.
ImgErrorNum ImgScalarBinaryOp(const ImgObject* source, ImgPixelV scalar, ImgObject* destination,
                              ImgBinaryOperator op);

/// Writes into a new object over that record, with a ragged table of the source's grey type, or of shorts for
/// unsigned bytes.
ImgObject* ImgScalarBinaryOp2(const ImgObject* source, ImgPixelV scalar, ImgBinaryOperator op,
                              ImgErrorNum* err);
ImgObject* ImgScalarSubtract(const ImgObject* source, ImgPixelV scalar, ImgErrorNum* err);
