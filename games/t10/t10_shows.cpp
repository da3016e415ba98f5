/*
 * Plays t10's feature shows, its free-spin multiplier and its drifting background, frame by frame.
 * SetEvent resets the shared EventStr, then EventAction runs the show chosen by cbox.event1kind
 * and returns true when the spin may go on. A show is a chain of steps in EventStr.seq, timed by
 * the counter dly, which must restart with each step because the steps test for exact frames such
 * as d == 60. The fever and coin shows pay through Pay, while the coin change only swaps symbols.
 * BeginScript has to run first, since it stores the objects and start positions the shows use.
 */
#include "games/t10/t10_shows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"
#include "framework/pg_string.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using namespace games::shows;

// Reel i's column stands at kReelX0 + kReelPitch x i, row j at
// kRowPitch x (1 - j) (the fever sprites half a row higher).
constexpr float kReelX0 = -2.01f;
// Reel 4 comes out at -2.01 + 4 x 1.005 = 2.01, so the columns lie evenly about x = 0 and
// CoinReady can use -kReelX0 for the last one.
constexpr float kReelPitch = 1.005f;
// Rows 0 to 3 stand at 0.795, 0, -0.795 and -1.59, so row 0 is the top one.
constexpr float kRowPitch = 0.795f;
// This is 1.5 x kRowPitch and has to change with it.
constexpr float kFeverRowTop = 1.1925f;
// No motion of a show takes longer than this many frames: then it lands.
constexpr int kMoveBound = 600;
// The coin values, largest first.
constexpr int kCoinValues[] = {2000, 1000, 500, 100, 50, 25, 10, 5};

PUB_Sound& snd(P_def& fw) { return *fw.PB_SNDF; }

int level() { return pub_static::playstr.gamelevel; }

// Moves `o` locally toward `to` at `speed` units a second, without passing
// it; after `frames` of motion it lands at once. True on arrival.
bool glide(engine::GameObject* o, engine::Vec3 to, float speed, int frames) {
    // A missing object counts as arrived, so it cannot hold a show in its step. The bound below
    // does the same for a motion that takes too long.
    if (!o) return true;
    if (frames >= kMoveBound) o->transform().set_local_position(to);
    else walk(*o, to, speed);
    return arrived(o->transform().local_position(), to);
}
bool glide(const engine::Ref<engine::GameObject>& o, engine::Vec3 to, float speed, int frames) {
    return glide(o.get(), to, speed, frames);
}

// A share min(1, 5 x frame time) of the way toward `to`.
void ease(const engine::Ref<engine::GameObject>& o, engine::Vec3 to) {
    if (!o) return;
    engine::Transform& t = o->transform();
    // At 60 frames a second the share is 1/12. The cap matters on a frame longer than 0.2 seconds,
    // where a share above 1 would ask for a point past the target. The motion slows as it gets
    // near, so the steps using it end by frame count, not on arrival.
    t.set_local_position(engine::lerp(t.local_position(), to, std::min(1.0f, dt() * 5.0f)));
}

void place(const engine::Ref<engine::GameObject>& o, engine::Vec3 at) {
    if (o) o->transform().set_local_position(at);
}

template <class T>
void place_at(const engine::Ref<T>& c, engine::Vec3 at) {
    if (c) c->object().transform().set_local_position(at);
}

void set_text(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->set_text(s);
}

void spin_about(const engine::Ref<engine::GameObject>& o, engine::Vec3 axis, float degrees) {
    if (o) o->transform().rotate_axis(axis, degrees);
}

void no_rotation(engine::GameObject* o) {
    if (o) o->transform().set_local_euler({0, 0, 0});
}

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t10_event1::builder() const { return *G_DEF->CBOXF; }

