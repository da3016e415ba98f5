/*
 * Drives one slot module from scene start to the recorded result of each spin. GameMain::start
 * links the parts and sets up the reels; PlayGame then runs one step a frame, chosen by the shared
 * playstr.reelact, which the steps and their helpers rewrite to move on. A spin passes from ready
 * through build, reel motion, an optional event or symbol change, and extra win to the result,
 * which returns to ready or leads into free spins. The builder composes the window before the
 * reels move, so motion, landing marks and events only present a known outcome. FrameParams
 * presets switch the steps that differ between modules.
 */
#include "games/common/module_frame.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "framework/p_bigwin.h"
#include "framework/p_gameloop.h"
#include "framework/p_help.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_result.h"
#include "framework/pg_string.h"
#include "framework/play_steps.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_extra_win.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "games/common/spin_record.h"
#include "session/enums.h"
#include "session/money.h"
#include "session/pub_static.h"
#include "shell/bundles.h"

namespace games {
namespace {

bool test_mode() { return pub_static::GAME_TEST_MODE; }

}  // namespace

// ---------------------------------------------------------------- tables ---

void GameDef::ScrptLoading() {
    // Without the script object the part pointers stay as they were. GameMain::start calls this
    // before it first uses cbox(), which dereferences CBOXF unchecked.
    engine::GameObject* o = script_object_or_log();
    if (!o) return;
    MAINFUNC = o->get<GameMain>();
    CBOXF = o->get<GameBuilder>();
    SNDF = o->get<GameSound>();
    YEGOF = o->get<GamePreview>();
    EV1F = o->get<GameEvent>();
    BGACTF = o->get<GameBgact>();
}

void ModulePart::BeginScript() { link_script(G_DEF, PB_DEF); }

void ModulePart::play(int slot) const { PB_DEF->PB_SNDF->Play(slot); }
void ModulePart::stop(int slot) const { PB_DEF->PB_SNDF->Stop(slot); }

void ModulePart::shake(int cam, float range, int frames) const { PB_DEF->PB_CAM->ShakeCameraSet(cam, true, range, frames); }
void ModulePart::shake(std::initializer_list<int> cams, float range, int frames) const {
    for (int cam : cams) shake(cam, range, frames);
}
void ModulePart::shake(std::initializer_list<CamShake> cams, int frames) const {
    for (const CamShake& c : cams) shake(c.cam, c.range, frames);
}
void ModulePart::shake_all(float range, int frames) const { PB_DEF->PB_CAM->ShakeCameraSetAll(true, range, frames); }

int ModulePart::slot_on_row(int i, int r) const {
    return shown_slot(*PB_DEF->PB_SYM_SPINF, G_DEF->view_symbolsu[size_t(i)], i, r);
}

// A negative reel means all reels, any other value just that one: reel 2 runs i from 2 to below 3.
// Every slot of the reel is tinted, also those standing outside the visible rows.
void ModulePart::TintSlots(engine::Rgba col, int reel, bool backs) const {
    if (!G_DEF || !PB_DEF) return;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = reel < 0 ? 0 : reel; i < (reel < 0 ? REEL_COUNT : reel + 1); ++i)
        for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
            sym.SetSymbolColor(i, j, col);
            if (backs) sym.SymbolBackColorSet(i, j, col);
        }
}

// The predicate gets a reel and the row the slot stands on at the moment, not the slot index. That
// row may lie outside the window, as the range check in ChangeEventSymbol shows, so `which` must
// cope with such values.
void ModulePart::TintSlots(engine::Rgba col, const std::function<bool(int, int)>& which) const {
    if (!G_DEF || !PB_DEF) return;
    PUB_Symbol_Spin& sym = *PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < REEL_COUNT; ++i) {
        const int slots = G_DEF->view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            if (!which(i, sym.GetSymbolDimLoc(i, j, slots))) continue;
            sym.SetSymbolColor(i, j, col);
            sym.SymbolBackColorSet(i, j, col);
        }
    }
}

// ---------------------------------------------------------------- builder --

void GameBuilder::BeginScript() {
    // The base call links G_DEF, which the next line reads, so it has to come first.
    ModulePart::BeginScript();
    if (G_DEF && G_DEF->MAINFUNC) bind_reels(G_DEF->MAINFUNC->reelstr.data());
}

void GameBuilder::Compose() {
    // In test mode a paid spin without a preset test_jumsu takes the panel's amount. It must be
    // set before Cbox() builds the spin; free spins are left out.
    if (test_mode() && !pub_static::playstr.freespinsw && !use_test_jumsu && PB_DEF)
        test_jumsu = PB_DEF->P_BUTTONF->TestCboxJumsu();
    Cbox();
}

void GameBuilder::StartPreview() {
    if (G_DEF) G_DEF->YEGOF->StartSet();
}

// ---------------------------------------------------------------- shows ----

void GamePreview::ReleaseReels(int per_reel, int base) {
    // Ends the hold of a preview show and adds a staggered delay to what each reel already has:
    // with base 60 and per_reel 10 the five reels wait 60, 70, 80, 90 and 100 frames more. It adds
    // rather than sets, so calling it twice delays the reels twice.
    G_DEF->CBOXF->cbox.yegonum = 0;
    PB_DEF->P_BUTTONF->Button_stop->interactable = true;
    auto& reels = G_DEF->MAINFUNC->reelstr;
    for (int i = 0; i < REEL_COUNT; ++i) reels[size_t(i)].stopdly += base + per_reel * i;
}

void IdlePreview::BeginScript() {
    GamePreview::BeginScript();
    YegoStr.act_sw = false;
}

void IdlePreview::StartSet() {
    YegoStr.start(YEGO_SEQ::READY);
    YegoStr.limit_dly = 6000;
}

void IdlePreview::FrameUpdate() {
    if (!YegoStr.act_sw) return;
    // Counts the show's frames up to and including FINISH; the count stands still during
    // EVENT_START.
    if (YegoStr.seq <= YEGO_SEQ::FINISH && YegoStr.seq != YEGO_SEQ::EVENT_START) ++YegoStr.dly;
}

bool glide_reel_frame(engine::GameObject* obj, engine::Vec3 target, float rate) {
    // A missing object counts as arrived, so that a caller waiting for true does not wait for
    // ever.
    if (!obj) return true;
    engine::Transform& t = obj->transform();
    // Compares squared lengths: 1e-10 here is a distance of 1e-5. The frame that snaps to the
    // target below still returns false; the next call finds the object there and returns true.
    if ((t.local_position() - target).sqr_length() < 1e-10f) return true;
    // Moves by a share of the remaining way, so the glide slows towards its end: at 1/60 s and
    // rate 6 each frame covers a tenth of what is left. The clamp keeps a long frame from
    // overshooting, and the snap at 0.01 ends an approach that would otherwise only creep closer.
    const float k = std::clamp(engine::clock().delta() * rate, 0.0f, 1.0f);
    engine::Vec3 at = engine::lerp(t.local_position(), target, k);
    if ((at - target).length() <= 0.01f) at = target;
    t.set_local_position(at);
    return false;
}

// PlayGame calls this on each frame of REEL_FREESPIN_SELECT and leaves the state alone itself, so
// a module with a select show has to move reelact on from its own steps, as SelectEnd does.
void GameEvent::FreeSelectEvent() {
    // No select show: the feature's total as without one.
    if (G_DEF && G_DEF->MAINFUNC)
        free_spins_over(*PB_DEF, G_DEF->CBOXF->cbox, G_DEF->MAINFUNC->params().free_spins);
}

// Picks 0, 1 or 2 from the size of the bank. The bounds are tested from the largest down, so each
// test needs only its lower limit: 3000 gives 2, 1500 draws from the table, 250 gives 1 or 2, 99
// gives 1, and zero or less gives 0.
int GameEvent::BankSelectType(int bank) {
    // Three of the ten entries are 1 and seven are 2, so the weights are changed by editing
    // entries. The drawn index has to stay within 0 to 9.
    static constexpr int from_1000[10] = {2, 2, 1, 2, 2, 1, 2, 2, 1, 2};
    if (bank <= 0) return 0;
    if (bank >= 3000) return 2;
    if (bank >= 1000) return from_1000[engine::Random::Range(0, 10)];
    if (bank >= 100) return shows::from_to(1, 2);
    return 1;
}

