/*
 * Reduces a state's answers to one number per kind of query. AnswersOf runs each query through
 * ask, which chains the result onto the digest already stored under that name, so the objects'
 * answers and their order both count. Digester hashes plain values as bytes and images by
 * background, box and pixels.
 */
#include "Stress/Answers.h"

#include <span>
#include <string_view>

#include "ImageLib/Img/Model/ImgRuns.h"

namespace {

class Digester {
 public:
  Digest Value() const { return fValue; }

  template <class... Values>
  void Add(const Values&... values) {
    (AddOne(values), ...);
  }

 private:
  void AddOne(std::string_view bytes) {
    // The multiplication makes the order of the parts matter. std::hash promises equal results
    // only within one run of a program, so digests are not for storing.
    fValue = fValue * 1099511628211u + std::hash<std::string_view>()(bytes);
  }

  template <class Plain>
  requires std::is_trivially_copyable_v<Plain>
  void AddOne(const Plain& value) {
    // This compares bytes, not values: 0.0 and -0.0 differ. A string_view goes to the overload
    // above, otherwise its pointer would be hashed and not its text.
    AddOne(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
  }

  void AddOne(const ImgObjectPtr& object) {
    // A null handle or a bare domain leaves the digest unchanged.
    if (!object || !object->values) return;
    const ImgGreyTable& table = ImgTableOf(*object);
    Add(table.background.value, ImgDomainOf(*object).Box());
    ImgWithGreyType(table.GreyType(), [&]<class Grey>() {
      for (auto [line, left, pixels] : ImgGreyRuns<const Grey>(*object))
        AddOne(std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()));
    });
  }

  void AddOne(const ImgCompoundArrayPtr& planes) {
    for (int i = 0; i < planes.Size(); ++i) AddOne(planes.Elem(i));
  }

  Digest fValue = 0;
};

}  // namespace

Digest DigestOf(const ImgCompoundArrayPtr& planes) {
  Digester digester;
  digester.Add(planes);
  return digester.Value();
}

Answers AnswersOf(const KaryoStatePtr& state) {
  Answers answers;
  const auto ask = [&](const char* name, auto&& query) {
    Digester digester;
    digester.Add(answers[name]);
    try {
      // std::tuple wraps a lone answer but copies an existing tuple without nesting it, so both
      // kinds of query unpack alike. If one part of a query refuses, only the refusal's text is
      // added.
      std::apply([&](const auto&... values) { digester.Add(values...); }, std::tuple(query()));
    } catch (const char* refusal) {
      digester.Add(std::string_view(refusal));
    }
    answers[name] = digester.Value();
  };

  const KaryoMetaphasePtr metaphase = state->Metaphase();
  ask("threshold",
      [&] { return std::tuple(metaphase->ThresholdLevel(), metaphase->ThresholdSensibleMax()); });
  ask("selection", [&] { return std::tuple(state->NumSelectedObjects(), state->KarySelectionBBox()); });
  ask("enhanced planes", [&] { return metaphase->EnhancedMetaphaseImage(); });
  ask("coding", [&] { return metaphase->MFISHCodingImage(); });
  ask("karyogram", [&] { return state->KaryotypeLayout()->KarySize(); });
  for (const KaryoSegObjectPtr& o : state->SegObjects()) {
    ask("fields", [&] {
      return std::tuple(o->Token().IntValue(), o->Type(), o->ModalType(), o->IsSelected(), o->KaryClass(),
                        o->KaryRank(), o->MicroMove());
    });
    ask("shapes", [&] { return std::tuple(o->Area(), o->MetaBBox(), o->AreaConvexHull()); });
    ask("upright images", [&] { return std::tuple(o->RotationAngle(), o->UprightImageRect()); });
    ask("upright codings", [&] { return std::tuple(o->MajorityMFISHClass(), o->UprightMFISHImageRect()); });
    ask("places", [&] { return state->KaryBBox(o); });
  }
  return answers;
}
