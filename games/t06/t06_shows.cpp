#include "games/t06/t06_shows.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/show_helpers.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using namespace games::shows;

// The big wilds fade in by this much a frame (143 frames to full).
constexpr float kWildFade = 0.007f;
// Frames of the reveal's first step before the big wilds appear.
constexpr int kWildAppear = 60;
// Frames the preview waits after the reveal before it releases the reels.
constexpr int kAfterReveal = 60;
// The reel frame and the bonus effects stand here (x moves to kLadderX while
// the ladder panel is shown).
constexpr engine::Vec3 kFramePos{0, 0.71f, 8};
constexpr float kLadderX = -0.9f;
// Row pitch of the hit markers: row j stands at kRowPitch x (1 - j).
constexpr float kRowPitch = 0.795f;
constexpr engine::Rgba kFreeTint{0, 0, 0.7f, 1};
// The drift swings the centre object between -kDriftX and kDriftX.
constexpr float kDriftX = 3.1f;
constexpr float kDriftSpeed = 0.1f;

void move_local(const engine::Ref<engine::GameObject>& o, engine::Vec3 p) {
    if (o) o->transform().set_local_position(p);
}

}  // namespace

// ---------------------------------------------------------------- event ----

void t06_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    bind_grid("EV_SYMBOL_OBJ{reel0}/ev_big_ptc", ev_big_ptc);
    bind_grid("EV_SYMBOL_OBJ{reel0}/ev_big_wild_spt", ev_big_symbol_spt);
    bind_grid("FREE_EV_PTC/free_ev_ptc{reel0}", free_ev_ptc);
    REELFRAME_OBJ = engine::find("REELFRAME");
    FREE_GAME_UI_OBJ = engine::find("FREE_GAME_UI");
    FREE_PTC_EFX_OBJ = engine::find("FREE_PTC_EFX");
    for (int k = 0; k < kRungs; ++k)
        free_jum_txt[size_t(k)] =
            comp<engine::Text>("FREE_GAME_UI/free_jum_txt" + std::string(k < 10 ? "0" : "") + std::to_string(k));
    free_loc_ptc = comp<engine::ParticleSystem>("FREE_GAME_UI/free_loc_ptc");
    EventStr.free_hit_per_spin = {};
    show(FREE_GAME_UI_OBJ, false);
    Reset();
}

void t06_event1::Reset() {
    for (int i = 0; i < REEL_COUNT; ++i) {
        show(free_ev_ptc[size_t(i)], false);
        show(ev_big_symbol_spt[size_t(i)], false);
    }
}

bool t06_event1::big_wild_reel(int i) const { return G_DEF->CBOXF->wild_str[i][0].stat; }

void t06_event1::SetEvent() {
    EventStr.next(EV_SEQ::READY);
    EventStr.big_wild_al = 0;
    EventStr.act_sw = true;
    for (int i = 0; i < REEL_COUNT; ++i) {
        if (!big_wild_reel(i)) continue;
        if (engine::SpriteRenderer* s = ev_big_symbol_spt[size_t(i)].get()) s->color = {1, 1, 1, 0};
        show(ev_big_symbol_spt[size_t(i)], true);
    }
}

bool t06_event1::EventAction() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    if (e.seq == EV_SEQ::READY) {
        if (e.dly == kWildAppear) {
            PB_DEF->PB_SNDF->Play(T06SND::EV_BIG_WILD_SND);
            for (int i = 0; i < REEL_COUNT; ++i)
                if (big_wild_reel(i)) play(ev_big_ptc[size_t(i)]);
        }
        if (e.dly >= kWildAppear) {
            for (int i = 0; i < REEL_COUNT; ++i)
                if (big_wild_reel(i))
                    if (engine::SpriteRenderer* s = ev_big_symbol_spt[size_t(i)].get()) s->color = {1, 1, 1, e.big_wild_al};
            e.big_wild_al += kWildFade;
            // The 143rd step reaches 1; the tolerance keeps float sums from
            // missing it.
            if (e.big_wild_al >= 1.0f - 1e-4f) {
                e.big_wild_al = 1;
                e.next(EV_SEQ::END);
            }
        }
        return false;
    }
    for (auto& p : ev_big_ptc)
        if (p) p->stop();
    e.dly = 0;
    return true;
}

void t06_event1::EventObjectStatusOff() {
    for (auto& s : ev_big_symbol_spt) show(s, false);
}

int t06_event1::planned_hits() const {
    // freestr.su counts the current free spin: 3 on the first. Any other
    // count plans no hits.
    const int k = t06_event1::kFreeSpins - pub_static::freestr.su;
    return k >= 0 && k < kFreeSpins ? EventStr.free_hit_per_spin[size_t(k)] : 0;
}

int t06_event1::FreeSuCheck(int su) const {
    if (su != planned_hits()) return -1;
    const int from = std::clamp(EventStr.free_hit_idx, 0, kRungs - 1);
    const int to = std::clamp(from + su, 0, kRungs - 1);
    return jumdim[size_t(to)] - jumdim[size_t(from)];
}

void t06_event1::marker_to_rung(int rung) {
    engine::ParticleSystem* m = free_loc_ptc.get();
    const engine::Text* t = free_jum_txt[size_t(std::clamp(rung, 0, kRungs - 1))].get();
    if (!m || !t) return;
    engine::Transform& tr = m->object().transform();
    engine::Vec3 p = tr.local_position();
    p.y = t->object().transform().local_position().y;
    tr.set_local_position(p);
}

