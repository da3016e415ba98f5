/*
 * Plays t07's wild events frame by frame, together with the figures, caption and ship that go with
 * them. SetEvent rewinds the show, then EventAction is called once a frame and picks a show by
 * cbox.event1kind until one returns true. The three shows share their ready and end steps and
 * differ in how they fire balls and uncover wilds. They read the builder's wild_str: stat marks a
 * wild cell, while act is a working flag whose meaning differs from show to show. The event drives
 * the preview's clips directly, but only gives the background a rotation that its own frame update
 * turns the ship to.
 */
#include "games/t07/t07_shows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/pub_cam.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace {

using games::REEL_COUNT;
using games::shows::clip;
using games::shows::comp;
using games::shows::dt;
using games::shows::from_to;
using games::shows::play;
using games::shows::show;

bool free_spins() { return pub_static::playstr.freespinsw; }

// Every show's ready step: 360 frames; the set-up at 60, the caption at 90,
// the reel frame back and the caption out at 300; the reels dim until 299.
constexpr int kSetUp = 60;
constexpr int kCaption = 90;
constexpr int kFrameBack = 300;
constexpr int kReady = 360;
constexpr float kDimmed = 0.2f;
// Going from 1 to kDimmed at this step takes about 16 frames, and so does the way back.
constexpr float kAlphaStep = 0.05f;

// A fired ball's target starts this high and comes down by the show's step
// a frame to kBallFloor; the ball lands within kBallLanded of it.
constexpr float kBallHeight = 8;
constexpr float kBallFloor = 1;
constexpr float kBallLanded = 0.00001f;
// From height 8 to the floor at 1, the target needs 88 frames at 0.08 a frame and 44 at 0.16.
constexpr float kDrop = 0.08f, kReelDrop = 0.16f;
constexpr float kSpeed = 7, kReelSpeed = 14;

// The flash of each kind's caption (1 random, 2 symbol, 3 reel) and of a hit.
constexpr engine::Rgba kKindFlash[] = {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}};
constexpr engine::Rgba kHitFlash{1, 1, 0, 1};
constexpr float kFlashSpeed = 0.05f;

// The ship faces the reels to fire, and turns back.
constexpr engine::Vec3 kShipFire{0, -90, 0};
constexpr engine::Vec3 kShipRest{0, -120, 0};
constexpr float kShipTurn = 20;  // degrees a second

}  // namespace

// ---------------------------------------------------------------- event ----

games::GameBuilder& t07_event1::builder() const { return *G_DEF->CBOXF; }

// Binds the scene objects and records where targets and balls stand. The balls' start positions
// must be read here, before a flight moves them, because Fire and EventReady put the balls back
// there.
void t07_event1::BeginScript() {
    GameEvent::BeginScript();
    using games::shows::bind_grid;
    MAINFUNC_ANI = comp<engine::Animation>("MainFunc");
    if (MAINFUNC_ANI) MAINFUNC_ANI->set_enabled(false);
    std::array<engine::Ref<engine::GameObject>, REEL_COUNT> targets;
    bind_grid("CANNON_TARGET_POS/pos_{reel0}", targets);
    games::shows::local_positions(targets, EventStr.target_pos);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}", EV_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_BIG_SYMBOL", EV_BIG_SYMBOL_ANI);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_symbol_spt", ev_symbol_spt);
    bind_grid("EV_REEL_{reel}/EV_SYMBOL{row}/ev_box_spt", ev_box_spt);
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int k = 0; k < 2; ++k) {
            auto& ball = ev_cannon_ball[size_t(i)][size_t(k)];
            // The names run through the first set and then the second: reel 3 has cannon_ball3 for
            // k = 0 and cannon_ball8 for k = 1.
            ball = engine::find("SHIP_FIRE_GROP/cannon_ball" + std::to_string(i + 5 * k));
            games::shows::local_position(ball, EventStr.cannon_org_pos[size_t(i)][size_t(k)]);
            show(ball, false);
        }
    bind_grid("EV_SYMBOL_EFX/ev_big_boom_ptc{reel0}", ev_big_boom_ptc);
    bind_grid("EV_SYMBOL_EFX/ev_boom_miss_ptc{reel0}", ev_boom_miss_ptc);
    EventObjectStatusOff();
    show(ev_box_spt, false);
}

