/*
 * Plays the reel shows of one slot game as step machines that advance by one frame per call.
 * t09_yego drives the base game's shows: it arms t09_event1 with SetEvent on one frame, then calls
 * EventAction once a frame until that returns true. EventAction picks one of three shows by the
 * spin's event kind, and EventFreeSpin is a separate entry to a fourth show built the same way.
 * They all keep their step, frame counter, indices and target in EventStr, so one show runs at a
 * time, after BeginScript has bound the objects and saved their rest positions. The shows also dim
 * and clear the background's veil, while t09_bgact drifts its centre on its own.
 */
#include "games/t09/t09_shows.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/pub_cam.h"
#include "framework/pub_extra_win.h"
#include "framework/pub_sound.h"
#include "games/common/module_frame.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::arrived;
using games::shows::clip;
using games::shows::comp;
using games::shows::dt;
using games::shows::from_to;
using games::shows::play;
using games::shows::show;
using games::shows::shown;

constexpr float kReelPitch = 1.005f;
float reel_x(int i) { return kReelPitch * float(i) - 2 * kReelPitch; }

constexpr float kHerdSpeed = 3;
constexpr float kPieceSpeed = 5;
constexpr float kMammothSpeed = 3;
constexpr float kChargeSpeed = 4;
constexpr float kSparkSpeed = 10;
// Target x values for the herd and the mammoth. They replace only the x of a saved rest position,
// so both keep their height and depth.
constexpr float kHerdGone = -10;
constexpr float kMammothOut = -4.5f;
constexpr float kMammothIn = 3.5f;
constexpr float kMammothAtCover = 0.28f;
// Frames between two mammoth hits on the big cover; the first hit also comes this long after the
// mammoth arrives.
constexpr int kHitEvery = 60;
// The reel frame moves this far left for the free spins.
constexpr engine::Vec3 kFreeFrameShift{-1.1f, 0, 0};
constexpr float kDrift = 4.8f;
constexpr float kDriftSpeed = 0.2f;

engine::Vec3 with_x(engine::Vec3 p, float x) {
    p.x = x;
    return p;
}

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t09_event1::builder() const { return *G_DEF->CBOXF; }
// Number of rows in use on reel i, which may differ from reel to reel. Loops over wilds and pieces
// use it, while the arrays always have kRows places.
int t09_event1::Rows(int i) const { return G_DEF ? G_DEF->symbol_su[size_t(i)] : kRows; }

// Null when the animator is not bound. Walk takes a null object as arrived, so the shows still run
// to their end without a mammoth.
engine::GameObject* t09_event1::mammoth() const {
    engine::Animator* a = ev_memmoth_ani.get();
    return a ? &a->object() : nullptr;
}

