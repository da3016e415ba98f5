#pragma once
// The module frame of the second-series games (t01-t24): the seven classes a
// game module attaches to its scene object "SCRIPT_" and what they share.
//
//   <m>_main    SecondSeriesMain: scene start, per-frame routine, the spin
//               state machine over GSEQ (playstr.reelact), reel motion and
//               landing, free-spin start and end, leaving the game
//   <m>_def     SecondSeriesDef: the module's tables and the links to the
//               other six classes
//   <m>_cbox    SecondSeriesBuilder: the outcome builder (games::SecondSeriesCbox)
//   <m>_event1  SecondSeriesEvent: the feature-event show
//   <m>_yego    SecondSeriesPreview: the preview played while the reels spin
//   <m>_bgact   SecondSeriesBgact: the background veil, looks and light
//   <m>_sound   SecondSeriesSound: the module's sound slots from 32 on
//
// A module derives its classes from these and overrides only what its rules
// change: values go into SecondFrameParams, rules into the virtual hooks of
// SecondSeriesMain (marked "hook"). The engine steps only the main class.
//
// Every spin writes one "spin" record (games/common/spin_record.h) when its
// result starts.
#include <array>
#include <cstdint>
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
#include "games/common/playable_scene.h"
#include "games/common/reel_tables.h"
#include "games/common/second_series_cbox.h"

class PUB_Sound;
class PUB_Symbol_Spin;
class PG_buttoncheck;

namespace games {

class SecondSeriesMain;
class SecondSeriesBuilder;
class SecondSeriesEvent;
class SecondSeriesPreview;
class SecondSeriesBgact;
class SecondSeriesSound;

// ---------------------------------------------------------------- tables ---

// The module's tables and the links between its classes (see SeriesDef).
class SecondSeriesDef : public SeriesDef<SecondSeriesMain, SecondSeriesBuilder, SecondSeriesSound, SecondSeriesPreview, SecondSeriesEvent, SecondSeriesBgact> {
public:
    explicit SecondSeriesDef(const ReelTables& tables = tables_5x3(STRIP_SET_A, 25)) : SeriesDef(tables) {}
};

// ---------------------------------------------------------------- builder --

// The outcome builder as a scene component.
class SecondSeriesBuilder : public engine::Component, public SecondSeriesCbox {
public:
    explicit SecondSeriesBuilder(const ReelTables& tables = tables_5x3(STRIP_SET_A, 25),
                                 const SearchPolicy& policy = second_series_policy())
        : SecondSeriesCbox(tables, policy) {}
    engine::Ref<SecondSeriesDef> G_DEF;
    engine::Ref<P_def> PB_DEF;
    // Links the registry and the module's tables; the stops go to the main
    // class's reel records.
    virtual void BeginScript();
    // One spin's outcome: in test mode the base-game target is the control
    // panel's test win; then the search.
    virtual void Compose();

protected:
    // The preview's start, for a module's Cbox_YegoSet.
    void StartPreview();
};

// ---------------------------------------------------------------- shows ----

// The feature-event show. The frame resets it at every spin start and hides
// its overlay objects after the event's faces are drawn into the window.
class SecondSeriesEvent : public engine::Component {
public:
    engine::Ref<SecondSeriesDef> G_DEF;
    engine::Ref<P_def> PB_DEF;
    virtual void BeginScript();
    virtual void Reset() {}
    virtual void SetEvent() {}
    // One frame of the event's show; true when it is over.
    virtual bool EventAction() { return true; }
    virtual void EventObjectStatusOff() {}
    virtual void FrameUpdate() {}
};

// The preview played while the reels spin; while the builder's yegonum is
// not 0 the reels do not count down their stops.
class SecondSeriesPreview : public engine::Component {
public:
    // The preview's states (a module uses those its show needs).
    struct YEGO_SEQ {
        enum Value : int {
            READY = 0,
            START = 1,
            MISS = 2,
            SUCCESS = 3,
            ACT = 4,
            EVENT_START = 5,
            EXTRA_WIN = 6,
            ACT_END = 7,
            FINISH = 8,
            END = 9,
        };
    };
    engine::Ref<SecondSeriesDef> G_DEF;
    engine::Ref<P_def> PB_DEF;
    virtual void BeginScript();
    virtual void StartSet() {}
    virtual void FrameUpdate() {}

protected:
    // Lets the reels stop: yegonum back to 0, the stop button interactable,
    // reel i's stop countdown per_reel x i frames longer.
    void ReleaseReels(int per_reel = 1);
};

// The background: the black veil over it, the normal and free-spin looks and
// the light.
class SecondSeriesBgact : public engine::Component {
public:
    // The veil's fade (fade_sw, fade_type, limit_al) and the free-spin look.
    struct BGSTR : VeilState {
        bool free_sw = false;
    };
    BGSTR BgStr;
    engine::Ref<engine::SpriteRenderer> fadewhite_bg_spt;
    engine::Ref<SecondSeriesDef> G_DEF;
    engine::Ref<P_def> PB_DEF;

