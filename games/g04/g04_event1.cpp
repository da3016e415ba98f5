/*
 * Plays the event shows one frame per call, as step sequences kept in EventStr. The preview in
 * g04_yego calls EventStartSet once and then EventAction each frame until it returns true;
 * g04_main drives EventFirst3Set and EventFirst3Action the same way after the stop. What to show
 * comes from the outcome builder's wild_str cells: stat marks a cell still to be played, and kinds
 * 1 and 2 trade it for act while the cell is in progress. The train of those two kinds belongs to
 * g04_yego and is moved from here through its methods.
 */
#include "games/g04/g04_event1.h"

#include "engine/engine.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/g04/g04_def.h"
#include "games/g04/g04_yego.h"

namespace {

constexpr engine::Rgba kWhite{1, 1, 1, 1};
constexpr engine::Rgba kDark{0.1f, 0.1f, 0.1f, 1};
// Where the kind-2 train stands below each reel.
constexpr float kReelX[g04_event1::kReels] = {-3.5f, -1.75f, 0, 1.75f, 3.5f};
// The train x at which each reel's drop begins (the sixth is never reached).
constexpr std::array<float, 6> kDropX{-4.0f, -7.23f, -10.43f, -13.63f, -16.78f, -20.32f};
constexpr float kFlightHigh = 0.3f;
constexpr float kFlightSpeed = 0.07f;

}  // namespace

// Binds the scene objects by name. One that is not found leaves its reference empty; later uses
// test for that, so a show keeps its timing and merely lacks that part.
void g04_event1::BeginScript() {
    GameEvent::BeginScript();
    if (engine::Ref<engine::GameObject> m = engine::find("MainFunc")) EV_MAINFRAME_ANI = m->get<engine::Animation>();
    using games::shows::bind_grid;
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_back_spt", ev_back);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box);
    bind_grid("EV_REEL_{reel}/ev_symbol{row}_ptc", ev_symbol_boom_ptc);
    // The rest positions must be read before a show moves a symbol: they are the landing points of
    // the flights and the places kind 2 and First3 put their faces back to.
    games::shows::local_positions(EV_SYMBOL_ANI, EventStr.ev_org_pos);
    if (engine::Ref<engine::GameObject> ptc = engine::find("EV_PTC")) {
        if (auto c = ptc->find("ev_center_ptc")) ev_center_ptc = c->get<engine::ParticleSystem>();
        if (auto s = ptc->find("ev_center_smog_ptc")) ev_center_smog_ptc = s->get<engine::ParticleSystem>();
    }
    if (engine::Ref<engine::GameObject> e = engine::find("EVENT1_SYMBOL"))
        if (auto s = e->find("ev_start_pos")) ev_start_pos = s->transform().local_position();
    if (engine::Ref<engine::GameObject> t = engine::find("EV_F3_TRAIN_ANI")) EV_F3_TRAIN_ANI = t->get<engine::Animation>();
    EventStr.ev_symbol_su.fill(0);
    EventStr.ev_drop_pos_x.fill(0);
    EventStr.ev_symbol_dly.fill(0);
    // Comes last because it hides and disables the objects bound above.
    Reset();
}

// Switches the two animations off as well as hiding the faces; main_clip and the First3 show
// enable them again before they play a clip.
void g04_event1::Reset() {
    EventStr.act_sw = false;
    EventStr.dly = 0;
    EventObjectStatusOff();
    if (engine::Animation* a = EV_F3_TRAIN_ANI.get()) a->set_enabled(false);
    if (engine::Animation* a = EV_MAINFRAME_ANI.get()) a->set_enabled(false);
}

void g04_event1::show(const engine::Ref<engine::SpriteRenderer>& s, bool on) {
    if (engine::SpriteRenderer* r = s.get()) r->object().set_active(on);
}

// Kind 1 depends on this: Event01WildAct takes a hidden face as the sign that its flight has not
// begun.
void g04_event1::EventObjectStatusOff() {
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            show(ev_symbol[i][j], false);
            show(ev_back[i][j], false);
            show(ev_box[i][j], false);
        }
}

// Returns a reference into the builder's own grid, not a copy, so clearing stat or act here
// changes the data the builder holds.
WILD_STR& g04_event1::cell(int i, int j) const { return G_DEF->CBOXF->wild_str[i][j]; }
g04_yego& g04_event1::yego() const { return *G_DEF->as<g04_yego>(); }

