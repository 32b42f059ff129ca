/*
 * Hands the stored table text to the metaphase and returns the metaphase that results.
 */
#include "Transformers/KaryoTransMFISHTable.h"

KaryoMetaphasePtr KaryoTransMFISHTable::DoTransform(const KaryoMetaphasePtr& metaphase,
                                                    const KaryoStatePtr&) const {
  return metaphase->RepMFISHTable(fText);
}
