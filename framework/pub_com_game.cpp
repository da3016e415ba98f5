/*
 * Plays a community event over the frozen main game, either the bomb show (kind 1) or the fishing
 * show (kind 2), and counts its win into the prize. After BeginScript, an event is set up by
 * ResetCommunityGame and then SetCommunityJumsu, and CommunityGame is called once a frame until it
 * returns true. CmntStr.seq holds the phase, from READY and START through the show's own phases to
 * SUCCESS or MISS and then END. CmntStr.dly is the frame number within the phase, and next()
 * restarts it. While the event runs, time scale and sound listener are stopped, so the show counts
 * frames and moves its particles itself.
 */
#include "framework/pub_com_game.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "framework/count_pace.h"
#include "framework/p_def.h"
#include "session/format.h"
#include "session/pub_static.h"

namespace {

// Repeated float steps may stop just short of 0 or 1, so an alpha this close to its end counts as
// there.
constexpr float kAlphaTolerance = 1e-4f;
constexpr engine::Rgba kRed{1, 0, 0, 1};
constexpr engine::Rgba kGreen{0, 1, 0, 1};
constexpr engine::Rgba kOrange{1, 0.5f, 0, 1};
constexpr engine::Rgba kYellow{1, 1, 0, 1};

// Fishing bands: the catch frame of each fish, and the catch frame with no fish.
constexpr std::array<int32_t, PUB_Com_game::kFish> kCatchFrame{1020, 1140, 1260, 1500, 1800};
constexpr int32_t kNoFishCatchFrame = 900;
// Where the countdown text sits over each bomb kind (x, y; its depth kept).
constexpr std::array<engine::Vec2, PUB_Com_game::kBombKinds> kCountdownPos{
    {{0, -0.024f}, {0, -0.098f}, {-0.097f, 0.036f}, {0, 0}}};

// The show helpers accept an empty reference and then do nothing; shown() reports an empty
// reference as hidden.
void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->set_active(on);
}
template <class C>
void show(const engine::Ref<C>& c, bool on) {
    if (C* p = c.get()) p->object().set_active(on);
}
template <class C>
bool shown(const engine::Ref<C>& c) {
    const C* p = c.get();
    return p && p->object().active_self();
}

// A countdown from 10 is green down to 7, orange from 6 to 3 and red from 2. One from 5 starts
// orange.
engine::Rgba countdown_colour(int32_t seconds) {
    if (seconds > 6) return kGreen;
    if (seconds > 2) return kOrange;
    return kRed;
}

}  // namespace

// BeginScript stores the source named by entry s in cmnt_snd[s], so the order here must follow the
// Snd values.
const std::array<const char*, PUB_Com_game::SND_COUNT> PUB_Com_game::kSoundNames = {
    "00CMNT_count_snd",     "01CMNT_danger_snd",      "02CMNT_bomb_bgm",         "03CMNT_bomb_spin_snd",
    "04CMNT_countdown_snd", "05CMNT_door_open_snd",   "06CMNT_bomb_stop_snd",    "07CMNT_boom1_snd",
    "08CMNT_boom2_snd",     "09CMNT_boom3_snd",       "10CMNT_boom_miss_snd",    "11CMNT_win1_bgm",
    "12CMNT_win2_bgm",      "13CMNT_win3_bgm",        "14CMNT_win_start_snd",    "15CMNT_alam_snd",
    "22CMNT_react_snd",     "23CMNT_fishing_bgm",     "24CMNT_fishing_pull_snd", "25CMNT_fishing_result_snd",
    "26CMNT_fishing_up_snd",
};

// ------------------------------------------------------------ set-up -------

