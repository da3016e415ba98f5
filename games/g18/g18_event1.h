#pragma once
// Game g18's bakery shows. Event 1 (opened by the preview): a baker meets
// each reel as it lands, holding the solo baker's item on the reels the
// builder turned wild and another item elsewhere; after the stop the bakers
// of the other reels go and each wild reel is served row by row. Event 2
// (opened by the preview): three cylinders choose their symbols while the
// reels spin, the landing reels box the cells showing them, and after the
// stop those cells turn wild one by one. Event 3 (every free spin): every
// cell holds one of three items, and the cells holding the solo baker's
// item turn wild. The select at the end of free spins: 7 more free spins,
// the bank paid, or the end. Every wait on a clip also ends when the clip
// no longer plays, or after a frame bound.
#include <array>
#include <string>

#include "engine/components.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g18_cbox;

class g18_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g18_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 4;
    static constexpr int kCylinders = 3;
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, ADDWIN = 3, END = 4 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int ev_kind = 0;   // event 1: the solo baker's item
        int idx = 0;       // event 1: the reel being served
        int idx_j = 0;     // event 1: the next row to turn (-1 none)
        int row_dly = 0;   // event 1: the frame the first row turned on
        int wait = 0;      // frames waited on a clip
        std::array<int, kCylinders> reel3stat{};  // event 2: 0 turning, 1 stopping, 2 set
    };
    // The select's outcome.
    enum SelectType : int { FINISH = 0, PAY = 1, MORE = 2 };
    struct FREEEVSTR {
        int seq = 0;
        int dly = 0;
        int type = FINISH;
        int wait = 0;  // frames waited on the select's clip
        bool clip_done = false;
    };
    EVENTSTR EventStr;
    FREEEVSTR FreeEvStr;

    // The items of the solo baker, of the reel bakers and of the free-spin
    // cells, by their names in the scene.
    static constexpr std::array<const char*, 6> kSoloItems{"Hambuger", "HamEgg", "IceCream", "Cake", "Donuts", "Waffle"};
    static constexpr std::array<const char*, 3> kReelItems{"Hambuger", "HamEgg", "IceCream"};
    static constexpr std::array<const char*, 3> kFreeItems{"Cake", "Waffle", "Donuts"};
    // The solo baker's item for each free-spin item.
    static constexpr std::array<int, 3> kFreeSoloItem{3, 5, 4};
    // The symbol on each cylinder's ten faces (face a turned -36 x a degrees).
    static constexpr std::array<std::array<int, 10>, kCylinders> kCylinderFaces{{
        {0, 1, 2, 3, 0, 1, 2, 3, 0, 1},
        {4, 5, 6, 4, 5, 6, 5, 4, 5, 6},
        {7, 8, 9, 7, 8, 9, 8, 7, 8, 9},
    }};

    template <class T>
    using Grid = std::array<std::array<engine::Ref<T>, kRows>, kReels>;
    std::array<std::array<engine::Ref<engine::GameObject>, 3>, kReels> EV_BAKER_OBJ;
    std::array<engine::Ref<engine::Animation>, kReels> EV_BAKER_ANI;
    std::array<std::array<engine::Ref<engine::ParticleSystem>, 2>, kReels> ev_baker_ptc;  // effect, smoke
    Grid<engine::ParticleSystem> ev_symbol_ptc;
    engine::Ref<engine::Animation> EV_BAKER_SOLO_ANI;
    std::array<engine::Ref<engine::GameObject>, 6> EV_BAKER_SOLO_OBJ;
    engine::Ref<engine::Animation> EV_3REEL_ANI;
    std::array<engine::Ref<engine::GameObject>, kCylinders> EV_CYLINDER_REEL;
    engine::Ref<engine::ParticleSystem> ev_center_ptc;
    engine::Ref<engine::ParticleSystem> ev_laydown_ptc;
    std::array<std::array<std::array<engine::Ref<engine::GameObject>, 3>, kRows>, kReels> EV_BAKER_FREE_OBJ;
    engine::Ref<engine::Animation> EV_BAKER_FREE_ANI;
    engine::Ref<engine::Animation> EV_MAIN_LAY_ANI;
    engine::Ref<engine::Text> free_select_txt;
    engine::Ref<engine::Animation> FREE_SELECT_ANI;

    void BeginScript() override;
    void Reset() override;
    bool EventAction() override;
    void FrameUpdate() override {}
    void EventObjectStatusOff() override {}
    void EventChangeEventSymbol(int i, int j);

    void Event1StartSet();
    void Event1SoloBakerAni(const std::string& aniname);
    void Event1ReelStop(int i);
    void Event2StartSet();
    bool Event2ReelSpin(int dly);
    void Event2Reel3Ani(const std::string& ani);
    void Event2LayDownUp();
    void Event2ReelStop(int i);
    void Event3FreeMainLayPos(int type);
    void Event3StartSet();

    void FreeSelectEventSet() override;
    void FreeSelectEvent() override;
    static int SelectType(int bank) { return BankSelectType(bank); }

private:
    bool Event1Action();
    bool Event2Action();
    bool Event3Action();
    // Event 1's serving of reel idx; true when it is over.
    bool serve_reel();
    bool marked_reel(int i) const;
    void show_solo_item(int k);
    void dim_window() const;
    void restore_window() const;
    g18_cbox& builder() const;
};