void t06_event1::free_frame_at(float x) {
    move_local(REELFRAME_OBJ, {x, kFramePos.y, kFramePos.z});
    move_local(FREE_PTC_EFX_OBJ, {x, kFramePos.y, kFramePos.z});
}

void t06_event1::SetFreeSpinEvent(bool sw) {
    show(FREE_GAME_UI_OBJ, sw);
    if (!sw) {
        free_frame_at(kFramePos.x);
        return;
    }
    free_frame_at(kLadderX);
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j)
            sym.SetSymbolColor(i, j, sym.GetSymbolKind(i, j) == games::R_0B ? engine::Rgba::white() : kFreeTint);

    // The prizes: the highest rung the bank covers, the starting rung (the
    // award's bonus symbols are the first hits) paid at once, and the hits
    // still to come spread over the three free spins, at most 5 a spin.
    EVENTSTR& e = EventStr;
    auto& fs = pub_static::freestr;
    auto& ps = pub_static::playstr;
    fs.jumsu = std::max(0, fs.jumsu);
    int a = 0;
    while (a < kRungs && fs.jumsu >= jumdim[size_t(a)]) ++a;
    e.free_hit_max = a + 2;
    e.free_hit_su = std::clamp(G_DEF->CBOXF->cbox.freesu, 3, 5);
    e.free_hit_idx = e.free_hit_su - 3;
    // A bank below the starting rung's prize (an award from a small
    // fallback amount) pays the bank, not more.
    const int start = std::min(jumdim[size_t(e.free_hit_idx)], fs.jumsu);
    fs.jumsu -= start;
    fs.totjum += start * ps.gamelevel;
    e.free_hit_per_spin = {};
    for (int h = e.free_hit_max - e.free_hit_su; h > 0;) {
        const int c = from_to(0, kFreeSpins - 1);
        if (e.free_hit_per_spin[size_t(c)] <= 4) {
            ++e.free_hit_per_spin[size_t(c)];
            --h;
        }
    }

    for (int j = 0; j < kRungs; ++j)
        if (engine::Text* t = free_jum_txt[size_t(j)].get())
            t->set_text(std::to_string(j + 3) + " HITS   " + std::to_string(int64_t(jumdim[size_t(j)]) * ps.gamelevel));
    marker_to_rung(e.free_hit_idx);
    play(free_loc_ptc);
}

void t06_event1::AddFreeHitSu(int i, int j) {
    EVENTSTR& e = EventStr;
    ++e.free_hit_su;
    e.free_hit_idx = e.free_hit_su - 3;
    marker_to_rung(e.free_hit_idx);
    if (i < 0 || i >= REEL_COUNT) return;
    engine::ParticleSystem* p = free_ev_ptc[size_t(i)].get();
    if (!p) return;
    engine::Transform& tr = p->object().transform();
    engine::Vec3 pos = tr.local_position();
    pos.y = kRowPitch - kRowPitch * float(j);
    tr.set_local_position(pos);
    p->object().set_active(true);
    p->play();
}

// ---------------------------------------------------------------- preview --

void t06_yego::BeginScript() {
    GamePreview::BeginScript();
    YegoStr.act_sw = false;
}

void t06_yego::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
}

void t06_yego::Action() {
    games::GameEvent& ev = *G_DEF->EV1F;
    ++YegoStr.dly;
    switch (YegoStr.seq) {
    case YEGO_SEQ::READY:
        ev.SetEvent();
        YegoStr.next(YEGO_SEQ::EVENT_START);
        break;
    case YEGO_SEQ::EVENT_START:
        if (ev.EventAction()) YegoStr.next(YEGO_SEQ::EXTRA_WIN);
        break;
    case YEGO_SEQ::EXTRA_WIN:
        if (YegoStr.dly >= kAfterReveal) YegoStr.next(YEGO_SEQ::FINISH);
        break;
    case YEGO_SEQ::FINISH:
        // Reel i stops 10 x i frames after reel 0 would.
        ReleaseReels(10);
        YegoStr.act_sw = false;
        YegoStr.next(YEGO_SEQ::END);
        break;
    default:
        // No other step is ever entered: let the reels go.
        ReleaseReels(10);
        YegoStr.act_sw = false;
        break;
    }
}

// ---------------------------------------------------------------- background

void t06_bgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BG_NORMAL_OBJ = engine::find("BACKGROUND_NORMAL");
    BG_FREE_OBJ = engine::find("BACKGROUND_FREE");
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    bg_commet_ptc[0] = comp<engine::ParticleSystem>("bg_commet_n_ptc");
    bg_commet_ptc[1] = comp<engine::ParticleSystem>("bg_commet_f_ptc");
    for (auto& p : bg_commet_ptc) show(p, false);
    if (engine::Scene* scene = engine::scenes().current()) scene->fog.enabled = false;
    BgKindSet(0);
    BackFadeSet(false, 0);
    BgMove.target_pos = {kDriftX, 0, 0};
}

void t06_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    show(BG_NORMAL_OBJ, kind == 0);
    show(bg_commet_ptc[0], kind == 0);
    show(BG_FREE_OBJ, kind != 0);
    show(bg_commet_ptc[1], kind != 0);
}

void t06_bgact::FrameUpdate() {
    BackFadeAct();
    if (!BG_CENTER_OBJ) return;
    engine::Transform& t = BG_CENTER_OBJ->transform();
    const engine::Vec3 p = t.local_position();
    if (arrived(p, BgMove.target_pos)) {
        BgMove.target_pos.x = BgMove.target_pos.x == kDriftX ? -kDriftX : kDriftX;
        return;
    }
    t.set_local_position(engine::move_towards(p, BgMove.target_pos, kDriftSpeed * dt()));
}