// Rewinds the show to its first step at full reel brightness. The per-kind set-up waits until
// frame kSetUp of the ready step, so idx_i and idx_j are just cleared here.
void t07_event1::SetEvent() {
    EventStr.next(EV_SEQ::READY);
    EventStr.idx_i = 0;
    EventStr.idx_j = 0;
    EventStr.act_sw = true;
    EventStr.reel_al = 1;
}

void t07_event1::EventObjectStatusOff() {
    for (auto& reel : ev_symbol_spt) show(reel, false);
    show(EV_BIG_SYMBOL_ANI, false);
}

// Runs one frame of the show for the drawn kind, kind 1 being Event01. A show returns true only
// through EventEnd, on the last frame of its end step.
bool t07_event1::EventAction() {
    // (A kind without a show ends at once: the reels stand as composed.)
    return games::shows::step_kind(*this, builder().cbox.event1kind,
                                   std::array{&t07_event1::Event01, &t07_event1::Event02, &t07_event1::Event03});
}

// Moves the reels' brightness one step towards dimmed (false) or full (true), so it has to be
// called every frame of a fade. The clamps keep it between kDimmed and 1.
void t07_event1::SetEventMainSymbol(bool sw) {
    float& al = EventStr.reel_al;
    if (!sw && al > kDimmed) al = std::max(kDimmed, al - kAlphaStep);
    if (sw && al < 1) al = std::min(1.0f, al + kAlphaStep);
    TintSlots({1, 1, 1, al}, -1, false);
}

// Turns the ship towards the reels or back to rest. The frame's clip is played just for the way
// in; its return belongs to EventReady at kFrameBack, long before the ship turns back.
void t07_event1::EventCamFireMode(bool sw) {
    if (sw) clip(MAINFUNC_ANI, "t07_frame_move");
    const engine::Vec3 to = sw ? kShipFire : kShipRest;
    sibling<t07_bgact>()->BgTargetPosSet(to.x, to.y, to.z);
}

void t07_event1::Hit() {
    P_def& fw = *PB_DEF;
    fw.PB_SNDF->Play(T07SND::EV_BOOM_SND);
    fw.PB_CAM->ShakeCameraSetAll(true, 0.1f, 25);
    fw.PB_CAM->FadeSet(true, 1, kHitFlash, kFlashSpeed);
}

// Starts one ball at reel i. The whole BALL record is overwritten, so the target height and the
// frame count begin afresh, and a flight still running on that reel would be lost.
void t07_event1::Fire(int i, float drop, float speed) {
    // (A ball the scene lacks comes down at once.)
    const auto& ball = ev_cannon_ball[size_t(i)][0];
    // The last landing left the ball at its target, so it has to go back to the cannon before it
    // is shown.
    if (ball) ball->transform().set_local_position(EventStr.cannon_org_pos[size_t(i)][0]);
    show(ball, true);
    balls[size_t(i)] = {true, kBallHeight, drop, speed, 0};
}

bool t07_event1::BallsFlying() const {
    for (const BALL& b : balls)
        if (b.flying) return true;
    return false;
}

// Moves each flying ball by one frame and calls landed(reel) once for each that comes down. The
// ball chases a point whose x and z are fixed and whose y sinks every frame, which bends its path.
template <class F>
void t07_event1::FlyBalls(F landed) {
    for (int i = 0; i < REEL_COUNT; ++i) {
        BALL& b = balls[size_t(i)];
        engine::GameObject* o = ev_cannon_ball[size_t(i)][0].get();
        if (!b.flying) continue;
        b.height = std::max(kBallFloor, b.height - b.drop);
        engine::Vec3 to = EventStr.target_pos[size_t(i)];
        to.y = b.height;
        // Without a scene object there is nothing to move, so the landing is reported on the first
        // frame and the show still goes on.
        bool down = !o;
        if (o) {
            engine::Transform& t = o->transform();
            t.set_local_position(engine::move_towards(t.local_position(), to, b.speed * dt()));
            // The distance is measured to this frame's target height, so a ball that catches the
            // sinking point above the floor lands there.
            down = engine::distance(t.local_position(), to) <= kBallLanded;
            // The shows wait for landings before they go on. This bound ends a flight that does
            // not arrive by itself, which would otherwise hold the event for good.
            if (!down && ++b.frames >= kFlightBound) {
                engine::log_debug("t07: cannon ball of reel " + std::to_string(i) + " put on its target after " +
                                  std::to_string(b.frames) + " frames");
                t.set_local_position(to);
                down = true;
            }
        }
        if (!down) continue;
        // The flight is closed and the ball hidden before the callback, so the callback sees this
        // ball as landed.
        b.flying = false;
        show(ev_cannon_ball[size_t(i)][0], false);
        landed(i);
    }
}

