/*
 * Tests the counted pointer ImgSmartPtr on ImageLib records and on model objects, and the helpers
 * that lean on it or sit beside it. Node counts its living instances, so a leak or an early delete
 * shows up as a wrong sAlive. The remaining tests pin the texts thrown for engine errors, the
 * optional value KaryoMaybe with its Cached helper, and the numbering of KaryoToken.
 */
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "Utils/ImgSmartPtr.h"
#include "Utils/KaryoImgUtils.h"
#include "Utils/KaryoToken.h"
#include "support/Shapes.h"
#include "support/Thrown.h"

namespace {

struct Node;
using NodePtr = ImgSmartPtr<Node>;

/// Counts the living ones.
struct Node : KaryoBase {
  explicit Node(NodePtr successor = {}) : next(successor) { ++sAlive; }
  // The copy has to count itself too, since the destructor lowers sAlive for copies as well.
  Node(const Node& other) : KaryoBase(other), next(other.next) { ++sAlive; }
  ~Node() override { --sAlive; }

  static inline int sAlive = 0;
  NodePtr next;
};

TEST(ImgSmartPtr, HoldsOneLinkOnARecord) {
  ImgObjectPtr first = ImgMakeEmpty(nullptr);
  EXPECT_EQ(first->linkcount, 1);
  ImgObjectPtr second = std::move(first);
  EXPECT_EQ(first->linkcount, 2) << "a move copies";
  second = first;
  second.Set(first.Get());
  EXPECT_EQ(first->linkcount, 2);
  EXPECT_TRUE(first == second && first == second.Get() && first != nullptr);

  second.UnLink();
  EXPECT_EQ(first->linkcount, 1);
  EXPECT_TRUE(!second && second == nullptr && second == ImgObjectPtr() && second != first);
  EXPECT_FAILS(second->type, "Null");
  EXPECT_FAILS(static_cast<const ImgObject&>(second), "Null");
}

TEST(ImgSmartPtr, AModelObjectGoesWithItsLastHandleAndItsCopyCountsAfresh) {
  NodePtr first = new Node, second = first;
  // The source has two links at this point. Had the copy taken over that count, releasing its
  // single handle would not delete it and sAlive would stay at 2.
  NodePtr(new Node(*first.Get())).UnLink();
  EXPECT_EQ(Node::sAlive, 1);
  first = {};
  EXPECT_EQ(Node::sAlive, 1);
  second = {};
  EXPECT_EQ(Node::sAlive, 0);
}

TEST(ImgSmartPtr, CanBeAssignedWhatItsOldObjectOwns) {
  NodePtr head = new Node(NodePtr(new Node(NodePtr(new Node))));
  // The handle on the right lives inside the node that this assignment frees. The new link must be
  // taken before the old one is released, or the whole chain would go; instead the count falls
  // from 3 to 2.
  head = head->next;
  EXPECT_EQ(Node::sAlive, 2);
  head.Set(head->next);
  EXPECT_EQ(Node::sAlive, 1);
}

TEST(ImgSmartPtr, AFailedReleaseIsCountedAndNotThrown) {
  const int before = ImgOops::getOopsCount();
  ImgObjectPtr object;
  object.UnLink();
  EXPECT_EQ(ImgOops::getOopsCount(), before);

  object = ImgMakeEmpty(nullptr);
  // An impossible type makes the release fail. The handle must be emptied all the same, with the
  // failure added to the oops count rather than thrown.
  object->type = ImgObjectType{-1};
  object.UnLink();
  EXPECT_FALSE(object);
  EXPECT_EQ(ImgOops::getOopsCount(), before + 1);
}

TEST(EngineFailures, HaveTheirExactTexts) {
  using Utils = KaryoImgUtils;
  Utils::CheckImgErr(IMG_ERR_NONE);
  Utils::Assert(true, "x", 0);
  EXPECT_FAILS(Utils::CheckImgErr(IMG_ERR_OBJECT_NULL), "ImageLib null object");
  EXPECT_FAILS(Utils::CheckImgErr(IMG_ERR_LINKCOUNT_DATA), "ImageLib invalid linkcount");
  EXPECT_FAILS(Utils::CheckImgErr(IMG_ERR_MEM_ALLOC), "ImageLib memory allocation");
  EXPECT_FAILS(Utils::CheckImgErr(IMG_ERR_MEM_FREE), "ImageLib memory free");
  // A code without a text of its own is reported by its number.
  EXPECT_FAILS(Utils::CheckImgErr(IMG_ERR_DOMAIN_NULL), "ImageLib error 5");
  EXPECT_FAILS(Utils::Assert(false), "Assertion failed in KaryoLib");
  EXPECT_FAILS(Utils::Assert(false, "x"), "Assertion in KaryoLib: x");
  // The number ends up as one character: 256 + 66 is 322, its low byte is 66, and that is 'B' in
  // ASCII.
  EXPECT_FAILS(Utils::Assert(false, "x", 256 + 66), "Assertion in KaryoLib: x: B");
  EXPECT_FAILS(Utils::Fail("%d left", 3), "%d left");
}

TEST(EngineFailures, ImgCallThrowsTheCodeAndReleasesARecordReturnedBesideIt) {
  const ImgObjectPtr line = Shape({"###"}).Get();
  EXPECT_EQ(ImgCall(ImgArea, line), 3);
  EXPECT_FAILS(ImgCall<ImgObjectPtr>(ImgObjToConvexHull, line), "ImageLib error 67");
}

TEST(EngineFailures, ATextOutlivesAFailureOnAnotherThread) {
  try {
    ImgOops::CheckImgErr(IMG_ERR_DOMAIN_NULL);
    ADD_FAILURE();
  } catch (const char* text) {
    // The caught text is a bare pointer, so whatever it points to must survive a later failure
    // elsewhere. With one buffer shared by all threads, the check below would read error 6.
    std::thread([] { EXPECT_FAILS(ImgOops::CheckImgErr(IMG_ERR_DOMAIN_TYPE), "ImageLib error 6"); }).join();
    EXPECT_STREQ(text, "ImageLib error 5");
  }
}

TEST(KaryoMaybe, IsUnsetUntilAssignedAndLetsGoWhenCleared) {
  KaryoMaybe<NodePtr> node;
  EXPECT_FAILS(node.Value(), "KaryoMaybe - invalid");
  node = NodePtr(new Node);
  EXPECT_TRUE(node.IsValid() && node.Value());
  node.Clear();
  EXPECT_FALSE(node.IsValid());
  EXPECT_EQ(Node::sAlive, 0);
}

TEST(KaryoMaybe, MergeFillsOnlyAnUnsetSide) {
  using Maybe = KaryoMaybe<int>;
  const Maybe unset, zero = 0, seven = 7;
  // An unset value differs from a set 0, so being set is part of the comparison.
  EXPECT_FALSE(unset == zero || zero == seven);
  const struct {
    Maybe a, b, mergedA, mergedB;
  } cases[] = {{unset, unset, unset, unset},
               {seven, unset, seven, seven},
               {unset, zero, zero, zero},
               {zero, seven, zero, seven}};
  for (auto [a, b, mergedA, mergedB] : cases) {
    // Merge works on both sides: whichever is unset takes the other's value. With 0 and 7 both are
    // set and neither changes, so 0 must not be mistaken for unset.
    a.Merge(b);
    EXPECT_TRUE(a == mergedA && b == mergedB);
  }
}

TEST(KaryoMaybe, CachedKeepsTheFirstResultButNoFailure) {
  KaryoMaybe<int> cache;
  // The exception passes through and leaves the cache unset, so the next call computes 1. After
  // that the stored 1 wins over the function that returns 2.
  EXPECT_FAILS(Cached(cache, []() -> int { throw "no"; }), "no");
  EXPECT_EQ(Cached(cache, [] { return 1; }), 1);
  EXPECT_EQ(Cached(cache, [] { return 2; }), 1);
}

TEST(KaryoToken, NewTokensCountUpAndSpecialOnesAreNegative) {
  const KaryoSegObjectTok none, first = KaryoToken::NewToken(), second = KaryoToken::NewToken();
  EXPECT_EQ(second.IntValue(), first.IntValue() + 1);
  EXPECT_TRUE(first < second && first != second && first.IsValid());
  EXPECT_FALSE(none.IsValid());
  EXPECT_EQ(none.IntValue(), -1);
  EXPECT_TRUE(KaryoToken::SpecialToken(-5).IsValid());
  EXPECT_FAILS(KaryoToken::SpecialToken(0), "Assertion in KaryoLib: SpecialToken");
}

TEST(KaryoToken, TwoThreadsNeverGetTheSameOne) {
  constexpr int kEach = 50000;
  std::vector<KaryoToken> tokens(2 * kEach);
  // Each thread fills its own half of the vector, so the token counter is the one thing they
  // share. Any number drawn twice would make the set smaller than 100000.
  const auto draw = [&](int first) { std::generate_n(&tokens[first], kEach, KaryoToken::NewToken); };
  std::thread other(draw, 0);
  draw(kEach);
  other.join();
  EXPECT_EQ(std::set(tokens.begin(), tokens.end()).size(), tokens.size());
}

}  // namespace
