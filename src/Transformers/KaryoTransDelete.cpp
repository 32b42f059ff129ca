/*
 * Appends nothing to the output, which is what removes the object.
 */
#include "Transformers/KaryoTransDelete.h"

void KaryoTransDelete::DoTransform(const KaryoSegObjectPtr&, Objects*, const KaryoStatePtr&) const {}
