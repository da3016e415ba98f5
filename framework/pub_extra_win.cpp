/*
 * Turns a spin's extra win into up to five coins and moves them, frame by frame, to a panel that
 * counts up. BeginScript has to run first, because the show works through the scene handles it
 * stores. A show then needs ExtraWinReset to split the amount into ExtraStr, ExtraWinStartSet to
 * rewind the stage, and ExtraWinPlay once per frame until it returns true. A coin goes from
 * possible_sw to act_sw in ExtraReelStopAct, and coin_step clears act_sw when it lands.
 * FrameUpdate reads the same act_sw to decide which coins to turn.
 */
#include "framework/pub_extra_win.h"

#include <string>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "session/pub_static.h"

namespace {

void play(const engine::Ref<engine::AudioSource>& snd) { snd->play(); }

}  // namespace

// The result is at least 1, so ExtraWinReset can divide by it even when the level is still 0.
int32_t PUB_extra_win::DivideLevel() {
    const int32_t level = pub_static::playstr.gamelevel;
    if (level >= 1) return level;
    engine::log_debug("extra win: play level " + std::to_string(level) + " taken as 1");
    return 1;
}

void PUB_extra_win::BeginScript() {
    ExtraStr = EXTRASTR{};
    rest_ = 0;
    rest_landed_ = false;
    level_ = 1;

    EXTRA_MONEY_OBJ = engine::find("EXTRA_WIN/EXTRA_MONEY_ANI");
    EXTRA_MONEY_ANI = EXTRA_MONEY_OBJ->get<engine::Animation>();
    lay_extra_win_obj = EXTRA_MONEY_OBJ->find("lay_extra_win_obj");
    extra_txt = lay_extra_win_obj->find("extra_Text")->get<engine::Text>();
    ex_win_hit_ptc = lay_extra_win_obj->find("ex_win_hit_ptc")->get<engine::ParticleSystem>();

    engine::Ref<engine::GameObject> group = engine::find("EXTRA_WIN/EXTRA_COIN_GROUP");
    ex_win_start_ptc = group->find("ex_win_start_ptc")->get<engine::ParticleSystem>();
    for (int i = 0; i < kReels; ++i) {
        engine::Ref<engine::GameObject> coin = group->find("EXTRA_COIN_ANI" + std::to_string(i));
        EXTRA_COIN_ANI[i] = coin->get<engine::Animation>();
        extra_coin_obj[i] = coin->find("extra_coin_obj");
        extra_coin_jum_txt[i] = extra_coin_obj[i]->find("ex_coin_jum_text")->get<engine::Text>();
        // Read before any flight has moved the coin; ExtraReelStopAct puts the coin back to this
        // local position.
        coin_org_pos_[i] = extra_coin_obj[i]->transform().local_position();
    }

    EXTRA_WIN_GO_SND = engine::find("SOUND_/PUB_SOUND/34extra_win_go_snd")->get<engine::AudioSource>();
    EXTRA_WIN_STOP_SND = engine::find("SOUND_/PUB_SOUND/35extra_win_stop_snd")->get<engine::AudioSource>();
    EXTRA_WIN_JUMSU_SND = engine::find("SOUND_/PUB_SOUND/36extra_win_jumsu_snd")->get<engine::AudioSource>();
    EXTRA_WIN_HIT_SND = engine::find("SOUND_/PUB_SOUND/37extra_win_hit_snd")->get<engine::AudioSource>();

    extra_txt->set_text("0");
    ExtraWinTextSetActive(false);
    for (int i = 0; i < kReels; ++i) {
        EXTRA_COIN_ANI[i]->set_enabled(false);
        if (engine::GameObject* c = extra_coin_obj[i].get()) c->set_active(false);
    }
    // The landing point moves in this play mode. ExtraWinReset reads target_pos from the moved
    // object, so the coins follow without further changes.
    if (pub_static::loginstr.SeverPlayMode == 4)
        if (engine::GameObject* lay = lay_extra_win_obj.get()) lay->transform().set_local_position({-3, 0, 0});
}