void t10_event1::BeginScript() {
    GameEvent::BeginScript();
    MAINFUNC_ANI = comp<engine::Animation>("MainFunc");
    if (MAINFUNC_ANI) MAINFUNC_ANI->set_enabled(false);
    EV1_FRAME_OBJ = engine::find("EVENT1_/EV1_FRAME_OBJ");
    show(EV1_FRAME_OBJ, false);

    EV1_SYMBOL_GROUP = engine::find("EVENT1_/EV1_SYMBOL_GROUP");
    // The scene position is kept as the group's home: FeverResult slides the group 5 units up, and
    // SetEvent01 puts it back here for the next fever show.
    local_position(EV1_SYMBOL_GROUP, EventStr.symbol_group_org_pos);
    const std::string g1 = "EVENT1_/EV1_SYMBOL_GROUP/";
    ev1_reel_ptc = comp<engine::ParticleSystem>(g1 + "ev1_reel_ptc");
    ev1_hit_ptc = comp<engine::ParticleSystem>(g1 + "ev1_hit_ptc");
    ev1_symbol_hit_ptc = comp<engine::ParticleSystem>(g1 + "ev1_symbol_hit_ptc");
    // The names end in the number of fever symbols while the array starts at 0, so the effect for
    // 4 symbols is entry 1.
    for (int n = 3; n <= 5; ++n)
        ev1_symbol_come_ptc[size_t(n - 3)] =
            comp<engine::ParticleSystem>(g1 + "ev1_symbol_come" + std::to_string(n) + "_ptc");
    ev1_level_txt = comp<engine::Text>(g1 + "ev1_level_txt");
    show(ev1_level_txt, false);
    ev1_symbol_back_spt = comp<engine::SpriteRenderer>(g1 + "ev1_back_spt");
    show(ev1_symbol_back_spt, false);
    bind_grid(g1 + "ev1_symbol_spt{reel0}", ev1_symbol_spt);
    local_positions(ev1_symbol_spt, EventStr.ev1_symbol_org_pos);
    show(ev1_symbol_spt, false);
    bind_grid(g1 + "EV1_NUMBER_ANI{reel}", EV1_NUMBER_ANI);
    bind_grid(g1 + "EV1_NUMBER_ANI{reel}/ev1_number_spt", ev1_number_spt);
    bind_grid(g1 + "EV1_NUMBER_ANI{reel}/ev1_box_spt", ev1_box_spt);
    show(ev1_number_spt, false);
    show(ev1_box_spt, false);

    EV2_SYMBOL_GROUP = engine::find("EVENT1_/EV2_SYMBOL_GROUP");
    const std::string g2 = "EVENT1_/EV2_SYMBOL_GROUP/";
    bind_grid(g2 + "EV2_SYMBOL_{reel0}", EV2_SYMBOL_OBJ);
    // In the scene names columns count from 0 but rows from 1: column 2, row 0 is
    // EV2_SYMBOL_2/ev2_symbol_spt1.
    for (int c = 0; c < kCoinCols; ++c)
        for (int r = 0; r < kRows; ++r)
            ev2_symbol_spt[size_t(c)][size_t(r)] = comp<engine::SpriteRenderer>(
                g2 + "EV2_SYMBOL_" + std::to_string(c) + "/ev2_symbol_spt" + std::to_string(r + 1));
    ev2_coin_start_ptc = comp<engine::ParticleSystem>(g2 + "ev2_coin_start_ptc");
    ev2_coin_hit_ptc = comp<engine::ParticleSystem>(g2 + "ev2_coin_hit_ptc");
    ev2_coin_get_ptc = comp<engine::ParticleSystem>(g2 + "ev2_coin_get_ptc");
    ev2_add_jum_txt = comp<engine::Text>(g2 + "ev2_add_jum_txt");
    ev2_total_jum_txt = comp<engine::Text>(g2 + "ev2_total_jum_txt");
    show(ev2_add_jum_txt, false);
    show(ev2_total_jum_txt, false);
    show(EV2_SYMBOL_GROUP, false);
    ev2_symbol_come_ptc = comp<engine::ParticleSystem>("EVENT1_/ev2_symbol_come_ptc");

    EV3SYMBOL = engine::find("EVENT1_/EV3SYMBOL");
    local_position(EV3SYMBOL, EventStr.ev3_symbol_org_pos);
    ev3_symbol_spt[0] = engine::find("EVENT1_/EV3SYMBOL/ev3_symbol_spt1");
    ev3_symbol_spt[1] = engine::find("EVENT1_/EV3SYMBOL/ev3_symbol_spt2");
    ev3_change_ptc = comp<engine::ParticleSystem>("EVENT1_/ev3_change_ptc");
    show(EV3SYMBOL, false);

    ev_free_mul_txt = comp<engine::Text>("EV_FREE/ev_free_mul_txt");
    ev_free_ptc = comp<engine::ParticleSystem>("EV_FREE/ev_free_ptc");
    ev_free_back_spt = engine::find("EV_FREE/ev_free_back_spt");
    show(ev_free_mul_txt, false);
    show(ev_free_ptc, false);
    show(ev_free_back_spt, false);
}

void t10_event1::SetEvent() {
    EventStr.start(EV_SEQ::READY);
    EventStr.idx_i = 0;
    EventStr.idx_j = 0;
    // The coin change does not call Pay, so without this reset it would hand on the win of an
    // earlier show.
    EventStr.paid = 0;
}

bool t10_event1::EventAction() {
    switch (builder().cbox.event1kind) {
    case T10EVENT::FEVER: return Event01();
    case T10EVENT::COIN: return Event02();
    case T10EVENT::COIN_CHANGE: return Event03();
    default: return true;  // no show for this kind: the spin goes on
    }
}

void t10_event1::Pay() {
    // An amount of 350 at level 2 pays 700. t10_main reads paid when the show is over, so a paying
    // show must come through here before it ends.
    EventStr.paid = builder().cbox.bonusjum * level();
    pub_static::playstr.jumsu = EventStr.paid;
}

// ---- the fever bonus

bool t10_event1::Event01() {
    const int d = ++EventStr.dly;
    bool done = false;
    switch (EventStr.seq) {
    case EV_SEQ::READY: done = FeverReady(d); break;
    case EV_SEQ::START: done = FeverStart(d); break;
    case EV_SEQ::ACT: done = FeverDigits(d); break;
    case EV_SEQ::RESULT: done = FeverResult(d); break;
    default: return ShowEnd(d, true);
    }
    // Steps advance by adding 1, so the EV_SEQ values must follow the order of these cases, with
    // one more after RESULT for ShowEnd.
    if (done) EventStr.next(EventStr.seq + 1);
    return false;
}

