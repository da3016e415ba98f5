#pragma once
// The module frame of the first-series games (g01-g18): the seven classes a
// game module attaches to its scene object "SCRIPT_" and what they share.
//
//   <m>_main    FirstSeriesMain: scene start, per-frame routine, the spin
//               state machine over GSEQ (playstr.reelact), reel motion and
//               landing, free-spin start and end, leaving the game
//   <m>_def     FirstSeriesDef: the module's tables and the links to the
//               other six classes
//   <m>_cbox    FirstSeriesBuilder: the outcome builder (games::FirstSeriesCbox)
//   <m>_event1  FirstSeriesEvent: the feature-event show
//   <m>_yego    FirstSeriesPreview: the preview played while the reels spin
//   <m>_bgact   FirstSeriesBgact: the background fade, looks and light
//   <m>_sound   FirstSeriesSound: the module's sound slots from 32 on
//
// A module derives its seven classes from these and overrides only what its
// rules change: values go into FrameParams, rules into the virtual hooks of
// FirstSeriesMain (marked "hook"). The engine steps only the main class.
//
// Every spin writes one "spin" record to the trace when its result starts
// (see SpinRecord); its field names are read from outside and stay stable.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "framework/p_def.h"
#include "games/common/background_veil.h"
#include "games/common/cbox_records.h"
#include "games/common/game_frame.h"
#include "games/common/first_series_cbox.h"
#include "games/common/playable_scene.h"
#include "games/common/reel_tables.h"
#include "session/enums.h"

class PUB_Sound;
class PUB_Symbol_Spin;

namespace games {

class FirstSeriesMain;
class FirstSeriesBuilder;
class FirstSeriesEvent;
class FirstSeriesPreview;
class FirstSeriesBgact;
class FirstSeriesSound;

// ---------------------------------------------------------------- tables ---

// The module's tables and the links between its classes (see SeriesDef).
class FirstSeriesDef : public SeriesDef<FirstSeriesMain, FirstSeriesBuilder, FirstSeriesSound, FirstSeriesPreview, FirstSeriesEvent, FirstSeriesBgact> {
public:
    explicit FirstSeriesDef(const ReelTables& tables = tables_5x3(STRIP_SET_A)) : SeriesDef(tables) {}
};

// ---------------------------------------------------------------- builder --

// The outcome builder as a scene component.
class FirstSeriesBuilder : public engine::Component, public FirstSeriesCbox {
public:
    explicit FirstSeriesBuilder(const ReelTables& tables = tables_5x3(STRIP_SET_A), const CboxParams& params = {})
        : FirstSeriesCbox(tables, params) {}
    engine::Ref<FirstSeriesDef> G_DEF;
    engine::Ref<P_def> PB_DEF;
    // In test mode the amount comes from the control panel's test draw,
    // or, with use_test_jumsu, from test_jumsu (scripted runs and tests).
    // Links the registry and the module's tables; the stops go to the main
    // class's reel records.
    virtual void BeginScript();

protected:
    int spin_target() override;
};

// ---------------------------------------------------------------- shows ----

// The feature-event show. The frame resets it at every spin start, steps it
// every play frame while it runs, and hides its objects after the symbols
// are redrawn.
class FirstSeriesEvent : public engine::Component {
public:
    engine::Ref<FirstSeriesDef> G_DEF;
    engine::Ref<P_def> PB_DEF;
    virtual void BeginScript();
    virtual void Reset() {}
    // One step of the running show (the frame calls it while GetEventStatus).
    virtual void EventAction() {}
    virtual bool GetEventStatus() const { return false; }
    virtual void EventObjectStatusOff() {}
};

// The preview played while the reels spin; while the builder's yegonum is
// not 0 the reels do not count down their stops.
class FirstSeriesPreview : public engine::Component {
public:
    // The preview's states (a module uses those its show needs).
    struct YEVO_SEQ {
        enum Value : int {
            READY = 0,
            START = 1,
            MISS = 2,
            SUCCESS = 3,
            ACT = 4,
            EVENT_START = 5,
            ADDWIN = 6,
            ACT_END = 7,
            FINISH = 8,
            END = 9,
        };
    };
    engine::Ref<FirstSeriesDef> G_DEF;
    engine::Ref<P_def> PB_DEF;
    virtual void BeginScript();
    virtual void StartSet() {}
    virtual void FrameUpdate() {}
};

// The reel frame's glide of the previews: each call moves `obj` a fraction
// min(1, 10 x frame time) of the way to `target` (its local position) and
// snaps onto it within 0.01; true once it stands there (squared distance
// below 1e-10), and when there is no object.
bool glide_reel_frame(engine::GameObject* obj, engine::Vec3 target);

// The background: a black fade sprite in front of it, the base and free-spin
// looks and the light.
class FirstSeriesBgact : public engine::Component {
public:
    // The veil's fade (fade_sw, fade_type, limit_al) and the free-spin look.
    struct BGSTR : VeilState {
        bool free_sw = false;
    };
    BGSTR BgStr;
    engine::Ref<engine::SpriteRenderer> fadewhite_spt;
    engine::Ref<FirstSeriesDef> G_DEF;
    engine::Ref<P_def> PB_DEF;

