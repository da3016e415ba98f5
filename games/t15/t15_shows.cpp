/*
 * Plays t15's three shows and moves its background, one frame per call. EventAction chooses the
 * ball values (the Event01 steps) or the bat hit (the Event02 steps) by the builder's event1kind,
 * and FreeSpinEvent plays the big wilds. All of them keep their progress in EventStr, so one show
 * runs at a time and SetEvent comes before it. They take their cells from the builder's wild_str;
 * the ball show also clears its marks there as it pays. The background is held at its centre while
 * the bat hit's camera position is on.
 */
#include "games/t15/t15_shows.h"

#include <string>

#include "engine/engine.h"
#include "framework/pg_string.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/game_frame.h"
#include "session/pub_static.h"

namespace {

using games::R_0W;
using games::R_QB;
using games::REEL_COUNT;
using games::shows::clip;
using games::shows::comp;
using games::shows::from_to;
using games::shows::play;
using games::shows::show;
using games::shows::walk;
constexpr float kOffReels = 5.025f;
const engine::Rgba kYellow{1, 1, 0, 1};
const engine::Rgba kCyan{0, 1, 1, 1};

std::string two_digits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

void place_at_x(const engine::Ref<engine::ParticleSystem>& p, float x) {
    if (!p) return;
    engine::Transform& t = p->object().transform();
    engine::Vec3 at = t.local_position();
    at.x = x;
    t.set_local_position(at);
    p->play();
}

// Places the effect in world space, so it lands on the given point wherever its parent stands;
// place_at_x above sets a local x and keeps the other two coordinates.
void place_at(const engine::Ref<engine::ParticleSystem>& p, engine::Vec3 world) {
    if (!p) return;
    p->object().transform().set_position(world);
    p->play();
}

engine::Vec3 world_of(const engine::Ref<engine::SpriteRenderer>& s) {
    // A sprite that is not bound gives the world origin instead of a null access.
    return s ? s->object().transform().position() : engine::Vec3{};
}

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t15_event1::builder() const { return *G_DEF->CBOXF; }
t15_bgact* t15_event1::bg() const { return sibling<t15_bgact>().get(); }

void t15_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    MAINFUNC_ANI = comp<engine::Animation>("MainFunc");
    if (MAINFUNC_ANI) MAINFUNC_ANI->set_enabled(false);
    EV_SYMBOL_EFX_OBJ = engine::find("EV_SYMBOL_EFX");
    EV_TEXT_ANI = comp<engine::Animation>("EVENT3D/EV_TEXT_ANI");
    ev_total_jum_text = comp<engine::Text>("EVENT3D/EV_TEXT_ANI/ev_total_jum_txt");
    ev_add_jum_ptc = comp<engine::ParticleSystem>("EVENT3D/EV_TEXT_ANI/ev_add_jum_ptc");
    EV_FIRST_REEL_OBJ = engine::find("EV_SYMBOL/EV_FIRST_REEL");
    show(EV_FIRST_REEL_OBJ, false);
    ev_ball_start_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_ball_start_ptc");
    ev_ball_hit_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_ball_hit_ptc");
    ev2_big_hit_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev2_big_hit_ptc");
    ev_bigwild_move_ptc = {comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_bigwild_down_ptc"),
                           comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_bigwild_up_ptc")};
    ev_bigwild_hit_ptc = {comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_bigwild_down_hit_ptc"),
                          comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_bigwild_up_hit_ptc")};
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_back_spt", ev_back);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_jum_txt", ev_jum_text);
    bind_grid("EV_REEL_{reel}/ev_big_wild_spt", ev_big_wild_spt);
    show(ev_big_wild_spt, false);
    EV_TREKKO_ZULME_ANI = comp<engine::Animation>("EV_TREKKO_ZULME_ANI");
    if (EV_TREKKO_ZULME_ANI) EV_TREKKO_ZULME_ANI->set_enabled(false);
    show(EV_TREKKO_ZULME_ANI, false);
    ev2_ball_spt = comp<engine::SpriteRenderer>("EV_TREKKO_ZULME_ANI/ev2_ball_spt");
    ev2_taja_spt = comp<engine::SpriteRenderer>("EV_TREKKO_ZULME_ANI/ev2_taja_spt");
    ev2_bet_hit_ptc = comp<engine::ParticleSystem>("EV_TREKKO_ZULME_ANI/ev2_bet_hit_ptc");
    show(ev2_ball_spt, false);
    show(ev2_taja_spt, false);
    // Comes last because it walks the grids and the text object bound above.
    Reset();
}

void t15_event1::Reset() {
    EventStr.dly = 0;
    EventObjectStatusOff();
}

void t15_event1::EventObjectStatusOff() {
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) {
            if (engine::Animation* a = EV_SYMBOL_ANI[size_t(i)][size_t(r)].get()) {
                a->set_enabled(false);
                a->object().set_active(false);
            }
            show(ev_symbol_spt[size_t(i)][size_t(r)], false);
            show(ev_back[size_t(i)][size_t(r)], false);
            show(ev_jum_text[size_t(i)][size_t(r)], false);
        }
    if (EV_TEXT_ANI) EV_TEXT_ANI->set_enabled(false);
    show(EV_TEXT_ANI, false);
}