void GameEvent::SelectMoreSpins() {
    // The 3 is written twice: here, and as the board's fourth argument, where SelectEnd passes
    // freesu. Both have to change together.
    G_DEF->CBOXF->cbox.freesu = 3;
    PB_DEF->PB_FREE_BOARDF->FreeBoardSet(2, pub_static::freestr.view_su, 0, 3, 7, 10, 15);
}

void GameEvent::SelectPayBank() {
    auto& fs = pub_static::freestr;
    // Widened to 64 bits before multiplying: 50,000,000 points at level 50 are 2,500,000,000, more
    // than an int holds. to_points then brings the sum back to the total's type.
    fs.totjum = session::to_points(int64_t{fs.totjum} + int64_t{fs.jumsu} * pub_static::playstr.gamelevel,
                                   "free-spin total");
    // Cleared once it is banked, so a second call adds nothing.
    fs.jumsu = 0;
}

// Leaves the select show with the background dimmed either way. With `more` the award state takes
// over and the stop button is locked; otherwise the result board is opened here and
// REEL_FREESPIN_RESULT waits for it to finish.
void GameEvent::SelectEnd(bool more) {
    auto& ps = pub_static::playstr;
    G_DEF->BGACTF->BackFadeSet(true, 1, 1.0f);
    if (more) {
        ps.reelact = GSEQ::REEL_FREESPIN_WIN;
        PB_DEF->P_BUTTONF->Button_stop->interactable = false;
        ps.game_msg_kind = 4;
        PB_DEF->P_STRINGF->GameMassageUpdate(true);
    } else {
        ps.reelact = GSEQ::REEL_FREESPIN_RESULT;
        PB_DEF->PB_FREE_BOARDF->FreeBoardSet(3, 0, pub_static::freestr.totjum, G_DEF->CBOXF->cbox.freesu, 7, 10, 15);
    }
}

// BgStr holds the veil's state between the two calls: this one sets a fade going, and BackFadeAct
// moves it on by one step a frame.
void GameBgact::BackFadeSet(bool sw, int type, float limit_al) {
    veil_set(fadewhite_spt.get(), BgStr, sw, type, limit_al);
}

void GameBgact::BackFadeAct() { veil_step(fadewhite_spt.get(), BgStr); }

void SwayingBgact::BeginScript() {
    GameBgact::BeginScript();
    BG_CENTER_OBJ = engine::find("CENTER_OBJ");
    BACK_NORMAL_OBJ = engine::find("BG_NORMAL");
    BACK_FREE_OBJ = engine::find("BG_FREE");
    bg_cam_obj = engine::find("BGCamera");
    if (engine::Scene* s = engine::scenes().current()) s->fog.enabled = false;
    BgMove.reset();
    // The sprite has to be found before BackFadeSet uses it, just as the two background objects
    // above must be known before BgKindSet shows one and hides the other.
    fadewhite_spt = shows::comp<engine::SpriteRenderer>("fadewhite_bg_spt");
    BackFadeSet(false, 0);
    BgKindSet(first_kind_);
}

void SwayingBgact::BgKindSet(int kind) {
    GameBgact::BgKindSet(kind);
    // Only kind 0 shows the normal background; every other kind shows the free-spin one.
    shows::show(BACK_NORMAL_OBJ, kind == 0);
    shows::show(BACK_FREE_OBJ, kind != 0);
}

void SwayingBgact::FrameUpdate() {
    BackFadeAct();
    BgMove.step(BG_CENTER_OBJ.get());
}

// ---------------------------------------------------------------- sounds ---

void GameSound::BeginScript() {
    // The sound part has to exist and be loaded before GameSoundLoad registers the module's slots
    // with it.
    PB_SNDF = script_component<PUB_Sound>();
    PB_SNDF->SoundLoad();
    GameSoundLoad();
}

void GameSound::GameSoundLoad() {
    for (const SoundSlot& s : slots()) PB_SNDF->SetGameSound(s.slot, s.name);
}

std::vector<SoundSlot> GameSound::slots() const {
    std::vector<SoundSlot> all(std::begin(kGameSounds), std::end(kGameSounds));
    // The module's own sounds follow the common ones, so where both name a slot, the module's is
    // registered last.
    all.insert(all.end(), own_.begin(), own_.end());
    return all;
}

// ---------------------------------------------------------------- presets --

FrameParams first_series_frame() { return FrameParams{}; }

FrameParams first_series_later_frame() {
    FrameParams p = first_series_frame();
    p.turbo_auto_start = true;
    // With no reel following its neighbour, every reel behind the anticipation start gets its own
    // growing wait in SpinStartCheck2FreeSymbol.
    p.anticipation_follow_from = std::nullopt;
    p.marks_first_three = false;
    p.glow_hides_after_reel3 = false;
    p.jackpot_pause = true;
    p.community_preview_pause = true;
    return p;
}

namespace {

// Base of the two presets below, which differ in anticipation, landing marks, glow and the sound
// of covered reels. A change here reaches both.
FrameParams first_series_last_group() {
    FrameParams p = first_series_frame();
    p.quick_auto_spin = false;
    p.turbo_full_speed = false;
    p.skill_result = false;
    p.jackpot_pause = true;
    p.result_clears_event_view = true;
    p.auto_play_locks_spin = false;
    return p;
}

}  // namespace

FrameParams first_series_g13_frame() {
    FrameParams p = first_series_last_group();
    p.anticipation_follow_from = std::nullopt;
    p.marks_first_three = false;
    p.glow_hides_after_reel3 = false;
    p.quiet_covered_reels = true;
    return p;
}

FrameParams first_series_g14_frame() {
    FrameParams p = first_series_last_group();
    p.anticipation_follow_from = 3;
    p.marks_first_three = true;
    p.glow_hides_after_reel3 = true;
    p.quiet_covered_reels = false;
    return p;
}

FrameParams first_series_later_plain_frame() {
    FrameParams p = first_series_later_frame();
    p.first_bonus_label = false;
    p.bonus_label = false;
    p.auto_play_locks_spin = false;
    p.result_clears_event_view = true;
    return p;
}

// Starts from the plain defaults, not from a first-series preset, so edits to those do not reach
// this family. The presets after it build on this one, t14 by way of t13, and a changed value
// passes on to those that do not set it themselves.
FrameParams second_series_frame() {
    FrameParams p;
    p.game_group = 0;
    p.pays_in_game_points = true;
    p.test_mode_clears_jackpot = false;
    p.never_sleep = true;
    p.dark_ambient = true;
    p.first_speed = 0;
    p.lobby_without_loader = false;
    p.quick_auto_spin = false;
    p.texts_at_spin_start = false;
    // The reels start with a kick backwards: gaining 20 a frame from -190, a reel has a negative
    // speed for ten frames (-190 to -10) and goes forward from the eleventh, at 10.
    p.start_speed = -190.0f;
    p.accel = 20.0f;
    p.turbo_full_speed = false;
    p.truncate_speed = false;
    // All reels start together, while the stop step of 18 spreads their stop delays by 0, 18, 36,
    // 54 and 72 frames.
    p.start_step = 0;
    p.stop_step = 18;
    p.free_stop_step = 18;
    p.spin_alpha = 0.5f;
    p.anticipation_follow_from = std::nullopt;
    p.marks_first_three = false;
    p.glow_hides_after_reel3 = false;
    p.kind3_glow_stop = true;
    p.free_spin_event_state = true;
    p.wild_event_frames = true;
    p.skill_result = false;
    p.level_win_music = false;
    p.jackpot_pause = true;
    // The jackpot pause darkens the background after 2 s and puts its light
    // out after 3; play goes on a second later.
    p.jackpot_pause_frames = {.dim_at = 120, .light_off_at = 180, .end_at = 240};
    p.result_clears_event_view = true;
    p.remove_extra_win = true;
    return p;
}

