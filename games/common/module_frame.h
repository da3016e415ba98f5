#pragma once
// The module frame of every game (g01-g18, t01-t24): the seven classes a
// game module attaches to its scene object "SCRIPT_" and what they share.
//
//   <m>_main    GameMain: scene start, per-frame routine, the spin state
//               machine over GSEQ (playstr.reelact), reel motion and landing,
//               free-spin start and end, leaving the game
//   <m>_def     GameDef: the module's tables and the links to the other six
//   <m>_cbox    GameBuilder: the outcome builder (games::OutcomeSearch)
//   <m>_event1  GameEvent: the feature-event show
//   <m>_yego    GamePreview: the preview played while the reels spin
//   <m>_bgact   GameBgact: the background veil, looks and light
//   <m>_sound   GameSound: the module's sound slots from 32 on
//
// A module names itself once, in its parameters (<M>PARA, a ModulePara of
// its catalogue row): its classes take their tables from PARA::ROW, and the
// frame takes the module's name, bet and root object from the row its tables
// class holds. Its sounds are one table of slot and sound object (<M>SND::
// TABLE) that its sound class loads.
//
// A module derives its classes from these and overrides only what its rules
// change: values go into FrameParams (start from a preset below), rules into
// the hooks of GameMain, listed in the hook table further down in the order
// a spin calls them. A series or group of games is a preset of FrameParams
// plus the outcome search's policy. The engine steps only the main class.
//
// Every spin writes one "spin" record (games/common/spin_record.h) when its
// result starts; its field names are read from outside and stay stable. What
// a module adds to it (an event kind the frame cannot read, its own facts)
// goes into its builder's `record`: noted after the build (NoteRecord) and
// added to by the main class and the shows as the spin goes on.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "framework/p_def.h"
#include "framework/play_steps.h"
#include "games/common/background_veil.h"
#include "games/common/cbox_records.h"
#include "games/common/game_frame.h"
#include "games/common/outcome_search.h"
#include "games/common/playable_scene.h"
#include "games/common/reel_tables.h"
#include "games/common/show_helpers.h"
#include "games/common/spin_record.h"
#include "session/enums.h"

class PUB_Sound;
class PUB_Symbol_Spin;
class PG_buttoncheck;

namespace games {

class GameMain;
class GameBuilder;
class GameEvent;
class GamePreview;
class GameBgact;
class GameSound;

// ---------------------------------------------------------------- tables ---

// The module's tables, its catalogue row and the links between its seven
// classes.
class GameDef : public GameTables {
public:
    // (The default row serves the harmless stand-in of an empty handle.)
    explicit GameDef(const ModuleRow& row = {}) : GameTables(*row.tables), row_(row) {}

    const ModuleRow& row() const { return row_; }

    engine::Ref<GameMain> MAINFUNC;
    engine::Ref<GameBuilder> CBOXF;
    engine::Ref<GameSound> SNDF;
    engine::Ref<GamePreview> YEGOF;
    engine::Ref<GameEvent> EV1F;
    engine::Ref<GameBgact> BGACTF;

    // Finds the other six classes on "SCRIPT_".
    void ScrptLoading();

    // A sibling as the module's own class: one of the six links checked
    // against T (an empty handle, whose use is harmless, when it is not a T).
    template <class T>
    engine::Ref<T> as() const {
        if constexpr (std::is_base_of_v<GameMain, T>) return engine::ref_cast<T>(MAINFUNC);
        else if constexpr (std::is_base_of_v<GameBuilder, T>) return engine::ref_cast<T>(CBOXF);
        else if constexpr (std::is_base_of_v<GameSound, T>) return engine::ref_cast<T>(SNDF);
        else if constexpr (std::is_base_of_v<GamePreview, T>) return engine::ref_cast<T>(YEGOF);
        else if constexpr (std::is_base_of_v<GameEvent, T>) return engine::ref_cast<T>(EV1F);
        else return engine::ref_cast<T>(BGACTF);
    }

private:
    ModuleRow row_;
};

// What every class of a module but the main one holds: its tables class
// and the framework's registry, linked at its BeginScript.
class ModulePart : public engine::Component {
public:
    engine::Ref<GameDef> G_DEF;
    engine::Ref<P_def> PB_DEF;
    virtual void BeginScript();

protected:
    // A sibling as the module's own class (see GameDef::as).
    template <class T>
    engine::Ref<T> sibling() const {
        return G_DEF ? G_DEF->as<T>() : engine::Ref<T>{};
    }
    // Tints the symbols and backs (or, `backs` false, the symbols alone) of
    // every slot of reel `reel` (-1: of every reel), as the shows dim, light
    // and hide them.
    void TintSlots(engine::Rgba col, int reel = -1, bool backs = true) const;
    // Tints the symbols and backs of the slots that `which(i, row)` picks,
    // row the window row the slot of reel i stands on (as GetSymbolDimLoc
    // gives it, -1 none).
    void TintSlots(engine::Rgba col, const std::function<bool(int, int)>& which) const;
    // The slot of reel i that stands on window row r (-1 none).
    int slot_on_row(int i, int r) const;

    // The module's sound slot `slot` started or stopped.
    void play(int slot) const;
    void stop(int slot) const;
    // A particle system played (or, `on` false, stopped), as shows::play.
    static void play(const engine::Ref<engine::ParticleSystem>& p) { shows::play(p); }
    static void play(const engine::Ref<engine::ParticleSystem>& p, bool on) { shows::play(p, on); }
    // The cameras a show shakes.
    static constexpr int kUiCam = 0;
    static constexpr int kMainCam = 1;
    static constexpr int kBgCam = 2;
    // Shakes camera `cam` by up to `range` for `frames` frames.
    void shake(int cam, float range, int frames) const;
    // The same for each camera of `cams`, in the order given, by one range
    // or each by its own.
    void shake(std::initializer_list<int> cams, float range, int frames) const;
    struct CamShake {
        int cam;
        float range;
    };
    void shake(std::initializer_list<CamShake> cams, int frames) const;
    // The same for every camera.
    void shake_all(float range, int frames) const;
};

// ---------------------------------------------------------------- builder --

// The outcome builder as a scene component: the search on the module's
// tables with its series' policy.
class GameBuilder : public ModulePart, public OutcomeSearch {
public:
    // (The defaults serve the harmless stand-in of an empty handle.)
    explicit GameBuilder(const ModuleRow& row = {}, const SearchPolicy& policy = first_series_policy())
        : OutcomeSearch(*row.tables, policy) {}
    // Links the registry and the module's tables; the stops go to the main
    // class's reel records.
    void BeginScript() override;
    // One spin's outcome: in test mode the base-game target is the control
    // panel's test draw (kept in test_jumsu) unless use_test_jumsu; then the
    // search.
    virtual void Compose();