// Lays a wild over cell (i, j) on the event's own sprite and leaves the symbol on the reel below
// untouched. EventObjectStatusOff hides these overlays again.
void t07_event1::Overlay(int i, int j) {
    if (engine::SpriteRenderer* s = ev_symbol_spt[size_t(i)][size_t(j)].get()) {
        s->sprite = PB_DEF->SymbolSprite(games::R_0W, 5);
        s->object().set_active(true);
    }
    clip(EV_SYMBOL_ANI[size_t(i)][size_t(j)], "t07_ev_symbol_come");
}

// The ready step shared by the three shows; d is its frame, counted from 1. The moments are tested
// with ==, so each runs once, provided that d rises by one per call. Returns true from frame
// kReady on.
bool t07_event1::EventReady(int d) {
    P_def& fw = *PB_DEF;
    const int kind = builder().cbox.event1kind;
    if (d == kSetUp) {
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int k = 0; k < 2; ++k) {
                const auto& ball = ev_cannon_ball[size_t(i)][size_t(k)];
                if (ball) ball->transform().set_local_position(EventStr.cannon_org_pos[size_t(i)][size_t(k)]);
            }
        // Drops any flight left over from before, so that BallsFlying and FlyBalls start from
        // nothing.
        balls = {};
        EventCamFireMode(true);
        sibling<t07_yego>()->YegoSymbolAni(t07_yego::CHEER);
        // EventEnd stops this music under the same condition; the two tests must stay alike.
        if (!free_spins()) fw.PB_SNDF->Play(T07SND::EV_BGM);
        if (kind == T07EVENT::RANDOM_WILD) SetEvent01();
        if (kind == T07EVENT::SYMBOL_WILD) SetEvent02();
        if (kind == T07EVENT::REEL_WILD) SetEvent03();
    }
    // The fade ends one frame before kFrameBack, so it does not tint over the faces that are set
    // to white there.
    if (d < kFrameBack) SetEventMainSymbol(false);
    if (d == kCaption) {
        fw.PB_CAM->ShakeCameraSetAll(true, 0.1f, 25);
        Caption();
        // The kind indexes the table directly, with entry 0 as filler, so a new kind needs its own
        // entry here.
        fw.PB_CAM->FadeSet(true, 1, kKindFlash[kind], kFlashSpeed);
    }
    if (d == kFrameBack) {
        clip(MAINFUNC_ANI, "t07_frame_return");
        sibling<t07_yego>()->YegoSymbolAni(t07_yego::CAPTION_OUT);
        if (kind == T07EVENT::SYMBOL_WILD) {
            // The event symbol's faces light up before they are shot.
            PUB_Symbol_Spin& sym = *fw.PB_SYM_SPINF;
            for (int i = 0; i < REEL_COUNT; ++i) {
                const int slots = G_DEF->view_symbolsu[size_t(i)];
                for (int j = 0; j < slots; ++j) {
                    // A slot's index on the spinning reel is not its window row. The row is looked
                    // up, and slots outside the four visible rows are passed over.
                    const int row = sym.GetSymbolDimLoc(i, j, slots);
                    if (row < 0 || row >= kRows || sym.GetSymbolKind(i, j) != builder().cbox.evsymbol_kind1) continue;
                    sym.SetSymbolColor(i, j, engine::Rgba::white());
                    sym.SetSymbolAnimation(i, j, 1);
                }
            }
        }
    }
    return d >= kReady;
}

