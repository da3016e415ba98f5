#pragma once
// The community bonus event: a show that the game server can start at any
// moment, in the middle of any game. It freezes the game (its root object
// scaled to 0, the listener paused, the time scale 0), plays a bomb show
// (game kind 1) or a fishing show (kind 2) over it and counts the granted
// amount into the prize meter; then it gives the scene back exactly as it
// stood, so the spin goes on where it was.
//
// The network loop starts an event with ResetCommunityGame(type / 10,
// type % 10) and SetCommunityJumsu(amount); the game's main step then runs
// only CommunityGame() once per frame until it returns true. All timing is
// in frames: the scene's time scale is 0 during an event, so the show
// advances its own particles by the unscaled frame time, and its sounds
// ignore the listener pause.
//
// Bomb sub-types 0 to 3 name the bomb that stops the roll; 4 to 9 have no
// bomb of their own and play as 3. A game kind other than 1 or 2 ends at
// once. A fishing amount from 1 to 999 shows the smallest fish.
#include <array>
#include <cstdint>
#include <string>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"

class P_def;

struct CMNT_SEQ {
    enum Value : int32_t { READY = 0, START = 1, ACT = 2, ACT2 = 3, RESULT = 4, SUCCESS = 5, MISS = 6, END = 7 };
};

struct CMNTSTR {
    int32_t seq = 0;                // CMNT_SEQ
    int32_t dly = 0;                // frames in the step, from 1 on its first frame
    int32_t game_kind = 0;          // 1 bomb, 2 fishing
    uint16_t game_type = 0;         // sub-type; the bomb show uses 0 to 3
    int32_t winjumsu = 0;           // amount counted into the prize so far
    int32_t temp_winjumsu = 0;      // the amount granted
    int32_t move_credit_snd_dly = 0;
    int32_t add_jum = 0;            // last count step
    bool org_fog_sw = false;        // the scene's fog switch before the event
    int32_t bomb_cnt = 0;           // position in the bomb sequence
    int32_t current_bomb_idx = 0;   // the bomb that stopped
    float bomb_speed = 0;           // units per frame
    int32_t bomb_timer1 = 0;        // countdown seconds
    int32_t bomb_timer2 = 0;        // countdown hundredths
    int32_t fish_kind = -1;         // -1 none, 0 to 4
    int32_t ani_kind = 0;           // bear animation: 0 idle, 1 pull, 2 hard pull, 3 catch
    int32_t ani_num = 0;
    int32_t ani_dly = 0;
    engine::Vec3 fish_can_org_pos{};
    engine::Vec3 fish_win_org_pos{};
    int32_t wave_ani_num = 0;
    int32_t wave_ani_dly = 0;
    bool winner_sw = false;         // a win is being shown
};

class PUB_Com_game : public engine::Component {
public:
    ENGINE_CLASS(PUB_Com_game);
    static constexpr int kBombs = 3;
    static constexpr int kFish = 5;
    // The bomb kind that enters at each step of bomb_cnt.
    static constexpr std::array<int32_t, 6> bomb_dim{0, 1, 0, 2, 0, 3};
    static constexpr int kBombKinds = 4;

    CMNTSTR CmntStr;

    engine::Ref<P_def> P_DEF;
    engine::Ref<engine::GameObject> MAIN_GAME_OBJ;

    engine::Ref<engine::GameObject> COMMUNITY_GAME;
    engine::Ref<engine::GameObject> CMNT_UI_Camera;
    engine::Ref<engine::SpriteRenderer> cmnt_fadeblack_spt;
    engine::Ref<engine::Text> cmnt_credit_txt;
    engine::Ref<engine::Text> cmnt_prize_txt;
    engine::Ref<engine::ParticleSystem> cmnt_bigwin_ptc;
    engine::Ref<engine::Text> cmnt_text_txt;
    engine::Ref<engine::Text> cmnt_countdown_txt;
    engine::Ref<engine::SpriteRenderer> cmnt_warning_spt;