// Clears just what the shows do not set up themselves. The ball shares are refilled by
// share_values, the batter's frames by SetEvent02, and travel is zeroed before each movement
// starts.
void t15_event1::SetEvent() {
    EventStr.next(EV_SEQ::ENTER);
    EventStr.act_sw = false;
    EventStr.ev_tot_jum = 0;
    EventStr.idx_i = EventStr.idx_j = -1;
}

void t15_event1::flash(engine::Rgba col, float speed) { PB_DEF->PB_CAM->FadeSet(true, 1, col, speed); }

void t15_event1::EventReelDark(bool sw) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const engine::Rgba col = sw ? engine::Rgba{0.2f, 0.2f, 0.2f, 1} : engine::Rgba::white();
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) {
            const int j = slot_on_row(i, r);
            if (j >= 0) sym.SetSymbolColor(i, j, col);
        }
}

void t15_event1::EventChangeSymbol(int i, int idx_j, int anitype) {
    const int j = slot_on_row(i, idx_j);
    const WILD_STR& c = builder().wild_str[i][idx_j];
    // Unmarked cells keep their face, so callers can run this over the whole window and change
    // just the event's cells.
    if (j < 0 || !c.stat) return;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    const int kind = builder().cbox.event1kind;
    if (kind == T15EVENT::BAT_HIT) {
        // EventReelDark(true) has dimmed the whole window by now. The wild block is lit again
        // here, while the cells around it stay dark until Event02End.
        sym.SetSymbolColor(i, j, engine::Rgba::white());
        sym.SymbolKindSet(i, j, R_0W, 0);
        sym.SetSymbolAnimation(i, j, anitype);
    } else if (kind == T15EVENT::BALL_VALUES && c.reelkind == R_QB) {
        sym.SymbolKindSet(i, j, R_QB, 0);
    }
}

bool t15_event1::EventAction() {
    switch (builder().cbox.event1kind) {
    case T15EVENT::BALL_VALUES: return Event01();
    case T15EVENT::BAT_HIT: return Event02();
    default: return true;  // no show for this kind
    }
}

// ---- the ball values ----