void t10_event1::SetEvent01() {
    auto& e = EventStr;
    const games::GameBuilder& b = builder();
    const int amount = b.cbox.bonusjum;
    e.ev1_dim_jumsu.fill(0);
    e.ev1_su = 0;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j) e.ev1_su += b.GetSymbolAttrKind(i, j, 0) == games::R_EB;
    // The digit arrays are indexed up to this count, and the cap keeps the loops inside them.
    e.ev1_su = std::min(e.ev1_su, kDigits);
    place(EV1_SYMBOL_GROUP, e.symbol_group_org_pos);
    static constexpr float kLeft[kDigits + 1] = {0, 0, 0, 1, 1.5f, 2};  // x of the units reel
    int scale = 1;
    // Digits are taken from the units up: 350 with three symbols gives 0, 5, 3 at x = 1, 0, -1,
    // which reads 350 from left to right. A fourth symbol would add a leading zero; with fewer
    // symbols than digits the leading digits would be lost.
    for (int k = 0; k < e.ev1_su; ++k) {
        e.ev1_dim_jumsu[size_t(k)] = amount / scale % 10;
        scale *= 10;
        e.target_g_pos[size_t(k)] = {kLeft[e.ev1_su] - float(k), 0, 0};
        e.ev1_dim_num[size_t(k)] = 0;
    }
    for (int i = 0; i < REEL_COUNT; ++i) {
        engine::GameObject* s = ev1_symbol_spt[size_t(i)].get();
        if (!s) continue;
        s->transform().set_local_scale({1, 1, 1});
        // A reel gets one sprite, over its first marked cell, and only shown sprites take part in
        // the later steps. Row 1, for example, gives y = 1.1925 - 0.795 = 0.3975.
        for (int j = 0; j < kRows; ++j) {
            if (!b.wild_str[i][j].stat) continue;
            const engine::Vec3 org = e.ev1_symbol_org_pos[size_t(i)];
            s->transform().set_local_position({org.x, kFeverRowTop - kRowPitch * float(j), org.z});
            s->set_active(true);
            break;
        }
    }
    e.ev1_idx = 0;
    e.target_pos = {0, 0, 0};
    clip(MAINFUNC_ANI, "t10_main_frame_down");
    show(EV1_FRAME_OBJ, true);
    place(EV1_FRAME_OBJ, {0, 5, 0});
    if (engine::SpriteRenderer* back = ev1_symbol_back_spt.get()) {
        // Blue, green and red go with 3, 4 and 5 symbols, and the clamp keeps other counts inside
        // the table. The back starts with no height; FeverStart opens it.
        static constexpr engine::Rgba kBack[3] = {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};
        back->color = kBack[std::clamp(e.ev1_su, 3, 5) - 3];
        back->object().transform().set_local_scale({1, 0, 1});
    }
    P_def& fw = *PB_DEF;
    snd(fw).Play(T10SND::EV_REACT_SND);
    snd(fw).Play(T10SND::EV_FEVER_BGM);
    snd(fw).Play(T10SND::EV_COIN_COMB_SND);
    fw.PB_CAM->FadeSet(true, 1, {1, 1, 1, 1}, 0.015f);
}

// Sets the show up at frame 60, lowers the frame object from 90 and gathers the sprites from 120.
// The step ends when the last sprite has arrived, not at a fixed frame.
bool t10_event1::FeverReady(int d) {
    if (d == 60) SetEvent01();
    if (d < 60) return false;
    for (auto& s : ev1_symbol_spt)
        if (shown(s)) spin_about(s, {0, 1, 0}, 20);
    if (d >= 90) glide(EV1_FRAME_OBJ, {0, 0, 0}, 10, d - 90);
    if (d < 120) return false;
    bool all = true;
    // glide stands before `&& all` so that it is called for each shown sprite on every frame. The
    // other way round, a sprite still on its way would keep those after it from moving.
    for (auto& s : ev1_symbol_spt)
        if (shown(s)) all = glide(s, EventStr.target_pos, 5, d - 120) && all;
    if (!all) return false;
    P_def& fw = *PB_DEF;
    snd(fw).Play(T10SND::EV_COIN_GET_SND);
    snd(fw).Stop(T10SND::EV_COIN_COMB_SND);
    play(ev1_symbol_hit_ptc);
    show(ev1_symbol_back_spt, true);
    // Turning 20 degrees a frame, the sprites can arrive at any angle, so they are set straight
    // before FeverStart spreads them.
    for (auto& s : ev1_symbol_spt) no_rotation(s.get());
    return true;
}