void PUB_Com_game::BeginScript(const std::string& main_game_name) {
    P_DEF = FindPDef();
    MAIN_GAME_OBJ = engine::find(main_game_name);

    COMMUNITY_GAME = engine::find("COMMUNITY_GAME");
    CMNT_UI_Camera = COMMUNITY_GAME->find("CMNT_UI_Camera");
    cmnt_fadeblack_spt = CMNT_UI_Camera->find("cmnt_fadeblack_spt")->get<engine::SpriteRenderer>();
    engine::Ref<engine::GameObject> pub = engine::find("CMNT_UI_PUB");
    cmnt_credit_txt = pub->find("cmnt_credit_spt/cmnt_txt")->get<engine::Text>();
    cmnt_prize_txt = pub->find("cmnt_prize_spt/cmnt_txt")->get<engine::Text>();
    cmnt_bigwin_ptc = pub->find("cmnt_bigwin_ptc")->get<engine::ParticleSystem>();
    cmnt_text_txt = pub->find("cmnt_text_txt")->get<engine::Text>();
    cmnt_countdown_txt = pub->find("cmnt_countdown_txt")->get<engine::Text>();
    cmnt_warning_spt = pub->find("cmnt_warning_spt")->get<engine::SpriteRenderer>();

    CMNT_BOMB_BONUS = engine::find("CMNT_BOMB_BONUS");
    SMALL_WARNING = CMNT_BOMB_BONUS->find("CMNT_BOMB_OBJ/SMALL_WARNING");
    engine::Ref<engine::GameObject> bombs = engine::find("CMNT_BOMB_GROUP");
    bomb_temp_spt = bombs->find("bomb_temp_spt")->get<engine::SpriteRenderer>();
    for (int i = 0; i < kBombs; ++i) {
        BOMB_OBJ[i] = bombs->find("BOMB0" + std::to_string(i) + "_OBJ");
        bomb_spt[i] = BOMB_OBJ[i]->find("bomb_spt")->get<engine::SpriteRenderer>();
        time_bomb_ptc[i] = BOMB_OBJ[i]->find("time_bomb_ptc")->get<engine::ParticleSystem>();
    }
    for (int k = 0; k < kBombKinds; ++k)
        cmnt_boom_ptc[k] = CMNT_BOMB_BONUS->find("cmnt_boom_ptc" + std::to_string(k))->get<engine::ParticleSystem>();
    cmnt_boom_miss_ptc = CMNT_BOMB_BONUS->find("cmnt_boom_miss_ptc")->get<engine::ParticleSystem>();

    CMNT_FISHING_BONUS = engine::find("CMNT_FISHING_BONUS");
    static constexpr std::array<const char*, kFish> kRanks{"70000~200000", "30000~69995", "10000~29995",
                                                           "3000~9995", "1000~2995"};
    for (int k = 0; k < kFish; ++k) {
        cmnt_score_txt[k] =
            CMNT_FISHING_BONUS->find("fish_rank_spt/cmnt_score_txt" + std::to_string(k))->get<engine::Text>();
        cmnt_score_txt[k]->set_text(kRanks[k]);
    }
    fish_bear_spt = CMNT_FISHING_BONUS->find("fish_bear_spt")->get<engine::SpriteRenderer>();
    engine::Ref<engine::GameObject> board = CMNT_FISHING_BONUS->find("fish_win_board_spt");
    fish_win_board_spt = board->get<engine::SpriteRenderer>();
    fish_spt = board->find("fish_spt")->get<engine::SpriteRenderer>();
    fish_score_txt = board->find("cmnt_score_txt")->get<engine::Text>();
    fish_can_spt = CMNT_FISHING_BONUS->find("fish_can_spt")->get<engine::SpriteRenderer>();
    fish_catch_ptc = CMNT_FISHING_BONUS->find("fish_catch_ptc")->get<engine::ParticleSystem>();
    fish_wave_spt = CMNT_FISHING_BONUS->find("fish_back_spt/fish_wave_spt")->get<engine::SpriteRenderer>();
    // The start positions are kept because the catch moves these objects to the centre, and
    // bear_step puts them back for the next event.
    if (engine::GameObject* can = fish_can_spt.get() ? &fish_can_spt->object() : nullptr)
        CmntStr.fish_can_org_pos = can->transform().local_position();
    if (engine::GameObject* b = board.get()) CmntStr.fish_win_org_pos = b->transform().local_position();

    engine::Ref<engine::GameObject> sounds = engine::find("CMNT_SOUND");
    for (int s = 0; s < SND_COUNT; ++s) {
        cmnt_snd[s] = sounds->find(kSoundNames[s])->get<engine::AudioSource>();
        // ModeOnOff pauses the listener to silence the main game, and the event's own sounds must
        // be heard through that pause.
        if (engine::AudioSource* a = cmnt_snd[s].get()) a->ignore_listener_pause = true;
    }

    running_ = false;
    show(CMNT_BOMB_BONUS, false);
    show(CMNT_FISHING_BONUS, false);
    ModeOnOff(false);
}

void PUB_Com_game::ResetCommunityGame(int game_kind, uint16_t type) {
    CMNTSTR& c = CmntStr;
    // A new event replaces a running one: what the running one has not
    // counted yet is the player's all the same.
    if (const int32_t uncounted = UncountedJumsu(); uncounted > 0) {
        engine::log_debug("community event restarted: " + std::to_string(uncounted) +
                          " of the running one goes into the prize");
        pub_static::AddPrize(static_cast<uint64_t>(uncounted));
        // Marks the old amount as fully counted, so it cannot be paid twice. With 3200 of 5000
        // counted, 1800 went into the prize above.
        c.winjumsu = c.temp_winjumsu;
    }
    c.seq = CMNT_SEQ::READY;
    c.dly = 0;
    c.game_kind = game_kind;
    c.game_type = type;
    // The roll stops when a bomb of this kind reaches the window, so a kind that no bomb has would
    // keep it rolling.
    if (game_kind == 1 && type >= kBombKinds) {
        engine::log_debug("community event: bomb sub-type " + std::to_string(type) + " plays as 3");
        c.game_type = kBombKinds - 1;
    }
    c.bomb_cnt = 0;
    c.move_credit_snd_dly = 0;
    c.winner_sw = false;
    // An event that replaces a running one keeps the fog setting saved by the
    // first: the running event has switched it off already.
    engine::Scene* scene = engine::scenes().current();
    if (!running_ && scene) c.org_fog_sw = scene->fog.enabled;
    if (scene) scene->fog.enabled = false;
    running_ = true;
}

