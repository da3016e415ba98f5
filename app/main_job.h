#pragma once
// The client's main job: the loopback TR and game servers on free loopback
// ports in this process, and the client run headless along its whole road
// (start, login, server selection, lobby, the chosen game), printing the
// scenes opened, the messages exchanged and the meters. In test mode the same
// road runs without any server. A game that is not built yet ends the road at
// its loader with a clear message. Returns the process exit code.
#include "app/options.h"

namespace app {

int run_main_job(const Options& o);

}  // namespace app
