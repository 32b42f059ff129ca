// Free stacks: the list through which a record owns its memory blocks.
#pragma once

#include "ImageLib/Mem/MemAlloc.h"

struct MemFreeStack {
  void* data;
  MemFreeStack* next;
};

/// The new top node, holding `block`. On failure null, and the stack and the block are still the caller's.
MemFreeStack* MemFreeStackPush(MemFreeStack* top, void* block, MemStatus* status);

/// Frees the top node, hands its block back through `block` (if given) and returns the node below.
MemFreeStack* MemFreeStackPop(MemFreeStack* top, void** block, MemStatus* status);

/// Frees every block and every node, top first.
MemStatus MemFreeStackFree(MemFreeStack* top);