void t15_event1::share_values(int amount) {
    // Splits the amount over the marked balls so that the shares add up to it exactly. With 47 on
    // 4 balls each gets 5, which leaves 27; random steps bring that down to 2, and the first ball
    // takes those 2. With 14 on 4 balls the base is 14 / 4 = 3, and the first ball ends with 5.
    const auto& ws = builder().wild_str;
    int balls = 0;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) balls += ws[i][r].stat;
    auto& v = EventStr.ev1_jum;
    for (auto& reel : v) reel.fill(0);
    // Without a ball the division below would be by zero and first_i would stay -1 as an index.
    if (balls == 0) return;
    // 5 a ball where the amount allows it (else an equal share).
    const int base = 5 * balls <= amount ? 5 : amount / balls;
    int first_i = -1, first_r = -1;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r)
            if (ws[i][r].stat) {
                v[size_t(i)][size_t(r)] = base;
                if (first_i < 0) first_i = i, first_r = r;
            }
    int rest = amount - base * balls;
    // The rest in steps of 5 to 20 on random balls while 5 or more is left.
    for (int draws = 0; rest >= 5 && draws < 100000; ++draws) {
        const int i = from_to(0, 4), r = from_to(0, 2), d = from_to(1, 4);
        // A draw that overshoots the rest or hits a cell without a ball is thrown away, so the
        // rest cannot fall below 0. With 5 left, just d = 1 fits.
        if (rest - 5 * d < 0 || !ws[i][r].stat) continue;
        v[size_t(i)][size_t(r)] += 5 * d;
        rest -= 5 * d;
    }
    // Takes the remainder under 5, and also whatever is left should the draw limit end the loop
    // early, so nothing of the amount is lost.
    v[size_t(first_i)][size_t(first_r)] += rest;
}

void t15_event1::show_ball(int i, int r, bool clip_in) {
    EventChangeSymbol(i, r, 0);
    const auto& a = EV_SYMBOL_ANI[size_t(i)][size_t(r)];
    show(a, true);
    if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(r)].get()) {
        s->object().set_active(true);
        s->object().transform().set_local_scale({1, 1, 1});
        s->sprite = PB_DEF->SymbolSprite(R_QB, 0);
    }
    show(ev_back[size_t(i)][size_t(r)], true);
    if (clip_in) clip(a, "t15_ev_symbol_set");
}

// START and ACT alternate, one round per ball: START picks the ball and ACT pays it. ACT sets the
// next step itself, going back to START while a marked ball remains and on to RESULT after the
// last one.
bool t15_event1::Event01() {
    switch (EventStr.seq) {
    case EV_SEQ::ENTER:
        if (SetEvent01()) EventStr.next(EV_SEQ::READY);
        return false;
    case EV_SEQ::READY:
        if (Event01Ready()) {
            PB_DEF->PB_SNDF->Play(T15SND::EV1_BMG);
            EventStr.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        if (Event01Start()) EventStr.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        Event01Act();
        return false;
    case EV_SEQ::RESULT:
        if (Event01Result()) EventStr.next(EV_SEQ::END);
        return false;
    default:
        return Event01End();
    }
}

bool t15_event1::SetEvent01() {
    const int d = ++EventStr.dly;
    // Shared out once, on the first frame, because the split is random: a second call would change
    // the values. Event01Act reads them later.
    if (d == 1) share_values(builder().cbox.bonusjum);
    return d >= 60;
}

// Frame 60 darkens the reels and shows reel 0's balls; from frame 120 the moving object travels to
// the right. On reaching reel idx_i it reveals that reel's balls and takes the next reel as its
// target. After reel 4 the target is kOffReels with idx_i at 5, and arriving there ends the step.
bool t15_event1::Event01Ready() {
    const int d = ++EventStr.dly;
    const auto& ws = builder().wild_str;
    if (d == 60) {
        PB_DEF->PB_SNDF->Play(P_SND::BIGWIN_REACT_SND);
        flash(kYellow, 0.03f);
        EventReelDark(true);
        PB_DEF->P_STRINGF->UiGameWinTextSet(false);
        show(EV_TEXT_ANI, true);
        if (engine::Text* t = ev_total_jum_text.get()) t->set_text("0");
        for (int r = 0; r < kRows; ++r)
            if (ws[0][r].stat) show_ball(0, r, false);
        if (EV_FIRST_REEL_OBJ) EV_FIRST_REEL_OBJ->transform().set_local_position({reel_x(0), 0, 0});
        EventStr.idx_i = 1;
        EventStr.target_pos = {reel_x(1), 0, 0};
        EventStr.travel = 0;
    }
    if (d == 120) {
        PB_DEF->PB_SNDF->Play(T15SND::EV1_BALL_MOVE_SND);
        shake_all(0.1f, 20);
        show(EV_FIRST_REEL_OBJ, true);
    }
    if (d < 120) return false;
    engine::GameObject* o = EV_FIRST_REEL_OBJ.get();
    const bool there = !o || walk(*o, EventStr.target_pos, 8.0f);
    // The bound stops the show from hanging if the object does not reach its target: after
    // kTravelBound frames the reel is treated as reached. A missing object counts as arrived at
    // once, so the reels then open one per frame.
    if (!there && ++EventStr.travel < kTravelBound) return false;
    EventStr.travel = 0;
    const int i = EventStr.idx_i;
    if (i >= REEL_COUNT) return true;
    bool any = false;
    for (int r = 0; r < kRows; ++r)
        if (ws[i][r].stat) {
            show_ball(i, r, true);
            any = true;
        }
    if (any) PB_DEF->PB_SNDF->Play(T15SND::EV1_BALL_STOP_SND);
    EventStr.idx_i = i + 1;
    EventStr.target_pos = {i + 1 < REEL_COUNT ? reel_x(i + 1) : kOffReels, 0, 0};
    return false;
}

bool t15_event1::Event01Start() {
    const int d = ++EventStr.dly;
    if (d < 30) return false;
    show(EV_FIRST_REEL_OBJ, false);
    auto& ws = builder().wild_str;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) {
            WILD_STR& c = ws[i][r];
            // In this show stat means a ball still to be paid and act means its turn has come. The
            // scan goes reel by reel from the top, takes the first ball waiting and returns, so a
            // single ball is handed to Event01Act.
            if (!c.stat || c.act) continue;
            PB_DEF->PB_SNDF->Play(T15SND::EV1_JUM_READY_SND);
            place_at(ev_ball_start_ptc, world_of(ev_symbol_spt[size_t(i)][size_t(r)]));
            c.act = true;
            clip(EV_SYMBOL_ANI[size_t(i)][size_t(r)], "t15_ev_symbol_out");
            return true;
        }
    return true;
}

