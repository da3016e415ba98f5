#pragma once
// The buy pad "Canvas/BUY_PAD": turns won money (the prize meter) back into
// credit by 100, 500, 1000 or all of it. It slides in when the panel's buy
// button opens it (its amount buttons take presses once it is open), sends
// one buy request per press and waits for its answer (pub_static::buy_sw,
// cleared by the network loop), and slides out when closed. While it is open
// the game's play step is suspended (playstr.seq 3).
#include <cstdint>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"
#include "framework/p_def.h"

struct BUYSTR {
    int32_t seq = 0;           // 0 sliding in, 1 open, 2 sliding out, 99 waiting for the answer
    int32_t dly = 0;           // frames of the wait for the answer
    engine::Vec3 org_pos{};    // the pad's resting (hidden) local position
};

class PG_buyfunc : public engine::Component {
public:
    ENGINE_CLASS(PG_buyfunc);
    // The amount of the "all" button.
    static constexpr uint32_t kBuyAll = 999;

    BUYSTR BuyStr;

    engine::Ref<engine::GameObject> BUY_PAD_OBJ;
    engine::Ref<engine::Button> Button_buy_01;
    engine::Ref<engine::Button> Button_buy_05;
    engine::Ref<engine::Button> Button_buy_10;
    engine::Ref<engine::Button> Button_buy_all;
    engine::Ref<engine::Button> Button_buy_exit;
    engine::Ref<engine::AudioSource> CLICK_SND;
    engine::Ref<P_def> PB_DEF;

    // Set-up at scene start: buttons bound, the resting position kept, the
    // pad hidden.
    void BeginScript();
    // Opens the pad.
    void BuyFuncSet();
    // One frame while playstr.seq is 3; true on the frame the pad has closed.
    bool BuyFunc();
    // Once per frame while the pad is open: the feature-time gauge, unless a
    // buy request is out.
    void FrameUpdate();
    // A buy of `value` (kBuyAll: the whole prize).
    void OnClick_Buy(uint32_t value);
    void OnClick_Exit();
    // Sends the buy request.
    void BuytNet(uint32_t value);

    // The amount a buy of `value` asks for with `prize` won: the whole prize
    // for kBuyAll, at most what the request's 32-bit field holds.
    static uint32_t RequestAmount(uint32_t value, uint64_t prize);

private:
    // The amount buttons by the prize when `live`, else all off.
    void amount_buttons(bool live) const;
    // One frame of the slide towards `target`; true once it is there.
    bool slide(engine::Vec3 target) const;
    void click() const;
};
