/*
 * Forwards range draws to the random generator that the engine supplies.
 */
#include "state/RandomDraw.h"

#include "engine/core/Random.h"

int getRandRange(int low, int high) {
    return engine::gameRandom().between(low, high);
}
