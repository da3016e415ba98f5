#pragma once
// Game g13's butterfly shows. Event 1 (inside the preview): two butterflies
// scatter wild symbols over the window, and the cells the builder took keep
// them. Event 2 (inside the preview): a butterfly lands on a reel whose
// faces then slide onto its neighbours. Event 3 (after the stop, in free
// spins): for each bonus symbol that turned its reel wild, a butterfly flies
// onto it and the reel becomes the tall wild; the five butterflies then go
// back to their resting places. The select at the end of free spins: a
// butterfly reveals whether the bank is paid, seven more free spins follow,
// or the free spins are over. Waits on clips and eased flights end within a
// frame bound.
#include <array>
#include <string>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g13_cbox;

class g13_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g13_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 4;
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, END = 3 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int idx = 0;
        int idx_j = 0;
        engine::Vec3 target_pos{};
        std::array<engine::Vec3, kReels> ev3_pos{};
        std::string temp_sym;
        int sym_loc = 0;
        // Event 2: the reel copied, the count since the butterfly set off
        // (0 while its clip plays) and the frames its clip has played.
        int reel = 0;
        int cnt = 0;
        int wait = 0;
    };
    // The select's type: 0 the free spins end, 1 the bank is paid, 2 more
    // free spins.
    struct FREEEVSTR {
        int seq = 0;
        int dly = 0;
        int type = 0;
        engine::Vec3 target_pos{};
        bool paid = false;
    };
    EVENTSTR EventStr;
    FREEEVSTR FreeEvStr;

    template <class T>
    using Grid = std::array<std::array<engine::Ref<T>, kRows>, kReels>;
    Grid<engine::ParticleSystem> ev_symbol_ptc;
    std::array<engine::Ref<engine::ParticleSystem>, kReels> ev_symbol_big_ptc;
    Grid<engine::Animation> EV_SYMBOL_ANI;
    Grid<engine::SpriteRenderer> ev_symbol_spt;
    engine::Ref<engine::ParticleSystem> ev_center_ptc;
    std::array<engine::Ref<engine::GameObject>, kReels> ev_butterfly_obj;
    engine::Ref<engine::Animation> EVENT1_SYMBOLS_ANI;
    engine::Ref<engine::GameObject> free_butterfly_obj;
    engine::Ref<engine::Text> free_select_txt;
    engine::Ref<engine::Animation> FREE_SELECT_ANI;

    // Where the butterflies rest during free spins.
    static constexpr std::array<engine::Vec3, kReels> kRestingPlaces{{
        {6, -2, 5}, {6, 1.5f, 7}, {0, 3.5f, 8}, {-6, 1.5f, 7}, {-6, -2, 5}}};
    // The centre of cell (i, j) in the event layer.
    static engine::Vec3 CellCentre(int i, int j) { return {-2.1f + 1.05f * float(i), 0.795f - 0.795f * float(j), 0}; }

    void BeginScript() override;
    void Reset() override;
    void EventStartSet();
    bool EventAction() override;
    void EventObjectStatusOff() override;
    void FrameUpdate() override {}
    void EVChangeEventSymbol(int i);
    void Event3ButterflySet(bool sw);
    void Event3ButterflyGen(int i);
    void FreeSelectEventSet() override;
    void FreeSelectEvent() override;

    // The select's type for a bank (raw points per level): one draw from 200
    // to 9999.
    static int SelectType(int bank);

private:
    bool Event1Func();
    bool Event2Func();
    bool Event3Func();
    void show_all_wild_sprites();
    void hit(int a, int b);
    // Moves `o` the fraction min(1, 5 x frame time) of its way to `to`;
    // true once within 0.1 (after the frame bound too, with a log line).
    bool ease(engine::GameObject& o, engine::Vec3 to, int& frames, const char* what);
    bool row0_taken(int i) const;
    g13_cbox& builder() const;
};