void PUB_Com_game::SetCommunityJumsu(int jumsu) {
    // winjumsu is the part counted so far and temp_winjumsu the full amount. Call this after
    // ResetCommunityGame: calling it first during a running event would overwrite the amount still
    // to be paid. An amount below 1 plays as a miss.
    count_frames_ = 0;
    CmntStr.winjumsu = 0;
    CmntStr.temp_winjumsu = jumsu;
}

int32_t PUB_Com_game::UncountedJumsu() const {
    // An ended event owes nothing, and neither does one whose count has reached the full amount.
    if (!running_ || CmntStr.temp_winjumsu <= CmntStr.winjumsu) return 0;
    return CmntStr.temp_winjumsu - CmntStr.winjumsu;
}

int32_t PUB_Com_game::FishKind(int32_t amount) {
    // -1 means no fish, which brings up the can instead. An amount of 12000 gives fish 2.
    if (amount <= 0) return -1;
    if (amount >= 70000) return 4;
    if (amount >= 30000) return 3;
    if (amount >= 10000) return 2;
    if (amount >= 3000) return 1;
    return 0;  // 1000 to 2995, and the amounts below the first band
}

int32_t PUB_Com_game::CountStep(int32_t counted) {
    // The step grows with the amount already counted, not with the final win: at 9999 it is 5, at
    // 10000 it is 11. success_count passes it on as the base step of the count.
    if (counted > 29999) return 21;
    if (counted > 9999) return 11;
    if (counted >= 3000) return 5;
    if (counted >= 1000) return 2;
    return 1;
}

// ------------------------------------------------------------ modes --------

void PUB_Com_game::on_destroy() {
    // The scene goes (an error road, a scene change) in the middle of a show.
    // The time scale and the listener are the run's, not the scene's: the
    // next scene must not start frozen.
    // What the show has not counted yet is the player's all the same.
    if (const int32_t uncounted = UncountedJumsu(); uncounted > 0) {
        pub_static::AddPrize(static_cast<uint64_t>(uncounted));
        CmntStr.winjumsu = CmntStr.temp_winjumsu;
    }
    // frozen_ is set while ModeOnOff(true) holds, so a scene that goes outside an event leaves
    // clock and listener alone.
    if (!frozen_) return;
    engine::Runtime& rt = engine::runtime();
    rt.listener().set_paused(false);
    rt.clock().set_time_scale(1);
    frozen_ = false;
}

void PUB_Com_game::ModeOnOff(bool sw) {
    engine::Runtime& rt = engine::runtime();
    frozen_ = sw;
    if (sw) {
        // The main game is scaled to nothing rather than deactivated, so it is out of sight while
        // its objects keep their active state.
        if (engine::GameObject* root = MAIN_GAME_OBJ.get()) root->transform().set_local_scale(engine::Vec3::zero());
        rt.listener().set_paused(true);
        rt.clock().set_time_scale(0);
        show(COMMUNITY_GAME, true);
        show(CMNT_BOMB_BONUS, false);
        show(CMNT_FISHING_BONUS, false);
        show(cmnt_fadeblack_spt, true);
        if (engine::SpriteRenderer* fade = cmnt_fadeblack_spt.get()) {
            fade->object().transform().set_local_scale(engine::Vec3::one());
            fade->color = engine::Rgba::white();
        }
        cmnt_credit_txt->set_text(std::to_string(pub_static::playstr.credit));
        cmnt_prize_txt->set_text(std::to_string(pub_static::playstr.prize));
        // The preparations read the event's kind, type and amount, so these must be set before the
        // first READY frame. Both shows stay hidden until start_step.
        if (CmntStr.game_kind == 1) prepare_bomb();
        if (CmntStr.game_kind == 2) prepare_fishing();
        return;
    }
    // Puts back the fog setting that ResetCommunityGame saved before it switched the fog off.
    if (engine::Scene* scene = engine::scenes().current()) scene->fog.enabled = CmntStr.org_fog_sw;
    if (engine::GameObject* root = MAIN_GAME_OBJ.get()) root->transform().set_local_scale(engine::Vec3::one());
    rt.listener().set_paused(false);
    rt.clock().set_time_scale(1);
    show(CMNT_BOMB_BONUS, false);
    show(CMNT_FISHING_BONUS, false);
    show(COMMUNITY_GAME, false);
}

// ------------------------------------------------------------ helpers ------

void PUB_Com_game::play(Snd s) const { cmnt_snd[s]->play(); }
void PUB_Com_game::stop(Snd s) const { cmnt_snd[s]->stop(); }

engine::SpriteRef PUB_Com_game::pub_sprite(const std::string& name) const { return P_DEF->PubGetSpriteAtlas(name); }

void PUB_Com_game::fade_show(float alpha) const {
    show(cmnt_fadeblack_spt, true);
    cmnt_fadeblack_spt->color = engine::Rgba{1, 1, 1, alpha};
}

