#pragma once
// Game g09's gem shows. Gems come over the cells as the reels land (kinds 1
// and 2 on every reel, kind 3 row by row on reels 0-2), and once all reels
// stand the show of the spin's kind breaks the picked gems and turns their
// cells into wilds in the gem's colour (the wild's face frame colour + 1):
// kind 1 the gems of the drawn colour, kind 2 the picked cells, kind 3 (every
// free spin, whose boxes come at its start) the picked reels. Every step
// ends on a frame count.
#include <array>
#include <functional>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g09_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g09_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    static constexpr int kColours = 4;

    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::END> {
        std::array<bool, kReels> symbol_rot_sw{};
    };
    EVENTSTR EventStr;

    template <class T>
    using Grid = std::array<std::array<engine::Ref<T>, kRows>, kReels>;
    template <class T>
    using PerReel = std::array<engine::Ref<T>, kReels>;

    Grid<engine::Animation> EV_SYMBOL_ANI;
    PerReel<engine::Animation> EV_REEL_ANI;
    // The gems of colours 0-3 inside each holder.
    std::array<Grid<engine::GameObject>, kColours> ev_gem_obj;
    PerReel<engine::ParticleSystem> ev_reel_hit_ptc;
    Grid<engine::ParticleSystem> ev_symbol_ptc;
    Grid<engine::ParticleSystem> ev_sym_come_ptc;
    engine::Ref<engine::ParticleSystem> ev_down_hit_ptc;
    PerReel<engine::Animation> EV_FREE_BIG_BOX_ANI;
    engine::Ref<engine::Animation> MAIN_FLAME_ANI;
    engine::Ref<engine::GameObject> REELFRAME;
    engine::Ref<engine::GameObject> EVENT3D;
    engine::Ref<engine::GameObject> FREE_PTC_EFX;

    void BeginScript() override;
    // The show at rest: gems hidden, holders upright, boxes off.
    void Reset() override;
    // Reel i has landed: the gems of the spin's kind come over it.
    void Event1GemCome(int i);
    void Event2GemCome(int i);
    void Event3GemCome(int i);
    // A free spin starts: the boxes come over every reel.
    void Event3BoxCome();
    // All reels stand: the show starts from its first step.
    void EventSet();
    bool EventAction() override;
    bool GetEventStatus() const override { return EventStr.act_sw; }
    // The holders of the turning reels spin about their upright axis.
    void FrameUpdate() override;
    // The reel frame and the event layer at their free-spin or normal places.
    void SetFreeSpinReelFrame(bool sw);

private:
    bool Event1Action();
    bool Event2Action();
    bool Event3Action();
    // The last step of a show: the sparkle on its 30th frame, the end on
    // its `last` (the event music stopped when `music`).
    bool end_step(int last, bool music);
    // The show is over: the window bright, no reel turning.
    bool finish();
    int colour(int i, int j) const;
    bool picked(int i, int j) const;
    void show_gem(int i, int j);
    void holder(int i, int j, const char* clip);
    // Every face slot's symbol and back at grey d, the wild's caption kept.
    void EventMainSymbolBright(float d);
    // The picked cells show the wild in their gem's colour; act_type 0 with
    // the stop clip, 1 with the act clip.
    void EventSymbolAct(int act_type);
    void EventComePtcAct();
    // The gems of the cells `which` takes break: their burst, their holder gone.
    void break_gems(const std::function<bool(int, int)>& which);
    void burst(int i, float angle, float y);
};