FrameParams second_series_t17_frame() {
    FrameParams p = second_series_frame();
    p.free_spins = {10, 10, 15};
    p.test_mode_screen = false;
    p.texts_at_spin_start = true;
    p.dim_backs = true;
    p.alpha_rises_while_stopping = false;
    p.anticipation_follow_from = 4;
    // Per reel, how many earlier reels must already be marked before its bonus symbol is marked on
    // landing. Reels 0 and 1 need none, reel 2 one, reel 3 two, and the empty entry means reel 4
    // is never marked.
    p.landing_mark_need = FrameParams::MarkNeed{0, 0, 1, 2, std::nullopt};
    // Landings of reels 0 to 2 light the reel to their right, and the landing of reel 4 puts the
    // glow out.
    p.glow_reels = FrameParams::GlowReels{2, 4};
    p.quiet_covered_reels = false;
    p.kind3_glow_stop = false;
    p.free_spin_event_state = false;
    p.wild_event_frames = false;
    p.mystery_reveal = true;
    // The jackpot pause only waits a second.
    p.jackpot_pause_frames = {};
    return p;
}

FrameParams second_series_t07_frame() {
    FrameParams p = second_series_frame();
    p.test_mode_screen = false;
    p.start_speed = -150.0f;
    p.accel = 15.0f;
    p.spin_alpha = 0.2f;
    p.dim_backs = true;
    p.alpha_rises_while_stopping = false;
    p.quiet_covered_reels = false;
    p.kind3_glow_stop = false;
    p.free_spin_event_state = false;
    p.wild_event_frames = false;
    p.event_show_in_wild_state = true;
    // Event kind 3 redraws its marked cells with the frame of their row (row 0 uses frame 1); the
    // other kinds use frame 5.
    p.redraw_marked_cells = FrameParams::MarkedRedraw{.row_frame_kind = 3, .frame = 5};
    return p;
}

FrameParams second_series_t13_frame() {
    FrameParams p = second_series_frame();
    p.test_mode_screen = false;
    p.light_switch = false;
    p.texts_at_spin_start = true;
    p.dim_backs = true;
    p.alpha_rises_while_stopping = false;
    p.anticipation_follow_from = 4;
    p.glow_reels = FrameParams::GlowReels{2, 4};
    p.quiet_covered_reels = false;
    p.kind3_glow_stop = false;
    p.free_spin_event_state = false;
    p.wild_event_frames = false;
    return p;
}

FrameParams second_series_t14_frame() {
    FrameParams p = second_series_t13_frame();
    p.free_spins = {10, 10, 15};
    p.anticipation_follow_from = 3;
    p.glow_hides_after_reel3 = true;
    // The t13 preset sets glow reels, and LandingAnticipation prefers them to
    // glow_hides_after_reel3. Without this reset the flag set above would have no effect.
    p.glow_reels.reset();
    p.marks_first_three = true;
    return p;
}

// ---------------------------------------------------------------- main -----

GameMain::GameMain(FrameParams params) : params_(std::move(params)), max_speed_(params_.max_speed) {}

OutcomeSearch* GameMain::play_builder() const { return G_DEF ? G_DEF->CBOXF.get() : nullptr; }
// This and the accessors below dereference the linked parts without a check, so they may be used
// only after start() has linked them. play_builder() tolerates a G_DEF that is not set yet.
GameBuilder& GameMain::cbox() const { return *G_DEF->CBOXF; }
PG_buttoncheck& GameMain::panel() const { return *PB_DEF->P_BUTTONF; }
PUB_Sound& GameMain::snd() const { return *PB_DEF->PB_SNDF; }
PUB_Symbol_Spin& GameMain::reels() const { return *PB_DEF->PB_SYM_SPINF; }
bool GameMain::in_free() const { return pub_static::playstr.freespinsw; }

void GameMain::StopButton(bool on) { set_stop_button(*PB_DEF, on); }

void GameMain::Message(int kind) { show_message(*PB_DEF, kind); }

// Sets the scene up in dependency order: parts are linked, then the framework, then each part
// begins, then amounts and reels are filled in. OnSceneStart comes last, so a module's hook finds
// everything ready.
void GameMain::start() {
    const FrameParams& p = params_;
    if (test_mode()) {
        // With these modes at 0, the community preview (mode 2) and the skill result (modes 2 and
        // 3) cannot be chosen during a test.
        pub_static::loginstr.SeverPlayMode = 0;
        pub_static::loginstr.SeverSkillMode = 0;
        if (p.test_mode_clears_jackpot) pub_static::loginstr.SeverJackpotMode = 0;
        if (p.test_mode_screen) {
            engine::app().set_target_frame_rate(60);
            engine::app().set_resolution(1280, 720, true);
        }
    }
    pub_static::game_group = p.game_group;
    shell::destroy_bundle_loader_object();

    // Both definitions must be loaded before begin_framework, whose arguments already include the
    // builder and the module's row.
    PB_DEF = object().get<P_def>();
    PB_DEF->LoadScript();
    G_DEF = object().get<GameDef>();
    G_DEF->ScrptLoading();
    GameDef& def = *G_DEF;
    P_def& fw = *PB_DEF;

    begin_framework(fw, def, cbox(), def.row().root(), p.help_wild);

    cbox().BeginScript();
    def.SNDF->BeginScript();
    fw.P_BUYF->BeginScript();
    def.YEGOF->BeginScript();
    def.EV1F->BeginScript();
    def.BGACTF->BeginScript();
    fw.PB_EXTRAF->BeginScript();
    FrameObjectLoad();
    // Needs BGACTF's BeginScript above, where the background objects are looked up.
    def.BGACTF->BgKindSet(0);

    // The bet and the help page's pays go through the same conversion, so the two stay in one unit
    // whichever one the module uses.
    const auto points = [&](int v) { return p.pays_in_game_points ? pub_static::ConvertJumsu(v) : v; };
    pub_static::PubStaticBeginSet(points(def.row().bet()));
    // Pay-table columns 2, 3 and 4 fill columns 0, 1 and 2 of the help page, for every kind up to
    // and including the wild.
    for (int k = 0; k <= R_0W; ++k)
        for (int n = 0; n < 3; ++n) fw.P_HELPF->JumsuSet(k, n, points(def.WIN_JUMSU_DIM(k, n + 2)));

    // The first window: slot j of every reel shows strip position 5 - j.
    for (int i = 0; i < REEL_COUNT; ++i) {
        show_first_reel(fw, def, i, p.first_bonus_label);
        reelstr[size_t(i)] = first_reel_motion(def, i, p.first_speed);
    }

    play_steps::finish_scene_start(fw);
    if (p.never_sleep) engine::app().set_sleep_timeout(engine::Application::kNeverSleep);
    if (p.dark_ambient)
        if (engine::Scene* scene = engine::scenes().current()) {
            scene->ambient_color = {0, 0, 0, 1};
            scene->ambient_intensity = 0;
        }
    OnSceneStart();
}

void GameMain::CommunityLight(bool on) {
    if (params_.light_switch) G_DEF->BGACTF->BgLightOnOff(on);
}

const char* GameMain::LobbyScene() const {
    // The plain lobby scene is loaded directly only outside bundle mode, and only by modules that
    // allow it.
    return pub_static::GAME_BUNDLE_MODE || !params_.lobby_without_loader ? "To_lobby" : "lobby";
}

void GameMain::PlayFrameUpdate() {
    play_steps::play_frame_update(*PB_DEF, [this] { ShowsFrameUpdate(); }, [this] { G_DEF->BGACTF->FrameUpdate(); });
}

void GameMain::ShowsFrameUpdate() {
    if (G_DEF->EV1F->GetEventStatus()) G_DEF->EV1F->EventAction();
    G_DEF->YEGOF->FrameUpdate();
}

void GameMain::FrameObjectLoad() { load_frame_objects(FRAME_OBJECT); }

void GameMain::FrameKindSet(int kind) { set_frame_kind(FRAME_OBJECT, kind); }

// ---------------------------------------------------------------- states ---