    virtual void BeginScript();
    // sw false: hidden (transparent, scale 0). sw true: shown at scale 1;
    // type 1 from alpha 0 darkening to 1 over 20 frames, type 0 from alpha 1
    // lifting to 0.
    void BackFadeSet(bool sw, int type);
    // One veil step while a fade runs.
    void BackFadeAct();
    virtual void BgKindSet(int kind) { BgStr.free_sw = kind != 0; }
    virtual void BgLightOnOff(bool) {}
    // The veil step, then the module's own scenery motion.
    virtual void FrameUpdate() { BackFadeAct(); }

};

// The module's sounds (see SeriesSound).
class SecondSeriesSound : public SeriesSound {
public:
    explicit SecondSeriesSound(std::vector<std::string> names_from_35 = {}) : SeriesSound(std::move(names_from_35)) {}
};

// ---------------------------------------------------------------- main -----

// What the second-series games differ in by value.
struct SecondFrameParams {
    // The module's name ("t02"), as the spin record gives it.
    std::string module;
    // The game's root object, hidden while a community event runs.
    std::string community_id;
    // Free spins for 3, 4 and 5 bonus symbols (award and retrigger boards).
    std::array<int, 3> free_spins{7, 10, 15};
    // In test mode the frame asks for 60 frames a second on a full 1280 x 720
    // screen (some modules ask for nothing).
    bool test_mode_screen = true;
    // Reel motion: the speed a spin starts at, the gain per frame, the alpha
    // a spinning reel dims to, and whether the slots' backs dim with it.
    float start_speed = -190.0f;
    float accel = 20.0f;
    float spin_alpha = 0.5f;
    bool dim_backs = false;
    // The window the anticipation reads: 0 the composed one, 1 the one
    // before the event's rewrite.
    int anticipation_window = 0;
    // The background light goes off while a community event runs and in the
    // jackpot pause.
    bool light_switch = true;
    // Frames from entering the end of free spins to the start of the change
    // out of their look.
    int free_end_delay = 0;
    // Under auto play a spin makes the spin button non-interactable.
    bool auto_locks_spin = true;
    // At the result: an award outside free spins plays the waiting music; a
    // spin with the jackpot switch set pauses for it; the last free spin
    // takes the extra win off the screen.
    bool award_wait_music = true;
    bool jackpot_pause = true;
    bool remove_extra_win = true;
    // The top reel speed in normal play and in free spins; the frames between
    // neighbouring reels' stops in normal play and in free spins; the frames
    // between neighbouring reels' starts.
    int max_speed = 300;
    int free_max_speed = 300;
    int stop_step = 18;
    int free_stop_step = 18;
    int start_step = 0;
    // A moving reel is tinted on every frame, not only while its alpha changes.
    bool tint_every_frame = false;
    // The sound slot of a bonus symbol's landing; -1 counts up from FREE01_SND
    // with the landings of the spin.
    int bonus_land_sound = -1;
    // Bonus landings of a spin after which the anticipation follows the stops.
    int anticipation_after = 2;
    // In free spins the stop leads to the big-win check (a module whose free
    // spins show no big win turns it off).
    bool free_spin_big_win = true;
};

class SecondSeriesMain : public engine::Behaviour, public PlayableScene {
public:
    static constexpr int MAXSPEED = 300;
    static constexpr int STOP_DLY = 18;
    static constexpr int kBaseStopDelay = 60;
    static constexpr int kAnticipation = 120;
    static constexpr int kAutoStart = 20;
    static constexpr int kJackpotFrames = 60;

    explicit SecondSeriesMain(SecondFrameParams params = {});