// Sets the caption's text before its clip starts. The symbol kind has a clip of its own because
// its board also shows the symbol's face; random wild is the default.
void t07_event1::Caption() {
    t07_yego& y = *sibling<t07_yego>();
    switch (builder().cbox.event1kind) {
    case T07EVENT::SYMBOL_WILD:
        y.YegoSymbolTextSet(t07_yego::SYMBOL_WILD);
        y.YegoSymbolAni(t07_yego::SYMBOL_CAPTION_COME);
        break;
    case T07EVENT::REEL_WILD:
        y.YegoSymbolTextSet(t07_yego::REEL_WILD);
        y.YegoSymbolAni(t07_yego::CAPTION_COME);
        break;
    default:
        y.YegoSymbolTextSet(t07_yego::RANDOM_WILD);
        y.YegoSymbolAni(t07_yego::CAPTION_COME);
        break;
    }
}

// The end step shared by the shows: the ship turns back at frame turn_back and the show closes at
// frame last. Brightening starts at frame 60 and needs about 16 frames, so last has to lie beyond
// 75 or the reels would stay dim.
bool t07_event1::EventEnd(int d, int turn_back, int last) {
    if (d == turn_back) EventCamFireMode(false);
    if (d >= 60) SetEventMainSymbol(true);
    if (d < last) return false;
    if (!free_spins()) PB_DEF->PB_SNDF->Stop(T07SND::EV_BGM);
    G_DEF->MAINFUNC->ChangeEventSymbol();
    // Leaves the sequence at its first step with a fresh frame count once the show is over.
    EventStr.next(EV_SEQ::READY);
    return true;
}

// ---- random wild: three volleys of all five balls, each revealing its share

void t07_event1::SetEvent01() {
    auto& ws = builder().wild_str;
    int s = 0;
    for (auto& reel : ws)
        for (auto& cell : reel) {
            // Counts the marked cells, as stat adds 0 or 1, and clears act, which in this show
            // means already revealed.
            s += cell.stat;
            cell.act = false;
        }
    // Every volley gets one cell, and each further cell goes to a random volley. With 10 marked
    // cells, seven are dealt on top of 1, 1, 1, for example to 4, 2, 4. The shares add up to the
    // marked cells because the builder draws at least four.
    EventStr.hit_su = {1, 1, 1};
    for (int k = kVolleys; k < s; ++k) ++EventStr.hit_su[size_t(from_to(0, kVolleys - 1))];
    EventStr.idx_i = 0;
}

// Uncovers n random cells among those still marked, or fewer if they run out. Clearing stat keeps
// a cell out of later volleys, and act remembers it so that Event01 can restore the mark.
void t07_event1::RevealRandomCells(int n) {
    auto& ws = builder().wild_str;
    std::vector<std::pair<int, int>> left;
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int j = 0; j < kRows; ++j)
            if (ws[i][j].stat) left.emplace_back(i, j);
    for (; n > 0 && !left.empty(); --n) {
        const size_t k = size_t(from_to(0, int(left.size()) - 1));
        const auto [i, j] = left[k];
        // Taken out of the list at once, so one volley cannot draw the same cell twice.
        left.erase(left.begin() + std::ptrdiff_t(k));
        Overlay(i, j);
        ws[i][j].stat = false;
        ws[i][j].act = true;
    }
}