void t09_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    using games::shows::bind_rows;
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_rows("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", G_DEF->symbol_su, ev_symbol_spt);
    bind_rows("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", G_DEF->symbol_su, ev_box_spt);
    show(ev_box_spt, false);
    // Home positions must be read before any show moves the pieces: GatherPieces and PiecesHome
    // both measure from them.
    games::shows::local_positions(EV_SYMBOL_ANI, EventStr.symbol_org_pos);
    bind_grid("EV_REEL_{reel}/EV_BIG_SYMBOL", EV_BIG_SYMBOL_ANI);
    for (int j = 0; j < kRows; ++j)
        ev_big_boom_ptc[size_t(j)] = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_big_boom_ptc" + std::to_string(j));
    ev_memmoth_ani = comp<engine::Animator>("EV_OBJECT/ev_memmoth_spt");
    ev_reel_hit_ptc = comp<engine::ParticleSystem>("EV_OBJECT/ev_memmoth_spt/ev_reel_hit_ptc");
    EV_MEMMOTHS_GROUP = engine::find("EV_OBJECT/EV_MEMMOTHS_GROUP");
    EV_COVER_ANI = comp<engine::Animation>("EV_OBJECT/EV_COVER_ANI");
    for (int k = 0; k < 3; ++k)
        EV_COVER345_ANI[size_t(k)] = comp<engine::Animation>("EV_OBJECT/EV_COVER" + std::to_string(k + 3) + "_ANI");
    ev_12reel_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_12reel_ptc");
    ev_12reel_boom_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_12reel_boom_ptc");
    ev_345reel_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_345reel_ptc");
    ev_free_ptc = comp<engine::ParticleSystem>("EV_SYMBOL_EFX/ev_free_ptc");
    EV2_JUM_ANI = comp<engine::Animation>("EV_OBJECT/EV2_JUM_ANI");
    ev2_jum_txt = comp<engine::Text>("EV_OBJECT/EV2_JUM_ANI/ev2_jum_obj/ev2_jum_txt");

    // These rest positions are the base of every later target, so they too are saved before the
    // first walk.
    games::shows::local_position(EV_MEMMOTHS_GROUP, EventStr.mem_group_org_pos);
    if (engine::GameObject* m = mammoth()) EventStr.ev_mem_org_pos = m->transform().local_position();
    games::shows::local_position(ev_free_ptc, EventStr.ev_free_org_pos);
    show(EV_MEMMOTHS_GROUP, false);
    show(ev_memmoth_ani, false);
    show(EV_COVER_ANI, false);
    show(EV_COVER345_ANI, false);
    show(ev2_jum_txt, false);
    // Event03 puts its three covers back into this same state, hidden and disabled, when it ends.
    for (const auto& a : {EV_COVER_ANI, EV_COVER345_ANI[0], EV_COVER345_ANI[1], EV_COVER345_ANI[2], EV2_JUM_ANI})
        if (a) a->set_enabled(false);
    EventObjectStatusOff();
}

// Rewinds to the first step before a show. Clearing moved keeps the frames of an earlier
// unfinished walk from counting against the next one.
void t09_event1::SetEvent() {
    EventStr.next(EV_SEQ::READY);
    EventStr.idx_i = 0;
    EventStr.idx_j = 0;
    EventStr.act_sw = true;
    EventStr.moved = 0;
}

void t09_event1::SetFreeSpinEvent(bool sw) {
    engine::ParticleSystem* p = ev_free_ptc.get();
    if (!p) return;
    // The spark may have been left over a reel, so it goes home before it is started or stopped.
    p->object().transform().set_local_position(EventStr.ev_free_org_pos);
    if (sw)
        p->play();
    else
        p->stop();
}

void t09_event1::EventObjectStatusOff() {
    for (int i = 0; i < REEL_COUNT; ++i) {
        for (int j = 0; j < kRows; ++j) {
            show(ev_symbol_spt[size_t(i)][size_t(j)], false);
            show(EV_SYMBOL_ANI[size_t(i)][size_t(j)], false);
        }
        show(EV_BIG_SYMBOL_ANI[size_t(i)], false);
    }
}

bool t09_event1::EventAction() {
    // (A kind without a show ends at once: the reels stand as composed.)
    return games::shows::step_kind(*this, builder().cbox.event1kind,
                                   std::array{&t09_event1::Event01, &t09_event1::Event02, &t09_event1::Event03});
}

// Steps one object and counts the frames it has not arrived. The 1200th such frame puts it on the
// target, so a show waiting for it cannot hang. The counter is shared with PiecesHome, and an
// arrival in either sets it back to zero.
bool t09_event1::Walk(engine::GameObject* o, engine::Vec3 to, float speed) {
    if (!o) return true;
    if (games::shows::walk(*o, to, speed)) {
        EventStr.moved = 0;
        return true;
    }
    if (++EventStr.moved < kMoveBound) return false;
    engine::log_debug("t09: a show's walk put on its target after " + std::to_string(EventStr.moved) + " frames");
    o->transform().set_local_position(to);
    EventStr.moved = 0;
    return true;
}

// Clears the reel's stop delay. Event02 and Event03 use this to time each reel's stop to their
// covers.
void t09_event1::Release(int i) { G_DEF->MAINFUNC->reelstr[size_t(i)].stopdly = 0; }

// Returns 0 both for a wild in row 0 and for a reel with none, so a caller that needs to know must
// test the cell's act itself, as GatherPieces does.
int t09_event1::TopWildRow(int i) const {
    for (int j = 0; j < Rows(i); ++j)
        if (builder().wild_str[i][j].act) return j;
    return 0;
}