void t15_event1::Event01Act() {
    const int d = ++EventStr.dly;
    if (d < 30) return;
    auto& ws = builder().wild_str;
    const int level = pub_static::playstr.gamelevel;
    bool paid = false;
    for (int i = 0; i < REEL_COUNT && !paid; ++i)
        for (int r = 0; r < kRows && !paid; ++r) {
            WILD_STR& c = ws[i][r];
            if (!c.stat || !c.act) continue;
            paid = true;
            const int value = EventStr.ev1_jum[size_t(i)][size_t(r)];
            PB_DEF->PB_SNDF->Play(T15SND::EV1_JUM_SND);
            place_at(ev_ball_hit_ptc, world_of(ev_symbol_spt[size_t(i)][size_t(r)]));
            if (engine::Text* t = ev_jum_text[size_t(i)][size_t(r)].get()) {
                t->object().set_active(true);
                t->object().transform().set_local_position({0, 0, 0});
                // The value is widened to 64 bits before the multiplication, so a large share
                // times the level cannot overflow int.
                t->set_text(std::to_string(int64_t{value} * level));
            }
            clip(EV_SYMBOL_ANI[size_t(i)][size_t(r)], "t15_ev_jum_come");
            // Takes the ball out of the show. Left set, the same ball would be found first and
            // paid again on the next round, and the show would not end.
            c.stat = false;
            shake_all(0.1f, 20);
            EventStr.idx_i = i;
            EventStr.idx_j = r;
            // The running total is kept without the level, which is applied when the text is
            // written: shares of 5 and 20 at level 3 show a total of 15, then 75.
            EventStr.ev_tot_jum += value;
            if (engine::Text* t = ev_total_jum_text.get())
                t->set_text(std::to_string(int64_t{EventStr.ev_tot_jum} * level));
            clip(EV_TEXT_ANI, "t15_ev_add_totjum");
            play(ev_add_jum_ptc);
        }
    bool left = false;
    for (const auto& reel : ws)
        for (const WILD_STR& c : reel) left = left || c.stat;
    EventStr.next(left ? EV_SEQ::START : EV_SEQ::RESULT);
}