    int32_t GAME_EXIT_SWITCH = 0;
    std::array<REEL_STR, REEL_COUNT> reelstr{};
    std::array<bool, REEL_COUNT> free_stopact_sw{};
    engine::Ref<SecondSeriesDef> G_DEF;
    engine::Ref<P_def> PB_DEF;
    FrameObjects FRAME_OBJECT;

    const SecondFrameParams& params() const { return params_; }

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
    // hook: anticipation delays and landing marks from the composed window.
    virtual void SpinStartCheck2FreeSymbol();
    void ReelSpinFunc();
    void ReelAllstopCheck();
    // hook: the event's faces drawn into the stopped window.
    virtual void ChangeEventSymbol();
    bool FreeSpinStart();
    bool FreeSpinResult();

    // Paths that nothing enters (two-touch and preview play).
    void TwoTouchSecondSet();
    void FreeViewNextAct();
    void PreViewTouchStartSet() {}
    void TwoTouchStartSet() {}

    // The spin records of this scene, in order (the trace gets each too).
    const std::vector<nlohmann::json>& spin_records() const { return spin_records_; }

protected:
    P_def* play_registry() const override { return PB_DEF.get(); }
    OutcomeSearch* play_builder() const override { return G_DEF ? G_DEF->CBOXF.get() : nullptr; }

    // ---- hooks ----
    // Scene start, after the frame's own set-up.
    virtual void OnSceneStart() {}
    // The end of SpinStartSet.
    virtual void OnSpinStart() {}
    // Reel i lands (its last face placed), before its stop clip starts.
    virtual void OnReelLanding(int i) { (void)i; }
    // Reel i has landed while two bonus symbols stand (not on a fast stop):
    // the anticipation moves on to reel i + 1.
    virtual void LandingAnticipation(int i);
    // Reel i's stop clip has ended.
    virtual void OnReelStopped(int i);
    // A bonus symbol that can still count has landed on reel i, window row
    // `row` (after freestr.stopcnt has counted it).
    virtual void OnBonusLanding(int i, int row) {
        (void)i;
        (void)row;
    }
    // Tints every slot of reel i while it moves: white with alpha `al`.
    virtual void TintReel(int i, float al);
    // All reels stand: the state that follows (REEL_WILD_EVENT with an
    // event or in free spins, else REEL_STOP); a module may prepare its show.
    virtual int AllStopNext();
    // State 14, each frame: true when the event's part after the stop is
    // over (the frame then goes on to REEL_STOP).
    virtual bool WildEventStep();
    // The frame of the face drawn in window row `row` by ChangeEventSymbol
    // for a cell the event turned wild; -1 draws the composed face.
    virtual int EventWildFrame(int kind, int row) const;
    // Whether ChangeEventSymbol draws the event's wild face (EventWildFrame)
    // on cell (i, row); by default the cells whose overlay shows the wild.
    virtual bool EventWildCell(int i, int row) const;
    // The preview and event steps of the per-frame update.
    virtual void ShowsFrameUpdate();
    // Frame 64 of the change into (start) or out of the free-spin look.
    virtual void OnFreeSpinLook(bool start) { (void)start; }
    // The module's own step for a state the frame handles, run in place of
    // the frame's; false lets the frame's step run.
    virtual bool OwnStateStep(int state) {
        (void)state;
        return false;
    }
    // A step for a state the frame does not handle; false when the module
    // has none either.
    virtual bool ExtraState(int state) {
        (void)state;
        return false;
    }

    // ---- helpers ----
    SecondSeriesBuilder& cbox() const;
    PG_buttoncheck& panel() const;
    // Stop button interactable.
    void StopButton(bool on);
    void Message(int kind);
    void BigWinCheck();
    PUB_Sound& snd() const;
    PUB_Symbol_Spin& reels() const;
    int rows(int i) const { return G_DEF->symbol_su[size_t(i)]; }
    // Reel i's kind at window row r as the reels show it now (-1 none).
    int shown_kind(int i, int r) const;

private:
    void ResultStep();
    void ReelMove(int i, bool& wrapped, const std::array<bool, REEL_COUNT>& wrapped_now);
    void Land(int i);
    bool in_free() const;
    void record_spin();
    bool free_spin_change(bool start);
    nlohmann::json shown_window() const;

    SecondFrameParams params_;
    std::vector<nlohmann::json> spin_records_;
    // Per spin, for its record.
    SpinNotes spin_;
    // The top speed of the current spin.
    int max_speed_ = MAXSPEED;
};

}  // namespace games