// Moves the cover's alpha by step and returns true once it reaches the end in that direction. From
// 1, a step of -0.02 takes 50 calls.
bool PUB_Com_game::fade_by(float step) const {
    engine::SpriteRenderer* fade = cmnt_fadeblack_spt.get();
    // Without a cover the fade counts as finished, so the phase waiting for it still moves on.
    if (!fade) return true;
    float a = fade->color.a + step;
    if (a <= kAlphaTolerance) a = 0;
    if (a >= 1 - kAlphaTolerance) a = 1;
    fade->color.a = a;
    if ((step < 0 && a > 0) || (step > 0 && a < 1)) return false;
    // Finishing hides the cover in either direction and makes it opaque again, so a fade that must
    // start clear calls fade_show(0) first.
    fade->object().set_active(false);
    fade->color = engine::Rgba::white();
    return true;
}

void PUB_Com_game::next(int32_t seq) {
    CmntStr.seq = seq;
    // CommunityGame adds 1 before it runs the phase, so the first frame of each phase sees dly 1.
    CmntStr.dly = 0;
}

void PUB_Com_game::simulate_particles() {
    // The time scale is 0 during the event, so particles are advanced by hand with the unscaled
    // frame time.
    const float dt = engine::clock().unscaled_delta();
    auto advance = [dt](const engine::Ref<engine::ParticleSystem>& p) {
        if (engine::ParticleSystem* s = p.get(); s && s->is_playing()) s->simulate(dt);
    };
    advance(cmnt_bigwin_ptc);
    advance(cmnt_boom_miss_ptc);
    advance(fish_catch_ptc);
    for (auto& p : time_bomb_ptc) advance(p);
    for (auto& p : cmnt_boom_ptc) advance(p);
}

// ------------------------------------------------------------ the event ----

bool PUB_Com_game::CommunityGame() {
    // Returning true lets the caller drop the event and go back to play instead of waiting on a
    // show that does not exist.
    if (CmntStr.game_kind != 1 && CmntStr.game_kind != 2) {
        engine::log_debug("community event: kind " + std::to_string(CmntStr.game_kind) + " ended at once");
        ModeOnOff(false);
        running_ = false;
        return true;
    }
    simulate_particles();
    CMNTSTR& c = CmntStr;
    c.dly += 1;
    if (c.game_kind == 2) wave_step();  // the water moves in every step of the fishing show
    if (c.seq == CMNT_SEQ::READY) {
        ready_step();
        return false;
    }
    if (c.seq == CMNT_SEQ::START) {
        start_step();
        return false;
    }
    const bool ended = c.game_kind == 1 ? bomb_show() : fishing_show();
    // From here UncountedJumsu reports 0, so a later reset or scene change adds nothing.
    if (ended) running_ = false;
    return ended;
}

void PUB_Com_game::ready_step() {
    CMNTSTR& c = CmntStr;
    if (c.dly == 1) {
        ModeOnOff(true);
        cmnt_text_txt->color = engine::Rgba{1, 0, 0, 0};
        show(cmnt_warning_spt, false);
        show(cmnt_countdown_txt, false);
        play(REACT);
    }
    // The cover clears in 20 steps, on frames 10 to 29. fade_by then hides it, and the shown()
    // test ends the stepping.
    if (c.dly >= 10 && shown(cmnt_fadeblack_spt)) fade_by(-0.05f);
    if (c.dly == 120) {
        play(REACT);
        play(DANGER);
    }
    // The sign toggles on frames 120, 180 and so on up to 540. That makes eight toggles, so it is
    // hidden again when the phase ends.
    if (c.dly >= 120 && c.dly % 60 == 0) {
        const bool appear = !shown(cmnt_warning_spt);
        show(cmnt_warning_spt, appear);
        if (appear) play(ALAM);
    }
    if (c.dly == 540) {
        stop(DANGER);
        stop(ALAM);
        // The opaque cover hides the change of picture, and start_step fades it away over the new
        // show.
        fade_show(1);
        next(CMNT_SEQ::START);
    }
}

bool PUB_Com_game::start_step() {
    CMNTSTR& c = CmntStr;
    if (c.dly == 1) {
        play(REACT);
        if (c.game_kind == 1) {
            show(CMNT_BOMB_BONUS, true);
        } else {
            show(CMNT_FISHING_BONUS, true);
            set_bear("bear_idle_{0:00}", 0);
            // An earlier fishing show may have left the music at pitch 1.3.
            if (engine::AudioSource* m = cmnt_snd[FISHING_BGM].get()) m->pitch = 1;
            play(FISHING_BGM);
        }
        return false;
    }
    // Runs from frame 2, and the 50 steps end on frame 51.
    if (!fade_by(-0.02f)) return false;
    next(CMNT_SEQ::ACT);
    return true;
}

void PUB_Com_game::success_step(Snd music, bool bomb) {
    CMNTSTR& c = CmntStr;
    if (c.dly == 1) {
        play(music);
        cmnt_bigwin_ptc->play();
    }
    // While amounts are being counted, this sets dly back to 2. That is past the start on frame 1,
    // so the music is not started again, and short of the end test below.
    success_count(bomb);
    if (c.dly > 299) next(CMNT_SEQ::END);
}