bool t15_event1::Event01Result() {
    const int d = ++EventStr.dly;
    if (d == 1) PB_DEF->PB_SNDF->Stop(T15SND::EV1_BMG);
    return d >= 30;
}

bool t15_event1::Event01End() {
    const int d = ++EventStr.dly;
    if (d == 120) {
        PB_DEF->PB_SNDF->Play(P_SND::BIGWIN_REACT_SND);
        flash(kYellow, 0.02f);
        EventReelDark(false);
        EventObjectStatusOff();
        PB_DEF->P_STRINGF->UiGameWinTextSet(true);
    }
    if (d < 220) return false;
    auto& ps = pub_static::playstr;
    CBOX_STR& c = builder().cbox;
    // The win is set on the last frame alone, and bonusjum is cleared right after it. Whoever
    // needs the amount has to read it before this frame, as t15_main::WildEventStep does.
    ps.jumsu = c.bonusjum * ps.gamelevel;
    c.bonusjum = 0;
    return true;
}

// ---- the bat hit ----

void t15_event1::taja_sprite() {
    if (engine::SpriteRenderer* s = ev2_taja_spt.get())
        s->sprite = PB_DEF->GetSpriteAtlas("taja_" + two_digits(EventStr.ev2_taja_frame));
}

void t15_event1::SetEvent02() {
    EventStr.idx_i = 0;
    EventStr.ev2_taja_frame = 0;
    EventStr.ev2_taja_frame_dly = 0;
    EventStr.ev2_ball_hit_sw = false;
    taja_sprite();
    show(ev2_ball_spt, false);
    show(ev2_taja_spt, false);
}

bool t15_event1::Event02() {
    // Stands outside the steps so that the ball turns by 10 every frame while it is shown,
    // whichever step is running.
    if (engine::SpriteRenderer* b = ev2_ball_spt.get())
        if (b->object().active_self()) b->object().transform().rotate({0, 0, 10});
    switch (EventStr.seq) {
    case EV_SEQ::ENTER:
        if (++EventStr.dly >= 60) EventStr.next(EV_SEQ::READY);
        return false;
    case EV_SEQ::READY:
        if (Event02Ready()) EventStr.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if (Event02Start()) EventStr.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        if (Event02Act()) EventStr.next(EV_SEQ::END);
        return false;
    default:
        return Event02End();
    }
}

bool t15_event1::Event02Ready() {
    const int d = ++EventStr.dly;
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    if (d == 30) {
        snd.Play(P_SND::BIGWIN_REACT_SND);
        flash(kCyan, 0.025f);
        EventReelDark(true);
    }
    if (d == 60) {
        // Puts the batter back to frame 0 and hides both sprites, so it has to come before the
        // clip and the two show calls below.
        SetEvent02();
        if (t15_bgact* b = bg()) b->SetEventCamPos(true);
        snd.Play(T15SND::EV2_BMG);
        snd.Play(T15SND::EV2_BALL_COME_SND);
        clip(EV_TREKKO_ZULME_ANI, "t15_ev2_ball_come");
        // The batter and the ball come in with the clip.
        show(ev2_taja_spt, true);
        show(ev2_ball_spt, true);
    }
    if (d == 180) {
        clip(EV_TREKKO_ZULME_ANI, "t15_ev2_taja_come");
        clip(MAINFUNC_ANI, "t15_ev_frame_back");
    }
    if (d < 240) return false;
    engine::GameObject* efx = EV_SYMBOL_EFX_OBJ.get();
    // Moved before the target is worked out, since the target is taken from this object's
    // position.
    if (efx) efx->transform().set_local_position({0, 3, 20});
    const auto& ws = builder().wild_str;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r)
            if (ws[i][r].act) {
                engine::Vec3 at = world_of(ev_symbol_spt[size_t(i)][size_t(r)]);
                if (efx) {
                    at.z = efx->transform().position().z;
                    // The local y was just set to 3, so the target lies 2.7 above the cell: a cell
                    // at y 0.975 gives 3.675. The loop aims at the cell with act set, which
                    // lay_bat_hit puts on the block's centre.
                    at.y += efx->transform().local_position().y - 0.3f;
                }
                EventStr.target_pos = at;
            }
    EventStr.travel = 0;
    return true;
}

