// The ordering checks of the Analysis menu: each finds the first point that
// breaks the order of the one before it.
#pragma once
#include <functional>

#include "core/graph.h"

using PairTest = std::function<bool(const Points& previous, const Points& next)>;

// How the hit is made current: by its coordinates (the first point equal to
// it) or by its index.
enum class HitBy { Coordinates, Index };

// Makes point i+1 current for the first i on which the test holds for
// (i, i+1); false when it holds nowhere.
bool selectFirstHit(Graph& graph, const PairTest& test, HitBy hitBy);

// The three checks: x falls, x repeats, the whole point repeats.
bool xDecreases(const Points& previous, const Points& next);
bool xRepeats(const Points& previous, const Points& next);
bool pointRepeats(const Points& previous, const Points& next);
