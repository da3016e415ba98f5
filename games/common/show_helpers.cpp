/*
 * Builds scene paths for reel cells, moves groups of objects along with a reel frame, and puts a
 * bound on the wait for a clip. No state is kept here: a wait's counter belongs to the caller, and
 * empty handles in an object list are skipped.
 */
#include "games/common/show_helpers.h"

#include "engine/log.h"

namespace games::shows {

std::string cell_path(std::string_view pattern, int reel, int row) {
    struct Mark {
        std::string_view text;
        int value;
    };
    const Mark marks[] = {{"{reel}", reel + 1}, {"{row}", row + 1}, {"{reel0}", reel}, {"{row0}", row}};
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        const Mark* hit = nullptr;
        // The closing brace is part of each mark, so at most one can match here: "{reel0}" does
        // not begin with "{reel}". Text that matches no mark, a stray brace included, is copied as
        // it stands.
        for (const Mark& m : marks)
            if (rest.starts_with(m.text)) hit = &m;
        if (hit) {
            out += std::to_string(hit->value);
            i += hit->text.size();
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

void place_with_frame(const engine::Ref<engine::GameObject>& frame, float x,
                      std::initializer_list<engine::Ref<engine::GameObject>> objects) {
    if (!frame) return;
    const engine::Vec3 at = frame->transform().local_position();
    for (const auto& o : objects)
        if (o) o->transform().set_local_position({x, at.y, at.z});
}

void shift_with_frame(engine::Vec3 home, engine::Vec3 offset, std::initializer_list<engine::Ref<engine::GameObject>> objects) {
    // Counted from home, not from where the objects stand, so repeated calls do not add up.
    const engine::Vec3 at = home + offset;
    for (const auto& o : objects)
        if (o) o->transform().set_local_position(at);
}

bool clip_over(const engine::Ref<engine::Animation>& a, int& waited, int bound, std::string_view what) {
    if (clip_over(a)) return true;
    // With bound 600, calls 1 to 599 return false and call 600 gives up. `waited` is not reset
    // here, so the caller zeroes it before each new wait.
    if (++waited < bound) return false;
    engine::log_debug(std::string(what) + ": its clip still plays after " + std::to_string(bound) + " frames; going on");
    return true;
}

}  // namespace games::shows