// Scans from the last row up, with the same 0 when nothing is found. With wilds in rows 1 and 3 it
// gives 3 where TopWildRow gives 1.
int t09_event1::LowWildRow(int i) const {
    for (int j = Rows(i) - 1; j >= 0; --j)
        if (builder().wild_str[i][j].act) return j;
    return 0;
}

// Stacks all pieces of a reel on one cell so that walking home looks like the wild spreading. With
// the top wild in row 2, pieces 0 to 3 start at row 2's home and piece 2 has no way to go. It runs
// in the first step, before ShowPieces makes the pieces visible.
void t09_event1::GatherPieces() {
    for (int i = 0; i < REEL_COUNT; ++i) {
        if (!builder().wild_str[i][TopWildRow(i)].act) continue;
        const engine::Vec3 at = EventStr.symbol_org_pos[size_t(i)][size_t(TopWildRow(i))];
        for (int j = 0; j < Rows(i); ++j)
            if (engine::Animation* a = EV_SYMBOL_ANI[size_t(i)][size_t(j)].get()) a->object().transform().set_local_position(at);
    }
}

// Switches the animation's object and the sprite together, since EventObjectStatusOff hides both.
void t09_event1::ShowPieces(int i, bool on) {
    for (int j = 0; j < Rows(i); ++j) {
        show(EV_SYMBOL_ANI[size_t(i)][size_t(j)], on);
        show(ev_symbol_spt[size_t(i)][size_t(j)], on);
    }
}

bool t09_event1::PiecesHome(int i) {
    const bool home = games::shows::walk_home(EV_SYMBOL_ANI[size_t(i)], EventStr.symbol_org_pos[size_t(i)], kPieceSpeed, Rows(i));
    // At the frame bound the reel counts as finished with its pieces still on their way; they are
    // hidden on this same frame and the big symbol takes their place.
    if (!home && ++EventStr.moved < kMoveBound) return false;
    EventStr.moved = 0;
    ShowPieces(i, false);
    clip(EV_BIG_SYMBOL_ANI[size_t(i)], "t09_ev_symbol_big");
    return true;
}

void t09_event1::Boom(int i, int row) {
    PB_DEF->PB_SNDF->Play(T09SND::EV_BOOM_SND);
    PB_DEF->PB_SNDF->Play(T09SND::EV_ICE_SND);
    // There is one effect per row, shared by all reels: the row picks the effect, and only its x
    // is moved to the reel.
    if (engine::ParticleSystem* p = ev_big_boom_ptc[size_t(row)].get()) {
        engine::Transform& t = p->object().transform();
        t.set_local_position(with_x(t.local_position(), reel_x(i)));
        p->play();
    }
}

