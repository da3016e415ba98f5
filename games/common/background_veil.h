#pragma once
// The black veil that a game module's background class (of either series)
// draws over its background: shown and hidden at once, darkened or lightened
// by 0.05 of alpha a frame.
#include "engine/components.h"

namespace games {

struct VeilState {
    bool fade_sw = false;  // a fade is running
    int fade_type = 0;     // 0 lightens, 1 darkens
    float limit_al = 1.0f; // the alpha at which darkening stops
};

// The alpha a veil fade moves by each frame.
inline constexpr float kVeilStep = 0.05f;

// sw true: the veil shown at scale 1, black with alpha 0 (type 1, to darken
// up to limit_al) or 1 (type 0, to lighten). sw false: hidden, transparent,
// scale (0, 0, 1).
void veil_set(engine::SpriteRenderer* veil, VeilState& st, bool sw, int type, float limit_al = 1.0f);
// One fade step: darkening stops at the state's limit_al, lightening at 0;
// the veil stays shown either way.
void veil_step(engine::SpriteRenderer* veil, VeilState& st);

}  // namespace games
