// Deep copies: new records at link count 0 that share nothing with their source.
#pragma once

#include "ImageLib/Img/Model/ImgObject.h"

/// Copies any object but a compound array. The copy has no property list and no associated object.
ImgObject* ImgCopyObject(const ImgObject* object, ImgErrorNum* err);

/// Copies the domain record of an object of the given type.
ImgDomain ImgCopyDomain(ImgObjectType objectType, ImgDomain domain, ImgErrorNum* err);

/// Copies the values of the domain's pixels into a table laid out as by ImgNewGrey.
/// For a type of object that carries no table the result is null, without an error.
ImgValues ImgCopyValues(ImgObjectType objectType, ImgValues values, ImgDomain domain, ImgErrorNum* err);

/// Whether the type is one of those that the library names but for which it has neither domain nor table to
/// copy or shift: kernels, compound objects, texts and the like.
bool ImgIsOpaqueType(ImgObjectType objectType);
