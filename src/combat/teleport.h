// The teleport pod and its beam: the show that takes the craft away to a
// random place of the world and brings each new craft in.
#pragma once

constexpr int POD_LIFE = 36;          // life countdown at the start of a show
constexpr int POD_ARRIVAL_BEAM = 18;  // beam countdown set for an arrival
constexpr int POD_DEPARTURE_BEAM = 30;

void Teleport_update();