// Expanding wilds: the herd runs across while each expanded reel, from the
// right, gathers its pieces on its wild and spreads them over the reel.
bool t09_event1::Event01() {
    auto& e = EventStr;
    const auto& ws = builder().wild_str;
    const int d = ++e.dly;
    // The herd runs alongside the reel steps instead of having a step of its own. Its visibility
    // doubles as the "still running" flag: arrival hides it, and the last step waits for that.
    if (e.seq != EV_SEQ::READY && shown(EV_MEMMOTHS_GROUP))
        if (Walk(EV_MEMMOTHS_GROUP.get(), e.ev_target_pos, kHerdSpeed)) show(EV_MEMMOTHS_GROUP, false);
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 60) {
            e.idx_i = REEL_COUNT - 1;
            GatherPieces();
            if (EV_MEMMOTHS_GROUP) EV_MEMMOTHS_GROUP->transform().set_local_position(e.mem_group_org_pos);
            // Only x differs from the starting point, so the herd crosses in a straight line to
            // the left.
            e.ev_target_pos = with_x(e.mem_group_org_pos, kHerdGone);
            sibling<games::GameBgact>()->BackFadeSet(true, 1);
            PB_DEF->PB_SNDF->Play(T09SND::EV_MAMOTH_SND);
        }
        if (d >= 120) {
            PB_DEF->PB_SNDF->Play(T09SND::EV_RUN_SND);
            show(EV_MEMMOTHS_GROUP, true);
            // The shake and the run sound started here go on through all reel steps; the last step
            // switches both off.
            for (int c = 0; c < 3; ++c) PB_DEF->PB_CAM->ShakeCameraSet(c, true, 0.03f, 3600);
            e.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        // The stat flag of row 0 marks an expanded reel. Others are passed over at one reel per
        // frame, from reel 4 down, and running below 0 ends the show.
        if (!ws[e.idx_i][0].stat) {
            if (--e.idx_i < 0) e.next(EV_SEQ::END);
            return false;
        }
        ShowPieces(e.idx_i, true);
        e.next(EV_SEQ::ACT);
        return false;
    case EV_SEQ::ACT:
        if (d == 60) Boom(e.idx_i, TopWildRow(e.idx_i));
        // The frame test comes first so that PiecesHome is not called early: the pieces stay
        // stacked for 59 frames and start to spread on the frame of the boom.
        if (d < 60 || !PiecesHome(e.idx_i)) return false;
        e.next(--e.idx_i < 0 ? EV_SEQ::END : EV_SEQ::START);
        return false;
    default:
        if (d == 1) sibling<games::GameBgact>()->BackFadeSet(true, 0);
        // The reels may be done before the herd is. The symbols change and the show reports its
        // end only once the herd is gone.
        if (shown(EV_MEMMOTHS_GROUP)) return false;
        PB_DEF->PB_SNDF->Stop(T09SND::EV_RUN_SND);
        PB_DEF->PB_CAM->ShakeCameraSetAll(false, 0, 0);
        G_DEF->MAINFUNC->ChangeEventSymbol();
        e.next(EV_SEQ::READY);
        return true;
    }
}

void t09_event1::MammothTrigger(const char* name) {
    if (engine::Animator* a = ev_memmoth_ani.get()) a->set_trigger(name);
}

void t09_event1::MammothCount() {
    // The count is kept in points per level and scaled only for display: 25 at level 10 reads 250.
    // The cast comes before the product, so it is computed in 64 bits.
    if (engine::Text* t = ev2_jum_txt.get())
        t->set_text("Extra win\n" + std::to_string(int64_t(EventStr.ev2_jum) * pub_static::playstr.gamelevel));
}