bool PUB_Com_game::tail_step(int32_t miss_frames) {
    CMNTSTR& c = CmntStr;
    // The two shows hold the miss for different times, 60 frames for the bomb and 120 for fishing.
    // The cover is shown fully clear here, ready to darken in END.
    if (c.seq == CMNT_SEQ::MISS && c.dly == miss_frames) {
        fade_show(0);
        next(CMNT_SEQ::END);
        return false;
    }
    return c.seq == CMNT_SEQ::END && end_step();
}

void PUB_Com_game::success_count(bool bomb) {
    CMNTSTR& c = CmntStr;
    if (c.winjumsu >= c.temp_winjumsu) return;
    c.dly = 2;  // the 300-frame hold starts once the count is complete
    c.move_credit_snd_dly += 1;
    if (c.move_credit_snd_dly >= 10) {
        c.move_credit_snd_dly = 0;
        play(COUNT);
    }
    // Widened to 64 bits before subtracting, so the difference cannot overflow.
    const int64_t left = int64_t{c.temp_winjumsu} - c.winjumsu;
    // The pace gets both what is left to count and how many frames of its budget remain, not just
    // the base step.
    const auto step = static_cast<int32_t>(
        count_pace::step(CountStep(c.winjumsu), kFastestCount, left, count_pace::kFrames - count_frames_));
    count_frames_ += 1;
    c.add_jum = step;
    c.winjumsu += step;
    // The prize grows by the same step as the counter, so an event cut short owes exactly the rest
    // that UncountedJumsu returns.
    pub_static::AddPrize(static_cast<uint64_t>(step));
    cmnt_prize_txt->set_text(std::to_string(pub_static::playstr.prize));
    if (bomb)
        cmnt_text_txt->set_text("Winner\n" + std::to_string(c.winjumsu));
    else
        fish_score_txt->set_text(session::compose("{0:#0}", c.winjumsu));
}

bool PUB_Com_game::end_step() {
    CMNTSTR& c = CmntStr;
    if (c.dly == 1) {
        fade_show(0);
        return false;
    }
    // Darkens in 100 steps on frames 2 to 101. ModeOnOff then brings the main game back in the
    // same frame in which the cover is hidden.
    if (!fade_by(0.01f)) return false;
    ModeOnOff(false);
    c.winjumsu = 0;
    c.temp_winjumsu = 0;
    pub_static::playstr.tm_time_1 = 0;
    pub_static::playstr.tm_time_0 = 0;
    return true;
}

// ------------------------------------------------------------ bomb show ----

void PUB_Com_game::set_bomb_kind(int bomb, int32_t kind) {
    // Kind and picture change together, because the stop test, the countdown and the win music
    // read the kind from bomb_kind_.
    bomb_kind_[bomb] = kind;
    bomb_spt[bomb]->sprite = pub_sprite(session::compose("bomb_{0:00}", kind));
}

void PUB_Com_game::prepare_bomb() {
    CMNTSTR& c = CmntStr;
    // bomb_cnt is the index of the last bomb_dim entry handed out. The bombs take the first
    // entries below, and bomb_roll goes on from here.
    c.bomb_cnt = 2;
    c.bomb_speed = 0;
    // Countdown start by bomb type: 5 for type 0, 7 for type 1 and 10 for the others.
    c.bomb_timer1 = c.game_type == 0 ? 5 : c.game_type == 1 ? 7 : 10;
    c.bomb_timer2 = 0;
    for (int i = 0; i < kBombs; ++i) {
        if (engine::GameObject* b = BOMB_OBJ[i].get()) {
            b->set_active(true);
            b->transform().set_local_position({0, 3.3f * static_cast<float>(i), 0});
        }
        set_bomb_kind(i, bomb_dim[static_cast<size_t>(i)]);
    }
    show(bomb_temp_spt, false);
}

