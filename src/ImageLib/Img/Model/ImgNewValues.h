// Value tables that fit the domain of an existing 2-D object. Each is new and owns its values.
#pragma once

#include "ImageLib/Img/Model/ImgValueTable.h"

/// A table of the code's kind. A ragged one is filled with the background, an interval-structured one with
/// zeros; a rectangular one is not initialised.
ImgGreyTable* ImgNewValueTb(const ImgObject* object, int code, ImgPixelV background, ImgErrorNum* err);

/// A zeroed interval-structured table. The background is stored as given, not converted.
ImgIntervalValues* ImgMakeIntervalValues(int code, const ImgObject* object, ImgPixelV background,
                                         ImgErrorNum* err);

/// A new object over the same domain record with a copy of the grey values, in a rectangular table for a
/// rectangle and a ragged one otherwise. It links `object` as its associated object.
ImgObject* ImgNewGrey(const ImgObject* object, ImgErrorNum* err);

/// The number of values that a ragged table over the object's domain holds; -1 on failure.
int ImgLineArea(const ImgObject* object, ImgErrorNum* err);

/// Inside a guard: the table that ImgNewGrey gives its result.
ImgOwned<ImgGreyTable> ImgCopyOfValues(const ImgObject& object);

/// Inside a guard: gives an object without values a new ragged table, filled with the background.
void ImgAttachRaggedValues(ImgObject& object, ImgGreyType greyType, ImgPixelV background);

/// Inside a guard: gives an object without values, whose every pixel lies in at least one of the members, the
/// mean of the members that hold each pixel. The first member sets the background and the numeric grey type,
/// which all must share. Integer sums have 32 bits and their quotient is truncated.
void ImgAttachMeanValues(ImgObject& object, std::span<const ImgObject* const> members);