    // What the spin's record (games/common/spin_record.h) gives beyond the
    // window, the amounts and the search's notes: cleared by the frame as
    // the spin starts, noted by the builder after its build (NoteRecord),
    // and added to by the main class and the shows as the spin goes on
    // (each respin, a show's split of its pay). The record takes it as it
    // is written.
    struct RecordNotes {
        int event = -1;  // the spin's event kind, -1: the frame's (event1kind while event1sw)
        int event2 = 0;  // a second event's kind, 0 none
        nlohmann::json facts = nlohmann::json::object();  // the module's own facts, by name
    };
    RecordNotes record;
    // Called by the frame once after each spin's build: a module notes in
    // `record` what the build decided that the frame cannot read (an event
    // kind outside event1sw, the symbols and cells its event drew).
    virtual void NoteRecord() {}

protected:
    // The preview's start, for a module's Cbox_YegoSet.
    void StartPreview();
};

// ---------------------------------------------------------------- shows ----

// The feature-event show. The frame resets it at every spin start, steps it
// every play frame while GetEventStatus() holds (a module whose show runs in
// state 14 steps it from its WildEventStep), and hides its objects after the
// event's faces are drawn into the window.
class GameEvent : public ModulePart {
public:
    virtual void Reset() {}
    virtual void SetEvent() {}
    // One frame of the running show; true when it is over.
    virtual bool EventAction() { return true; }
    virtual bool GetEventStatus() const { return false; }
    virtual void EventObjectStatusOff() {}
    virtual void FrameUpdate() {}
    // The select show at the end of free spins (frames with
    // free_spins_end_select): its set-up as the last free spin's result
    // ends, then one frame of it in state 13; the show sets the next state.
    virtual void FreeSelectEventSet() {}
    virtual void FreeSelectEvent();

    // The select's outcome for what is left in the bank (points per level,
    // never converted) where 3000 decides: 0 the free spins end (empty
    // bank), 2 seven more free spins (3000 or more; from 1000 in 7 of 10),
    // else 1 the bank is paid (below 100; from 100 evenly 1 or 2).
    static int BankSelectType(int bank);

protected:
    // The select's steps that its shows share: seven more free spins (the
    // award of 3 bonus symbols and the "more" board); the bank paid once
    // into the free-spin total (times the bet level) and emptied; its end,
    // the veil darkened and then the award state with more spins, else the
    // free-spin result with the total's board.
    void SelectMoreSpins();
    void SelectPayBank();
    void SelectEnd(bool more);
};

// The preview played while the reels spin; while the builder's yegonum is
// not 0 the reels do not count down their stops.
class GamePreview : public ModulePart {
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
    virtual void StartSet() {}
    virtual void FrameUpdate() {}

protected:
    // Lets the reels stop: yegonum back to 0, the stop button interactable,
    // reel i's stop countdown base + per_reel x i frames longer.
    void ReleaseReels(int per_reel = 1, int base = 0);
    // The end most previews take: the window lit again, the step record
    // `s` stopped at step `end`, the reels let go 10 frames apart.
    template <class Seq>
    void EndPreview(Seq& s, int end) {
        TintSlots({1, 1, 1, 1});
        s.next(end);
        s.act_sw = false;
        ReleaseReels(10);
    }
};

// The preview slot of a module that shows none: nothing starts it; once
// started its record would only count frames.
class IdlePreview : public GamePreview {
public:
    struct YEGOSTR : shows::StepSeq<YEGO_SEQ::END> {
        int limit_dly = 0;
    };
    YEGOSTR YegoStr;
    void BeginScript() override;
    void StartSet() override;
    void FrameUpdate() override;
    void Reset() { YegoStr.act_sw = false; }
};


// The reel frame's glide of the previews: each call moves `obj` a fraction
// min(1, rate x frame time) of the way to `target` (its local position) and
// snaps onto it within 0.01; true once it stands there (squared distance
// below 1e-10), and when there is no object.
bool glide_reel_frame(engine::GameObject* obj, engine::Vec3 target, float rate = 10.0f);

// The background: the black veil over it, the normal and free-spin looks and
// the light.
class GameBgact : public ModulePart {
public:
    // The veil's fade (fade_sw, fade_type, limit_al) and the free-spin look.
    struct BGSTR : VeilState {
        bool free_sw = false;
    };
    BGSTR BgStr;
    engine::Ref<engine::SpriteRenderer> fadewhite_spt;

    // sw false: hidden (transparent, scale 0). sw true: shown at scale 1;
    // type 1 from alpha 0 darkening to limit_al, type 0 from alpha 1 clearing.
    void BackFadeSet(bool sw, int type, float limit_al = 1.0f);
    // One veil step while a fade runs.
    void BackFadeAct();
    virtual void BgKindSet(int kind) { BgStr.free_sw = kind != 0; }
    // The background light a module switches with the community event
    // (none: nothing to switch).
    engine::Ref<engine::GameObject> bg_light;
    virtual void BgLightOnOff(bool sw) {
        if (bg_light && bg_light->active_self() != sw) bg_light->set_active(sw);
    }
    // The veil step, then the module's own scenery motion.
    virtual void FrameUpdate() { BackFadeAct(); }
};

// The background of two looks, "BG_NORMAL" and "BG_FREE" (kind 0 the normal
// one, any other the free-spin one), with its centre ("CENTER_OBJ") swaying,
// the fog off and the veil hidden. A module sets its sway and first look in
// its constructor.
class SwayingBgact : public GameBgact {
public:
    shows::Sway BgMove;
    engine::Ref<engine::GameObject> BG_CENTER_OBJ;
    engine::Ref<engine::GameObject> BACK_NORMAL_OBJ;
    engine::Ref<engine::GameObject> BACK_FREE_OBJ;
    engine::Ref<engine::GameObject> bg_cam_obj;