void PUB_extra_win::ExtraWinReset() {
    EXTRASTR& ex = ExtraStr;
    ex.extra_temp_jum = 0;
    ex.extra_jum = pub_static::playstr.addjumsu;
    extra_txt->set_text("0");
    ex.act_sw.fill(false);
    ex.possible_sw.fill(false);
    ex.reel_axtra_jum.fill(0);
    ex.coin_dly.fill(0);
    rest_ = 0;
    rest_landed_ = false;

    const int32_t addjumsu = pub_static::playstr.addjumsu;
    if (addjumsu > 0) {
        // Kept in level_ for the whole show, so the coin labels and the panel total use the same
        // factor even if playstr.gamelevel changes meanwhile.
        level_ = DivideLevel();
        const int32_t v = addjumsu / level_;
        rest_ = addjumsu - v * level_;
        auto& place = ex.reel_axtra_jum;
        if (v > 0) {
            // Example: addjumsu 2469 at level 2 gives v = 1234 and rest_ = 1, so the places become
            // 4, 30, 200, 1000 and 0. The labels read 9 (4 x 2 + 1), 60, 400 and 2000, which add
            // up to 2469.
            place[0] = v % 10;
            place[1] = (v - place[0]) % 100;
            const int32_t w = v - place[0] - place[1];
            place[2] = w % 1000;
            place[3] = (w - place[2]) % 10000;
            place[4] = w - place[2] - place[3];
        }
        int coins = 0;
        for (int i = 0; i < kReels; ++i) {
            // A remainder alone is enough for a units coin: 21 at level 2 gives v = 10 and rest_ =
            // 1, so reel 0 shows 1 and reel 1 shows 20.
            const int32_t carried = i == 0 ? rest_ : 0;
            if (place[i] <= 0 && carried <= 0) continue;
            ++coins;
            // Counted over the coins that exist, not over the reels, so a zero place leaves no
            // gap: the delays are 30, 60, 90 and so on.
            ex.coin_dly[i] = 30 * coins;
            ex.possible_sw[i] = true;
            extra_coin_jum_txt[i]->set_text(std::to_string(static_cast<int64_t>(place[i]) * level_ + carried));
        }
    }
    ex.target_pos = lay_extra_win_obj->transform().position();
}

void PUB_extra_win::ExtraWinStartSet() {
    ExtraStr.seq = 0;
    ExtraStr.dly = 0;
}

// Stage 0 makes the coins appear on its first frame and holds for 60 frames. Stage 1 steps the
// coins and starts counting its closing 60 frames on the frame the last one lands. With no coins
// both waits still run, so true comes on the 120th call.
bool PUB_extra_win::ExtraWinPlay() {
    EXTRASTR& ex = ExtraStr;
    if (ex.seq == 0) {
        ex.dly += 1;
        if (ex.dly == 1)
            for (int i = 0; i < kReels; ++i) ExtraReelStopAct(i);
        if (ex.dly >= 60) {
            ex.seq = 1;
            ex.dly = 0;
        }
        return false;
    }
    bool any = false;
    for (int i = 0; i < kReels; ++i) {
        if (!ex.act_sw[i]) continue;
        coin_step(i);
        // act_sw is read again after coin_step, which may just have cleared it.
        any = any || ex.act_sw[i];
    }
    if (any) return false;
    ex.dly += 1;
    if (ex.dly < 60) return false;
    ex.dly = 0;
    return true;
}

