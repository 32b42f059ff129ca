// The M-FISH side of a metaphase: the probe table, the meaning and registration of the planes, the analysis.
#include <string>

#include "ImageLib/Img/Model/ImgShift.h"
#include "State/KaryoMetaphase.h"
#include "Utils/ImgOops.h"
#include "Utils/KaryoImgUtils.h"

namespace {

constexpr int kMinMFISHPlanes = 3;

/// The capture that the built-in table describes: five fluors and then the counterstain.
constexpr int kStandardPlanes = 6;
constexpr int kStandardCounterstain = 5;

constexpr int kAlignedImageColumns = 50;

/// Throws unless `plane` is one of the `numPlanes` planes; `role` opens the text.
void RequirePlane(const char* role, int plane, int numPlanes) {
  if (0 <= plane && plane < numPlanes) return;
  ThrowText(std::string(role) + " plane " + std::to_string(plane) + " lies outside the " +
            std::to_string(numPlanes) + (numPlanes == 1 ? " plane" : " planes") + " of the analysis");
}

}  // namespace

bool KaryoMetaphase::IsMFISHMode() const {
  return fImageSense == kDarkBackground && fPlanes.Size() >= kMinMFISHPlanes;
}

void KaryoMetaphase::AdoptMFISHTable(const KaryoMFISHTablePtr& table) {
  const int numPlanes = fPlanes.Size();
  const int formerCounterstain = fCounterstainPlane;
  if (table && table->NumFluors() == numPlanes - 1) {
    fMFISHTable = table;
  } else if (numPlanes == kStandardPlanes) {
    fMFISHTable = KaryoMFISHTable::Standard5fluorMFISHTable();
    fCounterstainPlane = kStandardCounterstain;
  } else {
    fMFISHTable = new KaryoMFISHTable(numPlanes - 1);
  }
  fMFISHAnalysis = {};

  if (fCounterstainPlane == formerCounterstain && !fFluorPlanes.empty()) return;
  fFluorPlanes.clear();
  for (int plane = 0; plane < numPlanes; ++plane)
    if (plane != fCounterstainPlane) fFluorPlanes.push_back(plane);
}

ImgCompoundArrayPtr KaryoMetaphase::RegisteredPlanes() const {
  return Cached(fRegisteredPlanes, [&] {
    const int maxShift =
        fMFISHTable ? fMFISHTable->MaxAutoAlignment() : KaryoMFISHTable::kDefaultMaxAutoAlignment;
    const ImgCompoundArrayPtr planes = BackgroundCorrectedMetaphaseImage();
    ImgDVertex2 closure{};
    return maxShift > 0 ? KaryoImgUtils::AutoRegisterParallelPlanes(planes, maxShift, closure) : planes;
  });
}

ImgIBox2 KaryoMetaphase::counterstainPlane() const {
  return ImgRectangularImagePtr(RegisteredPlanes().Elem(fCounterstainPlane)).Box();
}

ImgCompoundArrayPtr KaryoMetaphase::AlignedImage() const {
  const ImgCompoundArrayPtr planes = RegisteredPlanes();
  return ImgCompoundArrayPtr::Of(planes.Size(), [&](int i) {
    const ImgRectangularImagePtr plane = planes.Elem(i);
    return ImgCall<ImgObjectPtr>(ImgShiftObject, plane, kAlignedImageColumns, -plane.Box().yMin, 0);
  });
}

ImgDomainObjectPtr KaryoMetaphase::MFISHDomain() const {
  return Cached(fMFISHDomain, [&] {
    std::vector<ImgDomainObjectPtr> domains;
    for (const auto& object : fSegObjects) {
      if (object->Type() == KaryoSegObject::kChromosome || object->Type() == KaryoSegObject::kCluster)
        domains.push_back(object->MetaDomain());
    }
    return KaryoImgUtils::Union(domains);
  });
}

KaryoMFISHAnalysisPtr KaryoMetaphase::UpToDateMFISH() const {
  if (!IsMFISHMode()) return {};
  KaryoImgUtils::Assert(fMFISHTable != nullptr, "KaryoMetaphase::UpToDateMFISH - no MFISH table");
  if (fMFISHAnalysis) return fMFISHAnalysis->RepChromDom(MFISHDomain());

  const ImgCompoundArrayPtr planes = RegisteredPlanes();
  const ImgCompoundArrayPtr fluors = ImgCompoundArrayPtr::Of(fMFISHTable->NumFluors(), [&](int i) {
    KaryoImgUtils::Assert(i < std::ssize(fFluorPlanes) && 0 <= fFluorPlanes[i] &&
                          fFluorPlanes[i] < planes.Size());
    return planes.Elem(fFluorPlanes[i]);
  });
  return new KaryoMFISHAnalysis(fluors, MFISHDomain(), fMFISHTable);
}

KaryoMFISHAnalysisPtr KaryoMetaphase::MFISHState() const {
  if (!fMFISHAnalysis) fMFISHAnalysis = UpToDateMFISH();
  return fMFISHAnalysis;
}

ImgRectangularImagePtr KaryoMetaphase::MFISHCodingImage() const {
  const ImgIBox2 box = counterstainPlane();
  return MFISHState()->CodingImage(fMFISHMethod, box.xMin, box.yMin);
}

KaryoMetaphasePtr KaryoMetaphase::RepMFISHTable(std::string_view text) const {
  if (!IsMFISHMode()) return Self();
  const KaryoMFISHTablePtr table = new KaryoMFISHTable(text);
  return AfreshWith([&](auto& copy) { copy.AdoptMFISHTable(table); });
}

KaryoMetaphasePtr KaryoMetaphase::RepMFISHState(const KaryoMFISHAnalysisPtr& analysis,
                                                KaryoMFISHAnalysis::MethodTag method) const {
  if (analysis == fMFISHAnalysis && method == fMFISHMethod) return Self();
  return With([&](auto& copy) {
    copy.fMFISHAnalysis = analysis;
    copy.fMFISHMethod = method;
  });
}

KaryoMetaphasePtr KaryoMetaphase::RepDeactivateMFISH() const {
  return RepMFISHState(fMFISHAnalysis, KaryoMFISHAnalysis::kMFISHNone);
}

KaryoMetaphasePtr KaryoMetaphase::RepPlaneMeanings(int counterstain,
                                                   const std::vector<int>& fluorPlanes) const {
  // Checked here, where every caller passes, and not where a plane is first used: a meaning that names no
  // plane would leave a metaphase whose segmentation and counterstain fail long after the edit that
  // named it, and outside M-FISH mode nothing would ever read the fluor list to find out.
  RequirePlane("Counterstain", counterstain, fPlanes.Size());
  for (const int plane : fluorPlanes) RequirePlane("Fluor", plane, fPlanes.Size());

  if (counterstain == fCounterstainPlane && fluorPlanes == fFluorPlanes) return Self();
  const KaryoMetaphasePtr result = With([&](auto& copy) {
    copy.fCounterstainPlane = counterstain;
    copy.fFluorPlanes = fluorPlanes;
  });

  // Only now, so that the new analysis finds the registered planes carried over.
  if (fluorPlanes != fFluorPlanes) {
    result->fMFISHAnalysis = {};
    Forget(result->fAutoUntypedObjects);  // They were coded by the old analysis.
    result->fMFISHAnalysis = result->UpToDateMFISH();
    MergeCache(Self(), result);
  }
  return result;
}
