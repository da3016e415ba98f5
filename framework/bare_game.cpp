/*
 * Runs a game module that has tables and a first window but spins no reels. The constructor fills
 * the tables, load() takes the scene's settings, and start() then sets up the components through
 * PB_DEF and lays out the symbols. During play, PlayGame() turns an answered spin straight into
 * prize money, while PlayFrameUpdate() runs the framework's shared steps.
 */
#include "framework/bare_game.h"

#include "engine/content.h"
#include "engine/runtime.h"
#include "engine/scene.h"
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
#include "framework/play_steps.h"
#include "framework/pub_symbol_spin.h"
#include "shell/p_autoback.h"
#include "session/enums.h"
#include "session/pub_static.h"

// Since 5 and 12 share no factor, any 12 stops in a row hold all 12 kinds; reel 0 begins 0, 5, 10,
// 3. Pays grow with the kind: kind 0 pays 5, 10 and 50, kind 10 pays 55, 110 and 550.
bare_main::bare_main() {
    // Every kind 0-11 appears on every strip; reels are shifted against each
    // other so that the first window is not one kind per row.
    for (int i = 0; i < kReels; ++i)
        for (int p = 0; p < kStrip; ++p) D_REEL[size_t(i)][size_t(p)] = (p * 5 + i * 3) % 12;
    for (int k = 0; k < kPayKinds; ++k) PAYS[size_t(k)] = {5 * (k + 1), 10 * (k + 1), 50 * (k + 1)};
}

bool bare_main::load(const nlohmann::json& fields, std::string* error) {
    engine::Fields f(fields, error);
    f.opt("game_group", game_group).opt("game_bet", game_bet).opt("wild_sw", wild_sw);
    if (!f.ok()) return false;
    if (fields.contains("rows")) {
        const auto& r = fields["rows"];
        bool ok = r.is_array() && r.size() == rows.size();
        // The loop stops at the first bad entry, and the integer test comes before the value is
        // read. Without "rows" the defaults stay.
        for (size_t i = 0; ok && i < rows.size(); ++i) {
            ok = r[i].is_number_integer() && (r[i].get<int>() == 3 || r[i].get<int>() == 4);
            if (ok) rows[i] = r[i].get<int32_t>();
        }
        if (!ok) {
            if (error) *error = "field \"rows\": expected 5 row counts of 3 or 4";
            return false;
        }
    }
    return true;
}

void bare_main::start() {
    pub_static::game_group = game_group;
    PB_DEF = object().get<P_def>();
    PB_DEF->LoadScript();
    // PB_DEF is set and its LoadScript run before this call, and the component references are
    // taken only after it.
    play_steps::begin_components(*PB_DEF, kRootName, wild_sw, kLines, kReels);
    PUB_Symbol_Spin& reels = *PB_DEF->PB_SYM_SPINF;
    PG_result& result = *PB_DEF->P_RESULTF;
    for (int i = 0; i < kReels; ++i) {
        // A reel of 3 rows has 5 slots in use, and its symbol_loc is 2.
        result.view_symbolsu[size_t(i)] = view_symbolsu(i);
        result.symbol_su[size_t(i)] = rows[size_t(i)];
        result.symbol_loc[size_t(i)] = rows[size_t(i)] - 1;
    }
    PB_DEF->PB_SNDF->SoundLoad();
    PB_DEF->PB_SNDF->SetGameSound(34, "SOUND_/PUB_SND/17free_bgm");
    PB_DEF->P_BUYF->BeginScript();
    PB_DEF->PB_EXTRAF->BeginScript();

    pub_static::PubStaticBeginSet(game_bet);
    for (int k = 0; k < kPayKinds; ++k)
        for (int n = 0; n < 3; ++n) PB_DEF->P_HELPF->JumsuSet(k, n, PAYS[size_t(k)][size_t(n)]);

    // The first window shows strip positions 4, 3, 2 (3 rows) from the top,
    // with the slots above and below the window filled too.
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < view_symbolsu(i); ++j) {
            // Slot 0 lies above the window at strip position 5, and a 3-row reel ends with
            // position 1 below it. A 4-row reel reaches slot 5 and position 0.
            const int face = D_REEL[size_t(i)][size_t((5 - j + kStrip) % kStrip)];
            reels.SymbolKindSet(i, j, face, 0);
            if (face == REELATT::R_0W) reels.SetSymbolSubObject(i, j, 0, 1, false);
            if (face == REELATT::R_0B) reels.SetSymbolSubObject(i, j, 0, 0, true);
        }
    play_steps::finish_scene_start(*PB_DEF);
}

void bare_main::PlayGame() {
    PLAY_STR& ps = pub_static::playstr;
    // Waits until a spin is pending and its answer is in; test mode needs no answer.
    if (ps.reelact != GSEQ::REEL_WAIT_NET || !(pub_static::GAME_TEST_MODE || PB_DEF->GLOOP->SpinAnswered())) return;
    // No reels to spin: the spin's won money goes into the prize at once.
    if (pub_static::GAME_TEST_MODE) {
        // Widening the first factor makes the whole product 64-bit. Only a positive result is
        // converted to unsigned, as a negative one would become huge.
        const int64_t won = int64_t(PB_DEF->P_BUTTONF->TestCboxJumsu()) * ps.gamelevel * ps.line_par_bet;
        if (won > 0) pub_static::AddPrize(uint64_t(won));
    } else {
        pub_static::SetPrize(pub_static::stgs.i64WinCash);
    }
    // Leaving REEL_WAIT_NET makes the next call return early, so one spin's money is handed over
    // once.
    ps.reelact = GSEQ::REEL_READY;
    PB_DEF->P_BUTTONF->ButtonResultReset();
}

void bare_main::PlayFrameUpdate() {
    // The two callbacks are empty because this module adds no steps of its own.
    play_steps::play_frame_update(*PB_DEF, [] {}, [] {});
}