// Mammoth cover: the ice over reels 0-1 lets the reels go, then the mammoth
// breaks it in a number of hits, counting up the part of the win it pays.
bool t09_event1::Event02() {
    auto& e = EventStr;
    auto& ps = pub_static::playstr;
    // A bonus of 0 is valid: the mammoth still breaks the ice, but no count is shown.
    const int bonus = builder().cbox.bonusjum;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 60) {
            e.idx_i = 2;
            e.idx_j = 0;
            e.ice_aninum = e.ice_anidly = 0;
            e.ev2_jum = e.ev2_jum_add = 0;
            if (engine::GameObject* m = mammoth()) m->transform().set_local_position(e.ev_mem_org_pos);
            show(ev_memmoth_ani, true);
            e.ev_target_pos = with_x(e.ev_mem_org_pos, kMammothIn);
            PB_DEF->PB_SNDF->Play(T09SND::EV_MAMOTH_SND);
            // Both ends can be drawn, and a larger bonus allows more hits: a bonus of 300 gives 4
            // to 9, no bonus 2 to 4. The number includes the last hit, which breaks the ice.
            e.ev2_max_cnt = bonus > 500 ? from_to(4, 11) : bonus > 150 ? from_to(4, 9) : bonus > 0 ? from_to(4, 7) : from_to(2, 4);
            sibling<games::GameBgact>()->BackFadeSet(true, 1);
            PB_DEF->PB_SNDF->Play(T09SND::EV_ICE_COME_SND);
            clip(EV_COVER_ANI, "t09_ev_cover_come");
        }
        // idx_j serves as an "arrived" flag here, so the idle trigger fires once. The step itself
        // moves on at frame 120 by the counter, not by this arrival.
        if (d >= 60 && e.idx_j == 0 && Walk(mammoth(), e.ev_target_pos, kMammothSpeed)) {
            MammothTrigger("mammoth_idle");
            e.idx_j = 1;
        }
        if (d == 90) {
            PB_DEF->PB_SNDF->Play(T09SND::EV_ICE_SND);
            PB_DEF->PB_SNDF->Play(T09SND::EV_BOOM_SND);
            shake_all(0.1f, 15);
            play(ev_12reel_ptc);
        }
        if (d >= 120) {
            // The target for the ACT step is set here already; the mammoth stays where it is until
            // that step walks it.
            e.ev_target_pos = with_x(e.ev_mem_org_pos, kMammothAtCover);
            Release(0);
            Release(1);
            e.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        // Reels 2, 3 and 4 go 30 frames apart.
        if (d < 90) return false;
        Release(e.idx_i);
        if (++e.idx_i >= REEL_COUNT) {
            e.next(EV_SEQ::ACT);
        } else {
            // The next call counts 61, so frame 90 comes again after 30 calls, where the first
            // reel of this step waited the full 90.
            e.dly = 60;
        }
        return false;
    case EV_SEQ::ACT: {
        if (d == 60) {
            PB_DEF->PB_SNDF->Play(T09SND::EV_RUN_SND);
            MammothTrigger("mammoth_run");
        }
        if (d <= 60) return false;
        engine::GameObject* m = mammoth();
        // Arrival is read from the position on each frame, so once the mammoth stands at the cover
        // the code below runs every time. Without a mammoth the hits still go on and the win is
        // still counted up.
        const bool there = !m || arrived(m->transform().local_position(), e.ev_target_pos);
        if (!there) {
            if (Walk(m, e.ev_target_pos, kMammothSpeed)) {
                PB_DEF->PB_SNDF->Stop(T09SND::EV_RUN_SND);
                MammothTrigger("mammoth_idle");
                // Starts the wait for the first hit at the moment of arrival.
                e.ice_anidly = 0;
            }
            return false;
        }
        if (++e.ice_anidly < kHitEvery) return false;
        e.ice_anidly = 0;
        MammothTrigger("mammoth_hit");
        // With 5 hits drawn, the first four come through here and the fifth falls to the breaking
        // code below.
        if (++e.ice_aninum < e.ev2_max_cnt) {
            PB_DEF->PB_SNDF->Play(T09SND::EV_ICE_COME_SND);
            PB_DEF->PB_SNDF->Play(T09SND::EV_ICE_SND);
            PB_DEF->PB_CAM->ShakeCameraSet(0, true, 0.1f, 15);
            PB_DEF->PB_CAM->ShakeCameraSet(1, true, 0.04f, 15);
            play(ev_reel_hit_ptc);
            if (bonus > 0) {
                if (e.ice_aninum == 1) {
                    clip(EV2_JUM_ANI, "t09_ev2_jum_ani");
                    show(ev2_jum_txt, true);
                    // The first count is 5, or the whole bonus when it is smaller.
                    e.ev2_jum = std::min(5, bonus);
                } else {
                    // A step of 0, 5, ... 20 drawn among those that keep the
                    // count within the bonus (0 always does).
                    int fits = 0;
                    while (fits < 4 && e.ev2_jum + 5 * (fits + 1) <= bonus) ++fits;
                    // With a count of 25 and a bonus of 32, fits is 1 and the step is 0 or 5. At
                    // 30 nothing more fits and the count stands; the last 2 are added when the ice
                    // breaks.
                    const int step = 5 * from_to(0, fits);
                    e.ev2_jum_add = step;
                    e.ev2_jum += step;
                    clip(EV2_JUM_ANI, step > 0 ? "t09_ev2_jum_ani" : "t09_ev2_jum_stay");
                }
                MammothCount();
            }
            return false;
        }
        // The last hit breaks the ice.
        PB_DEF->PB_SNDF->Play(T09SND::EV_BOOM_SND);
        PB_DEF->PB_SNDF->Play(T09SND::EV_ICE_SND);
        shake_all(0.1f, 15);
        play(ev_12reel_boom_ptc);
        clip(EV_COVER_ANI, "t09_ev_cover_out");
        e.ev_target_pos = with_x(e.ev_mem_org_pos, kMammothOut);
        if (bonus > 0) {
            // The clip is chosen before the count is overwritten, because it depends on whether
            // the count still has to grow.
            clip(EV2_JUM_ANI, e.ev2_jum == bonus ? "t09_ev2_jum_stay" : "t09_ev2_jum_ani");
            // Whatever the draws gave, the display ends on the exact bonus.
            e.ev2_jum = bonus;
            MammothCount();
        }
        e.next(EV_SEQ::END);
        return false;
    }
    default:
        if (d == 60) {
            sibling<games::GameBgact>()->BackFadeSet(true, 0);
            PB_DEF->PB_SNDF->Play(T09SND::EV_RUN_SND);
            MammothTrigger("mammoth_run");
        }
        // The mammoth stands for 59 frames after the last hit, then walks off to the left; the
        // show lasts until it is out.
        if (d < 60 || !Walk(mammoth(), e.ev_target_pos, kMammothSpeed)) return false;
        PB_DEF->PB_SNDF->Stop(T09SND::EV_RUN_SND);
        show(ev_memmoth_ani, false);
        show(EV_COVER_ANI, false);
        // The win is handed to the session here, at the end, scaled by the same level as the
        // display. Without a bonus this writes 0.
        ps.addjumsu = bonus * ps.gamelevel;
        show(ev2_jum_txt, false);
        e.next(EV_SEQ::READY);
        return true;
    }
}

