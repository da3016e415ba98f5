#pragma once
// The headless driver: sets the run up from the options (settings, seed,
// trace, input script, scene content) and runs the frame loop.
#include <cstdint>
#include <string>

#include "app/options.h"

namespace app {

// Applies settings, seed, trace and input; registers scene files, and opens
// a local bundle folder: its catalogue and the bundle of the first scene now,
// any other bundle as the run first asks for one of its scenes. False with a
// message on the first failure.
bool prepare_run(const Options& o, std::string* error);
// How a run of frames ended.
struct FrameRun {
    int64_t frames = -1;    // frames run; -1 when the first scene cannot open
    bool no_input = false;  // stopped: its scene waits for input that cannot come
};
// Opens the first scene and runs frames until the client quits or the frame
// limit is reached (paced at 60 frames a second with o.paced). Without a
// frame limit and with no scripted input left, a scene that stays for 1200
// frames (the last 600 paced) ends the run with no_input.
FrameRun run_frames(const Options& o, const std::string& first_scene);
// Ends the run: closes the trace.
void finish_run();

}  // namespace app
