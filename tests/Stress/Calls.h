// One call of the engine, chosen at random with its arguments. A refusal is thrown.
#pragma once

#include "Stress/Arguments.h"

KaryoStatePtr RandomEdit(const KaryoStatePtr& state, Arguments& arguments);
void RandomQuery(const KaryoStatePtr& state, Arguments& arguments);