    void BeginScript() override;
    void BgKindSet(int kind) override;
    void FrameUpdate() override;

protected:
    int first_kind_ = 0;
};

// A game sound slot and the scene's sound object that fills it.
struct SoundSlot {
    int slot;
    const char* name;
};

// The game sound slots every module has; a module's own slot enumeration
// (<M>SND) derives from this one and numbers its own from FIRST_OWN.
struct GAME_SND {
    enum Value : int {
        REEL_ROLL_SND = 32,
        REEL_STOP_SND = 33,
        FREESPIN_BGM = 34,
        FIRST_OWN = 35,
        LAST = 81,  // the last game sound slot
    };
};
inline constexpr SoundSlot kGameSounds[] = {
    {GAME_SND::REEL_ROLL_SND, "02reelroll_snd"},
    {GAME_SND::REEL_STOP_SND, "03reelstop_snd"},
    {GAME_SND::FREESPIN_BGM, "17free_bgm"},
};

// The module's sounds: slots 0-31 from the shared table, then the slots of
// every module (kGameSounds) and the module's own table. A slot that no row
// names stays empty.
class GameSound : public engine::Component {
public:
    explicit GameSound(std::span<const SoundSlot> own = {}) : own_(own) {}
    engine::Ref<PUB_Sound> PB_SNDF;
    void BeginScript();
    void GameSoundLoad();
    // Every slot the class fills, in the order it fills them.
    std::vector<SoundSlot> slots() const;

private:
    std::span<const SoundSlot> own_;
};

// ---------------------------------------------------------------- main -----

// What the games differ in by value. The defaults are the first modules' of
// the first series; start from a preset.
//
// Each field's comment ends with where the game tables of the groups (the
// presets below) give it, in brackets:
//   t17 scene   the t17 group's (t17-t24) table of per-game constants
//   t17 spin    its first table of spin differences (initial speed ...
//               delay rule for later reels)
//   t17 stop    its second table (reel-stop sound ... own change at frame
//               64 of the free-spin change)
//   t13 row     the t13 group's (t13-t16) table of what each game does
//               differently, which lists its topics as rows
//   g13 frame   the columns of the g13 group's (g13-g18) frame and play tables
//   g07 point n the g07 group's (g07-g12) numbered points of variation
//   t07 points  the t07 group's (t07-t12) points of variation
//   no column   a step of the frame that no game table gives (a game's own
//               rules change it, or every game shares it)
struct FrameParams {
    // ---- the module ----
    // (Its name, bet and root object are its catalogue row's.)
    // pub_static::game_group: 1 the first series, 0 the second.
    // [no column: the scene start's series switch]
    int game_group = 1;
    // The bet and the pay-table pages are given in game points
    // (ConvertJumsu of the lines and of the pay table's points).
    // [t17 scene: 'bet given to the play-state reset'; t13 row: 'lines, game bet']
    bool pays_in_game_points = false;
    // The pay-table pages show the wild's entry.
    // [no column: the scene start's pay-table page]
    bool help_wild = true;
    // Free spins for 3, 4 and 5 bonus symbols (award and retrigger boards).
    // [t17 stop: 'f3, f4, f5'; t13 row: 'free-spin award'; g07 point 1]
    std::array<int, 3> free_spins{7, 10, 15};
    // Free spins a retrigger adds for 3, 4 and 5 bonus symbols, where they
    // differ from the award's.
    // [t17 stop: 'f3, f4, f5' (t24's 7 on a retrigger)]
    std::optional<std::array<int, 3>> more_free_spins;

    // ---- scene start and leaving ----
    // In test mode the server's jackpot mode is cleared with its play and
    // skill modes.
    // [t17 scene: 'extra in test mode']
    bool test_mode_clears_jackpot = true;
    // In test mode the frame asks for 60 frames a second on a full 1280 x 720
    // screen.
    // [t17 scene: 'extra in test mode'; t13 row: 'test mode asks for 60 frames a
    // second and 1280 x 720']
    bool test_mode_screen = true;
    // The device never sleeps during the game, and the scene's ambient light
    // is off.
    // never_sleep [t17 scene: 'background set to normal again after the frames are
    // loaded; screen never sleeps']; dark_ambient [no column: the scene start's
    // last step]
    bool never_sleep = false;
    bool dark_ambient = false;
    // Speed of the reels in the first window (before any spin), and whether
    // its bonus faces show their label.
    // [g13 frame: 'first reel window']
    float first_speed = -13.0f;
    bool first_bonus_label = true;
    // In test mode without bundles the game goes back to the "lobby" scene
    // itself (else always through "To_lobby").
    // [no column: the leave in test mode]
    bool lobby_without_loader = true;
    // The background light goes off while a community event runs.
    // [t07 points: 'background light during a community game and in state 15';
    // g07 point 9]
    bool light_switch = true;

