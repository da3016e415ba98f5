#pragma once
// A thrown object's flight onto a target (a box, a bomb, a wagon): its
// ground point moves straight toward end_pos by `speed` a frame (a fixed
// step, not scaled by frame time, landing exactly on the target when
// nearer) while its height rises by parabola_addy, which falls by
// parabola_g a frame, so that it peaks halfway and comes down on the target.
#include "engine/vec.h"
#include "games/common/show_helpers.h"

namespace games {

struct ParabolaFlight {
    engine::Vec3 start_pos{};
    engine::Vec3 end_pos{};
    float speed = 0;
    float parabola_addy = 0;
    float parabola_ypos = 0;
    float parabola_g = 0;

    // From `from` onto `target`, rising by `high` at first; a flight of no
    // length or speed has no arc.
    void set(engine::Vec3 target, engine::Vec3 from, float high, float step);
    // One frame of the flight: the object's position (end_pos once landed).
    engine::Vec3 step();
    // The ground point stands on the target.
    bool ended() const { return shows::arrived(start_pos, end_pos); }
};

}  // namespace games
