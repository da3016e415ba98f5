/*
 * Writes the panel's meters and message lines and moves the win text. Values come from the shared
 * session state, mostly playstr and freestr, so callers change those first and then ask for a
 * redraw. GameWinActSet sets up a trip of the win text and GameWinAct carries it out one step per
 * call, with StringStr holding target and speed between them. The feature-time gauge is kept here
 * too. BeginScript must have found the texts and stored the win text's home position before the
 * rest is used.
 */
#include "framework/pg_string.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "session/enums.h"
#include "session/format.h"
#include "session/pub_static.h"

namespace {

constexpr const char* kUiDown = "Canvas/UI_DOWN/";

engine::Ref<engine::GameObject> ui(const std::string& path) { return engine::find(kUiDown + path); }

template <class T>
engine::Ref<T> ui_get(const std::string& path) {
    return ui(path)->get<T>();
}

// A win value as the meters show it: never below 0.
int64_t shown(int64_t v) { return v < 0 ? 0 : v; }

bool play_mode_4() { return pub_static::loginstr.SeverPlayMode == 4; }

void set_active(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.get()) o->set_active(on);
}

}  // namespace

void PG_string::BeginScript(int line) {
    (void)line;
    GAME_WIN_ANI_OBJ = ui("GAME_WIN_ANI");
    GAME_WIN_ANI = GAME_WIN_ANI_OBJ->get<engine::Animation>();
    game_win_txt = ui_get<engine::Text>("GAME_WIN_ANI/GAME_WIN_OBJ/game_win_txt");
    win_count0_ptc = ui_get<engine::ParticleSystem>("GAME_WIN_ANI/win_count0_ptc");
    win_count1_ptc = ui_get<engine::ParticleSystem>("GAME_WIN_ANI/win_count1_ptc");
    win_count2_ptc = ui_get<engine::ParticleSystem>("GAME_WIN_ANI/win_count2_ptc");
    count_end_ptc = ui_get<engine::ParticleSystem>("GAME_WIN_ANI/count_end_ptc");
    prize_win_ptc = ui_get<engine::ParticleSystem>("GAME_WIN_ANI/prize_win_ptc");

    credit_txt = ui_get<engine::Text>("UI_INFO/credit_img/text_txt");
    prize_txt = ui_get<engine::Text>("UI_INFO/prize_img/text_txt");
    total_bet_txt = ui_get<engine::Text>("UI_INFO/total_pojnt_img/totalbat_txt");
    multi_txt = ui_get<engine::Text>("BUTTON/Button_bet/multi_txt");

    FREE_INFO = ui("FREE_INFO");
    free_su_txt = ui_get<engine::Text>("FREE_INFO/free_img/text_txt");

    win_info_txt = ui_get<engine::Text>("MASSAGE/win_info_txt");
    machine_number_txt = ui_get<engine::Text>("MASSAGE/machine_number_txt");
    win_total_txt = ui_get<engine::Text>("MASSAGE/win_total_txt");
    game_msg_txt = ui_get<engine::Text>("MASSAGE/game_msg_txt");

    sp_timer_gage_img = ui_get<engine::Image>("SP_TIMER/sp_timer_gage_img");
    sp_not_eligible_img = ui("SP_TIMER/sp_not_eligible_img");

    const int32_t mode = pub_static::loginstr.SeverPlayMode;
    // The shift is added to the text's present position, so a second run on the same scene objects
    // would move it again.
    if (mode >= 1 && mode <= 4) {
        if (engine::Text* t = win_total_txt.get()) {
            engine::Transform& tr = t->object().transform();
            engine::Vec3 p = tr.local_position();
            p.x += 0.85f;
            tr.set_local_position(p);
        }
    }
    pub_static::playstr.tm_time_0 = 0;
    // tm_time_1 is the feature time left in seconds, and a negative value means there is none;
    // tm_time_0 gathers the current second.
    pub_static::playstr.tm_time_1 = -1;
    machine_number_txt->set_text(session::compose("N.{0:#000}", pub_static::Machine_Number));

    StringStr.gamewin_act_sw = false;
    StringStr.gamewin_up_sw = false;
    StringStr.gamewin_org_pos = GAME_WIN_ANI_OBJ->transform().local_position();
    StringStr.gamewin_target_pos = engine::Vec3::zero();
    StringStr.gamewin_speed = 0;
}

// Tells whether text t already shows these values and, if not, records them as shown. A false
// answer therefore obliges the caller to write the text at once, or the meter would stay stale
// until the next change. A different text object also counts as a change.
bool PG_string::Shown::holds(engine::Text* t, int64_t a, int64_t b) {
    if (t == text && a == value[0] && b == value[1]) return true;
    text = t;
    value[0] = a;
    value[1] = b;
    return false;
}

