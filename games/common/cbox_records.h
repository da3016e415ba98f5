#pragma once
// Records shared by the game modules: one reel's motion, the outcome builder's
// decisions and the event overlay of one window cell. LINE_STR sits in the
// framework because the result phase reads it.
#include "framework/line_str.h"

// One reel's motion, kept by a module's main class; the outcome builder writes
// the stop into `num`.
struct REEL_STR {
    int dir = 0;          // 0 the reel spins downwards, 1 upwards
    int stopcnt = 0;      // face wraps counted after the stop is fixed
    int count = 0;        // strip position of the next face to enter the reel
    int stat = 0;         // 0 idle, 3 spinning, 4 stopping, 5 stop clip playing, 6 stopped
    float speed = 0;      // thousandths of a unit per frame, negative = backwards
    float al = 0;
    int stopdly = 0;      // frames at full speed before the reel starts to stop
    int num = 0;          // the reel's stop (0-99), from the outcome builder
    bool wildsw = false;  // cleared by the outcome builder
    int wildact = 0;
    int rattr1 = 0;
    int rattr2 = 0;
    int rattr3 = 0;
    int startdly = 0;     // frames before the reel starts moving
    float stopy = 0;
    float stopay = 0;
};

// The outcome builder's decisions for one spin.
struct CBOX_STR {
    int freesw = 0;
    bool freespin = false;      // this spin awards a free-spin feature (or more free spins)
    int freesu = 0;             // bonus symbols the awarding window must show
    bool freecheck = false;     // the scored window shows 3 or more bonus symbols
    bool event1sw = false;      // a feature event rewrites this spin's window
    int event1kind = 0;
    bool event2sw = false;
    bool event3sw = false;
    int evsymbol_kind1 = -1;
    int evsymbol_kind2 = -1;
    int evsymbol_kind3 = -1;
    bool bonus1sw = false;
    bool bonus2sw = false;
    bool bonus3sw = false;
    int bonusjum = 0;
    bool changeevsw = false;
    int change_type = 0;
    int changedsymbol = 0;
    int change_idx = 0;
    bool AddwinSw = false;      // the extra-win relaxation is on for this search
    int GetJumsu = 0;           // the target while searching; the accepted line win when done
    int AddJumsu = 0;           // the extra win of the accepted layout
    int yegonum = 0;            // preview kind (0 none)
    bool cbox_end = false;
};

// One cell of the event overlay.
struct WILD_STR {
    bool stat = false;   // the cell is rewritten by the event
    bool act = false;    // the overlay is on show (set and cleared by the event show)
    int reelkind = -1;   // the kind the cell shows after the rewrite, -1 none
    int group = 0;       // module-specific grouping of cells
};

namespace games {

// What a module's main class clears in the builder's decisions at every spin
// start, before it calls the builder; the builder sets the rest.
inline void clear_spin_decisions(CBOX_STR& c) {
    c.freespin = false;
    c.freesu = 0;
    c.freecheck = false;
    c.event1sw = false;
    c.event2sw = false;
    c.event3sw = false;
    c.bonus1sw = false;
    c.bonus2sw = false;
    c.bonus3sw = false;
    c.GetJumsu = 0;
    c.AddJumsu = 0;
}

}  // namespace games