engine::GameObject* g04_event1::symbol_object(int i, int j) const {
    engine::Animation* a = EV_SYMBOL_ANI[i][j].get();
    return a ? &a->object() : nullptr;
}

void g04_event1::set_face(int i, int j, int kind) {
    // A kind outside the name table gives an empty name instead of an out-of-range read. The
    // sprite below is chosen by kind alone.
    EventStr.temp_sym = kind >= 0 && size_t(kind) < PB_DEF->symbol_name.size() ? PB_DEF->symbol_name[size_t(kind)] : "";
    if (engine::SpriteRenderer* s = ev_symbol[i][j].get()) s->sprite = PB_DEF->SymbolSprite(kind, 0);
}

void g04_event1::play_clip(int i, int j, const char* clip) {
    if (engine::Animation* a = EV_SYMBOL_ANI[i][j].get()) {
        a->set_enabled(true);
        a->play(clip);
    }
}

void g04_event1::main_clip(const char* clip) {
    if (engine::Animation* a = EV_MAINFRAME_ANI.get()) {
        a->set_enabled(true);
        a->play(clip);
    }
}

// ---------------------------------------------------------------- flights --

void g04_event1::SetMoveParabola(engine::Vec3 target_pos, engine::Vec3 obj_pos, float high, float speed, int j) {
    // There is one flight per row, not per cell. That is enough because kind 1 finishes one reel
    // before it starts the next.
    MoveStr[size_t(j)].set(target_pos, obj_pos, high, speed);
}

engine::Vec3 g04_event1::MoveToDesParabola(engine::Vec3 obj_pos, int j) {
    (void)obj_pos;
    // The position comes from the stored flight, not from obj_pos, and each call advances it, so
    // call this once per frame for a flying row.
    return MoveStr[size_t(j)].step();
}

// ---------------------------------------------------------------- kinds 1, 2

void g04_event1::EventStartSet() {
    EventStr.next(EV_SEQ::READY);
    EventStr.ev_symbol_su.fill(0);
    EventStr.ev_index = 0;
    // Kind 2 needs none of this: it places its symbols at their rest positions and picks its reels
    // at random.
    if (G_DEF->CBOXF->cbox.event1kind == 1) {
        EventStr.ev_start_pos = ev_start_pos;
        EventStr.ev_drop_pos_x = kDropX;
        EventStr.ev_symbol_dly.fill(0);
    }
}