    virtual void BeginScript();
    // sw false: hidden (transparent, scale 0). sw true: shown at scale 1;
    // type 1 from alpha 0 darkening to limit_al, type 0 from alpha 1 clearing.
    void BackFadeSet(bool sw, int type, float limit_al);
    // One fade step while a fade runs.
    void BackFadeAct();
    virtual void BgKindSet(int kind) { BgStr.free_sw = kind != 0; }
    virtual void BgLightOnOff(bool) {}
    // The fade step, then the module's own scenery motion.
    virtual void FrameUpdate() { BackFadeAct(); }
};

// The module's sounds (see SeriesSound).
class FirstSeriesSound : public SeriesSound {
public:
    explicit FirstSeriesSound(std::vector<std::string> names_from_35 = {}) : SeriesSound(std::move(names_from_35)) {}
};

// ---------------------------------------------------------------- main -----

// What the first-series games differ in by value.
struct FrameParams {
    // The module's name ("g01"), as the spin record gives it.
    std::string module;
    // The game's root object, hidden while a community event runs.
    std::string community_id;
    // The pay-table pages show the wild's entry.
    bool help_wild = true;
    // Free spins for 3, 4 and 5 bonus symbols (award and retrigger boards).
    std::array<int, 3> free_spins{7, 10, 15};
    // Free spins a retrigger adds for 3, 4 and 5 bonus symbols, where they
    // differ from the award's.
    std::optional<std::array<int, 3>> more_free_spins;
    // The sound slot a marked bonus symbol plays as it lands (-1: FREE01_SND
    // on from the symbols landed so far).
    int landing_mark_sound = -1;
    // Speed of the reels in the first window (before any spin).
    float first_speed = -13.0f;
    // A bonus face of the first window shows its label.
    bool first_bonus_label = true;
    // A bonus face that a spinning reel or the event redraw places shows its
    // label.
    bool bonus_label = true;
    // A full memory collection is asked for before each spin.
    bool collect_before_spin = false;
    // Ready state with turbo and auto play: the next spin starts at once
    // after a spin without win, 40 frames after one with a win.
    bool turbo_auto_start = false;
    // Anticipation after two bonus reels: reels 3 and 4 follow their left
    // neighbour 8 frames apart (else every later reel waits 120 x k more).
    bool anticipation_cap = true;
    // Landing marks: only reels 0-2, each only when all reels before it are
    // marked (else reels 3 and 4 too, while three can still be reached).
    bool marks_first_three = true;
    // Landing glow: moves to reel i + 1 after reels 0 and 1 and is hidden
    // after reel 3 (else it moves after each of reels 0-3).
    bool glow_hides_after_reel3 = true;
    // The reel-stop sound is left out for a reel whose every cell the event
    // overlay covers.
    bool quiet_covered_reels = true;
    // A result whose spin answer reported a jackpot pauses in state 15.
    bool jackpot_pause = false;
    // A base-game result with play mode 2 and a community event announced
    // (playstr.pre_community_game_sw) pauses in state 21; both pauses end by
    // clearing the jackpot and the announced community event.
    bool community_preview_pause = false;
    // Seconds into the reel-roll sound at which a base-game spin starts it.
    float roll_sound_from = 0;
    // With auto play the spin button is switched off at the spin start
    // (else it stays as the panel's spin set-up left it).
    bool auto_play_locks_spin = true;
    // A base-game result that ends in the ready state clears the shown
    // server event (playstr.B_view_sw) first.
    bool result_clears_event_view = false;
    // Leaving state 14 keeps the stop button and the event switch as the
    // event's show left them.
    bool event_end_keeps_panel = false;
};

// The form of the later first-series games (g07 on): turbo auto play starts
// the next spin at once after a loss and 40 frames after a win, the
// anticipation after two bonus reels delays every later reel by 120 x k,
// reels 3 and 4 are marked too while three bonus symbols can be reached,
// the landing glow follows each of reels 0-3, and a result pauses for a
// jackpot (state 15) or an announced community event (state 21). A module
// sets its name, root object and the values its rules change on top.
FrameParams first_series_later_frame();

class FirstSeriesMain : public engine::Behaviour, public PlayableScene {
public:
    static constexpr int MAXSPEED = 300;
    static constexpr int STOP_DLY = 8;
    static constexpr float kStartSpeed = -150.0f;
    static constexpr int kAccel = 15;
    static constexpr int kStartDelay = 10;
    static constexpr int kBaseStopDelay = 60;
    static constexpr int kAnticipation = 120;
    static constexpr int kJackpotFrames = 60;

    explicit FirstSeriesMain(FrameParams params = {});