    engine::Ref<engine::GameObject> CMNT_BOMB_BONUS;
    engine::Ref<engine::GameObject> SMALL_WARNING;
    engine::Ref<engine::SpriteRenderer> bomb_temp_spt;
    std::array<engine::Ref<engine::GameObject>, kBombs> BOMB_OBJ;
    std::array<engine::Ref<engine::SpriteRenderer>, kBombs> bomb_spt;
    std::array<engine::Ref<engine::ParticleSystem>, kBombs> time_bomb_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, kBombKinds> cmnt_boom_ptc;
    engine::Ref<engine::ParticleSystem> cmnt_boom_miss_ptc;

    engine::Ref<engine::GameObject> CMNT_FISHING_BONUS;
    std::array<engine::Ref<engine::Text>, kFish> cmnt_score_txt;
    engine::Ref<engine::SpriteRenderer> fish_bear_spt;
    engine::Ref<engine::SpriteRenderer> fish_win_board_spt;
    engine::Ref<engine::SpriteRenderer> fish_spt;
    engine::Ref<engine::Text> fish_score_txt;
    engine::Ref<engine::SpriteRenderer> fish_can_spt;
    engine::Ref<engine::ParticleSystem> fish_catch_ptc;
    engine::Ref<engine::SpriteRenderer> fish_wave_spt;

    // The event sounds under "CMNT_SOUND", by their number prefix.
    enum Snd : int {
        COUNT, DANGER, BOMB_BGM, BOMB_SPIN, COUNTDOWN, DOOR_OPEN, BOMB_STOP, BOOM1, BOOM2, BOOM3, BOOM_MISS,
        WIN1_BGM, WIN2_BGM, WIN3_BGM, WIN_START, ALAM, REACT, FISHING_BGM, FISHING_PULL, FISHING_RESULT,
        FISHING_UP, SND_COUNT
    };
    static const std::array<const char*, SND_COUNT> kSoundNames;
    std::array<engine::Ref<engine::AudioSource>, SND_COUNT> cmnt_snd;

    // Set-up at scene start with the name of the game's root object.
    void BeginScript(const std::string& main_game_name);
    // Starts (or restarts) an event of a kind (1 bomb, 2 fishing) and sub-type.
    void ResetCommunityGame(int game_kind, uint16_t type);
    // The amount the event grants.
    void SetCommunityJumsu(int jumsu);
    // One frame of the running event; true on the frame it has ended and the
    // scene is back to normal.
    bool CommunityGame();
    // The part of the running event's amount not yet counted into the prize
    // meter (0 when no event runs).
    int32_t UncountedJumsu() const;
    // true freezes the game and shows the event; false restores the game.
    void ModeOnOff(bool sw);
    // The scene goes in the middle of a show: the amount not yet counted goes
    // into the prize, the time scale and the listener are restored.
    void on_destroy() override;

    // The fish (0-4) an amount shows; -1 for none (no amount).
    static int32_t FishKind(int32_t amount);
    // The count-up step for the amount counted so far.
    static int32_t CountStep(int32_t counted);

private:
    bool bomb_show();
    bool fishing_show();
    // Common steps of both shows.
    void ready_step();
    bool start_step();
    // Step 5: the win music, then the count-up and a 300-frame hold.
    void success_step(Snd music, bool bomb);
    void success_count(bool bomb);
    // Steps 6 (a miss fades out after miss_frames) and 7; true when the
    // event has ended.
    bool tail_step(int32_t miss_frames);
    bool end_step();
    void next(int32_t seq);

    void prepare_bomb();
    void prepare_fishing();
    void set_bomb_kind(int bomb, int32_t kind);
    void bomb_roll();
    void bomb_countdown();
    void bomb_explode();
    void bear_step();
    void wave_step();
    void set_bear(const char* pattern, int32_t frame);
    void simulate_particles();
    void play(Snd s) const;
    void stop(Snd s) const;
    void fade_show(float alpha) const;
    // Moves the fade sprite's alpha by `step`; true once it has reached 0 or 1.
    bool fade_by(float step) const;
    engine::SpriteRef pub_sprite(const std::string& name) const;

    std::array<int32_t, kBombs> bomb_kind_{};
    bool running_ = false;  // an event runs (from its reset to its end)
    bool frozen_ = false;   // ModeOnOff(true) has frozen the game
    int64_t count_frames_ = 0;  // frames the count-up has run
    // The largest step of the count-up's rule.
    static constexpr int64_t kFastestCount = 21;
};