void GameMain::PlayGame() {
    auto& ps = pub_static::playstr;
    const FrameParams& p = params_;
    // A module's own step comes first, and when it returns true it has used up the frame. A state
    // set during a step takes effect at the next call, because the switch has already read the old
    // one.
    if (OwnStateStep(ps.reelact)) return;
    switch (ps.reelact) {
    case GSEQ::REEL_READY: {
        // The wait is chosen once, while the count is still 0. Turbo auto play waits 40 frames
        // after a win, so that it can be seen, and 0 after a loss, which lets the spin start in
        // this same frame.
        if (p.turbo_auto_start && ps.autostartdly == 0)
            auto_start_dly = ps.turbo_spin_sw && ps.autosw && !ps.freespinsw ? (ps.winjum >= 1 ? 40 : 0) : kAutoStart;
        // Free spins and respins skip the panel: they go straight to REEL_PUSH, with neither the
        // credit comparison below nor the wait for an answer.
        if (ps.freespinsw || (p.respin_sequence && ps.respin_sw)) {
            if (++ps.autostartdly >= auto_start_dly) SpinStartFreeSpin();
            break;
        }
        if (p.base_music_slot && !snd().IsPlay(*p.base_music_slot)) snd().Play(*p.base_music_slot);
        if (ps.autosw && ++ps.autostartdly >= auto_start_dly) panel().OnClick_Spin();
        const uint64_t bet = PG_buttoncheck::TotalBet();
        // Compared with the message already showing, so that it is set when the credit crosses the
        // bet and not again on every frame.
        if (ps.credit >= bet && ps.game_msg_kind == 5) Message(1);
        else if (ps.credit < bet && ps.game_msg_kind != 5) Message(5);
        break;
    }
    case GSEQ::REEL_WAIT_NET:
        if (test_mode() || PB_DEF->GLOOP->SpinAnswered()) {
            // Test mode has no answer: its amounts are drawn by the panel.
            const ST_S_PT_GAME_START& a = pub_static::stgs;
            // The answer's two win amounts are only held here. PayAnswerMoney adds them to the
            // prize when the result ends, so the total does not run ahead of the show.
            answer_money_ = test_mode() ? 0 : session::saturating_add(int64_t{a.iPSWinValue}, a.iCuWinValue);
            ps.reelact = GSEQ::REEL_PUSH;
        }
        break;
    case GSEQ::REEL_PUSH:
        ps.dly = 0;
        SpinStartSet();
        if (!ps.freespinsw) Message(2);
        break;
    case GSEQ::REEL_SPIN:
        // Motion comes before the check, so a reel that settles in this frame already counts as
        // stopped.
        ReelSpinFunc();
        ReelAllstopCheck();
        break;
    case GSEQ::REEL_WILD_EVENT:
        if (WildEventStep()) {
            if (!p.event_end_keeps_panel) {
                StopButton(false);
                cbox().cbox.event1sw = false;
            }
            // The counterpart of SpinStartSet, which puts this reset off when the spin has an
            // event and the module wants its coins afterwards.
            if (p.extra_win_coins == FrameParams::ExtraWinCoins::after_event) PB_DEF->PB_EXTRAF->ExtraWinReset();
            ps.reelact = EventEndState();
        }
        break;
    case GSEQ::REEL_CHANGE_EVENT:
        if (!p.mystery_reveal) {
            ExtraState(ps.reelact);
        } else if (ReelSymbolChangeEvent()) {
            StopButton(false);
            ps.reelact = GSEQ::REEL_STOP;
        }
        break;
    case GSEQ::REEL_STOP: {
        // A module whose show still has to change the window can hold the record back and call for
        // it later; RecordSpin writes once a spin at most.
        if (!SpinRecordWaits()) RecordSpin();
        ps.winjum = 0;
        if (p.extra_win_coins == FrameParams::ExtraWinCoins::extra_win_state && ps.addjumsu != 0)
            PB_DEF->PB_EXTRAF->ExtraWinReset();
        bool extra = false;
        // Here the show has already presented the extra win. The state is still entered, but
        // REEL_EXTRA_WIN sees bonusjum above 0 and passes on at once.
        if (p.extra_win_by_show && cbox().cbox.bonusjum > 0 && ps.addjumsu != 0) {
            StopButton(false);
            ps.reelact = GSEQ::REEL_EXTRA_WIN;
            extra = true;
        } else {
            extra = start_extra_win(*PB_DEF);
        }
        if (!extra) {
            const int skill = pub_static::loginstr.SeverSkillMode;
            // The skill state needs a paid spin that won at least one point and awarded no free
            // spins.
            if (p.skill_result && (skill == 2 || skill == 3) && !ps.freespinsw && ps.jumsu + ps.addjumsu >= 1 &&
                !cbox().cbox.freespin) {
                ps.reelact = GSEQ::REEL_GAME_SKILL;
            } else {
                ps.reelact = GSEQ::REEL_RESULT;
                if (!ps.freespinsw || p.free_spin_big_win) BigWinCheck();
            }
        }
        ps.dly = 0;
        break;
    }
    case GSEQ::REEL_EXTRA_WIN:
        // The left side is tested first, so an extra win the show has already presented never
        // starts ExtraWinPlay. Clearing bonusjum below marks it as dealt with.
        if ((p.extra_win_by_show && cbox().cbox.bonusjum > 0) || PB_DEF->PB_EXTRAF->ExtraWinPlay()) {
            if (p.extra_win_by_show) cbox().cbox.bonusjum = 0;
            ps.reelact = GSEQ::REEL_RESULT;
            if (!ps.freespinsw || p.free_spin_big_win) BigWinCheck();
        }
        break;
    case GSEQ::REEL_RESULT:
        // A respin's result counts into the sequence's total.
        if (p.respin_sequence && ps.respin_sw) ps.freespinsw = true;
        ResultStep();
        break;
    case GSEQ::REEL_GAME_SKILL:
        // No skill step exists: the result goes on as a plain one.
        engine::log_debug("skill result: no skill step, the result goes on as a normal one");
        ps.reelact = GSEQ::REEL_RESULT;
        ps.dly = 0;
        BigWinCheck();
        break;
    case GSEQ::REEL_PREVIEW_COMMUNITY_EVENT:
    case GSEQ::REEL_PREVIEW_MOVE_CREDIT:
        if (ps.reelact != GSEQ::REEL_PREVIEW_COMMUNITY_EVENT || !p.community_preview_pause) {
            // Not a state of this module: the result ends as a plain one.
            engine::log_debug("preview result: no step, the result ends as a normal one");
            // ResultPause adds one and then compares with kJackpotFrames, so starting from that
            // value makes the pause end within this same frame.
            ps.dly = kJackpotFrames;
        }
        ResultPause();
        break;
    case GSEQ::REEL_JACKPOT_EVENT:
        ResultPause();
        break;
    case GSEQ::REEL_FREESPIN_WIN:
        if (PB_DEF->P_RESULTF->ResultFreeSpinWin()) {
            // In free spins this is a further award, so the veil that ResultStep put up for it is
            // taken down again.
            if (ps.freespinsw) G_DEF->BGACTF->BackFadeSet(true, 0);
            free_spin_award_shown(*PB_DEF, cbox(), p.free_spins);
        }
        break;
    case GSEQ::REEL_FREESPIN_START:
        if (FreeSpinStart()) free_spins_begin(*PB_DEF);
        break;
    case GSEQ::REEL_FREESPIN_RESULT:
        // Counts up to the delay and opens the board on the frame that reaches it. With a delay of
        // 60 that is the 60th frame, and the wait below begins on the next. With 0 this block is
        // skipped. FreeSpinResult counts on the same ps.dly and subtracts free_end_delay from it.
        if (ps.dly < p.free_result_board_delay) {
            if (++ps.dly == p.free_result_board_delay) free_result_board(*PB_DEF, cbox().cbox.freesu, p.free_spins);
            break;
        }
        if (PB_DEF->PB_FREE_BOARDF->FreeBoardActStatus()) break;
        if (FreeSpinResult()) {
            // Runs once, when the closing change is complete: the total has to be settled before
            // BigWinCheck looks at the win.
            free_spins_total(G_DEF->MAX_LINE());
            BigWinCheck();
            close_free_board(*PB_DEF, cbox().cbox.freesu, p.free_spins);
        }
        break;
    case GSEQ::REEL_FREESPIN_SELECT:
        if (!p.free_spins_end_select) {
            ExtraState(ps.reelact);
            break;
        }
        G_DEF->EV1F->FreeSelectEvent();
        break;
    case GSEQ::REEL_TWO_TOUCH:
        TwoTouchSecondSet();
        break;
    case GSEQ::REEL_PREVIEW_TOUCH:
        FreeViewNextAct();
        break;
    default:
        ExtraState(ps.reelact);
        break;
    }
}