    int32_t GAME_EXIT_SWITCH = 0;
    std::array<REEL_STR, REEL_COUNT> reelstr{};
    int32_t auto_start_dly = 20;
    std::array<bool, REEL_COUNT> free_stopact_sw{};
    engine::Ref<FirstSeriesDef> G_DEF;
    engine::Ref<P_def> PB_DEF;
    FrameObjects FRAME_OBJECT;

    const FrameParams& params() const { return params_; }

    // Engine entry points: scene start and the per-frame routine.
    void start() override;
    void step() override;

    void GameLoop();
    bool GameStart();
    void PlayGame();
    void PlayFrameUpdate();
    void FrameObjectLoad();
    void FrameKindSet(int kind);

    void SpinStartFreeSpin();
    void SpinStartSet();
    void ReelSpinStartReset();
    virtual void SpinStartCheck2FreeSymbol();
    void ReelSpinFunc();
    void ReelAllstopCheck();
    // Redraws the window's faces from the builder's final window (a module
    // whose event redraws its own way replaces it).
    virtual void ChangeEventSymbol();
    bool FreeSpinStart();
    bool FreeSpinResult();

    // The spin records of this scene, in order (the trace gets each too).
    const std::vector<nlohmann::json>& spin_records() const { return spin_records_; }

protected:
    P_def* play_registry() const override { return PB_DEF.get(); }
    OutcomeSearch* play_builder() const override { return G_DEF ? G_DEF->CBOXF.get() : nullptr; }

    // ---- hooks ----
    // Scene start, after the frame's own set-up.
    virtual void OnSceneStart() {}
    // Spin start, after the event show's reset (free-spin box shows).
    virtual void OnSpinStart() {}
    // The face (kind and frame) that the next wrapping slot of reel i
    // receives this frame, from the strip at its count; a module may replace
    // it while the reel spins.
    virtual void SpinFace(int i, int& kind, int& frame) {
        (void)i;
        (void)kind;
        (void)frame;
    }
    // Reel i lands (its last face placed), before its stop clip starts.
    virtual void OnReelLanding(int i) { (void)i; }
    // Reel i's stop clip has ended.
    virtual void OnReelStopped(int i) { (void)i; }
    // All reels stopped with an event: the show's set-up before state 14.
    virtual void OnEventStopped() {}
    // State 14, each frame: true when the event's part after the stop is over.
    virtual bool WildEventStep();
    // The state after state 14 (by default the result's REEL_STOP).
    virtual int EventEndState() const { return GSEQ::REEL_STOP; }
    // The state after all reels stood without an event (by default REEL_STOP;
    // a module with a symbol change after the stop may go there first).
    virtual int PlainStopState() const { return GSEQ::REEL_STOP; }
    // The module's event and preview steps of the per-frame update.
    virtual void ShowsFrameUpdate();
    // Frame 64 of the change into (start) or out of the free-spin look.
    virtual void OnFreeSpinLook(bool start) { (void)start; }
    // Frame 0 of that change, as the white cover starts to grow.
    virtual void OnFreeSpinChange(bool start) { (void)start; }
    // Reel i's face at row r as the anticipation after two bonus reels
    // reads it (by default the final window).
    virtual int AnticipationFace(int i, int r) const;
    // Reel i's face at row r as the landing marks read it (by default the
    // final window).
    virtual int LandingMarkFace(int i, int r) const;
    // A step for a state the frame does not handle (13, 17, ...); false
    // when the module has none either.
    virtual bool ExtraState(int state) {
        (void)state;
        return false;
    }
    // Reel i lands without the reel-stop sound: by default when the event
    // overlay covers its every cell (with quiet_covered_reels).
    virtual bool QuietLanding(int i) const;

    // ---- helpers ----
    // The preview kind the spin record gives, for a module whose preview
    // starts after the build (in the event state).
    void NotePreview(int kind) { spin_.preview = kind; }
    FirstSeriesBuilder& cbox() const;
    // Stop button interactable.
    void StopButton(bool on);
    void Message(int kind);
    void BigWinCheck(bool stop_music);
    PUB_Sound& snd() const;
    PUB_Symbol_Spin& reels() const;
    int rows(int i) const { return G_DEF->symbol_su[size_t(i)]; }
    // Reel i's kind at window row r as the reels show it now (-1 none).
    int shown_kind(int i, int r) const;

private:
    void ResultStep();
    // States 15 and 21: the pause after a result, then the ready state.
    void ResultPause();
    void ReelMove(int i, bool& wrapped, const std::array<bool, REEL_COUNT>& wrapped_now);
    void Land(int i);
    bool in_free() const;
    void record_spin();
    void free_spin_change_at_64(bool start);
    // Free spins of the board for 3, 4 and 5 bonus symbols (a retrigger's
    // during free spins).
    const std::array<int, 3>& board_spins() const;
    bool free_spin_change(bool start);

    FrameParams params_;
    std::vector<nlohmann::json> spin_records_;
    // Per spin, for its record.
    SpinNotes spin_;
};

// The bonus symbols a window shows, counted per reel row by row.
int count_bonus(const int (&window)[REEL_COUNT][MAX_ROWS], int rows);

}  // namespace games
