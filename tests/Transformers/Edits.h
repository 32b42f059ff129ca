// Small states to edit, and ways to read the result as plain lists.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "Transformers/KaryoTransSelect.h"
#include "Utils/KaryoImgUtils.h"
#include "support/Thrown.h"
#include "support/engine/Analyses.h"

using enum KaryoTransformer::ObjectAction;
using enum KaryoSegObject::TypeTag;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Objects = KaryoTransformer::Objects;

inline constexpr SpreadOptions kField{.width = 400, .height = 300};

/// `state | edit | edit` applies the edits from left to right.
template <std::derived_from<KaryoTransformer> Edit>
KaryoStatePtr operator|(const KaryoStatePtr& state, const Edit& edit) {
  return edit.Transform(state);
}

/// One answer from each object, in metaphase order.
template <class Query>
auto Of(const KaryoStatePtr& state, Query query) {
  std::vector<std::decay_t<std::invoke_result_t<Query, const KaryoSegObject&>>> answers;
  for (const KaryoSegObjectPtr& object : state->SegObjects()) answers.push_back(std::invoke(query, *object));
  return answers;
}

inline const KaryoSegObjectPtr& Nth(const KaryoStatePtr& state, int n) { return state->SegObjects().at(n); }

inline constexpr int kNew = -1;

/// For each object of `state`, its place in `before`, or kNew.
inline std::vector<int> Origins(const KaryoStatePtr& state, const KaryoStatePtr& before) {
  const std::vector<KaryoSegObjectTok>& tokens = before->SegObjectTokens();
  return Of(state, [&](const KaryoSegObject& object) {
    const auto found = std::ranges::find(tokens, object.Token());
    return found == tokens.end() ? kNew : static_cast<int>(found - tokens.begin());
  });
}

/// The state with those objects selected as well.
inline KaryoStatePtr Selecting(KaryoStatePtr state, std::initializer_list<int> places) {
  for (const int n : places)
    state = state | KaryoTransSelect(Nth(state, n)->Token(), KaryoTransSelect::kSelect);
  return state;
}

/// The state with each object replaced by `change(object, place)`.
template <class Change>
KaryoStatePtr Changed(const KaryoStatePtr& state, Change change) {
  Objects objects = state->SegObjects();
  for (int n = 0; n < std::ssize(objects); ++n) objects[n] = change(objects[n], n);
  return state->RepMetaphase(state->Metaphase()->RepSegObjects(objects));
}

/// Chromosomes of exactly these shapes, on an image of the size of kField.
inline KaryoStatePtr StateOf(const std::vector<ImgDomainObjectPtr>& shapes) {
  static const KaryoStatePtr field = SegmentedSpread({{.x = 330, .y = 270, .length = 70}}, kField);
  Objects objects;
  for (const ImgDomainObjectPtr& shape : shapes)
    objects.push_back(field->Metaphase()->NewObject(shape)->RepType(kChromosome));
  return field->RepMetaphase(field->Metaphase()->RepSegObjects(objects));
}

/// Ten columns wide, from column 20 n + 10 and line 10.
inline ImgDomainObjectPtr Bar(int n, int height = 40) { return {10, height, 20 * n + 10, 10}; }

/// A row of equal bars of these types.
inline KaryoStatePtr Bars(const std::vector<KaryoSegObject::TypeTag>& types) {
  std::vector<ImgDomainObjectPtr> bars;
  for (int n = 0; n < std::ssize(types); ++n) bars.push_back(Bar(n));
  return Changed(StateOf(bars), [&](const KaryoSegObjectPtr& bar, int n) { return bar->RepType(types[n]); });
}

inline KaryoStatePtr Chromosomes(int count) { return Bars(std::vector(count, kChromosome)); }

inline ImgFVertex2 At(double x, double y) {
  return {.vtY = static_cast<float>(y), .vtX = static_cast<float>(x)};
}

/// What the user draws; one point is a click.
inline ImgPolygonPtr Stroke(const std::vector<ImgFVertex2>& points) { return Polygon(points).Get(); }

inline std::vector<ImgFVertex2> Corners(const ImgIBox2& box) {
  return {At(box.xMin, box.yMin), At(box.xMax, box.yMin), At(box.xMax, box.yMax), At(box.xMin, box.yMax),
          At(box.xMin, box.yMin)};
}

inline ImgPolygonPtr Loop(const ImgIBox2& box) { return Stroke(Corners(box)); }

/// The same drawing of `count` vertices in all: its last one is repeated.
inline ImgPolygonPtr Padded(std::vector<ImgFVertex2> points, int count) {
  points.resize(count, points.back());
  return Stroke(points);
}

/// Whether the object holds the rod's axis from end to end.
inline bool Holds(const KaryoSegObjectPtr& object, const Rod& rod) {
  return std::ranges::all_of(std::array{-0.4, -0.25, 0.0, 0.25, 0.4}, [&](double along) {
    return object->Hit(At(rod.x + along * rod.length * std::cos(rod.angle),
                          rod.y + along * rod.length * std::sin(rod.angle)));
  });
}

/// For each object, the places of the rods that it holds.
inline std::vector<std::vector<int>> RodsHeld(const KaryoStatePtr& state, const std::vector<Rod>& rods) {
  return Of(state, [&](const KaryoSegObject& object) {
    std::vector<int> held;
    for (int n = 0; n < std::ssize(rods); ++n)
      if (Holds(&object, rods[n])) held.push_back(n);
    return held;
  });
}

/// The objects under the first rod, of a spread that also has ordinary chromosomes to judge sizes by.
inline KaryoStatePtr Tangle(std::vector<Rod> rods, const SpreadOptions& options = kField) {
  for (int n = 0; n < 12; ++n) rods.push_back({.x = 20.0 + 30 * n, .y = 250, .length = 70, .angle = 1.5});
  const KaryoStatePtr state = SegmentedSpread(rods, options);
  return state->RepMetaphase(state->Metaphase()->RepSegObjects({ObjectAt(state, rods.front())}));
}