// Shared by the jackpot pause and the community preview. The count is raised before it is
// compared, so the first frame is 1. With marks at 120, 180 and 240, the background dims, the
// light goes out, and play resumes on exactly those frames. The marks are tested for equality, so
// each acts once.
void GameMain::ResultPause() {
    auto& ps = pub_static::playstr;
    const bool jackpot = ps.reelact == GSEQ::REEL_JACKPOT_EVENT;
    const FrameParams::JackpotPause& jp = params_.jackpot_pause_frames;
    GameBgact& bg = *G_DEF->BGACTF;
    ++ps.dly;
    const bool light_goes = jackpot && params_.light_switch && jp.light_off_at.has_value();
    if (jackpot && ps.dly == jp.dim_at) bg.BackFadeSet(true, 1);
    if (light_goes && ps.dly == jp.light_off_at) {
        // The end puts on again only a light that this step put out (a
        // module that keeps its light apart from bg_light has it on).
        jackpot_light_out_ = !bg.bg_light || bg.bg_light->active_self();
        bg.BgLightOnOff(false);
    }
    // Only the jackpot uses its own end mark; the preview always lasts kJackpotFrames.
    if (ps.dly < (jackpot ? jp.end_at : kJackpotFrames)) return;
    if (jackpot && (params_.jackpot_light_on || (light_goes && jackpot_light_out_))) bg.BgLightOnOff(true);
    // The money is added before the panel is reset and the game returns to ready, so the next spin
    // starts with it paid.
    PayAnswerMoney();
    ps.jackpot_game_sw = false;
    if (params_.community_preview_pause) ps.pre_community_game_sw = false;
    panel().ButtonResultReset();
    Message(3);
    bg.BackFadeSet(true, 0);
    ps.dly = 0;
    ps.reelact = GSEQ::REEL_READY;
}

// Paying clears the held amount, so the ways a result can end may each call this without paying
// twice. The addition saturates instead of wrapping round.
void GameMain::PayAnswerMoney() {
    if (answer_money_ != 0)
        pub_static::SetPrize(session::saturating_add(pub_static::SignedPrize(), answer_money_));
    answer_money_ = 0;
}

void GameMain::BigWinCheck() {
    if (big_win_check(*PB_DEF)) {
        G_DEF->BGACTF->BackFadeSet(true, 1);
        if (params_.base_music_slot) snd().Stop(*params_.base_music_slot);
        if (pub_static::playstr.freespinsw) snd().Stop(GAME_SND::FREESPIN_BGM);
    }
}

void GameMain::ResultStep() {
    auto& ps = pub_static::playstr;
    const FrameParams& p = params_;
    // Called each frame until the result has been shown; everything below runs once, on the frame
    // that finishes it.
    if (!result_shown(*PB_DEF, cbox(), p.level_win_music)) return;
    if (PB_DEF->BIGWINF->GetBigWinEndSw()) G_DEF->BGACTF->BackFadeSet(true, 0);

    CBOX_STR& c = cbox().cbox;
    auto& fs = pub_static::freestr;
    const bool respin = p.respin_sequence && ps.respin_sw;
    if (respin) ps.winjum = fs.totjum;
    // A module may name the next state itself; a negative value means it has none. A respin
    // sequence that goes on this way gives up the free-spin flag it borrowed for the result but
    // keeps respin_sw.
    if (const int next = ResultEndState(); next >= 0) {
        if (respin) ps.freespinsw = false;
        ps.reelact = next;
        return;
    }
    if (respin) {
        // The sequence is over. Without an award its total is paid into the
        // prize now, as a free-spin total is; with one it stays for the free
        // spins.
        ps.freespinsw = false;
        ps.respin_sw = false;
        if (!c.freespin) {
            pay_total_to_prize();
            ps.winjum = 0;
        }
    }
    // Tested before freespinsw, so a first award and one won during free spins take the same path.
    // Only a first award stops the base music.
    if (c.freespin) {
        G_DEF->BGACTF->BackFadeSet(true, 1);
        free_spin_award(*PB_DEF, c, p.free_spins, board_spins(), p.award_wait_music);
        if (p.base_music_slot && !ps.freespinsw) snd().Stop(*p.base_music_slot);
    } else if (!ps.freespinsw) {
        if (p.community_preview_pause && pub_static::loginstr.SeverPlayMode == 2 && ps.pre_community_game_sw) {
            ps.dly = 0;
            ps.reelact = GSEQ::REEL_PREVIEW_COMMUNITY_EVENT;
            StopButton(false);
            G_DEF->BGACTF->BackFadeSet(true, 1);
        } else if (p.jackpot_pause && ps.jackpot_game_sw) {
            ps.dly = 0;
            ps.reelact = GSEQ::REEL_JACKPOT_EVENT;
            StopButton(false);
        } else {
            // A plain result pays the held amount here. The two pauses above do not, because
            // ResultPause pays it when they end.
            PayAnswerMoney();
            if (p.result_clears_event_view) ps.B_view_sw = false;
            ps.reelact = GSEQ::REEL_READY;
            panel().ButtonResultReset();
            Message(3);
        }
    } else if (fs.su >= 1) {
        // BigWinCheck stops this music during a big win, so it is started again if it is not
        // playing.
        if (!snd().IsPlay(GAME_SND::FREESPIN_BGM)) snd().Play(GAME_SND::FREESPIN_BGM);
        ps.reelact = GSEQ::REEL_READY;
    } else if (p.free_spins_end_select) {
        fs.su = 0;
        ps.reelact = GSEQ::REEL_FREESPIN_SELECT;
        G_DEF->EV1F->FreeSelectEventSet();
        StopButton(false);
    } else {
        G_DEF->BGACTF->BackFadeSet(true, 1);
        fs.su = 0;
        if (p.remove_extra_win) PB_DEF->PB_EXTRAF->ExtraWinRemove();
        // The last argument is true just when there is no board delay, the case in which
        // PlayGame's countdown never runs and so never calls free_result_board.
        free_spins_over(*PB_DEF, c, p.free_spins, p.free_result_board_delay == 0);
    }
}

// ---------------------------------------------------------------- spin start

void GameMain::SpinStartFreeSpin() {
    pub_static::playstr.reelact = GSEQ::REEL_PUSH;
    PB_DEF->P_STRINGF->UiTextInfoUpdate();
}

// Shared by a live spin and play_build_spin, so both build from the same cleared state.
void GameMain::ReelSpinStartReset() {
    CBOX_STR& c = cbox().cbox;
    reset_spin_start(c);
    c.bonusjum = 0;
}

// Builds the spin and then sets the reels going. The order matters: the build decides the faces,
// the loop gives every reel its base delays, and the anticipation, quick-spin and preview steps
// then alter those delays.
void GameMain::SpinStartSet() {
    auto& ps = pub_static::playstr;
    const FrameParams& p = params_;
    if (p.collect_before_spin) engine::app().collect_memory();
    ReelSpinStartReset();
    // A respin keeps the sequence's total on the win meter.
    if (p.respin_sequence && ps.respin_sw) ps.winjum = pub_static::freestr.totjum;
    // Cleared before the build, so that this spin gets exactly one record of its own.
    spin_recorded_ = false;
    ComposeSpin();
    const CBOX_STR& c = cbox().cbox;

    max_speed_ = ps.freespinsw ? p.free_max_speed : p.max_speed;
    const int stop_step = ps.freespinsw ? p.free_stop_step : p.stop_step;
    for (int i = 0; i < REEL_COUNT; ++i) {
        REEL_STR& r = reelstr[size_t(i)];
        r.speed = p.start_speed;
        r.al = 1.0f;
        r.dir = 0;
        r.startdly = p.start_step * i;
        r.stat = 3;
        r.stopdly = kBaseStopDelay + stop_step * i;
        r.stopcnt = 0;
        r.stopy = 0;
        free_stopact_sw[size_t(i)] = false;
        // A module may change the finished motion of a reel here, before anticipation adds to its
        // stop delay.
        r = ReelStart(i, r);
    }
    // Must follow the loop, which sets stopdly and clears the landing marks; run earlier, its
    // results would be overwritten.
    SpinStartCheck2FreeSymbol();
    spin_.free_left = start_spin_sounds(*PB_DEF, p.roll_sound_from);
    enter_spin_state();
    const int yego = c.yegonum;
    if (p.quick_auto_spin) {
        // Quick auto spin drops all delays, including any anticipation just added. A preview show
        // (yegonum not 0) keeps them, since its release builds on the stop delays.
        if ((ps.turbo_spin_sw || ps.fast_spin_sw) && ps.autosw && !ps.freespinsw && yego == 0) {
            for (REEL_STR& r : reelstr) r.startdly = r.stopdly = 0;
            ps.quick_sw = true;
        } else {
            ps.quick_sw = false;
        }
    }
    panel().SpinSet();
    if (p.texts_at_spin_start) PB_DEF->P_STRINGF->UiTextInfoUpdate();
    lock_panel_for_spin(*PB_DEF, yego, p.auto_play_locks_spin);
    G_DEF->EV1F->Reset();
    PB_DEF->P_RESULTF->ResultValueReset();
    using Coins = FrameParams::ExtraWinCoins;
    // With after_event, a spin that has an event keeps its coins for now; REEL_WILD_EVENT resets
    // them when the event is over.
    if (p.extra_win_coins == Coins::spin_start || (p.extra_win_coins == Coins::after_event && !c.event1sw))
        PB_DEF->PB_EXTRAF->ExtraWinReset();
    if (p.texts_after_spin_start) PB_DEF->P_STRINGF->UiTextInfoUpdate();
    OnSpinStart();
}