bool t10_event1::FeverStart(int d) {
    auto& e = EventStr;
    P_def& fw = *PB_DEF;
    if (engine::SpriteRenderer* back = ev1_symbol_back_spt.get(); back && shown(ev1_symbol_back_spt)) {
        engine::Transform& t = back->object().transform();
        // Steps of 0.1 open the back in about ten frames; the last one is set to exactly 1, which
        // ends the growth.
        if (t.local_scale().y < 1) {
            const float y = t.local_scale().y + 0.1f;
            t.set_local_scale(y >= 1 ? engine::Vec3{1, 1, 1} : engine::Vec3{t.local_scale().x, y, t.local_scale().z});
        }
    }
    if (d == 60) {
        snd(fw).Play(T10SND::EV_FEVER_START_SND);
        play(ev1_symbol_hit_ptc);
    }
    if (d == 120) {
        snd(fw).Play(T10SND::EV_COME_SND);
        play(ev1_symbol_come_ptc[size_t(std::clamp(e.ev1_su, 3, 5) - 3)]);
    }
    // The k-th reel with a fever symbol goes to digit place k.
    int k = 0;
    // Place 0 is the units digit at the right, so the leftmost symbol travels to the far right.
    // The sprites shrink in step from the same scale and vanish on the same frame, so no sprite
    // changes its place k on the way.
    for (int i = 0; i < REEL_COUNT; ++i) {
        const auto& s = ev1_symbol_spt[size_t(i)];
        if (!shown(s)) continue;
        if (d >= 60 && k < kDigits) glide(s, e.target_g_pos[size_t(k)], 5, d - 60);
        ++k;
        if (d < 120) continue;
        engine::Transform& t = s->transform();
        const engine::Vec3 sc = t.local_scale();
        t.set_local_scale({sc.x - 0.1f, sc.y - 0.1f, sc.z});
        if (sc.x - 0.1f <= 0) s->set_active(false);
    }
    return d >= 150;
}

bool t10_event1::FeverDigits(int d) {
    auto& e = EventStr;
    P_def& fw = *PB_DEF;
    if (d == 1) {
        e.count_dly = 0;
        show(ev1_symbol_spt, false);
        for (int k = 0; k < e.ev1_su; ++k) {
            engine::SpriteRenderer* num = ev1_number_spt[size_t(k)].get();
            if (num) {
                num->object().set_active(true);
                num->sprite = fw.GetSpriteAtlas("num_mark1");
                num->object().transform().set_local_position({0, 0, 0});
                num->object().transform().set_local_scale({0, 0, 0});
            }
            if (EV1_NUMBER_ANI[size_t(k)])
                EV1_NUMBER_ANI[size_t(k)]->object().transform().set_local_position(e.target_g_pos[size_t(k)]);
            show(ev1_box_spt[size_t(k)], true);
        }
        e.target_pos = {0, 0, 0};
    }
    // Nothing to roll: the step is over.
    if (e.ev1_idx >= e.ev1_su) return true;
    // The faces grow from nothing to full size in about 20 frames, before the first roll starts at
    // frame 60.
    for (int k = 0; k < e.ev1_su; ++k)
        if (engine::SpriteRenderer* num = ev1_number_spt[size_t(k)].get()) {
            engine::Transform& t = num->object().transform();
            const float s = std::min(1.0f, t.local_scale().x + 0.05f);
            t.set_local_scale({s, s, s});
        }
    const int k = e.ev1_idx;
    // This is reached once for each digit, because a stop below sets dly back.
    if (d == 60) {
        snd(fw).Play(P_SND::BONUS_SPIN2_SND);
        e.count_dly = 0;
        e.slide = 0;
        place_at(ev1_reel_ptc, e.target_g_pos[size_t(k)]);
        place_at(ev1_hit_ptc, e.target_g_pos[size_t(k)]);
        play(ev1_reel_ptc);
    }
    if (d < 60) return false;
    engine::SpriteRenderer* num = ev1_number_spt[size_t(k)].get();
    engine::GameObject* face = num ? &num->object() : nullptr;
    const int wanted = e.ev1_dim_jumsu[size_t(k)];
    int& digit = e.ev1_dim_num[size_t(k)];
    const auto digit_sprite = [&](int v) {
        if (num) num->sprite = fw.GetSpriteAtlas("num_stop_" + std::to_string(v));
    };
    // The face slides at 25 units a second; without a face it is always home.
    const bool home = glide(face, e.target_pos, 25, e.slide++);
    const engine::Vec3 at = face ? face->transform().local_position() : e.target_pos;
    // One turn of the reel: the face rests at the centre until the second frame, slides 1 unit
    // down, then comes in from 1 unit above with the next digit.
    if (home && arrived(at, {0, 0, 0})) {
        if (++e.count_dly < 2) return false;
        // A reel stops only with the wanted digit at the centre, and not before frame 300 for the
        // units, 360 for the tens and 420 for the hundreds, so higher places roll longer.
        // NextDigit has to come round to the wanted digit, or the reel would not stop.
        if (digit == wanted && d >= 300 + 60 * k) {
            shake_all(0.1f, 15);
            snd(fw).Stop(P_SND::BONUS_SPIN2_SND);
            snd(fw).Play(T10SND::EV_GET_JUM_SND);
            snd(fw).Play(T10SND::EV_COIN_STOP_SND);
            play(ev1_reel_ptc, false);
            play(ev1_hit_ptc);
            // Set to 1 and not 0: the next call counts it to 2, so the setup at d == 1 does not
            // run again and wipe the digits that have already stopped.
            e.dly = 1;
            clip(EV1_NUMBER_ANI[size_t(k)], "t10_ev1_number_stop");
            digit_sprite(wanted);
            digit = -1;
            return ++e.ev1_idx >= e.ev1_su;
        }
        e.target_pos = {0, -1, 0};
        e.slide = 0;
    } else if (home && digit >= 0) {
        // Down and out: the next digit comes in from above.
        e.count_dly = 0;
        digit = NextDigit(digit);
        digit_sprite(digit);
        if (face) face->transform().set_local_position({0, 1, 0});
        e.target_pos = {0, 0, 0};
        e.slide = 0;
    }
    return false;
}