    // ---- ready and spin start ----
    // Turbo auto play starts the next spin at once after a spin without win,
    // 40 frames after one with a win (else every 20 frames).
    // [no column: the ready state's automatic spin]
    bool turbo_auto_start = false;
    // A full memory collection is asked for before each spin.
    // [no column: the spin set-up's first step]
    bool collect_before_spin = false;
    // Turbo or fast auto play without a preview starts and stops every reel
    // at once (playstr.quick_sw).
    // [no column: the spin set-up's quick spin]
    bool quick_auto_spin = true;
    // The panel's texts are refreshed as the spin starts (after the panel's
    // spin set-up), and again at its end, after the result and extra win are
    // reset (so that they follow the bet the spin took at once).
    // [no column: the spin set-up's text refresh]
    bool texts_at_spin_start = true;
    bool texts_after_spin_start = false;
    // Seconds into the reel-roll sound at which a base-game spin starts it.
    // [no column: the spin set-up's sounds]
    float roll_sound_from = 0;
    // With auto play the spin button is switched off at the spin start
    // (else it stays as the panel's spin set-up left it).
    // [no column: the spin set-up's buttons]
    bool auto_play_locks_spin = true;

    // ---- reel motion ----
    // The speed a spin starts at and the gain per frame; turbo auto play
    // reaches the top speed at once; the speed as the slots move by it is
    // truncated toward zero.
    // start_speed [t17 spin: 'initial speed']; accel and truncate_speed [t17 spin:
    // 'acceleration, speed handed to the reels']; turbo_full_speed [no
    // column: the spinning reel's step]
    float start_speed = -150.0f;
    float accel = 15.0f;
    bool turbo_full_speed = true;
    bool truncate_speed = true;
    // The top reel speed in normal play and in free spins; the frames between
    // neighbouring reels' starts; between their stops in normal play and in
    // free spins.
    // [no column: the frame's MAXSPEED and STOP_DLY, which a game's own rules
    // change]
    int max_speed = 300;
    int free_max_speed = 300;
    int start_step = 10;
    int stop_step = 8;
    int free_stop_step = 8;
    // The alpha a spinning reel dims to (1: none) and whether the slots'
    // backs dim with it; a moving reel tinted on every frame, not only while
    // its alpha changes.
    // spin_alpha and dim_backs [t17 spin: 'dimming while spinning'; t07 points:
    // 'alpha floor of a spinning reel']; tint_every_frame [no column]
    float spin_alpha = 1.0f;
    bool dim_backs = false;
    bool tint_every_frame = false;
    // A stopping reel's alpha climbs back already while it slows down (else
    // only while its stop clip plays).
    // [no column: the stop clip's step]
    bool alpha_rises_while_stopping = true;
    // A bonus face that a spinning reel or the event redraw places shows its
    // label.
    // [t13 row: 'new faces while spinning'; g13 frame: 'face of a passing 11';
    // t07 points: 'faces drawn while spinning']
    bool bonus_label = true;
    // A mystery face that a spinning reel places leaves the slot's label as
    // it was.
    // [t13 row: 'new faces while spinning']
    bool mystery_keeps_label = false;

    // ---- anticipation and landing ----
    // Anticipation after two bonus reels: every later reel waits 120 x k
    // frames more, but the reels from this one on follow their left
    // neighbour stop_step frames apart (3: reels 3 and 4; 4: reel 4 alone;
    // none: no reel follows).
    // [t17 spin: 'delay rule for later reels'; t13 row: 'anticipation hold';
    // g13 frame: 'anticipation delay']
    std::optional<int> anticipation_follow_from = 3;
    // Landing marks: only reels 0-2, each only when all reels before it are
    // marked (else up to reel last_marked_reel, while three can still be
    // reached).
    // [t17 spin: 'rows read by SpinStartCheck2FreeSymbol' (its shows); t13 row:
    // 'landing highlight of bonus symbols'; g13 frame: 'highlight reels']
    bool marks_first_three = true;
    // Landing marks by reel, in place of marks_first_three: reel i's bonus
    // symbol is marked when at least need[i] reels before it were (none:
    // never).
    // [the same columns as marks_first_three]
    using MarkNeed = std::array<std::optional<int>, REEL_COUNT>;
    std::optional<MarkNeed> landing_mark_need;
    int last_marked_reel = REEL_COUNT - 1;
    // The anticipation and the landing marks read the window as drawn,
    // before the event's rewrite (so bonus symbols the event overwrites
    // still count), not the composed one; each on its own.
    // [t17 spin: 'rows read by SpinStartCheck2FreeSymbol'; g13 frame:
    // 'SpinStartCheck2FreeSymbol layout flag f'; g07 point 4; t07 points:
    // 'which layout SpinStartCheck2FreeSymbol reads']
    bool anticipation_reads_drawn = false;
    bool landing_marks_read_drawn = false;
    // Bonus landings of a spin after which the landing glow follows the stops.
    // [no column: the landing's anticipation step]
    int anticipation_after = 2;
    // Landing glow: moves to reel i + 1 after reels 0 and 1 and is hidden
    // after reel 3 (else it moves after each of reels 0-3).
    // [t17 spin: 'anticipation reels (else)'; t13 row: 'anticipation sprite';
    // g13 frame: 'anticipation']
    bool glow_hides_after_reel3 = true;
    // The landing glow's reels, in place of glow_hides_after_reel3: it moves
    // over reel i + 1 after each reel i up to `last`, and goes out with its
    // sound as reel `hide` lands (none: it stays until the reels stand).
    // [the same columns as glow_hides_after_reel3]
    struct GlowReels {
        int last;
        std::optional<int> hide;
    };
    std::optional<GlowReels> glow_reels;
    // The sound slot a marked bonus symbol plays as it lands (none: FREE01_SND
    // on by the symbols landed so far).
    // [no column: the landing of a marked reel, as a game's own rules change it]
    std::optional<int> landing_mark_sound;
    // The reel-stop sound is left out for a reel whose every cell the event
    // overlay covers.
    // [t17 stop: 'reel-stop sound'; g13 frame: 'reel-stop sound 33'; g07 point 5]
    bool quiet_covered_reels = true;
    // After a kind-3 event the glow's sound (slot 25) stops as reel 4's stop
    // clip ends.
    // [no column: the stop clip's end, as a game's own rules change it]
    bool kind3_glow_stop = false;

