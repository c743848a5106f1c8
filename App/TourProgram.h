#pragma once

#include <filesystem>

#include "App/ProgramArguments.h"
#include "App/TourRunner.h"
#include "App/TourScript.h"

// What the `tour` program does with the client: puts the app on a clock holding
// `arguments.heldDayNoon`'s day when it names one (before anything reads the time: the run
// loop's timers, the dates shown), starts a local Sandbox afresh unless
// `arguments.keepSandboxState` (SandboxAfresh.h), starts the client as ClientProgram does (in
// `arguments.home`, or when none is given in a fresh home folder removed afterwards; with the
// debug page of the app's widgets, which tours open by its scene name), follows `script` with
// the snapshots going into `out` (made when missing; any step that cannot run stops it under
// `arguments.strict`) and ends the app in order, also when a step stops the tour.
// Throws what ClientProgram and TourRunner::run throw.
TourRunner::Result playTour(const ProgramArguments& arguments, int argc, const char* const* argv,
                            const TourScript& script, const std::filesystem::path& out);