bool t10_event1::FeverResult(int d) {
    auto& e = EventStr;
    const int amount = builder().cbox.bonusjum;
    if (d == 1 && level() > 1) {
        show(ev1_level_txt, true);
        set_text(ev1_level_txt, "Total win : " + std::to_string(amount) + " x " + std::to_string(level()));
    }
    // Until now target_pos holds the value from the digit roll, so it must be set before the first
    // glide below. The group then leaves 5 units upward at 15 a second, a third of a second.
    if (d == 180) {
        Pay();
        e.target_pos = e.symbol_group_org_pos + engine::Vec3{0, 5, 0};
        place(EV1_SYMBOL_GROUP, e.symbol_group_org_pos);
    }
    if (d < 180 || !glide(EV1_SYMBOL_GROUP, e.target_pos, 15, d - 180)) return false;
    show(ev1_number_spt, false);
    show(ev1_box_spt, false);
    show(ev1_symbol_back_spt, false);
    show(ev1_level_txt, false);
    return true;
}

bool t10_event1::ShowEnd(int d, bool fever) {
    // Puts back what the show changed, then waits 60 frames before the spin goes on. The win text
    // switched on here is the one CoinReady switched off.
    if (d == 1) {
        if (fever) {
            snd(*PB_DEF).Stop(T10SND::EV_FEVER_BGM);
            show(EV1_FRAME_OBJ, false);
        } else {
            PB_DEF->P_STRINGF->UiGameWinTextSet(true);
        }
        clip(MAINFUNC_ANI, "t10_main_frame_up");
    }
    return d >= 60;
}

// ---- the coin bonus

t10_event1::CoinSplit t10_event1::SplitCoins(int amount) {
    CoinSplit out;
    // Each column keeps 20 back for four coins of at least 5. Of the rest, the first takes about a
    // fifth and the second about three tenths of what then remains, both rounded down to a
    // multiple of 5. For 1000, a = 5 x (18800 / 500) = 185 and b = 5 x (22650 / 500) = 225, giving
    // shares of 205, 245 and 550. The third column takes the remainder, so the shares add up to
    // the amount.
    const int a = 5 * (20 * (amount - 60) / 500);
    const int b = 5 * (30 * (amount - 60 - a) / 500);
    const int share[kCoinCols] = {a + 20, b + 20, amount - a - b - 40};
    for (int c = 0; c < kCoinCols; ++c) {
        int r = share[c] - 20;
        for (int& coin : out.coins[size_t(c)]) {
            coin = 5;
            if (r <= 0) continue;
            // The coin rises to the largest value within reach, and coin + r stays the same
            // throughout. Starting from r = 185, 100 leaves 90, 50 leaves 45, another 50 leaves 0
            // and the last coin stays 5, together the share of 205.
            for (int v : kCoinValues)
                if (coin + r >= v && coin < v) {
                    r = coin + r - v;
                    coin = v;
                }
        }
        // This is what the four coins could not take up. For 1000 the columns leave 0, 10 and 5,
        // which the show adds as +15 at its end.
        out.left[size_t(c)] = r;
    }
    return out;
}

const char* t10_event1::CoinSprite(int value) {
    switch (value) {
    case 2000: return "r08_00";
    case 1000: return "r07_00";
    case 500: return "r06_00";
    case 100: return "r05_00";
    case 50: return "r04_00";
    case 25: return "r03_00";
    case 10: return "r02_00";
    // The 5 coin has no case of its own and is drawn here.
    default: return "r01_00";
    }
}

engine::SpriteRenderer* t10_event1::coin(int c, int r) const { return ev2_symbol_spt[size_t(c)][size_t(r)].get(); }

void t10_event1::SetEvent02() {
    auto& e = EventStr;
    const CoinSplit split = SplitCoins(builder().cbox.bonusjum);
    // The twelve values, column 0's first, each on a cell drawn among those
    // still empty.
    for (auto& col : e.ev2_jum) col.fill(0);
    std::vector<int> empty;
    for (int cell = 0; cell < kCoinCols * kRows; ++cell) empty.push_back(cell);
    for (const auto& col : split.coins)
        for (int v : col) {
            // The pick is an index into `empty`, so Range must leave out its upper bound. Erasing
            // the cell afterwards keeps a second value from landing on it.
            const int pick = engine::Random::Range(0, int(empty.size()));
            const int cell = empty[size_t(pick)];
            empty.erase(empty.begin() + pick);
            // With four rows, cell 6 is column 1, row 2. A value may leave the column it was split
            // for, since only the sum counts.
            e.ev2_jum[size_t(cell / kRows)][size_t(cell % kRows)] = v;
        }
    e.ev2_add_jum = split.left[0] + split.left[1] + split.left[2];
    e.ev2_total_jum = 0;
    for (int c = 0; c < kCoinCols; ++c)
        for (int r = 0; r < kRows; ++r)
            if (engine::SpriteRenderer* s = coin(c, r)) {
                no_rotation(&s->object());
                s->sprite = PB_DEF->GetSpriteAtlas("r0q_00");
            }
}

