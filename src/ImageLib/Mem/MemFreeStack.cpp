#include "ImageLib/Mem/MemFreeStack.h"

#include <new>

MemFreeStack* MemFreeStackPush(MemFreeStack* top, void* block, MemStatus* status) {
  void* node = MemMalloc(sizeof(MemFreeStack));
  if (status) *status = node ? MEM_ERR_NONE : MEM_ERR_ALLOC;
  return node ? new (node) MemFreeStack{block, top} : nullptr;
}

MemFreeStack* MemFreeStackPop(MemFreeStack* top, void** block, MemStatus* status) {
  if (status) *status = top ? MEM_ERR_NONE : MEM_ERR_NULL_POINTER;
  if (!top) return nullptr;
  if (block) *block = top->data;
  MemFreeStack* below = top->next;
  MemFree(top);
  return below;
}

MemStatus MemFreeStackFree(MemFreeStack* top) {
  if (!top) return MEM_ERR_NULL_POINTER;
  while (top) {
    MemFree(top->data);
    top = MemFreeStackPop(top, nullptr, nullptr);
  }
  return MEM_ERR_NONE;
}