void PUB_Com_game::bomb_roll() {
    CMNTSTR& c = CmntStr;
    // Rolling begins on frame 120 and gains 0.001 a frame, so it reaches 0.2 after 200 frames.
    // From frame 540 it loses 0.002 a frame and is down to 0.02 after 90 more.
    if (c.dly < 540)
        c.bomb_speed = std::min(c.bomb_speed + 0.001f, 0.2f);
    else
        c.bomb_speed = std::max(c.bomb_speed - 0.002f, 0.02f);
    for (int i = 0; i < kBombs; ++i) {
        engine::GameObject* b = BOMB_OBJ[i].get();
        if (!b) continue;
        engine::Vec3 p = b->transform().local_position();
        p.y -= c.bomb_speed;
        if (p.y <= -4.5f) {
            // 9.9 is three gaps of 3.3, so a bomb leaving at the bottom rejoins at the top with
            // the spacing kept: -4.6 becomes 5.3.
            p.y += 9.9f;
            // Runs through entries 0 to 5 of bomb_dim and starts again at 0.
            c.bomb_cnt = c.bomb_cnt >= 5 ? 0 : c.bomb_cnt + 1;
            const int32_t kind = bomb_dim[static_cast<size_t>(c.bomb_cnt)];
            set_bomb_kind(i, kind);
            engine::ParticleSystem* fuse = time_bomb_ptc[i].get();
            if (fuse) {
                // Kinds 0 and 1 carry a burning fuse, each at its own height; the others have
                // theirs switched off.
                const bool lit = kind == 0 || kind == 1;
                fuse->object().set_active(lit);
                if (lit) {
                    fuse->object().transform().set_local_position({0, kind == 1 ? 0.76f : 0.61f, -0.01f});
                    fuse->play();
                } else {
                    fuse->stop();
                }
            }
        }
        b->transform().set_local_position(p);
    }
    if (c.dly < 1320) return;
    for (int i = 0; i < kBombs; ++i) {
        engine::GameObject* b = BOMB_OBJ[i].get();
        if (!b) continue;
        const float y = b->transform().local_position().y;
        // The window is 0.04 high and the bombs now move 0.02 a frame, so none can jump over it. A
        // final speed above 0.04 could. A bomb of another kind passes through and the roll goes
        // on.
        if (y < -1.04f || y > -1.0f || bomb_kind_[i] != c.game_type) continue;
        c.current_bomb_idx = i;
        play(BOMB_STOP);
        show(SMALL_WARNING, false);
        const int above = (i + 1) % kBombs;
        const int below = (i + 2) % kBombs;
        // The neighbours snap to their places around the centre, while the chosen bomb glides
        // there in bomb_countdown.
        for (int o : {above, below})
            if (engine::GameObject* other = BOMB_OBJ[o].get()) {
                engine::Vec3 q = other->transform().local_position();
                q.y = o == above ? 3.3f : -3.3f;
                other->transform().set_local_position(q);
            }
        next(CMNT_SEQ::ACT2);
        return;
    }
}

void PUB_Com_game::bomb_countdown() {
    CMNTSTR& c = CmntStr;
    engine::GameObject* bomb = BOMB_OBJ[c.current_bomb_idx].get();
    // The bomb stopped about 1 below the centre, so at 0.1 a frame it arrives in about 11 frames,
    // well before the countdown starts on frame 60.
    if (bomb) bomb->transform().set_local_position(
        engine::move_towards(bomb->transform().local_position(), engine::Vec3::zero(), 0.1f));
    const int32_t kind = bomb_kind_[c.current_bomb_idx];
    if (c.dly == 60) {
        if (engine::Text* t = cmnt_countdown_txt.get()) {
            engine::Transform& tr = t->object().transform();
            // The clamp keeps the index inside the table of positions.
            const engine::Vec2 at = kCountdownPos[static_cast<size_t>(std::clamp(kind, 0, kBombKinds - 1))];
            tr.set_local_position({at.x, at.y, tr.local_position().z});
        }
        bomb_temp_spt->sprite = bomb_spt[c.current_bomb_idx]->sprite;
        show(cmnt_countdown_txt, true);
        play(COUNTDOWN);
        cmnt_countdown_txt->color = countdown_colour(c.bomb_timer1);
    }
    // A copy of the bomb's picture swells and fades at each new count. It lasts 40 frames, so it
    // is gone before the next count, 99 frames later.
    if (engine::SpriteRenderer* pulse = bomb_temp_spt.get(); pulse && pulse->object().active_self()) {
        engine::Transform& tr = pulse->object().transform();
        engine::Vec3 s = tr.local_scale();
        tr.set_local_scale({s.x + 0.05f, s.y + 0.05f, s.z});
        pulse->color.a -= 0.025f;
        if (pulse->color.a <= kAlphaTolerance) pulse->object().set_active(false);
    }
    if (c.dly < 60) return;
    // The right-hand number runs from 99 down to 1 while the left one stands: 05:99 to 05:01, then
    // 04:99.
    cmnt_countdown_txt->set_text(session::compose("{0:00}:{1:00}", c.bomb_timer1, 99 - c.bomb_timer2));
    c.bomb_timer2 += 1;
    if (c.bomb_timer2 < 99) return;
    c.bomb_timer2 = 0;
    c.bomb_timer1 -= 1;
    // Zero is still counted through, so the explosion comes after 00:01. A start of 5 takes six
    // rounds of 99 frames, 594 in all.
    if (c.bomb_timer1 >= 0) {
        play(COUNTDOWN);
        if (engine::SpriteRenderer* pulse = bomb_temp_spt.get()) {
            pulse->object().set_active(true);
            pulse->object().transform().set_local_scale(engine::Vec3::one());
            pulse->color.a = 1;
        }
        cmnt_countdown_txt->color = countdown_colour(c.bomb_timer1);
        return;
    }
    c.bomb_timer1 = 0;
    bomb_explode();
}