void PG_string::UiTextInfoUpdate() {
    // Every frame asks for these meters; each text is formatted again only
    // when what it shows has changed (the texts are this component's own).
    const PLAY_STR& ps = pub_static::playstr;
    // In free spins under play mode 4 the win text is left as it stands. Otherwise it shows the
    // free-spin total in free spins, currentwin in mode 4, or the part of the win counted so far.
    const bool win_shown = !ps.freespinsw || !play_mode_4();
    if (win_shown) {
        const int64_t win = shown(ps.freespinsw ? pub_static::freestr.totjum : play_mode_4() ? ps.currentwin : ps.winjum);
        if (!shown_win_.holds(game_win_txt.get(), win)) game_win_txt->set_text(session::compose("{0:#0}", win));
    }
    if (!shown_credit_.holds(credit_txt.get(), static_cast<int64_t>(ps.credit)))
        credit_txt->set_text(session::compose("{0:#,##0}", ps.credit));
    const int64_t total_bet = shown(static_cast<int64_t>(ps.gamebet) * ps.gamelevel);
    // extra_bet is part of the comparison, so a change of it alone rewrites the text. A gamebet of
    // 10 at level 5 with an extra bet of 25 reads "50+25".
    if (!shown_total_bet_.holds(total_bet_txt.get(), total_bet, ps.extra_bet)) {
        if (ps.extra_bet != 0)
            total_bet_txt->set_text(session::compose("{0:#0}+{1:#0}", total_bet, ps.extra_bet));
        else
            total_bet_txt->set_text(session::compose("{0:#0}", total_bet));
    }
    if (!shown_prize_.holds(prize_txt.get(), static_cast<int64_t>(ps.prize)))
        prize_txt->set_text(session::compose("{0:#,##0}", ps.prize));
    if (!shown_level_.holds(multi_txt.get(), ps.gamelevel)) multi_txt->set_text(session::compose("x{0:#0}", ps.gamelevel));
}

void PG_string::blink(const char* text, int on_frames, int period) {
    // With 30 and 60 the text is on for counts 0 to 29 of each 60 and off for the rest.
    game_msg_txt->set_text(pub_static::playstr.game_msg_dly % period < on_frames ? text : "");
}

void PG_string::GameMassageUpdate(bool setsw) {
    PLAY_STR& ps = pub_static::playstr;
    // Kinds 2 and 3 write their text only at count 0, so a change to either must come with setsw
    // true; otherwise the earlier text would stay until count 60.
    ps.game_msg_dly = setsw ? 0 : ps.game_msg_dly + 1;
    switch (ps.game_msg_kind) {
    case 0:
        game_msg_txt->set_text("");
        break;
    case 1:
        blink("PRESS START BUTTON", 30, 60);
        break;
    case 2:
        if (ps.game_msg_dly == 0) game_msg_txt->set_text("GOOD LUCK!!");
        if (ps.game_msg_dly >= 60) {
            game_msg_txt->set_text("");
            ps.game_msg_kind = play_mode_4() ? 6 : 0;
            ps.game_msg_dly = 0;
        }
        break;
    case 3:
        if (ps.game_msg_dly == 0) game_msg_txt->set_text("GAME OVER");
        if (ps.game_msg_dly >= 60) {
            game_msg_txt->set_text("");
            ps.game_msg_kind = 1;
            ps.game_msg_dly = 0;
        }
        break;
    case 4:
        blink("FREE SPIN BONUS!!", 15, 30);
        break;
    case 5:
        blink("NOT ENOUGH POINTS !!", 15, 30);
        break;
    case 6:
        blink("               THIS PLAY FOR NEXT PREVIEW !!", 15, 30);
        break;
    default:
        break;
    }
}

void PG_string::ResultStringUpdate(bool sw, int seq, int line_jumsu) {
    if (!sw) {
        win_total_txt->set_text("");
        win_info_txt->set_text("");
        return;
    }
    const PLAY_STR& ps = pub_static::playstr;
    if (ps.addjumsu > 0)
        win_total_txt->set_text(session::compose("Total win:{0:#0}+{1:#0}(extra)={2:#0}", ps.jumsu, ps.addjumsu,
                                                 static_cast<int64_t>(ps.jumsu) + ps.addjumsu));
    else
        win_total_txt->set_text(session::compose("Total win:{0:#0}", ps.jumsu));
    if (seq != 0) {
        win_info_txt->set_text("");
        return;
    }
    const int64_t pay = static_cast<int64_t>(line_jumsu) * ps.gamelevel;
    if (ps.ev_mul >= 2)
        win_info_txt->set_text(
            session::compose("{0:#0} Line Win x {1:#0} : {2:#0}", ps.line_num + 1, ps.ev_mul, pay * ps.ev_mul));
    else
        win_info_txt->set_text(session::compose("{0:#0} Line Win : {1:#0}", ps.line_num + 1, pay));
}

void PG_string::FreeRemainingUpdate(bool sw) {
    set_active(FREE_INFO, sw);
    free_su_txt->set_text(sw ? session::compose("{0:#0}", pub_static::freestr.su) : std::string());
}

void PG_string::UiGameWinTextSet(bool sw) {
    if (engine::Text* t = game_win_txt.get()) t->object().set_active(sw);
}