bool t15_event1::Event02Start() {
    const int d = ++EventStr.dly;
    // From frame 60 the batter's picture changes every third frame: frame 1 comes at count 62 and
    // frame 4, the hit, at count 71. The swing stops at frame 6.
    if (d >= 60 && ++EventStr.ev2_taja_frame_dly >= 3) {
        EventStr.ev2_taja_frame_dly = 0;
        if (EventStr.ev2_taja_frame < 6) {
            ++EventStr.ev2_taja_frame;
            taja_sprite();
            if (EventStr.ev2_taja_frame == 4) {
                PB_DEF->PB_SNDF->Play(T15SND::EV2_BAT_HIT_SND);
                PB_DEF->PB_SNDF->Play(T15SND::EV2_BALL_FLY_SND);
                EventStr.ev2_ball_hit_sw = true;
                play(ev2_bet_hit_ptc);
                clip(EV_TREKKO_ZULME_ANI, "t15_ev2_taja_out");
            }
        }
    }
    // Until the hit the ball is left to the incoming clip; from then on this step moves it toward
    // target_pos itself.
    if (!EventStr.ev2_ball_hit_sw) return false;
    engine::SpriteRenderer* ball = ev2_ball_spt.get();
    bool there = true;
    if (ball) {
        engine::Transform& t = ball->object().transform();
        t.set_position(engine::move_towards(t.position(), EventStr.target_pos, 10.0f * games::shows::dt()));
        there = games::shows::arrived(t.position(), EventStr.target_pos);
    }
    // Ends the flight after kTravelBound frames even if the ball has not arrived. With no ball
    // sprite the flight counts as over at once.
    if (!there && ++EventStr.travel < kTravelBound) return false;
    show(ev2_ball_spt, false);
    return true;
}

bool t15_event1::Event02Act() {
    const int d = ++EventStr.dly;
    PUB_Sound& snd = *PB_DEF->PB_SNDF;
    if (d == 1) {
        snd.Play(T15SND::EV1_BALL_STOP_SND);
        snd.Play(T15SND::EV2_BOOM_SND);
        place_at(ev2_big_hit_ptc, EventStr.target_pos);
        shake_all(0.1f, 20);
        flash(kCyan, 0.05f);
        // The block turns wild under the flash and the burst. The same cells are gone over again
        // at frame 120, this time to start their win animation.
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int r = 0; r < kRows; ++r) EventChangeSymbol(i, r, ANI_KIND::CHANGE);
    }
    if (d == 60) {
        snd.Play(T15SND::EV2_WOW_SND);
        clip(MAINFUNC_ANI, "t15_ev_frame_return");
        // Takes back the shift made in Event02Ready. The burst's object lies under this one in the
        // scene and was placed in frame 1, so an earlier return would move it off the hit cell.
        if (EV_SYMBOL_EFX_OBJ) EV_SYMBOL_EFX_OBJ->transform().set_local_position({0, 3, 7.5f});
    }
    if (d < 120) return false;
    snd.Stop(T15SND::EV2_WOW_SND);
    snd.Play(T15SND::EV1_JUM_SND);
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < kRows; ++r) EventChangeSymbol(i, r, ANI_KIND::WIN);
    return true;
}

bool t15_event1::Event02End() {
    const int d = ++EventStr.dly;
    if (d == 1)
        if (t15_bgact* b = bg()) b->SetEventCamPos(false);
    if (d == 60) {
        PB_DEF->PB_SNDF->Play(P_SND::BIGWIN_REACT_SND);
        show(EV_TREKKO_ZULME_ANI, false);
        EventReelDark(false);
        flash(kCyan, 0.05f);
    }
    return d >= 180;
}

