#pragma once
// A small headless scene run by --main-job until the client's own road is
// wired in: a button pressed by script, a clip with events, a sound, and a
// scene change; prints what happened.
#include "app/options.h"

namespace app {

int run_demo(const Options& o);

}  // namespace app
