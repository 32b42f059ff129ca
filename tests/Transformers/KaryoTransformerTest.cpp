/*
 * Checks which objects a KaryoTransformer hands to an edit, and when. A Visitor notes each object
 * it is given and passes it on unchanged, so a test applies it to a state with the | operator and
 * then reads back the visited indices. Other tests cover objects one line high, edits that also
 * change the metaphase, and refused arguments.
 */
#include "Transformers/Edits.h"
#include "Transformers/KaryoTransDelete.h"
#include "Transformers/KaryoTransMicroMove.h"
#include "Transformers/KaryoTransformer.h"

namespace {

/// Records which objects it is given, and keeps them.
struct Visitor : KaryoTransformer {
  using KaryoTransformer::KaryoTransformer;

  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr&) const override {
    // The size of out before the append serves as the object's index. This works because objects
    // that are not visited are carried into out as well: with 1 and 3 selected, the sizes seen are
    // 1 and 3.
    visited.push_back(static_cast<int>(out->size()));
    out->push_back(object);
  }

  mutable std::vector<int> visited;
};

TEST(Transformer, EachActionVisitsItsObjectsAndAnIdleEditReturnsItsInput) {
  const KaryoStatePtr state = Selecting(Bars({kChromosome, kCluster, kOther, kChromosome}), {1, 3});
  const ImgIBox2 place = state->KaryBBox(Nth(state, 3));
  const std::pair<Visitor, std::vector<int>> cases[] = {
      {Visitor(kNoObjects), {}},
      {Visitor(kSelected), {1, 3}},
      {Visitor(kAll), {0, 1, 2, 3}},
      {Visitor(kChromosomes), {0, 3}},
      {Visitor(kClusters), {1}},
      {Visitor(kByToken), {}},
      {Visitor(Nth(state, 2)->Token()), {2}},
      {Visitor(At(35, 20), kMetaPoint), {1}},
      {Visitor(At(25, 20), kMetaPoint), {}},
      {Visitor(ImgIBox2{39, 0, 50, 10}, kMetaBox), {1, 2}},
      {Visitor(At(place.xMin + 5, place.yMin + 5), kKaryPoint), {3}},
      {Visitor(ImgIBox2{-5000, -5000, 5000, 5000}, kKaryBox), {0, 3}},
  };
  for (const auto& [visitor, expected] : cases) {
    EXPECT_TRUE((state | visitor) == state);
    EXPECT_EQ(visitor.visited, expected) << "action " << visitor.WhichObjects();
  }
}

TEST(Transformer, ObjectsOfOneLineAreDroppedWheneverObjectsAreVisited) {
  const KaryoStatePtr state = Changed(Chromosomes(3), [](const KaryoSegObjectPtr& object, int n) {
    return n == 1 ? object->RepMetaDomain(Bar(n, 1))->RepRotationAngle(0, true) : object;
  });
  // No object is visited here, so object 1, flattened to a single line, survives and the input
  // state comes back. The delete below does visit objects, and object 1 is gone from its result.
  EXPECT_TRUE((state | KaryoTransformer(kNoObjects)) == state);
  EXPECT_THAT(Origins(state | KaryoTransDelete(kSelected), state), ElementsAre(0, 2));
}

TEST(Transformer, KaryogramChoicesAreMadeOnTheStateBeforeTheEdit) {
  struct MovingVisitor : Visitor {
    using Visitor::Visitor;
    KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase,
                                  const KaryoStatePtr& state) const override {
      return KaryoTransMicroMove({.vtY = 0, .vtX = 500}).Transform(metaphase, state);
    }
  };
  const KaryoStatePtr state = Selecting(Chromosomes(2), {1});
  // The box is the place of object 1 before the edit. The metaphase step shifts that object by
  // 500, yet it must still be visited, so the box has to be tested against the old state.
  const MovingVisitor visitor(state->KaryBBox(Nth(state, 1)), kKaryBox);
  EXPECT_EQ(Nth(state | visitor, 1)->MicroMove().vtX, 500);
  EXPECT_THAT(visitor.visited, ElementsAre(1));
}

TEST(Transformer, MisuseFailsWithItsText) {
  EXPECT_FAILS(KaryoTransformer(At(0, 0), kMetaBox),
               "Assertion in KaryoLib: KaryoTransformer::KaryoTransformer A");
  EXPECT_FAILS(KaryoTransformer(ImgIBox2{}, kKaryPoint),
               "Assertion in KaryoLib: KaryoTransformer::KaryoTransformer B");
  EXPECT_FAILS(Chromosomes(1) | KaryoTransformer(kAll),
               "Assertion in KaryoLib: KaryoTransformer::DoTransform C");
}

}  // namespace
