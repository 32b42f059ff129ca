// The base of every edit. An edit derives a new state from a given one, which it never changes:
//
//   state = KaryoTransMicroMove({.vtY = 0, .vtX = 4}).Transform(state);
//
// It runs as four passes (the state, its metaphase, each chosen object, the karyogram configuration), of
// which an edit overrides those it needs. Every pass is given the state as it was before the edit, and one
// that changes nothing returns what it was given. A failure is thrown as a text.
#pragma once

#include <span>
#include <vector>

#include "State/KaryoState.h"

class KaryoTransformer {
 public:
  using Objects = std::vector<KaryoSegObjectPtr>;

  /// Which objects the per-object pass visits. A box chooses whatever it meets.
  enum ObjectAction : int {
    kNoObjects = 0,
    kSelected = 1,
    kAll = 2,
    kChromosomes = 3,
    kClusters = 4,
    kByToken = 5,
    kMetaPoint = 6,
    kKaryPoint = 7,
    kMetaBox = 8,
    kKaryBox = 9,
  };

  explicit KaryoTransformer(ObjectAction action) : fWhichObjects(action) {}
  explicit KaryoTransformer(KaryoSegObjectTok token) : fWhichObjects(kByToken), fToken(token) {}

  /// An action that is not about a point, or not about a box, fails with an assertion.
  KaryoTransformer(ImgFVertex2 point, ObjectAction action);
  KaryoTransformer(ImgIBox2 box, ObjectAction action);

  ObjectAction WhichObjects() const { return fWhichObjects; }

  /// The edited state; the input itself when nothing changed.
  KaryoStatePtr Transform(const KaryoStatePtr& input) const;

  /// The metaphase pass and the per-object pass alone. Unless the action is kNoObjects, every object that
  /// stands only one line high or one column wide is dropped afterwards, chosen or not.
  KaryoMetaphasePtr Transform(const KaryoMetaphasePtr& metaphase, const KaryoStatePtr& input) const;

  /// Whether a host should offer the edit. Transform does not ask.
  virtual bool Enabled(const KaryoStatePtr& state) const;

  virtual KaryoStatePtr DoTransform(const KaryoStatePtr& state) const;
  virtual KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase, const KaryoStatePtr& state) const;

  /// Appends what takes a chosen object's place: nothing, itself, a replacement or several pieces. An edit
  /// that chooses objects must override it.
  virtual void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const;

  virtual KaryoLayoutConfigPtr DoTransform(const KaryoLayoutConfigPtr& config,
                                           const KaryoStatePtr& state) const;

 protected:
  static bool IsChromosome(const KaryoSegObjectPtr& object) {
    return object->Type() == KaryoSegObject::kChromosome;
  }

  /// Moves the chromosomes behind the other objects, keeping the order of both, and returns them.
  static std::span<KaryoSegObjectPtr> MoveChromosomesLast(Objects& objects);

 private:
  bool Chooses(const KaryoSegObjectPtr& object, const KaryoStatePtr& state) const;

  ObjectAction fWhichObjects;
  KaryoSegObjectTok fToken;
  ImgFVertex2 fPoint{};
  ImgIBox2 fBox{};
};
