/*
 * Runs the veil's fade across two calls: veil_set stores direction and limit and puts the renderer
 * at its starting alpha, then each veil_step moves that alpha on, so the fade's progress lives in
 * the renderer, not in VeilState.
 */
#include "games/common/background_veil.h"

namespace games {

void veil_set(engine::SpriteRenderer* veil, VeilState& st, bool sw, int type, float limit_al) {
    // Passing false also cancels a running fade, since veil_step returns early without this flag.
    st.fade_sw = sw;
    st.fade_type = type;
    st.limit_al = limit_al;
    if (!veil) return;
    if (sw) {
        veil->color = {0, 0, 0, type == 0 ? 1.0f : 0.0f};
        veil->object().set_active(true);
        veil->object().transform().set_local_scale({1, 1, 1});
    } else {
        veil->color = {0, 0, 0, 0};
        veil->object().set_active(false);
        veil->object().transform().set_local_scale({0, 0, 1});
    }
}

void veil_step(engine::SpriteRenderer* veil, VeilState& st) {
    const float limit = st.limit_al;
    if (!st.fade_sw) return;
    float a = veil ? veil->color.a : 0.0f;
    if (st.fade_type == 1) {
        a += kVeilStep;
        // A float step: within a hair of the limit counts as there, so the
        // fade takes exactly limit / step frames.
        if (a >= limit - 1e-4f) {
            // Cuts off overshoot too: a limit of 0.12 gives 0.05, 0.10, then 0.12.
            a = limit;
            st.fade_sw = false;
        }
    } else if (st.fade_type == 0) {
        a -= kVeilStep;
        if (a <= 1e-4f) {
            a = 0;
            st.fade_sw = false;
        }
    } else {
        // Any other type ends at once, alpha unchanged.
        st.fade_sw = false;
    }
    if (veil) veil->color.a = a;
}

}  // namespace games