bool t10_event1::CoinReady(int d) {
    P_def& fw = *PB_DEF;
    if (d == 60) {
        SetEvent02();
        snd(fw).Play(T10SND::EV_REACT_SND);
        snd(fw).Play(T10SND::EV_COIN_BGM);
        // The outer columns start over reels 0 and 4, where the coins landed, and close in to 1.4
        // units from the centre after frame 120.
        place(EV2_SYMBOL_OBJ[0], {kReelX0, 0, 0});
        place(EV2_SYMBOL_OBJ[2], {-kReelX0, 0, 0});
        fw.PB_CAM->FadeSet(true, 1, {1, 1, 1, 1}, 0.025f);
        clip(MAINFUNC_ANI, "t10_main_frame_down");
        show(EV2_SYMBOL_GROUP, true);
        place(EV2_SYMBOL_GROUP, {0, 0, 0});
        // CoinResult hides the group but leaves this text switched on, so without this line the
        // rest of an earlier show would reappear with the group.
        show(ev2_add_jum_txt, false);
        fw.P_STRINGF->UiGameWinTextSet(false);
        show(ev2_total_jum_txt, true);
        set_text(ev2_total_jum_txt, std::to_string(EventStr.ev2_total_jum));
    }
    if (d < 120) return false;
    // Both motions are called before their results are joined, so the right column does not wait
    // for the left one.
    const bool left = glide(EV2_SYMBOL_OBJ[0], {-1.4f, 0, 0}, 5, d - 120);
    const bool right = glide(EV2_SYMBOL_OBJ[2], {1.4f, 0, 0}, 5, d - 120);
    return left && right;
}

bool t10_event1::CoinStart(int d) {
    engine::SpriteRenderer* s = coin(EventStr.idx_i, EventStr.idx_j);
    if (d == 60) {
        if (s) {
            const engine::Vec3 at = s->object().transform().position();
            if (ev2_coin_start_ptc) ev2_coin_start_ptc->object().transform().set_position(at);
            if (ev2_coin_hit_ptc) ev2_coin_hit_ptc->object().transform().set_position(at);
        }
        snd(*PB_DEF).Play(T10SND::EV_COIN_COMB_SND);
        play(ev2_coin_start_ptc);
    }
    if (d < 120) return false;
    if (s) s->sprite = PB_DEF->GetSpriteAtlas("r0q_00");
    return true;
}

bool t10_event1::CoinAct(int d) {
    auto& e = EventStr;
    P_def& fw = *PB_DEF;
    if (d == 20) {
        const int value = e.ev2_jum[size_t(e.idx_i)][size_t(e.idx_j)];
        if (engine::SpriteRenderer* s = coin(e.idx_i, e.idx_j)) s->sprite = fw.GetSpriteAtlas(CoinSprite(value));
        // The running total is kept without the level, which is applied only to the text. The text
        // follows at frame 120, 100 frames after the coin shows its value.
        e.ev2_total_jum += value;
        shake_all(0.1f, 15);
        play(ev2_coin_start_ptc, false);
        play(ev2_coin_hit_ptc);
        snd(fw).Play(T10SND::EV_COIN_GET_SND);
        snd(fw).Stop(T10SND::EV_COIN_COMB_SND);
    }
    if (d < 120) return false;
    snd(fw).Play(T10SND::EV_GET_JUM_SND);
    play(ev2_coin_get_ptc);
    set_text(ev2_total_jum_txt, std::to_string(e.ev2_total_jum * level()));
    // Coins open down a column, then on to the next. After the last one idx_i returns to 0, which
    // keeps both indices inside the grid.
    if (++e.idx_j >= kRows) {
        e.idx_j = 0;
        ++e.idx_i;
    }
    if (e.idx_i >= kCoinCols) {
        e.idx_i = 0;
        e.next(EV_SEQ::RESULT);
    } else {
        // The next coin starts 40 frames into its first step.
        e.next(EV_SEQ::START);
        // This must come after next, as a new step counts from its beginning. It leaves 20 frames
        // instead of 60 before the next coin's start effect.
        e.dly = 40;
    }
    return false;
}