// Runs one frame of one coin: wait for the appear clip, count down coin_dly, fly, land. The
// countdown goes on below zero during the flight, so the go sound, tied to the value 1, is heard
// once per coin.
void PUB_extra_win::coin_step(int i) {
    EXTRASTR& ex = ExtraStr;
    if (EXTRA_COIN_ANI[i]->is_playing("extra_coin_come")) return;
    ex.coin_dly[i] -= 1;
    if (ex.coin_dly[i] == 1) play(EXTRA_WIN_GO_SND);
    if (ex.coin_dly[i] >= 1) return;

    engine::GameObject* coin = extra_coin_obj[i].get();
    // Stays true when the coin object is gone: its amount is still added and act_sw cleared, so
    // ExtraWinPlay can finish.
    bool arrived = true;
    if (coin) {
        engine::Transform& tr = coin->transform();
        const engine::Vec3 pos =
            engine::move_towards(tr.position(), ex.target_pos, kCoinSpeed * engine::clock().delta());
        tr.set_position(pos);
        arrived = engine::distance(pos, ex.target_pos) < 0.00001f;
    }
    if (!arrived) return;

    // A hidden panel is opened by the first landing with its entry clip; later landings find it
    // active and play the win clip.
    if (engine::GameObject* panel = EXTRA_MONEY_OBJ.get(); panel && !panel->active_self()) {
        panel->set_active(true);
        EXTRA_MONEY_ANI->set_enabled(true);
        EXTRA_MONEY_ANI->play("extra_money_come");
    } else {
        EXTRA_MONEY_ANI->set_enabled(true);
        EXTRA_MONEY_ANI->play("extra_money_win");
    }
    ex_win_hit_ptc->play();
    ex.extra_temp_jum += ex.reel_axtra_jum[i];
    // Reel 0 is the coin whose label includes rest_, so the panel adds the remainder when that
    // coin lands.
    if (i == 0) rest_landed_ = true;
    extra_txt->set_text(std::to_string(landed_amount()));
    if (coin) coin->set_active(false);
    play(EXTRA_WIN_STOP_SND);
    ex.act_sw[i] = false;
}

int32_t PUB_extra_win::landed_amount() const {
    // In the 2469 example, the units coin landing first gives 4 x 2 + 1 = 9, and the tens coin
    // then gives 34 x 2 + 1 = 69.
    return ExtraStr.extra_temp_jum * level_ + (rest_landed_ ? rest_ : 0);
}

void PUB_extra_win::ExtraReelStopAct(int i) {
    if (i < 0 || i >= kReels) {
        engine::log_debug("extra win: reel " + std::to_string(i) + " refused");
        return;
    }
    EXTRASTR& ex = ExtraStr;
    // possible_sw is cleared further down, so a second call for the same reel does nothing until
    // the next ExtraWinReset.
    if (!ex.possible_sw[i]) return;
    if (engine::GameObject* coin_root = EXTRA_COIN_ANI[i].get() ? &EXTRA_COIN_ANI[i]->object() : nullptr) {
        if (engine::ParticleSystem* start = ex_win_start_ptc.get())
            start->object().transform().set_local_position(coin_root->transform().local_position());
    }
    ex_win_start_ptc->play();
    EXTRA_COIN_ANI[i]->set_enabled(true);
    if (engine::GameObject* coin = extra_coin_obj[i].get()) {
        // The last flight left the coin at the panel, so it has to return before it is shown
        // again.
        coin->transform().set_local_position(coin_org_pos_[i]);
        coin->set_active(true);
    }
    EXTRA_COIN_ANI[i]->play("extra_coin_come");
    ex.possible_sw[i] = false;
    ex.act_sw[i] = true;
    play(EXTRA_WIN_HIT_SND);
}

void PUB_extra_win::FrameUpdate() {
    for (int i = 0; i < kReels; ++i) {
        // Turning starts when the appear clip has ended and goes on until coin_step clears act_sw.
        if (!ExtraStr.act_sw[i] || EXTRA_COIN_ANI[i]->is_playing("extra_coin_come")) continue;
        if (engine::GameObject* coin = extra_coin_obj[i].get()) coin->transform().rotate_axis(engine::Vec3::up(), kCoinTurn);
    }
}

void PUB_extra_win::ExtraWinTextSetActive(bool sw) {
    if (engine::GameObject* panel = EXTRA_MONEY_OBJ.get()) panel->set_active(sw);
}

void PUB_extra_win::ExtraWinRemove() {}