// Goes through START and ACT once per volley. The frame number d is taken before FlyBalls runs,
// whose callback may change e.dly.
bool t07_event1::Event01() {
    auto& e = EventStr;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (EventReady(d)) e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if (d == 1) {
            PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 10);
            for (int i = 0; i < REEL_COUNT; ++i) Fire(i, kDrop, kSpeed);
            PB_DEF->PB_SNDF->Play(T07SND::EV_FIRE_SND);
        }
        FlyBalls([&](int i) {
            play(ev_big_boom_ptc[size_t(i)]);
            Hit();
            // Jumps the counter past the test below, so the reveal comes in the very frame in
            // which the last of the five balls lands.
            e.dly = 600;
        });
        if (!BallsFlying() && e.dly >= 600) {
            RevealRandomCells(e.hit_su[size_t(e.idx_i)]);
            e.next(EV_SEQ::ACT);
        }
        return false;
    case EV_SEQ::ACT:
        // Each reveal stands for 120 frames. idx_i then picks the next share, and START is entered
        // again only while idx_i is a valid index into hit_su.
        if (d < 120) return false;
        if (++e.idx_i < kVolleys) {
            e.next(EV_SEQ::START);
            return false;
        }
        // The reveals used up the stat marks. They are put back before the end step, so wild_str
        // again names every wild cell when ChangeEventSymbol is called.
        for (auto& reel : builder().wild_str)
            for (auto& cell : reel)
                if (cell.act) cell.stat = true;
        e.next(EV_SEQ::END);
        return false;
    default:
        return EventEnd(d, 1, 180);
    }
}

// ---- symbol wild: one ball at each reel that holds the symbol

void t07_event1::SetEvent02() {
    // In this show act means that a cell still waits for its ball; nothing waits until the balls
    // are fired.
    for (auto& reel : builder().wild_str)
        for (auto& cell : reel) cell.act = false;
}

// Fires at all reels concerned at once and leaves START when every marked cell has been hit.
bool t07_event1::Event02() {
    auto& e = EventStr;
    auto& ws = builder().wild_str;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (EventReady(d)) e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START: {
        if (d == 1) {
            PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 10);
            for (int i = 0; i < REEL_COUNT; ++i)
                for (int j = 0; j < kRows; ++j) {
                    if (!ws[i][j].stat) continue;
                    PB_DEF->PB_SNDF->Play(T07SND::EV_FIRE_SND);
                    ws[i][j].act = true;
                    // A reel gets one ball however many of its cells are marked: with rows 0 and 2
                    // marked, row 0 fires it and row 2 finds it flying.
                    if (!balls[size_t(i)].flying) Fire(i, kDrop, kSpeed);
                }
        }
        FlyBalls([&](int i) {
            Hit();
            play(ev_big_boom_ptc[size_t(i)]);
            // The one ball uncovers all marked cells of its reel and ends their wait.
            for (int j = 0; j < kRows; ++j) {
                if (!ws[i][j].stat) continue;
                ws[i][j].act = false;
                Overlay(i, j);
            }
        });
        bool waiting = false;
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < kRows; ++j) waiting = waiting || ws[i][j].act;
        // START lasts at least 120 frames, even if the last ball lands sooner.
        if (d >= 120 && !waiting) e.next(EV_SEQ::ACT);
        return false;
    }
    case EV_SEQ::ACT:
        if (d >= 60) e.next(EV_SEQ::END);
        return false;
    default:
        return EventEnd(d, 1, 180);
    }
}

// ---- reel wild: one ball at each reel in turn, a hit on each wild reel

void t07_event1::SetEvent03() {
    // Here idx_i is the reel being shot at, starting from the left.
    EventStr.idx_i = 0;
    for (auto& reel : builder().wild_str)
        for (auto& cell : reel) cell.act = false;
    // Played at frame kSetUp, just after EventCamFireMode has given the ship its turn.
    PB_DEF->PB_SNDF->Play(T07SND::EV_SHIP_MOVE_SND);
}

