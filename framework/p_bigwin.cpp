/*
 * Plays the big win show as a small state machine stepped once per FrameUpdate(). BeginScript()
 * must come first, as it finds the banners, sounds and particles. BigWinReset() then picks a tier
 * from the win and the bet and starts the stages, which bring in one banner after another up to
 * that tier and hold there. BigWinActionStop() switches to the closing phase, which plays the last
 * banner's leaving clip and hides it. The flag begun_ marks whether the current stage has had its
 * first step.
 */
#include "framework/p_bigwin.h"

#include <string>

#include "engine/content.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "framework/p_def.h"
#include "framework/pub_cam.h"
#include "session/pub_static.h"

namespace {

// The index runs from the lowest tier to the highest and is the same one used for kBanners, the
// particles and the music.
constexpr const char* kBannerNames[3] = {"BIGWIN_STRING", "SUPER_STRING", "MEGA_STRING"};

engine::Ref<engine::AudioSource> shared_sound(const char* name) {
    return engine::find(std::string("SOUND_/PUB_SOUND/") + name)->get<engine::AudioSource>();
}

void set_shown(engine::Animation* ani, bool on) {
    if (ani) ani->object().set_active(on);
}

}  // namespace

// ------------------------------------------------------------ companion ----

bool P_bigwin_snd::load(const nlohmann::json& fields, std::string* error) {
    engine::Fields f(fields, error);
    f.opt("react_snd", react_snd_path_);
    return f.ok();
}

void P_bigwin_snd::BeginScript() {
    PB_CAM = FindPDef()->PB_CAM;
    // The sound is optional in the scene; an empty path skips the lookup.
    if (!react_snd_path_.empty()) react_snd = engine::find(react_snd_path_)->get<engine::AudioSource>();
}

void P_bigwin_snd::ReactPlay() {
    react_snd->play();
    PB_CAM->ShakeCameraSet(1, true, 0.2f, 15);
    PB_CAM->ShakeCameraSet(2, true, 0.05f, 15);
    PB_CAM->FadeSet(true, 1, engine::Rgba::white(), 0.1f);
}

// Returning true says the event was handled; any other name gets false.
bool P_bigwin_snd::on_event(std::string_view name) {
    if (name != "ReactPlay") return false;
    ReactPlay();
    return true;
}

// ------------------------------------------------------------ the show -----

const std::array<P_bigwin::Banner, 3> P_bigwin::kBanners = {{
    {&P_bigwin::BIGWIN_ANI, "bigwin_start_ani", "bigwin_idle_ani", "bigwin_gone_ani"},
    {&P_bigwin::SUPERWIN_ANI, "superwin_start_ani", "superwin_idle_ani", "superwin_gone_ani"},
    {&P_bigwin::MEGAWIN_ANI, "megawin_start_ani", "megawin_idle_ani", "megawin_gone_ani"},
}};

void P_bigwin::BeginScript() {
    bigwinstr = BIGWIN_STR{};
    engine::Ref<engine::GameObject> root = engine::find("BIGWIN_");
    std::array<engine::Ref<engine::GameObject>, 3> banners;
    for (int b = 0; b < 3; ++b) {
        banners[b] = root->find(kBannerNames[b]);
        // The table holds pointers to members, so this fills BIGWIN_ANI, SUPERWIN_ANI and
        // MEGAWIN_ANI in turn. Each banner then stays disabled and hidden until enter() turns it
        // on.
        this->*kBanners[b].ani = banners[b]->get<engine::Animation>();
        if (engine::Animation* ani = banner_ani(b)) ani->set_enabled(false);
        if (engine::GameObject* o = banners[b].get()) o->set_active(false);
    }
    bigwin_jumsu_txt = root->find("bigwin_jumsu_txt")->get<engine::Text>();
    bigwin01_ptc = root->find("bigwin01_ptc")->get<engine::ParticleSystem>();
    bigwin02_ptc = root->find("bigwin02_ptc")->get<engine::ParticleSystem>();
    bigwin03_ptc = root->find("bigwin03_ptc")->get<engine::ParticleSystem>();

    bigwin_enter_snd = shared_sound("10bigwin_enter_snd");
    bigwin_silen_snd = shared_sound("11bigwin_silen_snd");
    bigwin_react_snd = shared_sound("12bigwin_react_snd");
    bigwin_efx_snd = shared_sound("13bigwin_efx_snd");
    bigwin_1_bgm = shared_sound("14bigwin1_bgm");
    bigwin_2_bgm = shared_sound("15bigwin2_bgm");
    bigwin_3_bgm = shared_sound("16bigwin3_bgm");
    PB_CAM = FindPDef()->PB_CAM;

    bigwin_jumsu_txt->set_text("");
    if (engine::Text* t = bigwin_jumsu_txt.get()) t->object().set_active(false);
    for (auto& banner : banners) banner->get<P_bigwin_snd>()->BeginScript();
}

