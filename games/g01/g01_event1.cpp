/*
 * Plays the feature event on a grid of overlay cells, driven by the marks that the outcome builder
 * left in wild_str. SetEvent arms the sequence, and each EventAction call then advances it one
 * frame: READY clears the act flags, START flips marked cells, ACT animates the flipped ones, and
 * end drops act_sw. Two flags per cell carry the progress: flip clears stat, the pending mark, and
 * sets act, which the ACT step reads. Delays are counted in calls, not seconds.
 */
#include "games/g01/g01_event1.h"

#include <string>

#include "engine/engine.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "games/g01/g01_def.h"
#include "session/pub_static.h"

void g01_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_back_spt", ev_back_spt);
    bind_grid("EV_EFX_0{reel}/ev_symbol{row}_efx_ptc", ev_effect_ptc);
    Reset();
}

// Hiding also scales the cell to zero, so showing it again has to go through here to restore the
// scale.
void g01_event1::show(int i, int j, bool on) {
    engine::Animation* a = EV_SYMBOL_ANI[i][j].get();
    if (!a) return;
    a->set_enabled(on);
    a->object().set_active(on);
    const float s = on ? 1.0f : 0.0f;
    a->object().transform().set_local_scale({s, s, s});
}

// Leaves seq and ev1_index alone, since SetEvent and begin set them for the next show.
void g01_event1::Reset() {
    EventStr.act_sw = false;
    EventStr.dly = 0;
    EventObjectStatusOff();
}

void g01_event1::EventObjectStatusOff() {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) show(i, j, false);
}

void g01_event1::SetEvent() {
    EventStr.start(EV_SEQ::READY);
    const char* back = pub_static::playstr.freespinsw ? "reel_free_bg" : "reel_bg";
    for (auto& reel : ev_back_spt)
        for (auto& b : reel)
            if (engine::SpriteRenderer* s = b.get()) s->sprite = PB_DEF->GetSpriteAtlas(back);
}

WILD_STR& g01_event1::cell(int i, int j) const { return G_DEF->CBOXF->wild_str[i][j]; }


void g01_event1::shakes() {
    shake(kMainCam, 0.2f, 20);
    shake(kBgCam, 0.2f, 15);
}

void g01_event1::face(int i, int j) {
    if (engine::SpriteRenderer* s = ev_symbol_spt[i][j].get()) s->sprite = PB_DEF->SymbolSprite(cell(i, j).reelkind, 0);
}

void g01_event1::flip(int i, int j) {
    show(i, j, true);
    EV_SYMBOL_ANI[i][j]->play("g01_ev_symbol_ani1");
    face(i, j);
    ev_effect_ptc[i][j]->play();
    play(G01SND::EV_SYMBOL_BOOM_SND);
    shakes();
    cell(i, j).stat = false;
    cell(i, j).act = true;
}

void g01_event1::act(int i, int j) {
    show(i, j, true);
    EV_SYMBOL_ANI[i][j]->play("g01_ev_symbol_ani2");
    ev_effect_ptc[i][j]->play();
    face(i, j);
}

// Tells whether START still has cells to flip; both reel bounds are inclusive.
bool g01_event1::marked(int first_reel, int last_reel) const {
    for (int i = first_reel; i <= last_reel; ++i)
        for (int j = 0; j < kRows; ++j)
            if (cell(i, j).stat) return true;
    return false;
}

void g01_event1::begin() {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) cell(i, j).act = false;
    EventStr.ev1_index = 0;
    EventStr.next(EV_SEQ::START);
}

void g01_event1::end() {
    EventStr.next(EV_SEQ::END);
    EventStr.act_sw = false;
}

bool g01_event1::EventAction() {
    // Returns true when nothing is running, so an idle event reads as finished.
    if (!EventStr.act_sw) return !EventStr.act_sw;
    if (EventStr.seq == EV_SEQ::READY) {
        begin();
        return !EventStr.act_sw;
    }
    switch (G_DEF->CBOXF->cbox.event1kind) {
    case 1: Event01(); break;
    case 2: Event02(); break;
    case 3: Event03(); break;
    default: end(); break;
    }
    return !EventStr.act_sw;
}