// Alternates START and ACT five times, one ball at a time, whether or not the reel is wild. The
// target sinks and the ball flies twice as fast as in the other shows.
bool t07_event1::Event03() {
    auto& e = EventStr;
    const int d = ++e.dly;
    switch (e.seq) {
    case EV_SEQ::READY:
        if (EventReady(d)) e.next(EV_SEQ::START);
        return false;
    case EV_SEQ::START:
        if (d == 1) {
            PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 10);
            Fire(e.idx_i, kReelDrop, kReelSpeed);
            PB_DEF->PB_SNDF->Play(T07SND::EV_FIRE_SND);
        }
        FlyBalls([&](int i) {
            PB_DEF->PB_CAM->ShakeCameraSetAll(true, 0.1f, 25);
            // This kind marks whole reels, so row 0 answers for the reel.
            if (builder().wild_str[i][0].stat) {
                Hit();
                play(ev_big_boom_ptc[size_t(i)]);
                clip(EV_BIG_SYMBOL_ANI[size_t(i)], "t07_ev_symbol_big");
            } else {
                PB_DEF->PB_SNDF->Play(T07SND::EV_BOOM_MISS_SND);
                play(ev_boom_miss_ptc[size_t(i)]);
            }
            // The landing itself moves on to the next reel and changes the step. This relies on a
            // single ball in the air, since two landings would skip a reel.
            ++e.idx_i;
            e.next(EV_SEQ::ACT);
        });
        return false;
    case EV_SEQ::ACT:
        if (d < 30) return false;
        // After reel 4 idx_i is 5 and the show ends; before that, the next reel is fired at after
        // a 30-frame pause.
        e.next(e.idx_i < REEL_COUNT ? EV_SEQ::START : EV_SEQ::END);
        return false;
    default:
        // The ship turns back 60 frames in, and the later end leaves it about as long for the turn
        // as the other shows do.
        return EventEnd(d, 60, 240);
    }
}

// ---------------------------------------------------------------- preview --

void t07_yego::BeginScript() {
    // The lookups come first because the reset and the hiding below work on the bound objects.
    GamePreview::BeginScript();
    YEGO_SYM_ANI1 = comp<engine::Animation>("EV_KIND/YEGO_SYM_ANI1");
    YEGO_SYM_ANI2 = comp<engine::Animation>("EV_KIND/YEGO_SYM_ANI2");
    YEGO_SUCCE_ANI = comp<engine::Animation>("EV_KIND/YEGO_SUCCE_ANI");
    yego_ev2_symbol_spt = comp<engine::SpriteRenderer>("EV_KIND/YEGO_SUCCE_ANI/yego_ev2_symbol");
    yego_text = comp<engine::Text>("EV_KIND/YEGO_SUCCE_ANI/yego_text");
    show(yego_ev2_symbol_spt, false);
    show(yego_text, false);
    YegoSymbolAniReset();
    show(YEGO_SYM_ANI1, false);
    show(YEGO_SYM_ANI2, false);
}

// Plays the clip, sounds and shakes of one cue. The main class sends the arrivals and the event
// the rest; an unknown kind does nothing.
void t07_yego::YegoSymbolAni(int kind) {
    P_def& fw = *PB_DEF;
    const auto figure = [&](const engine::Ref<engine::Animation>& a, const char* name) {
        fw.PB_SNDF->Play(T07SND::EV_SYMBOL_STOP_SND);
        clip(a, name);
        fw.PB_CAM->ShakeCameraSet(0, true, 0.1f, 25);
        fw.PB_CAM->ShakeCameraSet(1, true, 0.1f, 25);
        fw.PB_CAM->ShakeCameraSet(2, true, 0.2f, 25);
    };
    const auto board = [&](const char* name) {
        fw.PB_SNDF->Play(T07SND::EV_SYMBOL_HIT_SND);
        fw.PB_SNDF->Play(T07SND::EV_KIND_SND);
        clip(YEGO_SUCCE_ANI, name);
    };
    switch (kind) {
    case LEFT_COME:
        figure(YEGO_SYM_ANI1, "t07_yego_left_come");
        break;
    case RIGHT_COME:
        figure(YEGO_SYM_ANI2, "t07_yego_right_come");
        break;
    case CHEER:
        clip(YEGO_SYM_ANI1, "t07_yego_left_succ");
        clip(YEGO_SYM_ANI2, "t07_yego_right_succ");
        break;
    case CAPTION_COME:
        board("t07_yego_succ_come");
        break;
    case SYMBOL_CAPTION_COME:
        board("t07_yego_succ2_come");
        break;
    case CAPTION_OUT:
        clip(YEGO_SUCCE_ANI, "t07_yego_succ_out");
        break;
    default:
        break;
    }
}

