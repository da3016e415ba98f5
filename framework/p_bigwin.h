#pragma once
// The big-win show over the reels when a spin's win per bet level reaches 35
// times the game's bet: the big-win banner, replaced for larger wins by the
// super-win and then the mega-win banner, each with its entry clip, particles
// and music. While a banner enters, the result waits; once the final banner
// idles the count-up may begin, and the banner stays until the result ends.
//
// Scene parts under "BIGWIN_": the banners "BIGWIN_STRING", "SUPER_STRING" and
// "MEGA_STRING" (each an animation with its start, idle and gone clips, and a
// P_bigwin_snd that its clips call at their impact moment), the text
// "bigwin_jumsu_txt" and the particles "bigwin01_ptc" .. "bigwin03_ptc". The
// sounds are the shared ones under "SOUND_/PUB_SOUND".
//
// A leaving clip is expected to switch its banner's animation off when it
// ends; a banner whose leaving clip has ended without doing so, is missing or
// runs past its length is closed all the same, so no show waits on a clip
// that is not playing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/components.h"
#include "engine/object.h"

class PUB_Cam;

struct BIGWIN_STR {
    int32_t kind = 0;        // the tier as its threshold: 35, 100 or 300
    int32_t seq = 0;         // stage 0-5
    bool stat = false;       // a presentation is running
    bool skip = false;       // the result may proceed
    bool end = false;        // the closing clip is running
    int32_t act = 0;         // 1 once a presentation has been set up
    float dly = 0;           // seconds in the current stage; 0 on its first frame
    bool before_out = false; // the previous banner's leaving clip has started
};

// The companion on each banner object: its clips call ReactPlay (an animation
// event) at their impact moment.
class P_bigwin_snd : public engine::Component {
public:
    ENGINE_CLASS(P_bigwin_snd);
    engine::Ref<PUB_Cam> PB_CAM;
    engine::Ref<engine::AudioSource> react_snd;  // set in the scene (field "react_snd": object path)

    // Links the camera component.
    void BeginScript();
    // The hit: the sound, two camera shakes and a white flash fading out.
    void ReactPlay();

    bool on_event(std::string_view name) override;
    bool load(const nlohmann::json& fields, std::string* error) override;

private:
    std::string react_snd_path_;
};

class P_bigwin : public engine::Component {
public:
    ENGINE_CLASS(P_bigwin);
    static constexpr int32_t BIGWIN_NORMAL = 35;
    static constexpr int32_t BIGWIN_SUPER = 100;
    static constexpr int32_t BIGWIN_MEGA = 300;

    BIGWIN_STR bigwinstr;

    engine::Ref<engine::Animation> BIGWIN_ANI;
    engine::Ref<engine::Animation> SUPERWIN_ANI;
    engine::Ref<engine::Animation> MEGAWIN_ANI;
    engine::Ref<engine::Text> bigwin_jumsu_txt;
    engine::Ref<engine::ParticleSystem> bigwin01_ptc;
    engine::Ref<engine::ParticleSystem> bigwin02_ptc;
    engine::Ref<engine::ParticleSystem> bigwin03_ptc;

    engine::Ref<engine::AudioSource> bigwin_enter_snd;  // not played by the show
    engine::Ref<engine::AudioSource> bigwin_silen_snd;  // only stopped
    engine::Ref<engine::AudioSource> bigwin_react_snd;
    engine::Ref<engine::AudioSource> bigwin_efx_snd;
    engine::Ref<engine::AudioSource> bigwin_1_bgm;
    engine::Ref<engine::AudioSource> bigwin_2_bgm;
    engine::Ref<engine::AudioSource> bigwin_3_bgm;
    engine::Ref<PUB_Cam> PB_CAM;

    void BeginScript();
    void SetBigWinSkipStat(bool sw) { bigwinstr.skip = sw; }
    // Starts the show for a win per level (in points) of 35, 100 or 300
    // times playstr.gamebet or more; below that nothing changes.
    void BigWinReset(int winmoney);
    // One stage step while running, then one closing step while closing.
    void FrameUpdate();
    bool GetBigWinStatus() const { return bigwinstr.stat; }
    bool GetBigWinSkipStat() const { return bigwinstr.skip; }
    bool GetBigWinEndSw() const { return bigwinstr.end; }
    // Ends a running show when the result is over; nothing otherwise.
    void BigWinActionStop();

    // The tier (35, 100, 300) of a win per level at a bet, 0 below a big win.
    static int32_t Tier(int64_t winmoney, int32_t gamebet);

private:
    struct Banner {
        engine::Ref<engine::Animation> P_bigwin::*ani;
        const char* start;
        const char* idle;
        const char* gone;
    };
    static const std::array<Banner, 3> kBanners;

    void stage_step();
    void closing_step();
    // Shows a banner, enables its animation and plays its clip.
    void enter(int banner, const char* clip);
    // The previous banner's exit during the next one's entry.
    void leave_previous(int banner, float after_seconds);
    // True once a banner's leaving clip is over: its animation switched off,
    // the clip no longer playing, or longer than its length playing.
    bool gone_over(int banner, float since) const;
    void hide(int banner);
    engine::Animation* banner_ani(int banner) const;
    int kind_banner() const;
    engine::ParticleSystem* banner_ptc(int banner) const;
    engine::AudioSource* banner_bgm(int banner) const;

    bool begun_ = false;    // the current stage (or the closing) has had its first frame
    float gone_time_ = 0;   // seconds since the last leaving clip started
};