bool t10_event1::CoinResult(int d) {
    auto& e = EventStr;
    P_def& fw = *PB_DEF;
    const int rest = e.ev2_add_jum;
    engine::Text* add = ev2_add_jum_txt.get();
    if (d == 60) {
        if (rest > 0 && add) {
            add->object().transform().set_local_scale({3, 3, 1});
            add->color.a = 0;
            add->object().set_active(true);
            add->set_text("+" + std::to_string(rest * level()));
        }
        // Pays the whole amount, with the rest included, whether or not a rest text is shown.
        Pay();
    }
    if (d >= 60 && add && shown(ev2_add_jum_txt)) {
        engine::Transform& t = add->object().transform();
        // The text drops from scale 3 to 1 in steps of 0.2, about ten frames. The frame that lands
        // it sets the scale to exactly 1, so this test then fails and the cues sound once.
        if (t.local_scale().x > 1) {
            add->color.a = std::min(1.0f, add->color.a + 0.1f);
            const float s = t.local_scale().x - 0.2f;
            t.set_local_scale({s, s, 1});
            if (s <= 1) {
                snd(fw).Stop(T10SND::EV_COIN_BGM);
                snd(fw).Play(T10SND::EV_REACT_SND);
                shake_all(0.1f, 15);
                t.set_local_scale({1, 1, 1});
            }
        }
    }
    // A rest needs time to drop in and be read; without one the coins leave at frame 120.
    const int leave = rest > 0 ? 300 : 120;
    if (d == leave) {
        // With a rest, the music has already been stopped as the text landed.
        if (rest <= 0) snd(fw).Stop(T10SND::EV_COIN_BGM);
        show(ev2_total_jum_txt, false);
        e.target_pos = {0, 5, 0};
    }
    if (d < leave || !glide(EV2_SYMBOL_GROUP, e.target_pos, 15, d - leave)) return false;
    show(EV2_SYMBOL_GROUP, false);
    return true;
}

bool t10_event1::Event02() {
    const int d = ++EventStr.dly;
    switch (EventStr.seq) {
    case EV_SEQ::READY:
        if (CoinReady(d)) EventStr.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if (CoinStart(d)) EventStr.next(EV_SEQ::ACT);
        return false;
    // CoinAct picks its own next step, another coin or the result, so its return value is not used
    // here.
    case EV_SEQ::ACT: CoinAct(d); return false;
    case EV_SEQ::RESULT:
        if (CoinResult(d)) EventStr.next(EV_SEQ::END);
        return false;
    default: return ShowEnd(d, false);
    }
}

// ---- the coin change

void t10_event1::TurnChangeSprites() {
    // A full turn takes 36 frames. Event03 calls this in each of its steps, so the sprites also
    // turn while hidden.
    for (auto& s : ev3_symbol_spt) spin_about(s, {0, 1, 0}, 10);
}

void t10_event1::SetEvent03() {
    const auto& ws = builder().wild_str;
    // The marked coins play their animation but keep their kind; the START step changes them one
    // at a time.
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j)
            if (ws[i][j].stat) EventChangeEventSymbol(i, j, false);
    G_DEF->BGACTF->BackFadeSet(true, 1);
    snd(*PB_DEF).Play(T10SND::EV_COME_SND);
    no_rotation(EV3SYMBOL.get());
    place(EV3SYMBOL, EventStr.ev3_symbol_org_pos);
    show(EV3SYMBOL, true);
    EventStr.target_pos = {EventStr.ev3_symbol_org_pos.x, -0.5f, EventStr.ev3_symbol_org_pos.z};
}

bool t10_event1::Event03() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    TurnChangeSprites();
    switch (e.seq) {
    case EV_SEQ::READY: {
        const int d = ++e.dly;
        // Before frame 60 this moves a hidden object toward whatever target was left over.
        // SetEvent03 runs after it and puts the object back at its start, so the visible motion
        // begins there.
        ease(EV3SYMBOL, e.target_pos);
        if (d == 60) SetEvent03();
        if (d >= 180) e.next(EV_SEQ::START);
        return false;
    }
    case EV_SEQ::START: {
        if (++e.dly < 40) return false;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < kRows; ++j) {
                // Looks for the next marked cell, reel by reel and from the top row down. Clearing
                // its mark below is what moves the search on; otherwise the same cell would change
                // again and again. Four coins change at frames 40, 80, 120 and 160, and 40 frames
                // later the step ends.
                if (!ws[i][j].stat) continue;
                EventChangePtcPlay(i, j);
                EventChangeEventSymbol(i, j, true);
                shake_all(0.1f, 15);
                ws[i][j].stat = false;
                e.dly = 0;
                return false;
            }
        e.next(EV_SEQ::END);
        return false;
    }
    default: {
        const int d = ++e.dly;
        if (d == 60) {
            G_DEF->BGACTF->BackFadeSet(true, 0);
            snd(*PB_DEF).Play(T10SND::EV_FEVER_START_SND);
        }
        // The way back starts together with the background fade, and the step ends at 180 wherever
        // the object then stands.
        if (d >= 60) ease(EV3SYMBOL, e.ev3_symbol_org_pos);
        if (d < 180) return false;
        show(EV3SYMBOL, false);
        return true;
    }
    }
}

void t10_event1::EventChangeEventSymbol(int i, int j, bool composed) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    // The slot index is not the row, so the slot now showing row j has to be searched for. If none
    // does, nothing changes.
    for (int k = 0; k < slots; ++k) {
        if (sym.GetSymbolDimLoc(i, k, slots) != j) continue;
        // Attribute 0 holds the kind the coin turns into. It is set before the animation starts,
        // so the new symbol plays it.
        if (composed) sym.SymbolKindSet(i, k, builder().GetSymbolAttrKind(i, j, 0), 0);
        sym.SetSymbolAnimation(i, k, 1);
        return;
    }
}

