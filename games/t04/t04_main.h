#pragma once
// t04's main class: the second-series frame with t04's values; the slots'
// backs fade with the spinning symbols, only a spin with an event goes
// through the event state (also in free spins), and the event's faces are
// drawn from the composed window.
#include "games/t04/t04_def.h"

class t04_main : public games::GameMain {
public:
    ENGINE_CLASS(t04_main);
    t04_main();
};