// Writes the caption for one of this class's own kinds. The symbol's face is shown for the symbol
// kind alone and comes from evsymbol_kind1, which the builder sets when it draws that event.
void t07_yego::YegoSymbolTextSet(int kind) {
    engine::SpriteRenderer* s = yego_ev2_symbol_spt.get();
    const bool symbol = kind == SYMBOL_WILD;
    show(yego_ev2_symbol_spt, symbol);
    if (symbol && s) s->sprite = PB_DEF->SymbolSprite(G_DEF->CBOXF->cbox.evsymbol_kind1, 0);
    if (engine::Text* t = yego_text.get()) {
        t->object().set_active(true);
        t->set_text(kind == RANDOM_WILD ? "RANDOM\nWILD" : symbol ? "SYMBOL\nWILD" : "REEL\nWILD");
    }
}

// Sends the figures off at each spin start. One whose animation is not enabled is passed over, so
// a figure that is not in play gets no leaving clip.
void t07_yego::YegoSymbolAniReset() {
    if (YEGO_SYM_ANI1 && YEGO_SYM_ANI1->enabled()) clip(YEGO_SYM_ANI1, "t07_yego_left_out");
    if (YEGO_SYM_ANI2 && YEGO_SYM_ANI2->enabled()) clip(YEGO_SYM_ANI2, "t07_yego_right_out");
}

// ---------------------------------------------------------------- background

void t07_bgact::BeginScript() {
    GameBgact::BeginScript();
    fadewhite_spt = comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    BG_SHIP_OBJ = engine::find("BG_SHIP");
    bg_light_obj = comp<engine::Light>("bg_Directional_light");
    if (engine::Light* l = bg_light_obj.get()) bg_light = l->object().ref();
    BG_NORMAL_OBJ = engine::find("BACKGROUND_NORMAL");
    BG_FREE_OBJ = engine::find("BACKGROUND_FREE");
    show(fadewhite_spt, false);
    if (engine::Scene* scene = engine::scenes().current()) {
        engine::Fog& fog = scene->fog;
        fog.mode = engine::Fog::Mode::Linear;
        fog.color = {0, 0.4117647f, 0.36862746f, 0.5f};
        fog.start = 0;
        fog.end = 100;
        fog.density = 0;
        fog.enabled = false;
    }
    Ship = {};
    // Must follow the lookups above, as it colours the light and switches the two backgrounds.
    BgKindSet(0);
}

// Any kind other than 0 gets the free-spin look, with its orange light.
void t07_bgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    if (engine::Light* l = bg_light_obj.get())
        l->color = kind != 0 ? engine::Rgba{1, 0.3529412f, 0, 1} : engine::Rgba{1, 0.98039216f, 0.78431374f, 1};
    show(BG_FREE_OBJ, kind != 0);
    show(BG_NORMAL_OBJ, kind == 0);
}

// Stores the rotation, in degrees, and raises the flag. FrameUpdate does the turning, so a target
// given outside the wild event waits until that state is entered.
void t07_bgact::BgTargetPosSet(float x, float y, float z) {
    Ship.ship_target_rot = {x, y, z};
    Ship.ship_move_sw = true;
}

// Fades the veil, then moves the ship: it rocks outside the wild event and turns to its stored
// target during it. The two are kept apart because rocking would pull the ship off its aim.
void t07_bgact::FrameUpdate() {
    BackFadeAct();
    engine::GameObject* ship = BG_SHIP_OBJ.get();
    if (!ship) return;
    engine::Transform& t = ship->transform();
    if (pub_static::playstr.reelact != GSEQ::REEL_WILD_EVENT) {
        // The ship rocks on the waves.
        const float v = Ship.ship_idle_value += 0.02f;
        const float s = dt();
        // The phase grows by 0.02 a frame, so the y swing repeats after about 628 frames and the z
        // swing after about 314.
        t.rotate({0, s * std::cos(v / 2) * 3, std::cos(v) * s * 1.5f});
        return;
    }
    if (!Ship.ship_move_sw) return;
    const engine::Quat to = engine::Quat::euler(Ship.ship_target_rot);
    // From rest at -120 degrees to -90 the ship needs about 1.5 seconds at kShipTurn.
    t.set_local_rotation(engine::rotate_towards(t.local_rotation(), to, kShipTurn * dt()));
    // Once the target is reached the flag drops, and the ship holds still until the next target.
    if (engine::same_rotation(t.local_rotation(), to)) Ship.ship_move_sw = false;
}
