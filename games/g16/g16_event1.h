#pragma once
// Game g16's event shows after the reels stand. Kind 1: the door covered
// reel 0 during the spin; one animal group runs across for each animal
// symbol turned wild, in rising symbol order with a blue, green and red
// burst, the animal cells turn wild, the gold burst comes and the door
// opens on reel 0's cover symbol. Kind 2: four cows drop onto reels 1-4 and
// the reels the builder copied reel 0 onto take its symbol. Each run ends
// as its object crosses its limit, or after a frame bound.
#include <array>
#include <string>

#include "engine/components.h"
#include "engine/vec.h"
#include "games/common/module_frame.h"
#include "games/common/show_helpers.h"

class g16_bgact;

class g16_event1 : public games::GameEvent {
public:
    ENGINE_CLASS(g16_event1);
    static constexpr int kReels = 5;
    static constexpr int kRows = 4;
    static constexpr int kAnimals = 5;
    static constexpr int kCows = 4;
    struct EV_SEQ {
        enum Value : int { READY = 0, START = 1, ACT = 2, RESULT = 3, ADDWIN = 4, END = 5 };
    };
    struct EVENTSTR : games::shows::StepSeq<EV_SEQ::READY> {
        int sym_kind = -1;  // the symbol being changed
        int ev_idx = 0;     // the symbol the kind-1 scan has reached
        int ptc_cnt = 0;    // centre bursts played
        std::array<engine::Vec3, kAnimals> animal_org_pos{};  // duck, chicken, goat, sheep, pig
        std::string temp_sym;
    };
    EVENTSTR EventStr;

    std::array<std::array<engine::Ref<engine::ParticleSystem>, kRows>, kReels> ev_symbol_ptc;
    // Duck, chicken, goat, sheep, pig (symbols 4 to 8).
    std::array<engine::Ref<engine::GameObject>, kAnimals> BG_ANIMAL_GROUP;
    // Blue, green, red, gold.
    std::array<engine::Ref<engine::ParticleSystem>, 4> ev_center_ptc;
    engine::Ref<engine::ParticleSystem> ev_first_reel_ptc;
    engine::Ref<engine::Animation> EV_CENTER_SYMBOL_ANI;
    engine::Ref<engine::SpriteRenderer> ev_center_symbol_spt;
    engine::Ref<engine::Animation> EV_1REEL_COVER_ANI;
    std::array<engine::Ref<engine::GameObject>, kCows> EV_COW;
    std::array<engine::Ref<engine::ParticleSystem>, kCows> ev_cow_ptc;

    void BeginScript() override;
    void Reset() override;
    void SetFirstReelPtc();
    void Event1FirstReelOpenClose(bool sw);
    void SetEventStart();
    bool EventAction() override;

private:
    bool Event1Action();
    bool Event1Start();
    bool Event1Act();
    bool Event1ResultAct();
    bool Event2Action();
    bool Event2Start();
    bool Event2ResultAct();
    // The cell change of (i, j) at the step's frames 10 and 40; true on a
    // frame where it started (10) or changed the face (40).
    void ReelSymbolChangeEvent(int i, int j, bool& started, bool& changed);
    void land_cow(int c);
    // Every visible slot of reels first..4 tinted (colour and back).
    void tint(int first, engine::Rgba c);
    void refresh_label(int i, int j);
    void all_white();
    void burst(int n);
    g16_bgact* bg() const;
};
