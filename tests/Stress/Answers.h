// What a state answers, boiled down to numbers that can be compared later. A refusal counts as its text.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "State/KaryoState.h"

using Digest = std::uint64_t;

/// Of the pixels and the background of each plane.
Digest DigestOf(const ImgCompoundArrayPtr& planes);

/// One digest for each kind of query about the metaphase, the karyogram and the objects.
using Answers = std::map<std::string, Digest>;
Answers AnswersOf(const KaryoStatePtr& state);