// Tests the highest tier first, since a mega win also passes the lower limits; a win exactly on a
// limit counts. The products are 64-bit so that a large bet cannot overflow. A bet below 1 gives
// 0, because a zero bet would make every limit 0.
int32_t P_bigwin::Tier(int64_t winmoney, int32_t gamebet) {
    if (gamebet < 1) return 0;
    if (winmoney >= int64_t{BIGWIN_MEGA} * gamebet) return BIGWIN_MEGA;
    if (winmoney >= int64_t{BIGWIN_SUPER} * gamebet) return BIGWIN_SUPER;
    if (winmoney >= int64_t{BIGWIN_NORMAL} * gamebet) return BIGWIN_NORMAL;
    return 0;
}

void P_bigwin::BigWinReset(int winmoney) {
    const int32_t gamebet = pub_static::playstr.gamebet;
    if (gamebet < 1) engine::log_debug("big win: bet " + std::to_string(gamebet) + " shows no big win");
    const int32_t tier = Tier(winmoney, gamebet);
    // A win below the lowest tier leaves the state untouched and starts nothing.
    if (tier == 0) return;
    bigwinstr.end = false;
    bigwinstr.seq = 0;
    bigwinstr.stat = true;
    bigwinstr.skip = false;
    bigwinstr.dly = 0;
    bigwinstr.act = 1;
    bigwinstr.kind = tier;
    // Makes the next stage_step() treat stage 0 as new and play its entrance.
    begun_ = false;
}

engine::Animation* P_bigwin::banner_ani(int banner) const { return (this->*kBanners[banner].ani).get(); }

engine::ParticleSystem* P_bigwin::banner_ptc(int banner) const {
    return (banner == 0 ? bigwin01_ptc : banner == 1 ? bigwin02_ptc : bigwin03_ptc).get();
}

engine::AudioSource* P_bigwin::banner_bgm(int banner) const {
    return (banner == 0 ? bigwin_1_bgm : banner == 1 ? bigwin_2_bgm : bigwin_3_bgm).get();
}

int P_bigwin::kind_banner() const {
    return bigwinstr.kind == BIGWIN_MEGA ? 2 : bigwinstr.kind == BIGWIN_SUPER ? 1 : 0;
}

// Undoes the hiding done in BeginScript(): the object and its animation are switched on before the
// clip is played.
void P_bigwin::enter(int banner, const char* clip) {
    engine::Animation* ani = banner_ani(banner);
    if (!ani) return;
    ani->object().set_active(true);
    ani->set_enabled(true);
    ani->play(clip);
}

void P_bigwin::hide(int banner) { set_shown(banner_ani(banner), false); }

// A leaving clip is over when it cannot be seen playing or when its length has passed. The time
// test matters for a clip that still reports itself as playing after its end, such as a looping
// one.
bool P_bigwin::gone_over(int banner, float since) const {
    const engine::Animation* ani = banner_ani(banner);
    if (!ani || !ani->enabled()) return true;
    const char* gone = kBanners[banner].gone;
    if (!ani->is_playing(gone)) return true;
    const engine::AnimationClipRef clip = ani->clip(gone);
    return !clip || since >= clip->length;
}

// Works over several frames: it waits until the stage is after_seconds old, starts the previous
// banner's leaving clip once, and on later frames hides that banner when the clip is over. The
// flag before_out separates the two parts.
void P_bigwin::leave_previous(int banner, float after_seconds) {
    const int previous = banner - 1;
    if (!bigwinstr.before_out) {
        if (bigwinstr.dly >= after_seconds) {
            bigwinstr.before_out = true;
            gone_time_ = 0;
            if (engine::Animation* ani = banner_ani(previous)) ani->play(kBanners[previous].gone);
        }
        return;
    }
    if (engine::Animation* ani = banner_ani(previous); ani && ani->object().active_self() && gone_over(previous, gone_time_))
        hide(previous);
}