    // ---- the event ----
    // When the coins of a spin's extra win are prepared: at its start; at its
    // start only without an event, else as the event state ends; or as the
    // frame enters the extra-win state.
    // [t17 stop: 'spin-start clean-up; extra-win coins prepared']
    enum class ExtraWinCoins { spin_start, after_event, extra_win_state };
    ExtraWinCoins extra_win_coins = ExtraWinCoins::spin_start;
    // A spin without an event whose window holds mystery symbols to reveal
    // (cbox.changeevsw) goes through state 17 after the stop.
    // [t17 stop: 'reel stop -> show'; t13 row: 'ReelAllstopCheck sends to 14
    // when'; g13 frame: 'ReelAllstopCheck after the common part']
    bool mystery_reveal = false;
    // Every free spin goes through state 14 (its overlay drawn into the
    // window), not only a spin with an event.
    // [t17 stop: 'reel stop -> show'; t13 row: 'ReelAllstopCheck sends to 14 when']
    bool free_spin_event_state = false;
    // The redraw of state 14 gives a wild of event kind 1 frame 1 and of kind
    // 2 frame row + 2 (else the composed face on every cell).
    // [t07 points: 'frame index and tail of ChangeEventSymbol'; t17 stop:
    // 'ChangeEventSymbol']
    bool wild_event_frames = false;
    // State 14 is the event's show: entering it resets the show's record
    // (GameEvent::SetEvent), and every frame steps GameEvent::EventAction
    // until it reports the show over (the show draws the final window
    // itself, through ChangeEventSymbol).
    // [t17 stop: 'state 14'; t07 points: 'event record reset at all-stop and
    // the handling of state 14'; g07 point 6]
    bool event_show_in_wild_state = false;
    // The redraw of state 14 puts the composed face on the cells the event
    // marked (wild_str stat) alone: with frame row + 1 on a spin of event
    // kind row_frame_kind (none: on no spin), else with frame `frame`. None:
    // every cell is redrawn, as wild_event_frames says.
    // [t17 stop: 'ChangeEventSymbol'; t07 points: 'frame index and tail of
    // ChangeEventSymbol']
    struct MarkedRedraw {
        std::optional<int> row_frame_kind;
        int frame = 0;
    };
    std::optional<MarkedRedraw> redraw_marked_cells;
    // Leaving state 14 keeps the stop button and the event switch as the
    // event's show left them.
    // [t13 row: 'state 14'; g13 frame: 'state 14 ends with']
    bool event_end_keeps_panel = false;

    // An extra win that the event's show pays by itself (cbox.bonusjum, the
    // show writing it into playstr.addjumsu) flies no coins: the extra-win
    // state ends at once and clears it.
    // [no column: the extra-win state, as a game's own show changes it]
    bool extra_win_by_show = false;