void GameMain::ComposeSpin() {
    spin_.show_win = 0;
    spin_.free_awarded = 0;
    GameBuilder& b = cbox();
    // Emptied before the build so that no note of the last spin remains, then completed by
    // NoteRecord once the build is done.
    b.record = {};
    b.Compose();
    b.NoteRecord();
    // The event kind; with free_spin_event_state in free spins the free-spin
    // overlay's; the builder's where it names the spin's event itself.
    note_build(spin_, b, params_.free_spin_event_state);
    // Overrides the kind found by note_build only where the builder named one; a negative value
    // leaves it. The second event is always the builder's.
    if (b.record.event >= 0) spin_.event = b.record.event;
    spin_.event2 = b.record.event2;
}

void GameMain::take_record_notes() {
    spin_.facts = cbox().record.facts;
    // An award a show gave after the build is the module's own.
    if (cbox().cbox.freespin && spin_.search.award == AwardFrom::none) spin_.search.award = AwardFrom::own;
}

// Builds and records a spin without moving a reel. The record takes its window from the builder,
// where record_spin reads the reels on screen. Shows that would have run on top are listed in
// left_out. Returns null while the parts are not linked.
nlohmann::json GameMain::play_build_spin() {
    if (!G_DEF || !PB_DEF) return nullptr;
    ReelSpinStartReset();
    ComposeSpin();
    spin_.free_left = count_free_spin();
    spin_.left_out.clear();
    BuildShowSteps(spin_.left_out);
    // The last free spin, without a retrigger, is followed by the select.
    if (params_.free_spins_end_select && pub_static::playstr.freespinsw && !cbox().cbox.freespin &&
        pub_static::freestr.su < 1)
        spin_.left_out.emplace_back("select");
    spin_.landed = stop_window(cbox());
    take_record_notes();
    return games::record_spin(G_DEF->row().name(), spin_, composed_window(cbox()), cbox(), board_spins());
}

void GameMain::play_free_spin_look(bool start) {
    if (G_DEF && PB_DEF) FreeSpinLook(start);
}

void GameMain::SpinStartCheck2FreeSymbol() {
    // Two readings of the window are kept apart, because a module may judge the landing marks and
    // the anticipation by different faces of the same cell.
    std::array<bool, REEL_COUNT> bonus{}, anticipated{};
    for (int i = 0; i < REEL_COUNT; ++i)
        for (int r = 0; r < rows(i); ++r) {
            bonus[size_t(i)] = bonus[size_t(i)] || LandingMarkFace(i, r) == R_0B;
            anticipated[size_t(i)] = anticipated[size_t(i)] || AnticipationFace(i, r) == R_0B;
        }

    // After the second bonus reel every later reel waits 120 frames more per
    // reel of distance, but for the reels that follow their neighbour.
    const int next = anticipation_from(anticipated);
    // Goes upwards because a following reel copies the delay its neighbour has just been given.
    // With next 2, a stop step of 18 and 120 frames of anticipation, reels 2, 3 and 4 stop 156,
    // 294 and 432 frames after the base delay; if reel 4 follows, it stops at 312, 18 after reel
    // 3.
    for (int k = next; k < REEL_COUNT; ++k) {
        REEL_STR& r = reelstr[size_t(k)];
        if (params_.anticipation_follow_from && k >= *params_.anticipation_follow_from)
            r.stopdly = reelstr[size_t(k - 1)].stopdly + params_.stop_step;
        else
            r.stopdly += kAnticipation * (k - next + 1);
    }

    if (params_.landing_mark_need) {
        int marked = 0;
        for (int i = 0; i < REEL_COUNT; ++i) {
            const std::optional<int> need = (*params_.landing_mark_need)[size_t(i)];
            // Counts marked reels, not bonus reels. With needs 0, 0, 1, 2 and none, bonus symbols
            // on reels 0, 2 and 3 are all marked; with symbols on reels 2 and 3 only, neither is,
            // as nothing before them was.
            free_stopact_sw[size_t(i)] = bonus[size_t(i)] && need && marked >= *need;
            marked += free_stopact_sw[size_t(i)];
        }
    } else if (params_.marks_first_three) {
        bool all_before = true;
        for (int i = 0; i < 3; ++i) {
            // The marks form an unbroken run from reel 0: the first reel without a bonus symbol
            // ends it. Reels 3 and 4 keep the false that SpinStartSet gave them.
            free_stopact_sw[size_t(i)] = bonus[size_t(i)] && all_before;
            all_before = free_stopact_sw[size_t(i)];
        }
    } else {
        // A bonus symbol is celebrated on landing only while three can still
        // be reached: reel 3 needs one earlier bonus reel, reel 4 two.
        mark_reachable_bonus(bonus, free_stopact_sw, params_.last_marked_reel);
    }
}

int GameMain::LandingMarkFace(int i, int r) const {
    return cbox().GetSymbolAttrKind(i, r, params_.landing_marks_read_drawn ? 1 : 0);
}
int GameMain::AnticipationFace(int i, int r) const {
    return cbox().GetSymbolAttrKind(i, r, params_.anticipation_reads_drawn ? 1 : 0);
}

// ---------------------------------------------------------------- motion ---

void GameMain::TintReel(int i, float al) {
    const engine::Rgba col{1, 1, 1, al};
    const int slots = G_DEF->view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        reels().SetSymbolColor(i, j, col);
        if (params_.dim_backs) reels().SymbolBackColorSet(i, j, col);
    }
}

void GameMain::StepAlpha(int i, bool down) {
    REEL_STR& r = reelstr[size_t(i)];
    const float to = down ? params_.spin_alpha : 1.0f;
    if (down ? r.al > to : r.al < to) {
        // Fades by 0.05 a frame but recovers by 0.1: going from 1 to 0.5 takes about ten frames,
        // coming back about five. The min and max stop it at the target.
        r.al = down ? std::max(to, r.al - 0.05f) : std::min(to, r.al + 0.1f);
        TintReel(i, r.al);
    } else if (params_.tint_every_frame) {
        TintReel(i, r.al);
    }
}

void GameMain::ReelSpinFunc() {
    std::array<bool, REEL_COUNT> wrapped{};
    // Reels move from left to right and share one array of wrap flags, so a reel sees which reels
    // before it wrapped in this very frame; the flags of those after it are still false. The
    // fast-stop cascade reads them.
    for (int i = 0; i < REEL_COUNT; ++i) ReelMove(i, wrapped[size_t(i)], wrapped);
}