// Paired reels: small covers land on reels 2-4 and let them go in turn, then
// reels 0-1 go, and the mammoth charges the covers from the right.
bool t09_event1::Event03() {
    auto& e = EventStr;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d == 60) {
            // idx_i counts covers, not reels, in this show: cover 0 lies on reel 2 and cover 2 on
            // reel 4, hence the + 2 wherever a reel is meant.
            e.idx_i = 0;
            if (engine::GameObject* m = mammoth()) m->transform().set_local_position(e.ev_mem_org_pos);
            show(ev_memmoth_ani, true);
            e.ev_target_pos = with_x(e.ev_mem_org_pos, kMammothOut);
            sibling<games::GameBgact>()->BackFadeSet(true, 1);
        }
        // Kept apart from frame 60 because the counter is set back to 60 for each further cover:
        // the next call counts 61, so the landing repeats without the setup.
        if (d == 61) {
            clip(EV_COVER345_ANI[size_t(e.idx_i)], "t09_ev_s_cover_come");
            PB_DEF->PB_SNDF->Play(T09SND::EV_ICE_COME_SND);
        }
        if (d == 90) {
            PB_DEF->PB_SNDF->Play(T09SND::EV_BOOM_SND);
            PB_DEF->PB_SNDF->Play(T09SND::EV_ICE_SND);
            shake_all(0.1f, 15);
            Release(e.idx_i + 2);
            if (engine::ParticleSystem* p = ev_345reel_ptc.get()) {
                engine::Transform& t = p->object().transform();
                // The same x as reel_x(idx_i + 2): cover 1 gives 1.005, the place of reel 3.
                t.set_local_position(with_x(t.local_position(), kReelPitch * float(e.idx_i)));
                p->play();
            }
        }
        if (d >= 120) {
            if (++e.idx_i < 3)
                e.dly = 60;
            else
                e.next(EV_SEQ::START);
        }
        return false;
    case EV_SEQ::START:
        if (d == 120) {
            Release(0);
            Release(1);
            PB_DEF->PB_SNDF->Play(T09SND::EV_MAMOTH_SND);
        }
        if (d >= 240) {
            // Each charge ends one pitch to the right of its covered reel: 3.015 for cover 2, then
            // 2.01 and 1.005.
            e.ev_target_pos = with_x(e.ev_mem_org_pos, 3 * kReelPitch);
            e.next(EV_SEQ::ACT);
            // Must follow next(), which restarts the counter. The first ACT call then counts 20,
            // so the first charge starts without backing off.
            e.dly = 19;
            e.idx_i = 2;
        }
        return false;
    case EV_SEQ::ACT: {
        engine::GameObject* m = mammoth();
        // Later charges start from counter 0, so frames 1 to 19 move the mammoth 1.9 to the right
        // before it runs.
        if (d < 20) {
            // It backs off before it charges.
            if (m) m->transform().set_local_position(m->transform().local_position() + engine::Vec3{0.1f, 0, 0});
            return false;
        }
        if (d == 20) PB_DEF->PB_SNDF->Play(T09SND::EV_RUN_SND);
        // Frames from 20 on belong to the charge, however long it takes. The hit below happens
        // once, on the frame of arrival, since the step or the counter changes right after it.
        if (!Walk(m, e.ev_target_pos, kChargeSpeed)) return false;
        PB_DEF->PB_SNDF->Play(T09SND::EV_BOOM_SND);
        PB_DEF->PB_SNDF->Play(T09SND::EV_ICE_SND);
        shake_all(0.1f, 15);
        play(ev_reel_hit_ptc);
        clip(EV_COVER345_ANI[size_t(e.idx_i)], "t09_ev_s_cover_out");
        // The covered reels get this call from right to left, each as its cover breaks: 4, 3, then
        // 2. Reels 0 and 1 get theirs when the mammoth has left.
        PB_DEF->PB_EXTRAF->ExtraReelStopAct(e.idx_i + 2);
        if (--e.idx_i < 0) {
            e.ev_target_pos = with_x(e.ev_mem_org_pos, kMammothOut);
            e.next(EV_SEQ::END);
        } else {
            e.dly = 0;
            e.ev_target_pos = with_x(e.ev_mem_org_pos, kReelPitch * float(e.idx_i + 1));
        }
        return false;
    }
    default:
        if (!Walk(mammoth(), e.ev_target_pos, kMammothSpeed)) return false;
        PB_DEF->PB_EXTRAF->ExtraReelStopAct(0);
        PB_DEF->PB_EXTRAF->ExtraReelStopAct(1);
        PB_DEF->PB_SNDF->Stop(T09SND::EV_RUN_SND);
        show(ev_memmoth_ani, false);
        for (const auto& c : EV_COVER345_ANI) {
            show(c, false);
            if (c) c->set_enabled(false);
        }
        sibling<games::GameBgact>()->BackFadeSet(true, 0);
        e.next(EV_SEQ::READY);
        return true;
    }
}