    // ---- the result ----
    // A win in skill modes 2 and 3 goes through the skill state (20).
    // [no column: the stop state's skill branch]
    bool skill_result = true;
    // In free spins the stop leads to the big-win check.
    // [no column: the stop state's big-win check]
    bool free_spin_big_win = true;
    // The win-up music plays only for a win of one bet level or more (else
    // for any win).
    // [no column: the result's win jingle]
    bool level_win_music = true;
    // An award outside free spins plays the waiting music.
    // [no column: the result's award]
    bool award_wait_music = true;
    // A result whose spin answer reported a jackpot pauses in state 15.
    // [no column: the jackpot state 15]
    bool jackpot_pause = false;
    // The frames of that pause: the background darkens on dim_at and its
    // light goes off on light_off_at (a module with light_switch; each none:
    // no change), and the pause ends on end_at, the light on again where it
    // went off there and the background uncovered.
    // [no column: the jackpot state 15; t07 points: 'background light during a
    // community game and in state 15']
    struct JackpotPause {
        std::optional<int> dim_at;
        std::optional<int> light_off_at;
        int end_at = 60;
    };
    JackpotPause jackpot_pause_frames;
    // The end of that pause switches the background light on again.
    // [no column: the jackpot state 15]
    bool jackpot_light_on = false;
    // A base-game result with play mode 2 and a community event announced
    // (playstr.pre_community_game_sw) pauses in state 21; both pauses end by
    // clearing the jackpot and the announced community event.
    // [no column: state 21]
    bool community_preview_pause = false;
    // A base-game result that ends in the ready state clears the shown
    // server event (playstr.B_view_sw) first.
    // [no column: the result's game over]
    bool result_clears_event_view = false;
    // The last free spin takes the extra win off the screen.
    // [no column: the result of the last free spin]
    bool remove_extra_win = false;
    // Frames from entering the end of free spins to the start of the change
    // out of their look.
    // [t13 row: 'FreeSpinResult frames'; t17 stop: 'own change at frame 64 of
    // the free-spin change' (t24's frames)]
    int free_end_delay = 0;
    // The last free spin's result hands over to the event class's select
    // show (state 13), which sets the next state itself: 10 with more free
    // spins, 12 with the total.
    // [g13 frame: the states table's '13 REEL_FREESPIN_SELECT' row]
    bool free_spins_end_select = false;
    // In free spins a bonus symbol landing on any reel plays its win clip,
    // the first landing sound and its particle, counting toward nothing.
    // [g13 frame: 'scatter landing']
    bool free_spin_bonus_landing = false;
    // The free-spin result board comes up on this frame of the end of free
    // spins (0: as the last free spin's result ends).
    // [t13 row: 'free-spin result board']
    int free_result_board_delay = 0;
    // A respin sequence (playstr.respin_sw, set by the module): the ready
    // state starts the next spin itself after kAutoStart frames, without a
    // request and without counting a free spin; the win meter keeps the
    // sequence's total, and each result counts into it (freestr.totjum)
    // until the sequence ends.
    // [t13 row: 'after the result (state 8)', and its 'spin start']
    bool respin_sequence = false;
    // The base game's music slot (none: no music): started in the ready
    // state outside free spins whenever it does not play, stopped by a big
    // win and by a free-spin award.
    // [g13 frame: 'other differences in PlayGame']
    std::optional<int> base_music_slot;
    // The respin motion of state 14, where a show spins some reels again
    // through ReelSpinFunc: reel i's top speed top_speed + per_reel x i,
    // gaining `accel` a frame, marked for the bonus landing show, without
    // dimming, landing glow or the alpha rising in the stop clip, and landing
    // with its own stop clips (none: state 14 moves reels as state 3 does).
    // [no column: a game's own respin, as its rules give it]
    struct RespinMotion {
        int top_speed = 80;
        int per_reel = 5;
        float accel = 5.0f;
        const char* down_clip = "reel_down_stop";
        const char* up_clip = "reel_up_stop";
    };
    std::optional<RespinMotion> respin_motion;
    // The tables the reels and the builder play on during free spins, from
    // frame 64 of the change into them to frame 64 of the change out (none:
    // the module's own throughout).
    // [t13 row: 'free-spin start and end extras'; t17 stop: 'own change at
    // frame 64 of the free-spin change']
    const ReelTables* free_spin_tables = nullptr;
};

// The presets. The first series' first modules (g01-g06); its later ones
// (g07 on: turbo auto play starts the next spin at once after a loss and 40
// frames after a win, the anticipation after two bonus reels delays every
// later reel by 120 x k, reels 3 and 4 are marked too while three bonus
// symbols can be reached, the landing glow follows each of reels 0-3, and a
// result pauses for a jackpot (state 15) or an announced community event
// (state 21)); the second series (t01 on, with a jackpot pause that darkens
// at frame 120, puts the light out at 180 and ends at 240); its later group
// (t07-t12: reels from -150 by 15 a frame, dimming to 0.2 with their backs,
// the alpha rising again only in the stop clip, the reel-stop sound on every
// landing, no slot-25 stop after a kind-3 event, state 14 only for a spin
// with an event and there the event's show, the redraw on the event's cells
// alone, and no test-mode frame rate or screen). A module sets the values
// its rules change on top.
FrameParams first_series_frame();
FrameParams first_series_later_frame();
// The later first series without the bonus caption (first faces, wraps and
// redraws), with auto play leaving the spin button as the panel set it and
// a result that ends in the ready state clearing the shown server event.
FrameParams first_series_later_plain_frame();
FrameParams second_series_frame();
// The first series' last group (g13 on): the next automatic spin always 20
// frames after the ready state begins, no turbo or quick spin, no skill or
// community pause but the jackpot pause (state 15), the shown server event
// cleared at game over, and auto play leaving the spin button as the panel
// set it. The g13 form: every later reel waits 120 x k more after two bonus
// reels, reels 3 and 4 are marked while three bonus symbols can be reached,
// the landing glow follows each of reels 0-3 and a reel the event covers
// lands silently. The g14 form: reels 3 and 4 follow their neighbour by the
// stop step, only reels 0-2 are marked, the glow hides after reel 3, and
// every reel lands with the stop sound.
FrameParams first_series_g13_frame();
FrameParams first_series_g14_frame();
// The second series' later group (t17-t24), with t17's values where its
// games differ: the texts refreshed as the spin starts, backs dimmed with the
// symbols, the alpha back only in the stop clip, the reel-stop sound on every
// landing, anticipation on reels up to 3 with reel 4 following reel 3, marks
// on reels 1-3 while three can be reached, the glow over reels 1-3 and out as
// reel 4 lands, only an event spin through state 14 and a spin with mystery
// symbols through the reveal state 17, 10 free spins for 3 or 4 bonus
// symbols and 15 for 5, no test-mode screen, and a jackpot pause of 60
// frames that changes nothing on the screen.
FrameParams second_series_t17_frame();
FrameParams second_series_t07_frame();
// The second series' later modules (t13 on): the symbols and their backs
// dim to 0.5 in 10 frames and come back only during the stop clip (5
// frames), every landing sounds, no light switch and no test-mode screen.
// t13's form: the anticipation holds reels m to 3 by 120 x k and reel 4
// follows reel 3, the glow moves on after reels 0-2 and reel 4 hides it.
// t14's form (t14-t16): reels below 3 are held, reels 3 and 4 follow the one
// before, the glow moves after reels 0-1 and reel 3 hides it, reels 0-2
// are marked, and the boards give 10, 10 and 15 free spins.
FrameParams second_series_t13_frame();
FrameParams second_series_t14_frame();

// ---------------------------------------------------------------- hooks ----
//
// The hook table: every hook of GameMain in the order one spin calls them
// (a paid spin with an event, its free-spin award, then a free spin), with
// the state it runs in and its kind:
//   notify   empty by default; the frame's own step runs anyway
//   decide   returns what the frame then does
//   replace  the frame's own step, which the module may replace whole
//
//   hook                       state           kind     what it is for
//   OnSceneStart()             scene start     notify   the module's own set-up, after the frame's
//   OwnStateStep(state)        every frame     replace  a module's step in place of the frame's for a state
//   ShowsFrameUpdate()         every frame     replace  the preview's and event's per-frame steps
//   ReelStart(i, r)            1 spin start    decide   reel i's start (speed, delays, direction), after the build
//   SpinStartCheck2FreeSymbol  1 spin start    replace  anticipation delays and landing marks
//   LandingMarkFace(i, r)      1 spin start    decide   reel i's face at row r as the marks read it
//   AnticipationFace(i, r)     1 spin start    decide   reel i's face at row r as the anticipation reads it
//   OnSpinStart()              1 spin start    notify   at the end of the spin start
//   SpinFace(i, kind, frame)   3 reels move    decide   the face a wrapping slot of reel i receives
//   TintReel(i, al)            3 reels move    replace  tints reel i's slots while its alpha changes
//   OnReelStart(i)             3 reels move    notify   reel i's start delay has run out (from 1 to 0)
//   FastStopReel(i, cascade)   3 reels move    decide   whether reel i at top speed stops now (the stop button's cascade)
//   OnReelLanding(i)           3 reel lands    notify   reel i's last face placed, before its stop clip
//   OnBonusLanding(i, row)     3 reel lands    notify   a marked bonus symbol landed on reel i
//   LandingAnticipation(i)     3 reel lands    replace  the landing glow after the bonus landings so far
//   QuietLanding(i)            3 reel lands    decide   reel i lands without the reel-stop sound
//   OnReelStopped(i)           3 reel stands   notify   reel i's stop clip ended
//   AllStopNext()              3 all stand     decide   the state after the reels stand (14 or 4 by default)
//   OnEventStopped()           3 all stand     notify   the event's set-up as the frame enters 14
//   WildEventStep()            14 event        decide   true once the event's part after the stop is over
//   ChangeEventSymbol()        14 event        replace  draws the builder's final window into the reels
//   EventWildFrame(kind, row)  14 event        decide   the wild frame the redraw gives, -1 the composed face
//   EventWildCell(i, row)      14 event        decide   whether the redraw puts that wild on cell (i, row)
//   EventEndState()            14 event        decide   the state after 14 (4 by default)
//   OnMysteryCell(i, row)      17 change       notify   a mystery symbol's change clip starts on cell (i, row)
//   SpinRecordWaits()          4 stop          decide   the spin's record waits for a show after the result
//   ResultEndState()           8 result ends   decide   a state before the award and ready branches (-1 none)
//   OnFreeSpinChange(start)    11/12 change    notify   frame 0 of the change into or out of free spins
//   OnFreeSpinLook(start)      11/12 change    notify   frame 64 of that change, the look (and tables) swapped
//   ReelSymbolChangeEvent()    17 reveal       decide   one frame of the mystery reveal; true when it is over
//   ExtraState(state)          any other       decide   a step for a state the frame does not handle
//   BuildShowSteps(left_out)   a tool's build  notify   what the shows draw and pay once the reels stand, made by
//                                                       their own steps, for a build without play (build_spin); a
//                                                       show it cannot make is named in left_out (never in play)
struct HookEntry {
    const char* name;
    const char* state;
    const char* kind;
};
inline constexpr HookEntry kHookTable[] = {
    {"OnSceneStart", "scene start", "notify"},
    {"OwnStateStep", "every frame", "replace"},
    {"ShowsFrameUpdate", "every frame", "replace"},
    {"ReelStart", "1", "decide"},
    {"SpinStartCheck2FreeSymbol", "1", "replace"},
    {"LandingMarkFace", "1", "decide"},
    {"AnticipationFace", "1", "decide"},
    {"OnSpinStart", "1", "notify"},
    {"SpinFace", "3", "decide"},
    {"TintReel", "3", "replace"},
    {"OnReelStart", "3", "notify"},
    {"FastStopReel", "3", "decide"},
    {"OnReelLanding", "3", "notify"},
    {"OnBonusLanding", "3", "notify"},
    {"LandingAnticipation", "3", "replace"},
    {"QuietLanding", "3", "decide"},
    {"OnReelStopped", "3", "notify"},
    {"AllStopNext", "3", "decide"},
    {"OnEventStopped", "3", "notify"},
    {"WildEventStep", "14", "decide"},
    {"ChangeEventSymbol", "14", "replace"},
    {"EventWildFrame", "14", "decide"},
    {"EventWildCell", "14", "decide"},
    {"EventEndState", "14", "decide"},
    {"OnMysteryCell", "17", "notify"},
    {"SpinRecordWaits", "4", "decide"},
    {"ResultEndState", "8", "decide"},
    {"OnFreeSpinChange", "11/12", "notify"},
    {"OnFreeSpinLook", "11/12", "notify"},
    {"ReelSymbolChangeEvent", "17", "decide"},
    {"ExtraState", "other", "decide"},
    {"BuildShowSteps", "tool", "notify"},
};

// The mystery change after the reels stand (state 17, which a module runs
// from its ExtraState): the frames of its counter, counted up first, at
// which the mystery symbols play their change clip (with `sound`), take
// the builder's changed symbol, and the change ends.
struct MysteryChangeFrames {
    int clip_at = 10;
    int swap_at = 40;
    int end_at = 60;
    int sound = -1;
};

class GameMain : public PlayController, public PlayableScene {
public:
    static constexpr int kBaseStopDelay = 60;
    static constexpr int kAnticipation = 120;
    static constexpr int kAutoStart = 20;
    static constexpr int kJackpotFrames = 60;

