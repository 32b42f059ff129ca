// Planes, metaphases and states over generated spreads and small drawn images.
#pragma once

#include <vector>

#include "State/KaryoState.h"
#include "support/Shapes.h"
#include "support/Spreads.h"

/// The smallest image that holds a whole cell.
inline constexpr SpreadOptions kSmallSpread{.width = 640, .height = 480};

/// An array that shares the images.
ImgCompoundArrayPtr PlanesOf(const std::vector<Object>& images);
ImgCompoundArrayPtr PlanesOf(const Object& image);

/// A state without objects, on layout 0.
KaryoStatePtr NewState(const ImgCompoundArrayPtr& planes,
                       KaryoMetaphase::ImageSenseTag sense = KaryoMetaphase::kDarkBackground,
                       const std::string* mfishTable = nullptr);

/// The state after segmentation at its present threshold.
KaryoStatePtr Segmented(const KaryoStatePtr& state);

/// The rods as one plane, dark or bright as the options say, or as six M-FISH planes; segmented.
KaryoStatePtr SegmentedSpread(const std::vector<Rod>& rods, const SpreadOptions& options = kSmallSpread);
KaryoStatePtr SegmentedMFISHSpread(const std::vector<Rod>& rods, const SpreadOptions& options = kSmallSpread);

/// The object at the rod's centre, or an empty handle.
KaryoSegObjectPtr ObjectAt(const KaryoStatePtr& state, const Rod& rod);

/// A chromosome of the given shape, outside any metaphase. `image` is its one plane and its analysis image.
KaryoSegObjectPtr ObjectOver(const Object& shape, const Object& image);