// The free spins' spark flies to each expanded reel from reel 2 on, which
// then spreads its wild, and flies home.
bool t09_event1::EventFreeSpin() {
    auto& e = EventStr;
    const auto& ws = builder().wild_str;
    const int d = ++e.dly;
    // Without the effect the spark is null; Walk then reports arrival at once and the reels still
    // spread their wilds.
    engine::GameObject* spark = ev_free_ptc ? &ev_free_ptc->object() : nullptr;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (d < 60) return false;
        e.idx_i = 2;
        if (spark) spark->transform().set_local_position(e.ev_free_org_pos);
        GatherPieces();
        e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START: {
        if (d < 30) return false;
        const int i = e.idx_i;
        if (!ws[i][0].stat) {
            // Passing over a reel leaves the counter running, so the next reel is looked at on the
            // next frame; only a reel that was spread brings a new 30-frame wait.
            if (++e.idx_i >= REEL_COUNT) e.next(EV_SEQ::END);
            return false;
        }
        ShowPieces(i, true);
        engine::Vec3 to = e.ev_free_org_pos;
        // Height and depth come from the boom effect of the lowest landed wild's row, x from the
        // reel. The pieces and the boom use the topmost wild instead, which is the same cell when
        // only one landed.
        games::shows::local_position(ev_big_boom_ptc[size_t(LowWildRow(i))], to);
        e.ev_target_pos = with_x(to, reel_x(i));
        PB_DEF->PB_SNDF->Play(T09SND::EV_FREE_MOVE_SND);
        e.next(EV_SEQ::ACT);
        // 0 means the spark is in flight. ACT sets it to 1 on arrival, so the boom plays once and
        // later frames only move the pieces.
        e.idx_j = 0;
        return false;
    }
    case EV_SEQ::ACT: {
        const int i = e.idx_i;
        if (e.idx_j == 0) {
            if (!Walk(spark, e.ev_target_pos, kSparkSpeed)) return false;
            e.idx_j = 1;
            Boom(i, TopWildRow(i));
            shake_all(0.1f, 15);
        }
        if (!PiecesHome(i)) return false;
        e.next(++e.idx_i >= REEL_COUNT ? EV_SEQ::END : EV_SEQ::START);
        return false;
    }
    default:
        // The spark returns to its rest position before the symbols change and the show reports
        // its end.
        if (!Walk(spark, e.ev_free_org_pos, kSparkSpeed)) return false;
        G_DEF->MAINFUNC->ChangeEventSymbol();
        e.next(EV_SEQ::READY);
        return true;
    }
}

