// Trees nested deeper than any recursion could follow, and a thread on which such a recursion would fail.
#pragma once

#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>

#include "ImageLib/Img/Model/ImgBoundList.h"
#include "support/Shapes.h"

/// A stack on which a recursion some thousands of levels deep overflows.
inline constexpr std::size_t kSmallStack = 256 * 1024;

/// Runs `work` on a thread of its own with a stack of `bytes`, and waits for it.
inline void OnSmallStack(const std::function<void()>& work, std::size_t bytes = kSmallStack) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
  const auto run = [](void* body) -> void* {
    (*static_cast<const std::function<void()>*>(body))();
    return nullptr;
  };
  pthread_t thread;
  const int created = pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work));
  pthread_attr_destroy(&attributes);
  ASSERT_EQ(created, 0);
  pthread_join(thread, nullptr);
}

/// `depth` nodes, each hung below the one before it, pieces and holes in turn, each with the single vertex
/// `vertex`.
inline ImgOwned<ImgBoundList> NestedBoundList(int depth, ImgIVertex2 vertex = {0, 0}) {
  const auto node = [&](int level) {
    const ImgBoundListType type = level % 2 ? IMG_BOUNDLIST_HOLE : IMG_BOUNDLIST_PIECE;
    return ImgTry(ImgMakeBoundList, type, 0, Polygon<int>({vertex}).Get());
  };
  ImgOwned deepest = node(depth - 1);
  for (int level = depth - 2; level >= 0; --level) {
    ImgOwned parent = node(level);
    parent->down = ImgAssign(deepest.Get());
    deepest = std::move(parent);
  }
  return deepest;
}

/// The number of nodes along `down` from `node`, and the last of them.
inline std::pair<int, const ImgBoundList*> DepthOf(const ImgBoundList* node) {
  int depth = 1;
  for (; node->down; node = node->down) ++depth;
  return {depth, node};
}