void PUB_Com_game::bomb_explode() {
    CMNTSTR& c = CmntStr;
    next(CMNT_SEQ::RESULT);
    for (auto& fuse : time_bomb_ptc) show(fuse, false);
    show(cmnt_countdown_txt, false);
    // With no win the bomb fizzles and stays in view; bomb_show then puts up the miss text.
    if (c.temp_winjumsu < 1) {
        play(BOOM_MISS);
        cmnt_boom_miss_ptc->play();
        return;
    }
    const int32_t kind = std::clamp(bomb_kind_[c.current_bomb_idx], 0, kBombKinds - 1);
    show(cmnt_text_txt, false);
    cmnt_text_txt->set_text("EXPLOSION!!");
    // The colour stays on the text, so the winner line on frame 180 of RESULT appears in it.
    cmnt_text_txt->color = kYellow;
    play(BOOM1);
    // The sounds add up with the kind: one for kind 0, two for kind 1, three from kind 2.
    if (kind >= 1) play(BOOM2);
    if (kind >= 2) play(BOOM3);
    cmnt_boom_ptc[kind]->play();
    // prepare_bomb makes the bomb active again for the next event.
    show(BOMB_OBJ[c.current_bomb_idx], false);
}

bool PUB_Com_game::bomb_show() {
    CMNTSTR& c = CmntStr;
    switch (c.seq) {
    case CMNT_SEQ::ACT:
        // The small warning is on from frames 1, 61, 121 and so on, and off from 30, 90, 150,
        // until the roll stops and hides it.
        if (c.dly % 60 == 1) show(SMALL_WARNING, true);
        if (c.dly % 60 == 30) show(SMALL_WARNING, false);
        if (c.dly == 120) {
            play(BOMB_BGM);
            play(BOMB_SPIN);
        }
        if (c.dly >= 120) bomb_roll();
        break;
    case CMNT_SEQ::ACT2:
        bomb_countdown();
        break;
    case CMNT_SEQ::RESULT:
        if (engine::GameObject* cam = CMNT_UI_Camera.get()) {
            // The camera jumps within 0.2 of the centre for 14 frames. Frame 15 puts it back at
            // zero, or it would keep its last offset.
            if (c.dly <= 14)
                cam->transform().set_local_position(
                    {engine::Random::Value() * 0.4f - 0.2f, engine::Random::Value() * 0.4f - 0.2f, 0});
            else if (c.dly == 15)
                cam->transform().set_local_position(engine::Vec3::zero());
        }
        if (c.dly == 1) {
            stop(BOMB_BGM);
            if (c.temp_winjumsu < 1) {
                show(cmnt_text_txt, true);
                cmnt_text_txt->set_text("MISS FIRE");
                cmnt_text_txt->color = kRed;
            }
        }
        if (c.dly == 180) {
            if (c.temp_winjumsu < 1) {
                next(CMNT_SEQ::MISS);
                break;
            }
            show(cmnt_text_txt, true);
            // Nothing has been counted yet, so the line starts at 0 and success_count raises it.
            cmnt_text_txt->set_text("Winner\n" + std::to_string(c.winjumsu));
            play(WIN_START);
            c.winner_sw = true;
            next(CMNT_SEQ::SUCCESS);
        }
        break;
    case CMNT_SEQ::SUCCESS: {
        const int32_t kind = bomb_kind_[c.current_bomb_idx];
        success_step(kind == 0 ? WIN1_BGM : kind == 1 ? WIN2_BGM : WIN3_BGM, true);
        break;
    }
    default:
        // MISS and END share their ending with the fishing show.
        return tail_step(60);
    }
    return false;
}

// ------------------------------------------------------------ fishing ------

void PUB_Com_game::set_bear(const char* pattern, int32_t frame) {
    fish_bear_spt->sprite = pub_sprite(session::compose(pattern, frame));
}

void PUB_Com_game::prepare_fishing() {
    CMNTSTR& c = CmntStr;
    c.ani_kind = 0;
    c.ani_num = 0;
    c.ani_dly = 0;
    c.wave_ani_num = 0;
    c.wave_ani_dly = 0;
    show(fish_win_board_spt, false);
    // The catch is settled here from the win amount, before the show begins; the bear's pulling
    // does not affect it.
    c.fish_kind = FishKind(c.temp_winjumsu);
    if (c.fish_kind < 0) {
        show(fish_spt, false);
        show(fish_can_spt, true);
    } else {
        fish_spt->sprite = pub_sprite(session::compose("fish_{0}", c.fish_kind));
        show(fish_spt, true);
        show(fish_can_spt, false);
    }
    // The board flies in showing the full win. fishing_show sets it back to the counted amount
    // just before the count starts.
    fish_score_txt->set_text(session::compose("{0:#0}", c.temp_winjumsu));
}

void PUB_Com_game::wave_step() {
    CMNTSTR& c = CmntStr;
    c.wave_ani_dly += 1;
    // Nine pictures of three frames each, so the water repeats every 27 frames.
    if (c.wave_ani_dly < 3) return;
    c.wave_ani_dly = 0;
    c.wave_ani_num = (c.wave_ani_num + 1) % 9;
    fish_wave_spt->sprite = pub_sprite(session::compose("fish_wave{0:#000}", c.wave_ani_num));
}

