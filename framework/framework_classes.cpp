/*
 * Registers the framework's component classes and the bare game's module with the engine in one
 * call, by type alone.
 */
#include "framework/framework_classes.h"

#include "engine/content.h"
#include "framework/bare_game.h"
#include "framework/p_bigwin.h"
#include "framework/p_def.h"
#include "framework/p_gameloop.h"
#include "framework/p_help.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_result.h"
#include "framework/pg_string.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_com_game.h"
#include "framework/pub_extra_win.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"

namespace framework {

void register_classes() {
    // No name strings are passed here, whereas register_components() pairs each class with one.
    // The two lists are separate, so a class added to one does not appear in the other. Each type
    // needs its header included above.
    engine::register_classes<P_def, PUB_Sound, PUB_Symbol_Spin, PUB_Cam, PUB_Bonus_Efx, PUB_FreeBoard, P_help,
                             PG_string, PG_result, PUB_extra_win, P_bigwin, P_bigwin_snd, PUB_Com_game,
                             P_gameloop, PG_buttoncheck, PG_buyfunc,
                             bare_main>();  // the module of the bare game scene
}

}  // namespace framework