// ---- the big wilds ----

bool t15_event1::big_wild(int i) const { return builder().wild_str[i][0].stat; }

bool t15_event1::FreeSpinEvent() {
    switch (EventStr.seq) {
    case EV_SEQ::ENTER: {
        bool any = false;
        for (int i = 0; i < REEL_COUNT; ++i) any = any || big_wild(i);
        EventStr.next(any ? EV_SEQ::READY : EV_SEQ::END);
        // Has to follow next(), which starts the count anew. With 120 already counted, the closing
        // step finishes on the very next call, so a free spin without big wilds does not wait two
        // seconds' worth of frames.
        if (!any) EventStr.dly = 120;
        return false;
    }
    case EV_SEQ::READY:
        if (FreeEventReady()) EventStr.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        FreeEventStart();
        return false;
    case EV_SEQ::ACT:
        FreeEventAct();
        return false;
    default:
        if (++EventStr.dly < 120) return false;
        // The reel faces are changed before the overlays are hidden in the same frame, so the
        // unfinished window does not show through.
        FreeEventChangeSymbol();
        show(ev_big_wild_spt, false);
        return true;
    }
}

bool t15_event1::FreeEventReady() {
    const int d = ++EventStr.dly;
    if (d == 1) {
        EventStr.idx_i = 0;
        EventStr.free_ev_speed = 0;
        auto& rs = G_DEF->MAINFUNC->reelstr;
        for (int i = 0; i < REEL_COUNT; ++i) {
            REEL_STR& r = rs[size_t(i)];
            // Counts the rows slid, and is compared with reelkind to find the end of the slide.
            r.stopcnt = 0;
            const int group = builder().wild_str[i][0].group;
            if (group == T15BIGWILD::SLIDES_UP)
                r.count = (r.num - 2 + games::STRIP_LENGTH) % games::STRIP_LENGTH;
            else if (group == T15BIGWILD::SLIDES_DOWN)
                r.count = (r.num + G_DEF->symbol_su[size_t(i)] + 1) % games::STRIP_LENGTH;
        }
    }
    return d >= 60;
}

void t15_event1::FreeEventStart() {
    const int i = EventStr.idx_i;
    if (i >= REEL_COUNT) {
        EventStr.next(EV_SEQ::END);
        return;
    }
    // A reel without a big wild is passed over at the cost of one frame, with the step staying on
    // START.
    if (!big_wild(i)) {
        EventStr.idx_i = i + 1;
        return;
    }
    const int group = builder().wild_str[i][0].group;
    // The group is also the index of the particle, 0 for down and 1 for up. FULL is 2, past the
    // two bound in BeginScript, so it must be ruled out before the lookup.
    if (group != T15BIGWILD::FULL) {
        place_at_x(ev_bigwild_move_ptc[size_t(group)], reel_x(i));
        PB_DEF->PB_SNDF->Play(T15SND::EV2_BAT_HIT_SND);
    }
    EventStr.free_ev_speed = 20;
    EventStr.travel = 0;
    EventStr.next(EV_SEQ::ACT);
}

void t15_event1::FreeEventAct() {
    // Added before the move, so a slide runs at 24 on its first frame, 28 on its second and so on.
    // FreeEventStart sets it back to 20 for the next reel.
    EventStr.free_ev_speed += 4;
    const int i = EventStr.idx_i;
    const int group = builder().wild_str[i][0].group;
    if (group != T15BIGWILD::FULL) {
        if (!FreeEvenMoveUpDownSymbol(i, group)) return;
        place_at_x(ev_bigwild_hit_ptc[size_t(group)], reel_x(i));
    }
    PB_DEF->PB_SNDF->Play(T15SND::EV1_BALL_MOVE_SND);
    shake_all(0.1f, 20);
    show(ev_big_wild_spt[size_t(i)], true);
    EventStr.idx_i = i + 1;
    EventStr.next(EventStr.idx_i < REEL_COUNT ? EV_SEQ::START : EV_SEQ::END);
}