// Moves the reel's slots first and then advances its phase: 3 is running, 4 is counting down to
// the stop, 5 is playing the stop clip. Other values do nothing.
void GameMain::ReelMove(int i, bool& wrapped, const std::array<bool, REEL_COUNT>& wrapped_now) {
    auto& ps = pub_static::playstr;
    const FrameParams& p = params_;
    REEL_STR& r = reelstr[size_t(i)];
    const GameDef& def = *G_DEF;
    PUB_Symbol_Spin& sym = reels();
    const int slots = def.view_symbolsu[size_t(i)];
    const int stop_cnt = def.symbol_stop_cnt[size_t(i)];

    if ((r.stat == 3 || r.stat == 4) && r.startdly == 0) {
        const float v = p.truncate_speed ? float(int(r.speed)) : r.speed;
        begin_reel_frame(sym, i, slots);
        for (int j = 0; j < slots; ++j) {
            int face = def.D_REEL(i, r.count);
            int frame = def.D_REEL_ANI(i, r.count);
            // The module may swap the face about to enter; the slot takes it over only if it wraps
            // in this frame.
            SpinFace(i, face, frame);
            if (sym.SpinSymbolLoop(i, j, v, face, frame, r.dir)) {
                if (!(p.mystery_keeps_label && face == R_QB))
                    sym.SetSymbolSubObject(i, j, 0, face == R_0W ? 1 : 0, p.bonus_label && face == R_0B);
                wrapped = true;
            }
        }
        end_reel_frame(sym, r, i, slots, stop_cnt, wrapped);
    }

    const FrameParams::RespinMotion* respin = respin_motion();
    switch (r.stat) {
    case 3: {
        // A reel with a delay of 3 stands for three frames and first moves on the fourth.
        // OnReelStart fires as the count reaches 0, so a reel whose delay was 0 from the outset
        // does not get it.
        if (r.startdly > 0) {
            if (--r.startdly == 0) OnReelStart(i);
            break;
        }
        const float top = respin ? float(respin->top_speed + respin->per_reel * i) : float(max_speed_);
        // A fast stop takes effect only at top speed, so a reel still accelerating is not cut
        // short.
        if (r.speed >= top && FastStopReel(i, fast_stop_reached(reelstr, i, wrapped_now))) r.stopdly = 0;
        if (wrapped) step_reel_count(r);
        if (respin) {
            free_stopact_sw[size_t(i)] = true;
            r.speed += respin->accel;
        } else {
            StepAlpha(i, true);
            // Turbo adds the whole top speed in one frame in place of the usual acceleration.
            r.speed += p.turbo_full_speed && ps.turbo_spin_sw && ps.autosw && !ps.freespinsw ? top : p.accel;
        }
        if (r.speed > top) top_speed_step(r, top, cbox().cbox.yegonum);
        break;
    }
    case 4:
        if (p.alpha_rises_while_stopping && !respin) StepAlpha(i, false);
        if (!wrapped) break;
        // Phase 4 moves on only when a slot wraps, so a reel lands with its symbols in line. With
        // a stop count of 4, four wraps each bring in one more symbol and the fifth lands the
        // reel.
        if (r.stopcnt++ < stop_cnt)
            step_reel_count(r);
        else
            Land(i);
        break;
    case 5:
        if (!respin) StepAlpha(i, false);
        if (!sym.GetReelStopAniStat(i)) {
            settle_reel(r, def.symbol_su[size_t(i)]);
            const CBOX_STR& c = cbox().cbox;
            if (p.kind3_glow_stop && i == REEL_COUNT - 1 && c.event1sw && c.event1kind == 3)
                snd().Stop(P_SND::BONUS_SPIN1_SND);
            OnReelStopped(i);
        }
        break;
    default:
        break;
    }
}

// Puts the reel into phase 5 and chooses its stop clip by direction. A landing row of 0 or more
// means a bonus symbol was found there, and only then is the module's hook called.
void GameMain::Land(int i) {
    auto& ps = pub_static::playstr;
    REEL_STR& r = reelstr[size_t(i)];
    const GameDef& def = *G_DEF;
    PUB_Symbol_Spin& sym = reels();
    OnReelLanding(i);
    r.stat = 5;
    const FrameParams::RespinMotion* respin = respin_motion();
    if (respin)
        sym.SetReelStopAnimation(i, r.dir == 0 ? respin->down_clip : respin->up_clip);
    else
        sym.SetReelStopAnimation(i, r.dir == 0 ? "reel_down_stop" : "reel_up_stop");
    if (params_.free_spin_bonus_landing && in_free()) {
        const int row = free_bonus_landing(*PB_DEF, i, def.view_symbolsu[size_t(i)], def.symbol_loc[size_t(i)]);
        if (row >= 0) OnBonusLanding(i, row);
    } else if (free_stopact_sw[size_t(i)]) {
        const int row = mark_bonus_landing(*PB_DEF, i, def.view_symbolsu[size_t(i)], def.symbol_loc[size_t(i)],
                                           params_.landing_mark_sound);
        if (row >= 0) OnBonusLanding(i, row);
    }
    // Left out during a respin and a fast stop, where no reel is to be waited for.
    if (!respin && !ps.faststopsw && pub_static::freestr.stopcnt >= params_.anticipation_after) LandingAnticipation(i);
    if (!QuietLanding(i)) snd().Play(GAME_SND::REEL_STOP_SND);
}

// Gives the respin's speeds and clips only while the event state runs, so the same reels use the
// normal motion in the opening spin. Null means normal motion, and the callers test for it.
const FrameParams::RespinMotion* GameMain::respin_motion() const {
    if (!params_.respin_motion || pub_static::playstr.reelact != GSEQ::REEL_WILD_EVENT) return nullptr;
    return &*params_.respin_motion;
}

void GameMain::LandingAnticipation(int i) {
    const bool hides3 = params_.glow_hides_after_reel3;
    // With {1, 3} the landings of reels 0 and 1 light reels 1 and 2, reel 2 changes nothing and
    // reel 3 puts the glow out. With {3, none} reels 0 to 3 light reels 1 to 4 and nothing is put
    // out here. As the lit reel is i + 1, `last` must stay below the last reel.
    const FrameParams::GlowReels glow =
        params_.glow_reels.value_or(hides3 ? FrameParams::GlowReels{1, 3} : FrameParams::GlowReels{3, std::nullopt});
    if (glow.hide && i == *glow.hide) {
        PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(false, 0, 0);
        snd().Stop(P_SND::BONUS_SPIN1_SND);
        return;
    }
    if (i > glow.last) return;
    PB_DEF->PB_BNS_EFXF->Free2SymbolEffectSet(true, i + 1, 0);
    snd().Play(P_SND::BONUS_SPIN1_SND);
}

bool GameMain::FastStopReel(int i, bool cascade) const {
    (void)i;
    return pub_static::playstr.faststopsw && cascade;
}

bool GameMain::QuietLanding(int i) const { return params_.quiet_covered_reels && reel_covered(cbox(), i, rows(i)); }

void GameMain::ReelAllstopCheck() {
    auto& ps = pub_static::playstr;
    if (!all_reels_stood(reelstr)) return;
    end_reel_spin(*PB_DEF, reelstr);
    // The window as the reels landed, before any event redraws it.
    spin_.landed = shown_window();
    // The next state is written only at the end, so SetEvent and OnEventStopped still run under
    // the spinning state.
    const int next = AllStopNext();
    if (next == GSEQ::REEL_WILD_EVENT) {
        if (params_.event_show_in_wild_state) G_DEF->EV1F->SetEvent();
        OnEventStopped();
    } else
        StopButton(false);
    ps.reelact = next;
}

int GameMain::AllStopNext() {
    const CBOX_STR& c = cbox().cbox;
    // An event goes before the mystery change: a spin with both enters the event state first.
    if (c.event1sw || (params_.free_spin_event_state && in_free())) return GSEQ::REEL_WILD_EVENT;
    if (params_.mystery_reveal && c.changeevsw) return GSEQ::REEL_CHANGE_EVENT;
    return GSEQ::REEL_STOP;
}

bool GameMain::WildEventStep() {
    // A module with a show stays in the state until EventAction reports its end; the others redraw
    // the window once and are finished in the same frame.
    if (params_.event_show_in_wild_state) return G_DEF->EV1F->EventAction();
    if (cbox().cbox.event1sw || (params_.free_spin_event_state && in_free())) ChangeEventSymbol();
    return true;
}

int GameMain::EventWildFrame(int kind, int row) const {
    // Returns the frame for an event's wild, or -1 where cells are drawn with their own face.
    // Without marked cells, kind 1 uses frame 1 and kind 2 the frame of its row, so row 1 gives 3.
    // With marked cells the result is never -1 while the set frame is not.
    if (const auto& marked = params_.redraw_marked_cells)
        return marked->row_frame_kind && kind == *marked->row_frame_kind ? row + 1 : marked->frame;
    if (!params_.wild_event_frames) return -1;
    if (kind == 1) return 1;
    if (kind == 2) return row + 2;
    return -1;
}

