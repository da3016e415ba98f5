// Game g16 in its scene in strict mode: the door event with three animal
// symbols (the runs and their bursts in rising order, then gold, the door
// opening on the cover symbol, the faces ending as the composed window) and
// the cows landing only on the reels the builder copied onto.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "framework/pub_symbol_spin.h"
#include "games/g16/g16_cbox.h"
#include "games/g16/g16_event1.h"
#include "games/g16/g16_main.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

constexpr int kRows = 4;

// The builder with a chosen event, never an award; for the door the try is
// refused unless it turns three animal symbols, for the cows the copy goes
// onto chosen reels.
class ScriptedG16 : public g16_cbox {
public:
    static inline int kind = 0;
    static inline std::vector<int> cow_reels;

protected:
    void Cbox_BonusAndJumsuSet() override {
        if (kind == 0) g16_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        g16_cbox::CboxEventSet();
        if (kind == 0 || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = kind;
    }
    void rewrite_door() override {
        g16_cbox::rewrite_door();
        if (CbStr.rnd != 2) CbStr.next_sw = false;
    }
    void rewrite_cows() override {
        if (cow_reels.empty()) return g16_cbox::rewrite_cows();
        const int s = reelattr[0][0];
        wild_str[0][0].reelkind = s;
        for (int i : cow_reels) {
            int same = 0;
            for (int r = 0; r < kRows; ++r) {
                const int old = reeldim[i][r];
                same += old == s || old == games::R_0W || old == games::R_0B;
                mark_cell(i, r, s);
            }
            if (same >= 2) CbStr.next_sw = false;
        }
    }
};

class G16Scene : public gametest::GameScene<g16_main, g16_cbox> {
protected:
    G16Scene() : GameScene("G16_BorvinTelka") {
        ScriptedG16::kind = 0;
        ScriptedG16::cow_reels.clear();
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<ScriptedG16>("g16_cbox", 100000000));
        find_part(event);
        sym = main->PB_DEF->PB_SYM_SPINF.get();
    }
    std::vector<std::vector<int>> shown() const {
        std::vector<std::vector<int>> w(5, std::vector<int>(kRows, -1));
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 6; ++j) {
                const int r = sym->GetSymbolDimLoc(i, j, 6);
                if (r >= 0 && r < kRows) w[size_t(i)][size_t(r)] = sym->GetSymbolKind(i, j);
            }
        return w;
    }
    std::vector<std::vector<int>> composed() const {
        std::vector<std::vector<int>> w(5, std::vector<int>(kRows));
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) w[size_t(i)][size_t(r)] = cbox->reeldim[i][r];
        return w;
    }
    engine::ParticleSystem& particle(const std::string& path) const {
        return *engine::find(path)->get<engine::ParticleSystem>();
    }

    g16_event1* event = nullptr;
    PUB_Symbol_Spin* sym = nullptr;
};

// Three animal symbols: the door closes as the spin starts, their groups
// run one after another in rising symbol order, each with the next of the
// blue, green and red bursts, then the gold burst; the door opens and the
// window ends as the builder composed it (reel 0 its cover symbol, the
// animal cells wild).
TEST_F(G16Scene, DoorWithThreeAnimalsInRisingOrder) {
    ScriptedG16::kind = g16_cbox::DOOR;
    const char* bursts[] = {"ev_center_blue_ptc", "ev_center_green_ptc", "ev_center_red_ptc", "ev_center_gold_ptc"};
    std::vector<int> before;
    for (const char* b : bursts) before.push_back(particle(b).play_count());
    std::vector<int> runs, burst_order;
    bool door_closed = false;
    engine::Animation* door = engine::find("EV_1REEL_DOOR_ANI")->get<engine::Animation>().get();
    spin_road(600, 30000, [&] {
        door_closed = door_closed || door->is_playing("g16_ev_cover_close_ani");
        if (state() != GSEQ::REEL_WILD_EVENT) return;
        const int k = event->EventStr.sym_kind;
        if (k >= 0 && (runs.empty() || runs.back() != k)) runs.push_back(k);
        for (int n = 0; n < 4; ++n)
            if (particle(bursts[n]).play_count() > before[size_t(n)] &&
                std::find(burst_order.begin(), burst_order.end(), n) == burst_order.end())
                burst_order.push_back(n);
    }, false);
    ASSERT_EQ(main->spin_records().back()["event_kind"], g16_cbox::DOOR);
    EXPECT_TRUE(door_closed);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0] < runs[1] && runs[1] < runs[2]) << "rising symbol order";
    EXPECT_EQ(burst_order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(shown(), composed());
    EXPECT_EQ(main->spin_records().back()["final"], nlohmann::json(composed()));
}

// The cows copy onto reels 2 and 4: the cows over reels 1 and 3 pass
// without effect, those over 2 and 4 land with theirs, and only reels 2 and
// 4 take reel 0's symbol.
TEST_F(G16Scene, CowsLandOnlyOnTheCopiedReels) {
    ScriptedG16::kind = g16_cbox::COWS;
    ScriptedG16::cow_reels = {2, 4};
    std::vector<int> before;
    for (int c = 1; c <= 4; ++c) before.push_back(particle("ev_cow_ptc" + std::to_string(c)).play_count());
    std::vector<std::vector<int>> landed;
    spin_road(300, 30000, [&] {
        if (state() == GSEQ::REEL_WILD_EVENT && landed.empty()) landed = shown();
    }, false);
    ASSERT_EQ(main->spin_records().back()["event_kind"], g16_cbox::COWS);
    for (int c = 1; c <= 4; ++c) {
        const bool copied = c == 2 || c == 4;
        EXPECT_EQ(particle("ev_cow_ptc" + std::to_string(c)).play_count(), before[size_t(c - 1)] + (copied ? 1 : 0))
            << "cow over reel " << c;
    }
    const auto w = shown();
    const int s = cbox->reelattr[0][0];
    for (int i = 0; i < 5; ++i)
        for (int r = 0; r < kRows; ++r) {
            if (i == 2 || i == 4 || i == 0) {
                EXPECT_EQ(w[size_t(i)][size_t(r)], s);
            } else {
                EXPECT_EQ(w[size_t(i)][size_t(r)], landed[size_t(i)][size_t(r)]) << "reel " << i;
            }
        }
}

}  // namespace