void g01_event1::Event01() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    if (e.seq == EV_SEQ::START) {
        if (e.dly < 120) return;
        e.dly = 0;
        bool any = false;
        // Row 0 stands for its whole reel here, and reels are flipped by index from the left. With
        // two marked reels, two waits of 120 flip reels 0 and 1, and the third finds no mark and
        // goes to ACT.
        for (int i = 0; i < kReels; ++i) any = any || cell(i, 0).stat;
        if (any && e.ev1_index < kReels) {
            for (int j = 0; j < kRows; ++j) flip(e.ev1_index, j);
            ++e.ev1_index;
        } else {
            e.seq = EV_SEQ::ACT;
        }
        return;
    }
    if (e.seq != EV_SEQ::ACT) return;
    // dly was zeroed before the switch, so this runs once, on the first ACT call.
    if (e.dly == 1) {
        shakes();
        play(G01SND::EV_SYMBOL_COME_SND);
        for (int i = 0; i < kReels; ++i)
            for (int j = 0; j < kRows; ++j)
                if (cell(i, j).act) act(i, j);
    }
    if (e.dly >= 61) end();
}

void g01_event1::Event02() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    if (e.seq == EV_SEQ::START) {
        if (e.dly < 60) return;
        e.dly = 0;
        // Reel 0 is left out: its marks wait for the row-by-row reveal in ACT.
        if (!marked(1, kReels - 1)) {
            e.seq = EV_SEQ::ACT;
            return;
        }
        // Redraws until it hits a marked cell; marked has just confirmed that one is in this
        // range.
        for (;;) {
            const int i = engine::Random::Range(1, 5);
            const int j = engine::Random::Range(0, 3);
            if (!cell(i, j).stat) continue;
            flip(i, j);
            break;
        }
        return;
    }
    if (e.seq != EV_SEQ::ACT) return;
    if (e.dly == 60) {
        shakes();
        play(G01SND::EV_3STOP_SND);
        for (int i = 0; i < kReels; ++i)
            for (int j = 0; j < kRows; ++j)
                if (cell(i, j).act) act(i, j);
    }
    // Reveals reel 0 at counts 180, 240 and 300, and the last one ends the event in the same call.
    if (e.dly >= 180 && (e.dly - 180) % 60 == 0 && e.ev1_index < kRows) {
        const int j = e.ev1_index;
        shakes();
        play(G01SND::EV_3STOP_SND);
        play(G01SND::EV_SYMBOL_BOOM_SND);
        act(0, j);
        cell(0, j).stat = false;
        ++e.ev1_index;
    }
    if (e.ev1_index >= kRows) end();
}

void g01_event1::Event03() {
    EVENTSTR& e = EventStr;
    ++e.dly;
    if (e.seq == EV_SEQ::START) {
        if (e.dly == 60 && e.ev1_index < kRows)
            for (int i = 1; i <= 3; ++i)
                if (cell(i, e.ev1_index).stat) flip(i, e.ev1_index);
        if (e.dly < 90) return;
        // Rows follow each other every 31 calls: flip at 60, wait to 90, drop to 59. Having no
        // marks left, or the last row done, leads to ACT.
        if (marked(1, 3) && e.ev1_index + 1 < kRows) {
            ++e.ev1_index;
            e.dly = 59;  // the next row flips on the following frame
        } else {
            e.next(EV_SEQ::ACT);
        }
        return;
    }
    if (e.seq != EV_SEQ::ACT) return;
    if (e.dly >= 120) {
        shakes();
        play(G01SND::EV_SYMBOL_COME_SND);
        for (int i = 0; i < kReels; ++i)
            for (int j = 0; j < kRows; ++j)
                if (cell(i, j).act) act(i, j);
        end();
    }
}