void PUB_Com_game::bear_step() {
    CMNTSTR& c = CmntStr;
    engine::AudioSource* pull = cmnt_snd[FISHING_PULL].get();
    if (c.dly == 60) {
        // ani_kind 1 is the first pull, 2 the harder pull from frame 600 and 3 the catch.
        c.ani_kind = 1;
        c.ani_num = 0;
        c.ani_dly = 0;
        set_bear("bear_0pull{0:#00}", 0);
        if (pull) pull->pitch = 1;
        play(FISHING_PULL);
    }
    if (c.dly == 600) {
        c.ani_kind = 2;
        c.ani_num = 0;
        c.ani_dly = 0;
        set_bear("bear_1pull{0:#00}", 0);
        if (engine::AudioSource* m = cmnt_snd[FISHING_BGM].get()) m->pitch = 1.3f;
        if (pull) pull->pitch = 1.7f;
    }
    // The pull sound rises in steps as the fight goes on: 1, 1.2, 1.4 and then 1.7 at frame 600.
    if (c.dly == 180 && pull) pull->pitch = 1.2f;
    if (c.dly == 360 && pull) pull->pitch = 1.4f;
    if (c.ani_kind == 1 || c.ani_kind == 2) {
        // The first pull speeds up from 5 frames a picture to 4 after frame 180 and 3 after frame
        // 360. The harder pull has 4 pictures and stays at 5 frames.
        const int32_t period = c.ani_kind == 2 ? 5 : c.dly <= 180 ? 5 : c.dly <= 360 ? 4 : 3;
        const int32_t frames = c.ani_kind == 2 ? 4 : 6;
        c.ani_dly += 1;
        if (c.ani_dly >= period) {
            c.ani_dly = 0;
            c.ani_num = (c.ani_num + 1) % frames;
            set_bear(c.ani_kind == 2 ? "bear_1pull{0:#00}" : "bear_0pull{0:#00}", c.ani_num);
        }
    }
    // Bigger fish fight longer: fish 0 is caught on frame 1020 and fish 4 on 1800. The can comes
    // up on frame 900.
    const int32_t catch_frame = c.fish_kind < 0 ? kNoFishCatchFrame : kCatchFrame[static_cast<size_t>(c.fish_kind)];
    if (c.dly != catch_frame) return;
    c.ani_kind = 3;
    c.ani_num = 0;
    c.ani_dly = 0;
    set_bear("bear_catch{0:#00}", 0);
    if (c.fish_kind < 0) {
        if (engine::SpriteRenderer* can = fish_can_spt.get()) {
            // An earlier catch left the can at the centre, so it starts again from its saved
            // position, as the board does below.
            can->object().transform().set_local_position(c.fish_can_org_pos);
            can->object().set_active(true);
        }
    } else if (engine::SpriteRenderer* board = fish_win_board_spt.get()) {
        board->object().transform().set_local_position(c.fish_win_org_pos);
        board->object().set_active(true);
    }
    next(CMNT_SEQ::ACT2);
}

bool PUB_Com_game::fishing_show() {
    CMNTSTR& c = CmntStr;
    switch (c.seq) {
    case CMNT_SEQ::ACT:
        bear_step();
        break;
    case CMNT_SEQ::ACT2: {
        // Eight picture changes, 5 frames apart. Picture 4 comes on frame 20, where the pulling
        // stops and the splash plays.
        if (c.ani_num < 8) {
            c.ani_dly += 1;
            if (c.ani_dly >= 5) {
                c.ani_dly = 0;
                c.ani_num += 1;
                set_bear("bear_catch{0:#00}", c.ani_num);
                if (c.ani_num == 4) {
                    stop(FISHING_PULL);
                    stop(FISHING_BGM);
                    play(FISHING_UP);
                    fish_catch_ptc->play();
                }
            }
        }
        if (c.ani_num >= 4) {
            engine::GameObject* caught = c.fish_kind < 0 ? (fish_can_spt.get() ? &fish_can_spt->object() : nullptr)
                                                         : (fish_win_board_spt.get() ? &fish_win_board_spt->object() : nullptr);
            if (caught) {
                engine::Transform& tr = caught->transform();
                const engine::Vec3 p = tr.local_position();
                // The catch glides to the centre by up to 0.5 a frame. The target takes the
                // object's own z, so its depth does not change.
                const engine::Vec3 to = engine::move_towards(p, {0, 0, p.z}, 0.5f);
                tr.set_local_position(to);
            }
        }
        if (c.dly == 60) play(FISHING_RESULT);
        // The can has nothing to count, so it skips RESULT and SUCCESS.
        if (c.dly == 120) next(c.fish_kind < 0 ? CMNT_SEQ::MISS : CMNT_SEQ::RESULT);
        break;
    }
    case CMNT_SEQ::RESULT:
        if (c.dly == 120) {
            // Replaces the full win with the counted amount, still 0, from which success_count
            // runs up.
            fish_score_txt->set_text(session::compose("{0:#0}", c.winjumsu));
            play(WIN_START);
            c.winner_sw = true;
            next(CMNT_SEQ::SUCCESS);
        }
        break;
    case CMNT_SEQ::SUCCESS:
        // The music follows the full win: below 3000, below 10000, and from there up.
        success_step(c.temp_winjumsu < 3000 ? WIN1_BGM : c.temp_winjumsu < 10000 ? WIN2_BGM : WIN3_BGM, false);
        break;
    default:
        return tail_step(120);
    }
    return false;
}