bool GameMain::EventWildCell(int i, int row) const {
    const WILD_STR& w = cbox().wild_str[i][row];
    return params_.redraw_marked_cells ? w.stat : w.reelkind == R_0W;
}

void GameMain::ChangeEventSymbol() {
    const GameDef& def = *G_DEF;
    PUB_Symbol_Spin& sym = reels();
    const GameBuilder& b = cbox();
    for (int i = 0; i < REEL_COUNT; ++i) {
        const int slots = def.view_symbolsu[size_t(i)];
        for (int j = 0; j < slots; ++j) {
            const int row = sym.GetSymbolDimLoc(i, j, slots);
            // Slots standing outside the window have no cell in the builder's tables, so they are
            // skipped before the row is used as an index.
            if (row < 0 || row >= def.symbol_su[size_t(i)]) continue;
            const int kind = b.GetSymbolAttrKind(i, row, 0);
            const int frame = EventWildFrame(b.cbox.event1kind, row);
            // With no event frame every visible cell is redrawn from the builder. With one, only
            // the event's cells are, and the rest keep what they show.
            if (frame < 0)
                sym.SymbolKindSet(i, j, kind, 0);
            else if (EventWildCell(i, row))
                sym.SymbolKindSet(i, j, params_.redraw_marked_cells ? kind : R_0W, frame);
            sym.SetSymbolSubObject(i, j, 0, kind == R_0W ? 1 : 0, params_.bonus_label && kind == R_0B);
        }
    }
    G_DEF->EV1F->EventObjectStatusOff();
}

bool GameMain::ReelSymbolChangeEvent(const MysteryChangeFrames& f) {
    auto& ps = pub_static::playstr;
    ++ps.dly;
    // Both moments run the same search over the visible cells. At clip_at the change animation
    // starts, at swap_at the symbol is replaced. The two must differ, since on a shared frame only
    // the clip branch would run.
    if (ps.dly == f.clip_at || ps.dly == f.swap_at) {
        PUB_Symbol_Spin& sym = reels();
        GameBuilder& b = cbox();
        bool any = false;
        for (int i = 0; i < REEL_COUNT; ++i) {
            const int slots = G_DEF->view_symbolsu[size_t(i)];
            for (int j = 0; j < slots; ++j) {
                const int row = sym.GetSymbolDimLoc(i, j, slots);
                if (row < 0 || row >= rows(i)) continue;
                const int kind = sym.GetSymbolKind(i, j);
                if (kind != R_QB && kind != R_EB) continue;
                any = true;
                if (ps.dly == f.clip_at) {
                    OnMysteryCell(i, row);
                    sym.SetSymbolAnimation(i, j, ANI_KIND::CHANGE);
                } else {
                    // The builder's cell changes together with the screen, so later steps, such as
                    // the record taken in REEL_STOP, see the new symbol in both.
                    b.SetSymbolAttrKind(i, row, b.cbox.changedsymbol);
                    sym.SymbolKindSet(i, j, b.cbox.changedsymbol, 0);
                }
            }
        }
        // The sound plays once for the whole window, and only if at least one cell is changing.
        if (any && ps.dly == f.clip_at && f.sound >= 0) snd().Play(f.sound);
    }
    if (ps.dly < f.end_at) return false;
    ps.dly = 0;
    return true;
}

int GameMain::shown_kind(int i, int r) const { return games::shown_kind(reels(), G_DEF->view_symbolsu[size_t(i)], i, r); }

nlohmann::json GameMain::shown_window() const {
    return games::shown_window(reels(), G_DEF->view_symbolsu, G_DEF->symbol_su);
}

// ---------------------------------------------------------------- free spins

bool GameMain::free_spin_change(bool start) {
    auto& ps = pub_static::playstr;
    // Frame count of the change, negative while the closing delay runs: with a delay of 60 the
    // first 60 calls give -60 to -1 and do nothing. At 0 the cover comes down, at 64 the look is
    // swapped, and from 114 on the change reports itself done.
    const int d = ps.dly++ - (start ? 0 : params_.free_end_delay);
    if (d == 0) {
        free_spin_cover(*PB_DEF);
        OnFreeSpinChange(start);
    }
    if (d == 64) {
        G_DEF->BGACTF->BackFadeSet(false, 0);
        free_spin_look_swap(*PB_DEF, FRAME_OBJECT, start);
        G_DEF->BGACTF->BgKindSet(start ? 1 : 0);
        FreeSpinLook(start);
    }
    return d >= 114;
}

void GameMain::FreeSpinLook(bool start) {
    // Free spins may run on other strips and pays; the closing change brings back the tables of
    // the module's row.
    if (params_.free_spin_tables) UseTables(start ? *params_.free_spin_tables : *G_DEF->row().tables);
    OnFreeSpinLook(start);
}

// The definition feeds the running reels and the builder composes the window, so both have to be
// switched together.
void GameMain::UseTables(const ReelTables& tables) {
    G_DEF->tables = tables;
    cbox().set_tables(tables);
}

const std::array<int, 3>& GameMain::board_spins() const {
    // The second set of award sizes applies only to awards won while free spins are running.
    if (pub_static::playstr.freespinsw && params_.more_free_spins) return *params_.more_free_spins;
    return params_.free_spins;
}

bool GameMain::FreeSpinStart() { return free_spin_change(true); }
bool GameMain::FreeSpinResult() { return free_spin_change(false); }

// ---------------------------------------------------------------- dormant --

void GameMain::TwoTouchSecondSet() {
    auto& ps = pub_static::playstr;
    if (!ps.quick_spin_sw && !ps.two_touch_sw) {
        for (int i = 0; i < REEL_COUNT; ++i)
            for (int j = 0; j < G_DEF->view_symbolsu[size_t(i)]; ++j) {
                reels().SetSymbolColor(i, j, engine::Rgba::white());
                reels().SymbolBackColorSet(i, j, engine::Rgba::white());
            }
        SpinStartSet();
        Message(2);
        PB_DEF->P_STRINGF->TwoTouchResultStringUpdate(false);
    }
    // SpinStartSet above may have moved the game to another state, in which case the count below
    // must not go on.
    if (ps.reelact != GSEQ::REEL_TWO_TOUCH) return;
    ++ps.dly;
    if (ps.dly == 1) PB_DEF->P_STRINGF->TwoTouchResultStringUpdate(true);
    if (ps.dly >= 30) {
        PB_DEF->P_STRINGF->TwoTouchResultStringUpdate(false);
        Message(1);
        if (ps.quick_spin_sw) {
            ps.two_touch_sw = false;
            ps.quick_spin_sw = false;
            ps.reelact = GSEQ::REEL_STOP;
            ps.dly = 0;
        }
    }
}

void GameMain::FreeViewNextAct() {
    auto& ps = pub_static::playstr;
    // Waits for the exit switch and clears it, so one press ends the preview once.
    if (!ps.preview_exit_sw) return;
    ps.preview_exit_sw = false;
    ps.reelact = GSEQ::REEL_READY;
    Message(1);
    panel().ButtonResultReset();
    PB_DEF->P_STRINGF->PreViewWinJumsu(false, 0);
}

// ---------------------------------------------------------------- record ---

void GameMain::RecordSpin() {
    // Several steps may ask for the record; the flag that SpinStartSet clears lets only the first
    // of them write it.
    if (spin_recorded_) return;
    spin_recorded_ = true;
    record_spin();
}

void GameMain::record_spin() {
    // A reel that ran down may have had its stop changed since the build.
    for (int i = 0; i < REEL_COUNT; ++i)
        if (reelstr[size_t(i)].dir == 0) spin_.stops[size_t(i)] = reelstr[size_t(i)].num;
    // Notes are taken only now, so that facts and awards a show added after the build are in the
    // record.
    take_record_notes();
    nlohmann::json rec = games::record_spin(G_DEF->row().name(), spin_, shown_window(), cbox(), board_spins());
    spin_records_.push(std::move(rec));
}

}  // namespace games