void t10_event1::EventChangePtcPlay(int i, int j) {
    if (engine::ParticleSystem* p = ev3_change_ptc.get()) {
        engine::Transform& t = p->object().transform();
        // Reel 3, row 2 gives x = 3.015 - 2.01 = 1.005 and y = 0.795 - 1.59 = -0.795; the effect
        // keeps its own depth.
        t.set_local_position({kReelPitch * float(i) + kReelX0, kRowPitch - kRowPitch * float(j), t.local_position().z});
        p->play();
    }
    snd(*PB_DEF).Play(T10SND::EV_GET_JUM_SND);
}

void t10_event1::Event2StopPtc(int i) {
    if (engine::ParticleSystem* p = ev2_symbol_come_ptc.get()) {
        engine::Transform& t = p->object().transform();
        const engine::Vec3 at = t.local_position();
        // Only x follows the reel, as the effect is for a reel whose rows are all coins.
        t.set_local_position({kReelPitch * float(i) + kReelX0, at.y, at.z});
        p->play();
    }
}

// ---- the free-spin multiplier

engine::Rgba t10_event1::MultiplierColour(int mul) {
    switch (mul) {
    case 3: return {1, 1, 0, 1};
    case 4: return {0, 1, 0, 1};
    case 5: return {1, 0, 1, 1};
    // Multipliers 1 and 2 stay white.
    default: return {1, 1, 1, 1};
    }
}

void t10_event1::EventFreeFirstSet(bool sw) {
    show(ev_free_mul_txt, sw);
    // The text is refreshed on hiding too. The colour is left alone until EventFreeXXSet sets it
    // at the start of a free spin.
    set_text(ev_free_mul_txt, "x" + std::to_string(pub_static::playstr.ev_mul));
    show(ev_free_ptc, sw);
    show(ev_free_back_spt, sw);
}

void t10_event1::EventFreeXXSet() {
    const int mul = pub_static::playstr.ev_mul;
    const engine::Rgba c = MultiplierColour(mul);
    if (ev_free_mul_txt) ev_free_mul_txt->color = c;
    set_text(ev_free_mul_txt, "x" + std::to_string(mul));
    if (ev_free_ptc) {
        // The colour is set before play so that the new particles start with it.
        ev_free_ptc->start_color = c;
        ev_free_ptc->play();
    }
    snd(*PB_DEF).Play(T10SND::EV_COME_SND);
}

void t10_event1::FrameUpdate() {
    // At 4 degrees a call, a full turn takes 90 frames.
    if (pub_static::playstr.freespinsw && shown(ev_free_back_spt)) spin_about(ev_free_back_spt, {0, 0, 1}, 4);
}

// ---------------------------------------------------------------- preview --

void t10_yego::BeginScript() {
    GamePreview::BeginScript();
    REELFRAME = engine::find("MainFunc/REELFRAME");
    EVENT1_ = engine::find("EVENT3D/EVENT1_");
    FREE_PTC_EFX = engine::find("FREE_PTC_EFX");
    // The frame's scene position is stored once, as the base from which SetFramePos gives its
    // shift.
    local_position(REELFRAME, YegoStr.org_pos);
}

void t10_yego::SetFramePos(bool freesw) {
    shift_with_frame(YegoStr.org_pos, {freesw ? -1.0f : 0.0f, 0, 0}, {REELFRAME, EVENT1_, FREE_PTC_EFX});
}

// ---------------------------------------------------------------- background

void t10_bgact::BeginScript() {
    GameBgact::BeginScript();
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    show(fadewhite_spt, false);
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_light = engine::find("bg_Directional_light");
    if (engine::Light* l = comp<engine::Light>("bg_Directional_light").get()) l->intensity = 0;
    BG_NORMAL_OBJ = engine::find("BACKGROUND_NORMAL");
    BG_FREE_OBJ = engine::find("BACKGROUND_FREE");
    if (engine::Scene* scene = engine::scenes().current()) scene->fog.enabled = false;
    zoomsw = false;
    bg_target_pos = {0, 0, kDriftFar};
    // This has to follow the two lookups above, since it shows one background and hides the other.
    BgKindSet(0);
}

void t10_bgact::BgKindSet(int kind) {
    BgStr.free_sw = kind != 0;
    show(BG_FREE_OBJ, kind != 0);
    show(BG_NORMAL_OBJ, kind == 0);
}

void t10_bgact::FrameUpdate() {
    BackFadeAct();
    // walk reports the arrival, and the target then swaps between z = 0 and kDriftFar, so the
    // drift runs back and forth without end. The exact comparison works because the target's z is
    // assigned from these two values and not computed.
    if (BG_CENTER_OBJ && walk(*BG_CENTER_OBJ, bg_target_pos, kDriftSpeed))
        bg_target_pos.z = bg_target_pos.z == kDriftFar ? 0.0f : kDriftFar;
}