bool t15_event1::FreeEvenMoveUpDownSymbol(int i, int dir) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    REEL_STR& r = G_DEF->MAINFUNC->reelstr[size_t(i)];
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    games::begin_reel_frame(sym, i, slots);
    bool wrapped = false;
    for (int j = 0; j < slots; ++j) {
        const int face = G_DEF->D_REEL(i, r.count);
        // Each slot that wraps round counts as one row slid. The goal, reelkind, is the number of
        // cells that were not wild before the reel was made whole: a wild at the top alone needs 2
        // rows, wilds at the top and middle need 1.
        if (sym.SpinSymbolLoop(i, j, EventStr.free_ev_speed, face, G_DEF->D_REEL_ANI(i, r.count), dir)) {
            ++r.stopcnt;
            wrapped = true;
        }
    }
    // The slide ends once it has moved its rows (or, should it not get there,
    // after the bound).
    const bool done = (wrapped && r.stopcnt >= builder().wild_str[i][0].reelkind) || ++EventStr.travel >= kTravelBound;
    // The slots are brought to their stop positions before SymbolPositionSet, so the last frame of
    // the slide already shows them there.
    if (done)
        for (int j = 0; j < slots; ++j) sym.SymbolPositionStop(i, j, dir);
    for (int j = 0; j < slots; ++j) sym.SymbolPositionSet(i, j);
    if (wrapped) {
        // The direction is lent to the reel just for this step of its count and then put back to
        // 0, so it does not stay behind in the reel's record.
        r.dir = dir;
        games::step_reel_count(r);
        r.dir = 0;
    }
    return done;
}

void t15_event1::FreeEventChangeSymbol() {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < REEL_COUNT; ++i) {
        if (!big_wild(i)) continue;
        for (int r = 0; r < kRows; ++r) {
            const int j = slot_on_row(i, r);
            // Frames 3, 2, 1 from the top draw one tall wild.
            if (j >= 0) sym.SymbolKindSet(i, j, R_0W, 3 - r);
        }
    }
}

// ---------------------------------------------------------------- background

void t15_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_cam_obj = engine::find("BGCamera");
    bg_obj = {engine::find("BACKGROUND/bg_normal_spt"), engine::find("BACKGROUND/bg_free_spt")};
    if (engine::Scene* s = engine::scenes().current()) s->fog.enabled = false;
    BgMove = {0.58f, 0.1f};
    if (auto f = engine::find("fadewhite_bg_spt")) fadewhite_spt = f->get<engine::SpriteRenderer>();
    show(fadewhite_spt, false);
    // Comes after the two looks are bound, since it shows one and hides the other.
    BgKindSet(0);
}

void t15_bgact::SetEventCamPos(bool sw) {
    event_sw = sw;
    if (sw) {
        BgMove.speed = 1.0f;
        BgMove.target_pos = {0, 0, 0};
        return;
    }
    if (BG_CENTER_OBJ) BG_CENTER_OBJ->transform().set_local_rotation(engine::Quat::identity());
    // Replaces the whole movement record, so the speed and target of the event do not carry over
    // into the usual drift.
    BgMove = {0.58f, 0.1f};
}

void t15_bgact::BgKindSet(int kind) {
    if (BG_CENTER_OBJ) BG_CENTER_OBJ->transform().set_local_rotation(engine::Quat::identity());
    BgMove.reset();
    // Any other kind still recentres the background but keeps the present look and free_sw.
    if (kind != 0 && kind != 1) return;
    BgStr.free_sw = kind == 1;
    show(bg_obj[0], kind == 0);
    show(bg_obj[1], kind == 1);
}

void t15_bgact::FrameUpdate() {
    BackFadeAct();
    // Held at the centre while the event's camera looks.
    if (!event_sw) {
        // The drift and the walk below both move the same centre object, so event_sw lets just one
        // of them run in a frame.
        BgMove.step(BG_CENTER_OBJ.get());
    } else if (BG_CENTER_OBJ) {
        walk(*BG_CENTER_OBJ, BgMove.target_pos, BgMove.speed);
    }
}
