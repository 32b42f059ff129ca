/*
 * Deletes a model object once its last link is spent.
 */
#include "Utils/KaryoBase.h"

void KaryoBase::Release() const {
  if (--fLinkCount < 1) delete this;
}
