/*
 * Runs the buy pad as a small state machine stepped by BuyFunc: slide in, open, wait for an
 * answer, slide out. Presses steer it through shared marks, buy_sw set by BuytNet and seq 2 set by
 * OnClick_Exit. BuyFuncSet comes first, since it puts the pad at its resting place and seq back to
 * 0. In test mode a press moves the money itself and leaves buy_sw alone, so the pad stays open
 * without a wait.
 */
#include "framework/pg_buyfunc.h"

#include <algorithm>
#include <limits>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_string.h"
#include "session/pub_static.h"

namespace {

// The pad is where it slides to once it is within this distance.
constexpr float kArrive = 1.0f;

void set(const engine::Ref<engine::Button>& b, bool interactable) { b->interactable = interactable; }

}  // namespace

void PG_buyfunc::BeginScript() {
    PB_DEF = engine::find("SCRIPT_")->get<P_def>();
    BUY_PAD_OBJ = engine::find("Canvas/BUY_PAD");
    auto pad_button = [this](const char* name) { return BUY_PAD_OBJ->find(name)->get<engine::Button>(); };
    Button_buy_01 = pad_button("Button_buy_01");
    Button_buy_05 = pad_button("Button_buy_05");
    Button_buy_10 = pad_button("Button_buy_10");
    Button_buy_all = pad_button("Button_buy_all");
    Button_buy_exit = pad_button("Button_buy_exit");
    CLICK_SND = engine::find("SOUND_/PUB_SOUND/21click_snd")->get<engine::AudioSource>();

    Button_buy_01->on_press([this] { OnClick_Buy(100); });
    Button_buy_05->on_press([this] { OnClick_Buy(500); });
    Button_buy_10->on_press([this] { OnClick_Buy(1000); });
    Button_buy_all->on_press([this] { OnClick_Buy(kBuyAll); });
    Button_buy_exit->on_press([this] { OnClick_Exit(); });

    // Read before anything moves the pad: an opening starts from this position and a closing
    // slides back to it.
    BuyStr.org_pos = BUY_PAD_OBJ->transform().local_position();
    BUY_PAD_OBJ->set_active(false);
}

void PG_buyfunc::click() const { CLICK_SND->play(); }

void PG_buyfunc::amount_buttons(bool live) const {
    const uint64_t prize = pub_static::playstr.prize;
    set(Button_buy_01, live && prize >= 100);
    set(Button_buy_05, live && prize >= 500);
    set(Button_buy_10, live && prize >= 1000);
    set(Button_buy_all, live && prize > 0);
}

void PG_buyfunc::BuyFuncSet() {
    BuyStr.seq = 0;
    BuyStr.dly = 0;
    BUY_PAD_OBJ->transform().set_local_position(BuyStr.org_pos);
    BUY_PAD_OBJ->set_active(true);
    set(Button_buy_exit, true);
    // The amounts take presses once the pad is open: the slide clears buy_sw
    // on every frame, so a buy sent now would never be waited for.
    amount_buttons(false);
    PB_DEF->P_BUTTONF->BuyPadSet(false);
}

bool PG_buyfunc::slide(engine::Vec3 target) const {
    engine::Transform& t = BUY_PAD_OBJ->transform();
    const engine::Vec3 rest = target - t.local_position();
    if (rest.sqr_length() <= kArrive * kArrive) {
        t.set_local_position(target);
        return true;
    }
    // Covers a share of what is left, so the pad slows as it nears the target: at 0.02 s a frame
    // the share is 0.2, and a rest of 100 becomes 80, then 64. The cap at 1 keeps a long frame
    // from overshooting. The share alone would hardly ever land exactly, hence the snap above.
    const float step = std::min(10.0f * engine::clock().delta(), 1.0f);
    t.set_local_position(t.local_position() + rest * step);
    return false;
}

bool PG_buyfunc::BuyFunc() {
    switch (BuyStr.seq) {
    case 0:
        pub_static::buy_sw = false;
        if (slide({0, 0, 0})) {
            BuyStr.seq = 1;
            BuyStr.dly = 0;
            amount_buttons(true);
        }
        return false;
    case 1:
        amount_buttons(true);
        // Set by BuytNet on a press; dly restarts so that each request gets its full wait.
        if (pub_static::buy_sw) {
            BuyStr.seq = 99;
            BuyStr.dly = 0;
        }
        return false;
    case 99:
        if (pub_static::buy_sw) {
            // A buy that is never answered ends on the network loop's error
            // road instead of holding the pad for ever.
            if (++BuyStr.dly == P_gameloop::kBuyWaitFrames) PB_DEF->GLOOP->BuyTimeOut();
            return false;
        }
        // buy_sw is down again, so the meters are redrawn and the pad is ready for another buy.
        PB_DEF->P_STRINGF->UiTextInfoUpdate();
        BuyStr.seq = 1;
        return false;
    case 2:
        if (!slide(BuyStr.org_pos)) return false;
        BUY_PAD_OBJ->set_active(false);
        return true;
    default: return false;
    }
}

void PG_buyfunc::FrameUpdate() {
    // FeatureTimeBarAct can send a message of its own, so it rests while a buy waits for its
    // answer.
    if (!pub_static::buy_sw) PB_DEF->P_STRINGF->FeatureTimeBarAct();
}

uint32_t PG_buyfunc::RequestAmount(uint32_t value, uint64_t prize) {
    if (value != kBuyAll) return value;
    // A prize of 5000000000 asks for 4294967295; a plain cast would wrap to 705032704.
    return static_cast<uint32_t>(std::min<uint64_t>(prize, std::numeric_limits<uint32_t>::max()));
}

void PG_buyfunc::OnClick_Buy(uint32_t value) {
    click();
    PLAY_STR& ps = pub_static::playstr;
    if (!pub_static::GAME_TEST_MODE) {
        BuytNet(RequestAmount(value, ps.prize));
    } else {
        // The money moves at once; never more than the prize holds.
        const uint64_t moved = value == kBuyAll ? ps.prize : std::min<uint64_t>(value, ps.prize);
        // Both meters change by the same amount, so their sum is kept: a press for 500 with a
        // prize of 300 moves 300 and leaves 0.
        ps.credit += moved;
        ps.prize -= moved;
    }
    PB_DEF->P_STRINGF->UiTextInfoUpdate();
}

void PG_buyfunc::BuytNet(uint32_t value) {
    pub_static::NetWork.SendPchg(value);
    pub_static::buy_sw = true;
    if (PB_DEF->GLOOP) PB_DEF->GLOOP->BuyRequested();
}

void PG_buyfunc::OnClick_Exit() {
    click();
    BuyStr.seq = 2;
    set(Button_buy_exit, false);
    PB_DEF->P_BUTTONF->BuyPadSet(true);
}