    explicit GameMain(FrameParams params = {});

    std::array<REEL_STR, REEL_COUNT> reelstr{};
    int32_t auto_start_dly = kAutoStart;
    std::array<bool, REEL_COUNT> free_stopact_sw{};
    engine::Ref<GameDef> G_DEF;
    FrameObjects FRAME_OBJECT;

    const FrameParams& params() const { return params_; }

    // Scene start (the per-frame routine is the PlayController's).
    void start() override;
    void PlayGame() override;
    void PlayFrameUpdate() override;
    void FrameObjectLoad();
    void FrameKindSet(int kind);

    void SpinStartFreeSpin();
    void SpinStartSet();
    void ReelSpinStartReset();
    virtual void SpinStartCheck2FreeSymbol();
    void ReelSpinFunc();
    void ReelAllstopCheck();
    virtual void ChangeEventSymbol();
    bool FreeSpinStart();
    bool FreeSpinResult();

    // Paths that nothing enters (two-touch and preview play).
    void TwoTouchSecondSet();
    void FreeViewNextAct();

    // The spin records of this scene, the last RecentSpinRecords::kKept of
    // them kept (the trace gets each as it is written).
    const RecentSpinRecords& spin_records() const { return spin_records_; }

protected:
    P_def* play_registry() const override { return PB_DEF.get(); }
    void CommunityLight(bool on) override;
    const char* LobbyScene() const override;
    OutcomeSearch* play_builder() const override;
    nlohmann::json play_build_spin() override;
    void play_free_spin_look(bool start) override;