// ---------------------------------------------------------------- preview --

void t09_yego::BeginScript() {
    GamePreview::BeginScript();
    REELFRAME = engine::find("MainFunc/REELFRAME");
    EVENT3D = engine::find("FRONT_AREA/EVENT3D");
    // The bonus effects' group follows the reel frame.
    FREE_PTC_EFX = engine::find("FREE_PTC_EFX");
    // Read before any shift, as SetFramePos measures both places from it.
    games::shows::local_position(REELFRAME, YegoStr.org_pos);
    YegoStr.act_sw = false;
}

void t09_yego::StartSet() {
    YegoStr.seq = 0;
    YegoStr.act_sw = true;
}

void t09_yego::FrameUpdate() {
    if (YegoStr.act_sw) Action();
}

void t09_yego::Action() {
    t09_event1& event = *sibling<t09_event1>();
    // The first frame only arms the event; its show takes its first step on the next one.
    if (YegoStr.seq == 0) {
        event.SetEvent();
        YegoStr.seq = 1;
        return;
    }
    if (!event.EventAction()) return;
    YegoStr.act_sw = false;
    // Reached once, on the frame the show ends: clearing act_sw stops further steps until StartSet
    // is called again.
    G_DEF->CBOXF->cbox.yegonum = 0;
}

void t09_yego::SetFramePos(bool freesw) {
    games::shows::shift_with_frame(YegoStr.org_pos, freesw ? kFreeFrameShift : engine::Vec3{}, {REELFRAME, EVENT3D, FREE_PTC_EFX});
}

// ---------------------------------------------------------------- background

void t09_bgact::BeginScript() {
    GameBgact::BeginScript();
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    show(fadewhite_spt, false);
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    bg_light_obj = engine::find("bg_Directional_light");
    BG_NORMAL_OBJ = engine::find("BACKGROUND_NORMAL");
    BG_FREE_OBJ = engine::find("BACKGROUND_FREE");
    bg_snow_ptc = comp<engine::ParticleSystem>("BG_CAMERA_OBJ/bg_snow_ptc");
    free_orora_ptc = comp<engine::ParticleSystem>("BG_CAMERA_OBJ/free_orora_ptc");
    if (engine::Scene* scene = engine::scenes().current()) scene->fog.enabled = false;
    bg_targ_pos = {kDrift, 0, 0};
    // Comes last because it shows and plays the objects bound above.
    BgKindSet(0);
}

void t09_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    // Kind 0 is the normal background and any other value the free-spin one. Snow goes with the
    // first and the aurora with the second.
    const bool free = kind != 0;
    show(BG_FREE_OBJ, free);
    show(BG_NORMAL_OBJ, !free);
    if (engine::ParticleSystem* s = bg_snow_ptc.get()) free ? s->stop() : s->play();
    if (engine::ParticleSystem* a = free_orora_ptc.get()) free ? a->play() : a->stop();
}

void t09_bgact::BgLightOnOff(bool sw) {
    // Touches the light only when its state really changes, so repeated calls with the same value
    // do nothing.
    if (bg_light_obj && bg_light_obj->active_self() != sw) bg_light_obj->set_active(sw);
}

void t09_bgact::FrameUpdate() {
    // Stands before the early return so that the veil keeps fading even when there is no centre
    // object.
    BackFadeAct();
    engine::GameObject* c = BG_CENTER_OBJ.get();
    if (!c) return;
    // On arrival the target jumps to the other side, so the centre swings between 4.8 and -4.8
    // without end. The exact float comparison holds because x is only ever set to these two
    // constants.
    if (games::shows::walk(*c, bg_targ_pos, kDriftSpeed)) bg_targ_pos.x = bg_targ_pos.x == kDrift ? -kDrift : kDrift;
}