// One frame of kind 1 or 2. Kind 1 goes through READY, START and ACT once for each reel in order,
// with ev_index as the reel. Kind 2 goes through them once for each chosen reel, and there
// ev_index only tells whether a reel was found.
bool g04_event1::EventAction() {
    EVENTSTR& e = EventStr;
    const bool kind1 = G_DEF->CBOXF->cbox.event1kind == 1;
    g04_yego& train = yego();
    switch (e.seq) {
    case EV_SEQ::READY:
        e.dly += 1;
        if (kind1) {
            // Without a train in the scene every reel takes its turn at once.
            if (!train.HasTrain() || train.YegoTrainPosX() <= e.ev_drop_pos_x[size_t(e.ev_index)]) {
                Event01WildSet();
                EventStr.next(EV_SEQ::START);
            } else {
                // From its start at x = 12 the train needs about 320 of these frames to reach the
                // first drop point: 16 units at 0.05 each.
                train.YegoTrainMove(0.05f);
            }
        } else if (e.dly >= 60) {
            Event02WildSet();
            // Event02WildSet leaves ev_index at kReels when no chosen reel remains, which ends the
            // loop of reels.
            EventStr.next(e.ev_index < kReels ? EV_SEQ::START : EV_SEQ::ADDWIN);
        }
        break;
    case EV_SEQ::START:
        if (kind1) {
            train.YegoTrainMove(0.03f);
            if (Event01WildStart()) EventStr.next(EV_SEQ::ACT);
        } else if (Event02WildStart()) {
            EventStr.next(EV_SEQ::ACT);
        }
        break;
    case EV_SEQ::ACT:
        e.dly += 1;
        if (kind1) {
            train.YegoTrainMove(0.03f);
            if (Event01WildAct()) {
                e.ev_index += 1;
                // Leaving at kReels keeps ev_index within the rows of the cell grid when READY and
                // START use it.
                EventStr.next(e.ev_index < kReels ? EV_SEQ::READY : EV_SEQ::ADDWIN);
            }
        } else if (Event02WildAct()) {
            EventStr.next(EV_SEQ::READY);
        }
        break;
    case EV_SEQ::ADDWIN:
        EventStr.next(EV_SEQ::END);
        break;
    case EV_SEQ::END:
        e.dly += 1;
        if (kind1) train.YegoTrainMove(0.05f);
        // The show holds for 121 frames, in which kind 1's train rolls on by about 6 units.
        if (e.dly > 120) {
            e.dly = 0;
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// Prepares the wilds of the current reel at the drop start, still hidden. The delays count only
// the marked rows: with rows 0 and 2 marked, row 0 gets 0 and row 2 gets 10.
void g04_event1::Event01WildSet() {
    const int r = EventStr.ev_index;
    int n = 0;
    for (int k = 0; k < kRows; ++k) {
        if (!cell(r, k).stat) continue;
        if (engine::GameObject* o = symbol_object(r, k)) o->transform().set_local_position(EventStr.ev_start_pos);
        set_face(r, k, cell(r, k).reelkind);
        EventStr.ev_symbol_dly[size_t(k)] = 10 * n++;
    }
}

// Returns true only on a frame with nothing to launch. A reel with wilds therefore takes two START
// frames: the first launches them and clears stat, the second finds none left and lets ACT begin.
// A reel without wilds passes on its first frame.
bool g04_event1::Event01WildStart() {
    const int r = EventStr.ev_index;
    bool launched = false;
    for (int k = 0; k < kRows; ++k) {
        WILD_STR& c = cell(r, k);
        if (!c.stat) continue;
        const engine::GameObject* o = symbol_object(r, k);
        // The flight starts where Event01WildSet put the symbol; the stored start point stands in
        // if the scene has no such object.
        SetMoveParabola(EventStr.ev_org_pos[size_t(r)][size_t(k)], o ? o->transform().local_position() : EventStr.ev_start_pos,
                        kFlightHigh, kFlightSpeed, k);
        play_clip(r, k, "g04_ev_symbol_ani1");
        c.stat = false;
        c.act = true;
        launched = true;
    }
    if (launched) return false;
    play(G04SND::EV_DRAW_MISS_SND);
    if (engine::ParticleSystem* p = ev_center_smog_ptc.get()) p->play();
    return true;
}

// Flies the launched wilds of one reel and returns true once all have landed. A waiting row
// returns early, so the delays below it do not run yet and the waits add up. With all three rows
// wild the delays are 0, 10 and 20, and the flights begin on frames 1, 10 and 29.
bool g04_event1::Event01WildAct() {
    const int r = EventStr.ev_index;
    for (int k = 0; k < kRows; ++k) {
        WILD_STR& c = cell(r, k);
        if (!c.act) continue;
        // Rows further down wait for this one's launch delay.
        if (--EventStr.ev_symbol_dly[size_t(k)] > 0) return false;
        engine::SpriteRenderer* face = ev_symbol[size_t(r)][size_t(k)].get();
        // A face is hidden only until its first flight frame, so the draw sound and burst come
        // once per wild.
        if (face && !face->object().active_self()) {
            play(G04SND::EV_DRAW_START_SND);
            face->object().set_active(true);
            if (engine::ParticleSystem* p = ev_center_ptc.get()) p->play();
        }
        engine::GameObject* o = symbol_object(r, k);
        // The landing is judged by this returned point, not by the object, so a flight also ends
        // when the object is missing.
        const engine::Vec3 at = MoveToDesParabola(o ? o->transform().local_position() : engine::Vec3{}, k);
        if (o) o->transform().set_local_position(at);
        // kLanded is a squared distance, so the flight must come within 0.00001 units of the rest
        // position to count as landed.
        if ((at - EventStr.ev_org_pos[size_t(r)][size_t(k)]).sqr_length() < kLanded) {
            play(G04SND::EV_SMALL_WILD_SND);
            shake({kMainCam, kBgCam}, 0.1f, 10);
            if (engine::Animation* a = EV_SYMBOL_ANI[size_t(r)][size_t(k)].get()) a->stop("g04_ev_symbol_ani1");
            play_clip(r, k, "g04_ev_symbol_ani2");
            c.act = false;
            main_clip("g04_main_lay_move1");
            if (engine::ParticleSystem* p = ev_symbol_boom_ptc[size_t(r)][size_t(k)].get()) p->play();
        }
    }
    // A separate pass is needed because a row landing in the loop above says nothing about the
    // rows before it.
    for (int k = 0; k < kRows; ++k)
        if (cell(r, k).act) return false;
    return true;
}

// Picks one of the reels still marked and sets the train below it. Row 0's flag stands for the
// whole reel, as kind 2 turns all three rows wild.
void g04_event1::Event02WildSet() {
    EventStr.ev_index = kReels;
    bool any = false;
    for (int i = 0; i < kReels; ++i) any = any || cell(i, 0).stat;
    if (!any) return;
    EventStr.ev_index = 0;
    // Draws again until a marked reel comes up. The loop can end only because the scan above found
    // at least one.
    int r = engine::Random::Range(0, kReels);
    while (!cell(r, 0).stat) r = engine::Random::Range(0, kReels);
    yego().YegoTranPosEv2(kReelX[r]);
    for (int k = 0; k < kRows; ++k) {
        if (engine::GameObject* o = symbol_object(r, k))
            o->transform().set_local_position(EventStr.ev_org_pos[size_t(r)][size_t(k)]);
        set_face(r, k, cell(r, k).reelkind);
    }
    // Clearing stat takes this reel out of the next draw, while act tells Event02WildAct which
    // reel to turn.
    cell(r, 0).stat = false;
    cell(r, 0).act = true;
    play(G04SND::EV_TRAIN_MOVE_SND);
    play(G04SND::EV_START_SND);
}

// Counts its own frames, as EventAction does not in START for kind 2. In 120 frames the train
// climbs 30 units, from y = -9 to 21.
bool g04_event1::Event02WildStart() {
    EventStr.dly += 1;
    yego().YegoTrainMove(0.25f);
    return EventStr.dly >= 120;
}

bool g04_event1::Event02WildAct() {
    yego().YegoTrainMove(0.25f);
    int r = -1;
    for (int i = 0; i < kReels && r < 0; ++i)
        if (cell(i, 0).act) r = i;
    // The first ACT frame turns the reel and clears act, so the later frames find no reel and only
    // wait, with the train still climbing, until frame 120.
    if (r < 0) return EventStr.dly >= 120;
    shake({kMainCam, kBgCam}, 0.1f, 20);
    for (int k = 0; k < kRows; ++k) {
        show(ev_symbol[size_t(r)][size_t(k)], true);
        play_clip(r, k, "g04_ev_symbol_ani2");
        cell(r, k).act = false;
        if (engine::ParticleSystem* p = ev_symbol_boom_ptc[size_t(r)][size_t(k)].get()) p->play();
    }
    play(G04SND::EV_BIG_WILD_SND);
    play(G04SND::EV_HIT_SND);
    stop(G04SND::EV_TRAIN_MOVE_SND);
    return EventStr.dly >= 120;
}

// ---------------------------------------------------------------- First3 ---

void g04_event1::EventFirst3Set() {
    EventStr.next(EV_SEQ::READY);
    PB_DEF->P_BUTTONF->Button_stop->interactable = false;
}

// Reels 1 to 4 take colour c: with win_clip only their faces that are
// neither the First3 symbol nor wild, while a First3 or wild face inside the
// window (reel 0 included) plays its win clip. Reel 0 is never tinted.
void g04_event1::paint_reels(engine::Rgba c, bool win_clip) {
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    // Reel 0 carries the same symbol in all rows in this event, so its top cell names the First3
    // symbol.
    const int f = cell(0, 0).reelkind;
    for (int i = 0; i < kReels; ++i) {
        const int slots = G_DEF->view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            const int face = sym.GetSymbolKind(i, j);
            const bool lit = face == f || face == games::R_0W;
            // An unlit face on reel 0 matches neither branch and keeps its look. Without win_clip
            // every face of reels 1 to 4 gets the colour, which is how the dimming is taken back.
            if (i >= 1 && (!win_clip || !lit)) {
                sym.SetSymbolColor(i, j, c);
                sym.SymbolBackColorSet(i, j, c);
                sym.SetSymbolSubObject(i, j, 0, face == games::R_0W ? 1 : 0, false);
            } else if (win_clip && lit) {
                const int row = sym.GetSymbolDimLoc(i, j, slots);
                // A reel carries more faces than the window shows; those outside rows 0 to 2 stay
                // still.
                if (row >= 0 && row <= 2) sym.SetSymbolAnimation(i, j, 1);
            }
        }
    }
}

// One frame of the First3 show. The tests for an exact frame work because dly starts at zero in
// each step and grows by one per call.
bool g04_event1::EventFirst3Action() {
    EVENTSTR& e = EventStr;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (++e.dly >= 60) {
            play(G04SND::EV_TRAIN_MOVE_SND);
            play(G04SND::EV_START_SND);
            PB_DEF->PB_CAM->FadeSet(true, 1, kWhite, 0.1f);
            paint_reels(kDark, true);
            EventStr.next(EV_SEQ::START);
        }
        break;
    case EV_SEQ::START: {
        ++e.dly;
        engine::Animation* train = EV_F3_TRAIN_ANI.get();
        if (e.dly == 1) {
            if (train) {
                train->set_enabled(true);
                train->play("g04_f3_train_come");
            }
            play(G04SND::EV_SMALL_WILD_SND);
            shake({kMainCam, kBgCam}, 0.1f, 6000);
        }
        if (e.dly == 60) play(G04SND::EV_SIDE_TRAIN_COME_SND);
        // The new symbols appear while the side train's clip may still be running; ACT then gives
        // the same cells their second clip.
        if (e.dly == 240) {
            play(G04SND::EV_HIT_SND);
            play(G04SND::EV_SMALL_UP_SND);
            shake({kMainCam, kBgCam}, 0.2f, 20);
            EventFirst3SymbolSet(0);
            main_clip("g04_main_lay_move3");
        }
        // A scene without the train counts as passed, so START then ends at frame 420.
        const bool passed = !train || !train->is_playing("g04_f3_train_come");
        // A clip that ends at frame 300 still waits for 420, one that ends at 700 goes on at 700,
        // and one that never ends is cut off at 1200.
        if ((passed && e.dly >= kF3TrainFrames) || e.dly >= kF3ClipCap) {
            if (!passed) engine::log_debug("g04: the side train's clip did not end; the First3 show goes on");
            EventStr.next(EV_SEQ::ACT);
        }
        break;
    }
    case EV_SEQ::ACT:
        ++e.dly;
        if (e.dly == 1) {
            play(G04SND::EV_SMALL_WILD_SND);
            EventFirst3SymbolSet(1);
        }
        if (e.dly >= 60) EventStr.next(EV_SEQ::ADDWIN);
        break;
    case EV_SEQ::ADDWIN:
        EventStr.next(EV_SEQ::END);
        break;
    case EV_SEQ::END:
        if (++e.dly >= 60) {
            stop(G04SND::EV_TRAIN_MOVE_SND);
            PB_DEF->PB_CAM->FadeSet(true, 1, kWhite, 0.1f);
            // Undoes the dark tint from READY; without it reels 1 to 4 would stay dimmed after the
            // show.
            paint_reels(kWhite, false);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// Kind 0 lays the First3 symbol over the marked cells, kind 1 plays the follow-up clip on them.
// Unlike the train shows it leaves stat set, because the second call must find the same cells as
// the first.
void g04_event1::EventFirst3SymbolSet(int kind) {
    const int f = cell(0, 0).reelkind;
    for (int i = 0; i < kReels; ++i)
        for (int j = 0; j < kRows; ++j) {
            if (!cell(i, j).stat) continue;
            if (kind == 0) {
                if (engine::GameObject* o = symbol_object(i, j))
                    o->transform().set_local_position(EventStr.ev_org_pos[size_t(i)][size_t(j)]);
                show(ev_symbol[size_t(i)][size_t(j)], true);
                show(ev_box[size_t(i)][size_t(j)], true);
                set_face(i, j, f);
                play_clip(i, j, "g04_ev_symbol_ani3");
            } else if (kind == 1) {
                play_clip(i, j, "g04_ev_symbol_ani2");
            }
            if (engine::ParticleSystem* p = ev_symbol_boom_ptc[size_t(i)][size_t(j)].get()) p->play();
        }
}
