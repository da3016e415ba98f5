/*
 * Registers each framework class with the engine under an explicit name, one call per class, so
 * that scene files can attach it by that name.
 */
#include "framework/framework_components.h"

#include "engine/content.h"
#include "framework/bare_game.h"
#include "framework/p_def.h"
#include "framework/p_bigwin.h"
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

void register_components() {
    // The string is what scene files refer to, while the template argument is the C++ type.
    // Renaming a class in the code therefore need not touch the string, but changing the string
    // breaks scenes that use the old name.
    engine::register_component<P_def>("P_def");
    engine::register_component<PUB_Sound>("PUB_Sound");
    engine::register_component<PUB_Symbol_Spin>("PUB_Symbol_Spin");
    engine::register_component<PUB_Cam>("PUB_Cam");
    engine::register_component<PUB_Bonus_Efx>("PUB_Bonus_Efx");
    engine::register_component<PUB_FreeBoard>("PUB_FreeBoard");
    engine::register_component<P_help>("P_help");
    engine::register_component<PG_string>("PG_string");
    engine::register_component<PG_result>("PG_result");
    engine::register_component<PUB_extra_win>("PUB_extra_win");
    engine::register_component<P_bigwin>("P_bigwin");
    // Registered apart from P_bigwin because it is a component of its own, which P_bigwin looks up
    // on each banner object.
    engine::register_component<P_bigwin_snd>("P_bigwin_snd");
    engine::register_component<PUB_Com_game>("PUB_Com_game");
    engine::register_component<P_gameloop>("P_gameloop");
    engine::register_component<PG_buttoncheck>("PG_buttoncheck");
    engine::register_component<PG_buyfunc>("PG_buyfunc");
    // The module is attached by name like the other components.
    engine::register_component<bare_main>("bare_main");
}

}  // namespace framework
