/*
 * Wraps histogram domains in objects and gives checked access to their bins. The constructors
 * admit only int or float histogram domains, or a null one. Access goes through Domain, which
 * fails when there is no domain to read.
 */
#include "ImageLib/Img/Model/ImgRounding.h"
#include "Utils/ImgHandles.h"

namespace {

bool IsHistogramOrNull(const ImgCoreDomain* domain) {
  return !domain || domain->type == IMG_HISTOGRAMDOMAIN_INT || domain->type == IMG_HISTOGRAMDOMAIN_FLOAT;
}

}  // namespace

ImgHistogramPtr::ImgHistogramPtr(int nBins)
    : ImgHistogramPtr(ImgCall<ImgDomainPtr>(ImgMakeHistogramDomain, IMG_HISTOGRAMDOMAIN_FLOAT, nBins)) {
  // NumVals reads this count, and GetVal and SetVal test their index against it.
  Domain().nBins = nBins;
}

ImgHistogramPtr::ImgHistogramPtr(const ImgHistogramDomain* domain) : ImgHistogramPtr(ImgDomainPtr(domain)) {}

ImgHistogramPtr::ImgHistogramPtr(const ImgDomainPtr& domain) {
  softAssert(IsHistogramOrNull(domain));
  Set(ImgCall<ImgObjectPtr>(ImgMakeMain, IMG_2D_DOMAINOBJ, domain, nullptr, nullptr, nullptr));
}

ImgHistogramPtr::ImgHistogramPtr(const ImgObject* object) : ImgObjectPtr(object) {
  softAssert(object && IsHistogramOrNull(object->domain.core));
}

ImgHistogramDomain& ImgHistogramPtr::Domain() const {
  ImgHistogramDomain* domain = *this;
  softAssert(domain);
  return *domain;
}

int ImgHistogramPtr::NumVals() const { return Domain().nBins; }

int ImgHistogramPtr::MinVal() const { return ImgTruncate(Domain().origin); }

float ImgHistogramPtr::GetVal(int i) const {
  softAssert(0 <= i && i < NumVals());
  // A float holds 24 significant bits, so a count of 16777217 reads back as 16777216.
  return static_cast<float>(Domain().Bin(i));
}

void ImgHistogramPtr::SetVal(int i, float value) {
  softAssert(0 <= i && i < NumVals());
  if (Domain().type == IMG_HISTOGRAMDOMAIN_INT) {
    // 2.7 is stored as 2, and -2.7 as -2.
    Domain().Bins<int>()[i] = ImgTruncate(value);
  } else {
    // Bins of the float type are stored as doubles.
    Domain().Bins<double>()[i] = value;
  }
}
