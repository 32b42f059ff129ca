/*
 * Copies the metaphase's object list, puts the given object at its end and returns a metaphase
 * with the new list.
 */
#include "Transformers/KaryoTransAddObject.h"

KaryoMetaphasePtr KaryoTransAddObject::DoTransform(const KaryoMetaphasePtr& metaphase,
                                                   const KaryoStatePtr&) const {
  Objects objects = metaphase->SegObjects();
  objects.push_back(fObject);
  return metaphase->RepSegObjects(std::move(objects));
}