    // ---- hooks, in the hook table's order ----
    virtual void OnSceneStart() {}
    virtual bool OwnStateStep(int state) {
        (void)state;
        return false;
    }
    virtual void ShowsFrameUpdate();
    // Reel i's start as the frame set it (speed, start and stop delays,
    // direction); run_reel_up sends it up.
    virtual REEL_STR ReelStart(int i, REEL_STR r) {
        (void)i;
        return r;
    }
    virtual int LandingMarkFace(int i, int r) const;
    virtual int AnticipationFace(int i, int r) const;
    virtual void OnSpinStart() {}
    virtual void OnReelStart(int i) { (void)i; }
    virtual void SpinFace(int i, int& kind, int& frame) {
        (void)i;
        (void)kind;
        (void)frame;
    }
    // Whether reel i, spinning at top speed, stops now (its stop delay
    // cleared); `cascade` tells whether its left neighbour has landed or
    // lands in this frame. By default: under the stop button, by the cascade.
    virtual bool FastStopReel(int i, bool cascade) const;
    virtual void TintReel(int i, float al);
    virtual void OnReelLanding(int i) { (void)i; }
    virtual void OnBonusLanding(int i, int row) {
        (void)i;
        (void)row;
    }
    virtual void LandingAnticipation(int i);
    virtual bool QuietLanding(int i) const;
    virtual void OnReelStopped(int i) { (void)i; }
    virtual int AllStopNext();
    virtual void OnEventStopped() {}
    virtual bool WildEventStep();
    virtual int EventWildFrame(int kind, int row) const;
    virtual bool EventWildCell(int i, int row) const;
    virtual int EventEndState() const { return GSEQ::REEL_STOP; }
    virtual void OnMysteryCell(int i, int row) {
        (void)i;
        (void)row;
    }
    virtual bool SpinRecordWaits() const { return false; }
    virtual int ResultEndState() { return -1; }
    virtual void OnFreeSpinChange(bool start) { (void)start; }
    virtual void OnFreeSpinLook(bool start) { (void)start; }
    virtual bool ReelSymbolChangeEvent() { return true; }
    virtual bool ExtraState(int state) {
        (void)state;
        return false;
    }
    // A build without play (build_spin), after the spin's build and its
    // free spin counted off: the module makes here, by its shows' own steps,
    // what they draw and pay once the reels stand (a respin, the layout a
    // teaser respins onto), and names in `left_out` each show of this spin
    // that such a build cannot play (the names of the spin record's
    // left_out). The frame names the select after the last free spin itself.
    virtual void BuildShowSteps(std::vector<std::string>& left_out) { (void)left_out; }

    // ---- helpers ----
    // The reels' faces and the builder play on `tables` from now on.
    void UseTables(const ReelTables& tables);
    // One frame of the mystery change (playstr.dly its counter); true on
    // its last frame, the counter back at 0.
    bool ReelSymbolChangeEvent(const MysteryChangeFrames& f);
    // The preview kind the spin record gives, for a module whose preview
    // starts after the build (in the event state).
    void NotePreview(int kind) { spin_.preview = kind; }
    // The stop the spin record gives for reel i, for a module whose reels
    // land first elsewhere and reach the builder's stop running up.
    void NoteStop(int i, int stop) { spin_.stops[size_t(i)] = stop; }
    // A show that pays by itself adds its pay (x level) into playstr.jumsu
    // and notes it here; the spin record gives it as show_win.
    void NoteShowWin(int amount) { spin_.show_win += amount; }
    // The free spins a show awarded, for the record (by default the board's
    // count for the award's bonus symbols).
    void NoteFreeAwarded(int spins) { spin_.free_awarded = spins; }
    // Writes the spin's record, once per spin: at the first stop state, or
    // when the show the record waited for (SpinRecordWaits) calls it.
    void RecordSpin();
    GameBuilder& cbox() const;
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
    // A sibling as the module's own class (see GameDef::as).
    template <class T>
    engine::Ref<T> sibling() const {
        return G_DEF ? G_DEF->as<T>() : engine::Ref<T>{};
    }

private:
    // The spin start's build: the builder's record notes cleared, the
    // outcome composed, the builder's notes taken (NoteRecord) and the
    // spin's notes taken from it.
    void ComposeSpin();
    // What the builder's record holds as the spin's record is written: the
    // module's facts, and the source of an award a show gave.
    void take_record_notes();
    // Frame 64 of the change into or out of free spins, as the builder sees
    // it: the tables, then the module's hook.
    void FreeSpinLook(bool start);
    void ResultStep();
    // States 15 and 21: the pause after a result, then the ready state.
    void ResultPause();
    // The spin is over (its pause too): the jackpot and community money of
    // its answer goes into the prize, once.
    void PayAnswerMoney();
    void ReelMove(int i, bool& wrapped, const std::array<bool, REEL_COUNT>& wrapped_now);
    // A moving reel's alpha one step toward `to` (down by 0.05, up by 0.1),
    // tinted as it changes (or on every frame with tint_every_frame).
    void StepAlpha(int i, bool down);
    void Land(int i);
    // The respin motion when a show moves the reels in state 14 (else null).
    const FrameParams::RespinMotion* respin_motion() const;
    bool in_free() const;
    void record_spin();
    nlohmann::json shown_window() const;
    // Free spins of the board for 3, 4 and 5 bonus symbols (a retrigger's
    // during free spins).
    const std::array<int, 3>& board_spins() const;
    bool free_spin_change(bool start);

    FrameParams params_;
    RecentSpinRecords spin_records_;
    // Per spin, for its record.
    SpinNotes spin_;
    bool spin_recorded_ = false;
    // The top speed of the current spin.
    int max_speed_ = 300;
    // The jackpot and community money of the paid spin in play. The prize
    // was set from its answer without them (and without its play win, which
    // the result counts); they are paid as the spin ends, so that the meter
    // then holds the won money of the answer.
    int64_t answer_money_ = 0;
    // The jackpot pause put the background light out.
    bool jackpot_light_out_ = false;
};

}  // namespace games
