#include "games/common/parabola_flight.h"

namespace games {

void ParabolaFlight::set(engine::Vec3 target, engine::Vec3 from, float high, float step_length) {
    speed = step_length;
    parabola_ypos = 0;
    parabola_addy = high;
    start_pos = from;
    end_pos = target;
    // 2 x high over the flight's frames, so the rise is spent halfway.
    const float frames = step_length > 0 ? (target - from).length() / step_length : 0;
    parabola_g = frames > 0 ? high / (frames * 0.5f) : 0;
}

engine::Vec3 ParabolaFlight::step() {
    start_pos = engine::move_towards(start_pos, end_pos, speed);
    if (ended()) return end_pos;
    parabola_addy -= parabola_g;
    parabola_ypos += parabola_addy;
    return start_pos + engine::Vec3{0, parabola_ypos, 0};
}

}  // namespace games