void PG_string::GameWinActSet(bool actsw, engine::Vec3 target_pos, float m_speed, bool comeback_sw) {
    StringStr.gamewin_act_sw = actsw;
    if (actsw) {
        GAME_WIN_ANI->set_enabled(true);
        GAME_WIN_ANI->play("game_win_txt_add");
    }
    // With comeback_sw the caller's target_pos is ignored and the stored home position is used
    // instead.
    StringStr.gamewin_target_pos = comeback_sw ? StringStr.gamewin_org_pos : target_pos;
    StringStr.gamewin_speed = m_speed;
}

void PG_string::GameWinAct() {
    if (!StringStr.gamewin_act_sw) return;
    engine::GameObject* group = GAME_WIN_ANI_OBJ.get();
    if (!group) {
        StringStr.gamewin_act_sw = false;
        return;
    }
    engine::Transform& tr = group->transform();
    const engine::Vec3 target = StringStr.gamewin_target_pos;
    // Constant speed: 3 units a second at 0.02 s a frame is a step of 0.06, and move_towards stops
    // at the target instead of passing it.
    const engine::Vec3 pos =
        engine::move_towards(tr.local_position(), target, StringStr.gamewin_speed * engine::clock().delta());
    tr.set_local_position(pos);
    const bool arrived = engine::distance(pos, target) < 0.00001f;
    // The direction is not stored; a target equal to the home position means the text is
    // returning.
    const bool way_back = engine::distance(target, StringStr.gamewin_org_pos) < 0.00001f;
    if (way_back) {
        if (!arrived) return;
        StringStr.gamewin_act_sw = false;
        // The closing burst plays only if the text has moved outward since the last return;
        // clearing the flag keeps it to one burst per trip.
        if (StringStr.gamewin_up_sw) {
            StringStr.gamewin_up_sw = false;
            count_end_ptc->play();
        }
        GAME_WIN_ANI->stop("game_win_txt_add");
        GAME_WIN_ANI->play("game_win_txt_stop");
        return;
    }
    // Set on each outward step, so even a trip broken off halfway counts as one. On arrival only
    // the movement ends; the clip is not stopped here.
    StringStr.gamewin_up_sw = true;
    if (arrived) StringStr.gamewin_act_sw = false;
}

void PG_string::WinCountEfxAct(bool sw, int type) {
    if (sw) {
        GAME_WIN_ANI->set_enabled(true);
        GAME_WIN_ANI->play("game_win_txt_add");
        // Effects add up: type 0 plays one, type 1 two and type 2 all three. Stopping ends all
        // three, whichever were started.
        if (type >= 0) win_count0_ptc->play();
        if (type >= 1) win_count1_ptc->play();
        if (type >= 2) win_count2_ptc->play();
        return;
    }
    GAME_WIN_ANI->stop("game_win_txt_add");
    GAME_WIN_ANI->play("game_win_txt_stop");
    win_count0_ptc->stop();
    win_count1_ptc->stop();
    win_count2_ptc->stop();
}

void PG_string::FeatureTimeBarAct() {
    PLAY_STR& ps = pub_static::playstr;
    if (ps.tm_time_1 >= 0) {
        set_active(sp_not_eligible_img, false);
        const bool idle = ps.reelact == GSEQ::REEL_READY || ps.reelact == GSEQ::REEL_TWO_TOUCH ||
                          ps.reelact == GSEQ::REEL_PREVIEW_TOUCH;
        if (idle && !ps.freespinsw) {
            const float dt = engine::clock().delta();
            ps.tm_time_0 += dt;
            // Test mode counts the time down itself; otherwise tm_time_1 is not changed here, and
            // a message goes out each time tm_time_0 has gathered a second.
            if (pub_static::GAME_TEST_MODE) ps.tm_time_1 -= dt;
        }
        if (ps.tm_time_0 >= 1) {
            ps.tm_time_0 = 0;
            if (!pub_static::GAME_TEST_MODE) pub_static::NetWork.SendTimeSpend(-1);
            if (ps.tm_time_1 < 0) {
                ps.tm_time_1 = -1;
                set_active(sp_not_eligible_img, true);
            }
        }
    }
    // Tested again because the countdown above may have gone below 0 in this same frame.
    if (ps.tm_time_1 < 0) set_active(sp_not_eligible_img, true);
    sp_timer_gage_img->set_fill_amount(ps.tm_time_1 / kFeatureGaugeSeconds);
}

void PG_string::PreViewWinJumsu(bool sw, int jumsu) {
    (void)sw;
    (void)jumsu;
}

void PG_string::TwoTouchResultStringUpdate(bool sw) { (void)sw; }

void PG_string::CreditWindowSetpos(bool sw, engine::Vec3 n_pos) {
    (void)sw;
    (void)n_pos;
}

int32_t PG_string::FramesPerSecond(float delta_time) {
    // Written as a negation so that NaN, for which the comparison is false, is caught together
    // with 0 and negative times.
    if (!(delta_time > 0) || !std::isfinite(delta_time)) return 0;
    const float fps = 1.0f / delta_time;
    // The 32-bit maximum rounds up to 2147483648 as a float, so whatever passes is small enough
    // for the cast, which cuts 62.5 to 62.
    if (!(fps < static_cast<float>(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(fps);
}