// Even stages bring a banner in and odd stages hold it. A normal win goes 0, 1; a super win 0, 2,
// 3; a mega win 0, 2, 4, 5.
void P_bigwin::stage_step() {
    BIGWIN_STR& bw = bigwinstr;
    const bool first = !begun_;
    begun_ = true;
    bool left = false;
    // Changes stage. Clearing begun_ gives the new stage its first step on the next frame, and
    // left keeps this frame's time out of its clock.
    auto next = [&](int seq) {
        bw.dly = 0;
        bw.seq = seq;
        begun_ = false;
        left = true;
    };
    switch (bw.seq) {
    case 0:
        if (first) {
            enter(0, kBanners[0].start);
            // Asked only from the second step on, after the clip has been started. A missing
            // banner counts as finished, so the show does not hang on it.
            bigwin_efx_snd->play();
        } else if (!banner_ani(0) || !banner_ani(0)->is_playing(kBanners[0].start)) {
            bw.skip = bw.kind == BIGWIN_NORMAL;
            // Cleared on each change so that the next stage can send off its own previous banner.
            bw.before_out = false;
            next(bw.kind == BIGWIN_NORMAL ? 1 : 2);
        }
        break;
    case 2:
    case 4: {
        const int banner = bw.seq == 2 ? 1 : 2;
        if (first) {
            bigwin_efx_snd->play();
            enter(banner, kBanners[banner].start);
            break;
        }
        // The first banner leaves one second into stage 2, the second a third of a second into
        // stage 4.
        leave_previous(banner, banner == 1 ? 1.0f : 0.33f);
        if (!banner_ani(banner) || !banner_ani(banner)->is_playing(kBanners[banner].start)) {
            const bool last = banner == 2 || bw.kind == BIGWIN_SUPER;
            // skip turns true only when the next stage is the holding one.
            bw.skip = last;
            bw.before_out = false;
            next(last ? bw.seq + 1 : bw.seq + 2);
        }
        break;
    }
    case 1:
    case 3:
    case 5:
        if (first) {
            // Stages 1, 3 and 5 give banners 0, 1 and 2. A holding stage has no way on from here;
            // it lasts until BigWinActionStop().
            const int banner = bw.seq / 2;
            if (engine::ParticleSystem* p = banner_ptc(banner)) p->play();
            if (engine::AudioSource* m = banner_bgm(banner)) m->play();
            if (engine::Animation* ani = banner_ani(banner)) ani->play(kBanners[banner].idle);
        }
        break;
    default:
        break;
    }
    if (!left) {
        const float dt = engine::clock().delta();
        bw.dly += dt;
        gone_time_ += dt;
    }
}

void P_bigwin::closing_step() {
    BIGWIN_STR& bw = bigwinstr;
    // The banner comes from the win's tier, not from the stage the show had reached.
    const int banner = kind_banner();
    if (!begun_) {
        begun_ = true;
        gone_time_ = 0;
        if (engine::Animation* ani = banner_ani(banner)) {
            ani->set_enabled(true);
            // Ends whatever clip was running before the leaving clip starts.
            ani->stop();
            ani->play(kBanners[banner].gone);
        }
        if (engine::ParticleSystem* p = banner_ptc(banner)) p->stop();
    } else if (bw.dly > 1.0f && gone_over(banner, gone_time_)) {
        hide(banner);
        bw.end = false;
        return;
    }
    const float dt = engine::clock().delta();
    bw.dly += dt;
    gone_time_ += dt;
}

// BigWinReset() sets stat and clears end, and BigWinActionStop() does the reverse, so one phase
// runs at a time.
void P_bigwin::FrameUpdate() {
    if (bigwinstr.stat) stage_step();
    if (bigwinstr.end) closing_step();
}

void P_bigwin::BigWinActionStop() {
    // A call with no show running, or a second call during closing, does nothing.
    if (!bigwinstr.stat) return;
    bigwinstr.dly = 0;
    bigwin_jumsu_txt->set_text("");
    bigwinstr.end = true;
    bigwinstr.stat = false;
    // closing_step() shares this flag with the stages, so it must be cleared for the leaving clip
    // to start.
    begun_ = false;
    bigwin_react_snd->play();
    // All three tunes are stopped, so the tier need not be looked up.
    bigwin_1_bgm->stop();
    bigwin_2_bgm->stop();
    bigwin_3_bgm->stop();
    bigwin_silen_snd->stop();
    bigwin_efx_snd->stop();
}
