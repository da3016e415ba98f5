#pragma once
// Game g15 "HARMOVI KESTIL": the g13 form of the first series' last group
// with no bonus label on any face and the base-game music in the ready
// state. The preview brings the wilds while the reels are held; the event
// state draws them into the reels.
#include "games/common/module_frame.h"

class g15_main : public games::GameMain {
public:
    ENGINE_CLASS(g15_main);
    g15_main();
};
