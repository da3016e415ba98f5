// Game g10 in its scene in strict mode: the covers' groups and spots, the
// preview holding the reels until it ends (also when the chest's clip never
// ends), the teaser without the show, the silent landing of a reel under four
// covers, the reveal at frame 30 and the result at frame 60, and the spin
// road over many seeds and amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "framework/pub_symbol_spin.h"
#include "games/g10/g10_cbox.h"
#include "games/g10/g10_event1.h"
#include "games/g10/g10_main.h"
#include "games/g10/g10_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"
#include "tests/games/reference_scorer.h"

namespace {

using gametest::Leg;

constexpr int kRows = 4;

class G10Scene : public gametest::GameScene<g10_main, g10_cbox> {
protected:
    G10Scene() : GameScene("G10_SkorvaLindab") {}
    void SetUp() override { open(1); }
    void open(uint64_t seed) { ASSERT_NO_FATAL_FAILURE(open_seeded(seed, yego, event)); }

    std::vector<Leg> spin(int amount, const std::function<void()>& each_frame = {}) {
        return spin_road(amount, 60000, [&] { if (each_frame) each_frame(); }, false);
    }
    int plays(const std::string& name) const {
        return engine::find("SOUND_/GAME_SOUND/" + name)->get<engine::AudioSource>()->play_count();
    }
    // Covers cell (i, j) with `symbol` as the builder would.
    void cover(int i, int j, int symbol = 3) {
        WILD_STR& c = cbox->wild_str[i][j];
        c.stat = true;
        c.reelkind = symbol;
    }
    void clear_covers() {
        for (auto& reel : cbox->wild_str)
            for (auto& c : reel) c = WILD_STR{false, false, -1, -1};
    }
    // Runs the show from its start to its end; the frames it took.
    int run_show(int limit = 3000) {
        event->SetEvent();
        for (int f = 1; f <= limit; ++f)
            if (event->EventAction()) return f;
        return -1;
    }

    g10_yego* yego = nullptr;
    g10_event1* event = nullptr;
};

// One cover: one group, which gathers, then the cover leaves on frame 61 of
// the flight step and lands on its cell; 18 covers take every gathering
// spot; two covers form two groups, a third joins any; kind 2 drives row 0 of each covered reel with its
// long cover, the other rows untouched. Every cover lands, none is left
// with its cell still covered.
TEST_F(G10Scene, TheCoversGroupGatherAndLand) {
    cbox->cbox.event1kind = g10_cbox::CELLS;
    clear_covers();
    cover(2, 1);
    event->SetEvent();
    EXPECT_EQ(event->EventStr.treasure_su, 1);
    const engine::Vec3 home = event->EventStr.ev_org_pos[2][1];
    engine::GameObject& obj = *event->EV_SYMBOL_OBJ[2][1];
    int left_on = -1;
    for (int f = 0; f < 3000 && event->EventStr.act_sw; ++f) {
        const engine::Vec3 before = obj.transform().local_position();
        const bool acting = event->EventStr.seq == g10_event1::EV_SEQ::ACT;
        event->EventAction();
        if (acting && left_on < 0 && !games::shows::arrived(before, obj.transform().local_position()))
            left_on = event->EventStr.dly;
    }
    EXPECT_EQ(left_on, 61);
    EXPECT_FALSE(event->GetEventStatus());
    EXPECT_FALSE(cbox->wild_str[2][1].stat);
    EXPECT_TRUE(games::shows::arrived(obj.transform().local_position(), home));
    EXPECT_TRUE(games::shows::shown(event->ev_symbol_spt[2][1]));

    event->Reset();
    clear_covers();
    for (int n = 0; n < 18; ++n) cover(n % 5, n / 5);
    ASSERT_GT(run_show(), 0);
    for (bool taken : event->EventStr.ev_pos_sw) EXPECT_TRUE(taken);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < kRows; ++j) EXPECT_FALSE(cbox->wild_str[i][j].stat);

    // Two covers make two groups of one; a third joins any of the three.
    std::set<int> groups;
    for (int covers : {2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}) {
        event->Reset();
        clear_covers();
        for (int n = 0; n < covers; ++n) cover(n, 0);
        event->SetEvent();
        if (covers == 2) {
            EXPECT_EQ(event->EventStr.treasure_su, 2);
            EXPECT_EQ(event->EventStr.group_wild_su, (std::array<int, 3>{1, 1, 0}));
            continue;
        }
        groups.insert(event->EventStr.treasure_su);
    }
    EXPECT_EQ(groups, (std::set<int>{2, 3}));

    event->Reset();
    clear_covers();
    cbox->cbox.event1kind = g10_cbox::REELS;
    for (int j = 0; j < kRows; ++j) cover(1, j), cover(4, j);
    ASSERT_GT(run_show(), 0);
    for (int i = 0; i < 5; ++i) {
        const bool reel = i == 1 || i == 4;
        EXPECT_EQ(games::shows::shown(event->ev_big_symbol_spt[size_t(i)]), reel) << i;
        EXPECT_FALSE(cbox->wild_str[i][0].stat);
        for (int j = 1; j < kRows; ++j) {
            EXPECT_EQ(cbox->wild_str[i][j].stat, reel) << "rows below 0 are not driven";
            EXPECT_EQ(cbox->wild_str[i][j].group, -1);
        }
        for (int j = 0; j < kRows; ++j) EXPECT_FALSE(games::shows::shown(event->ev_symbol_spt[size_t(i)][size_t(j)]));
    }
}

// What one spin with a preview did, watched frame by frame.
struct Watch {
    int kind = 0;
    bool showed = false;        // the event's show ran
    bool stopped_held = false;  // a reel began to stop while the preview held it
    std::array<int, 5> stopdly_at_release{};
    int reveal_frame = -1;      // frame of the event state the faces changed on
    int event_frames = 0;
};

class G10Spins : public G10Scene {
protected:
    // Spins for `amount` until a spin of preview `kind` has been watched.
    Watch spin_with_preview(int kind, int amount, const std::function<void()>& before = {}) {
        for (int k = 0; k < 300; ++k) {
            Watch w;
            bool held = false, released = false;
            const size_t first = main->spin_records().size();
            std::array<int, 5> landed_faces{};
            spin(amount, [&] {
                if (pub_static::playstr.freespinsw) return;  // the paid spin only
                const int y = cbox->cbox.yegonum;
                if (state() == GSEQ::REEL_SPIN && y != 0 && !held) {
                    held = true;
                    w.kind = y;
                    if (before) before();
                }
                if (held && !released) {
                    w.showed = w.showed || event->GetEventStatus();
                    for (const REEL_STR& r : main->reelstr) w.stopped_held = w.stopped_held || (y != 0 && r.stat == 4);
                    if (y == 0) {
                        released = true;
                        for (int i = 0; i < 5; ++i) w.stopdly_at_release[size_t(i)] = main->reelstr[size_t(i)].stopdly;
                    }
                }
                if (state() == GSEQ::REEL_WILD_EVENT) {
                    ++w.event_frames;
                    PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
                    std::array<int, 5> faces{};
                    for (int i = 0; i < 5; ++i) faces[size_t(i)] = sym.GetSymbolKind(i, 1) * 100 + sym.GetSymbolKind(i, 2);
                    if (w.event_frames == 1) landed_faces = faces;
                    if (w.reveal_frame < 0 && faces != landed_faces) w.reveal_frame = pub_static::playstr.dly;
                }
            });
            if (w.kind != kind || main->spin_records().size() != first + 1) continue;
            return w;
        }
        ADD_FAILURE() << "no spin with preview " << kind;
        return {};
    }
};

// An event spin: the reels spin at full speed while the preview holds them
// and then stop 10 x i frames later each; the show ran; in the event state
// the faces change on frame 30 and the result follows on frame 60, the final
// window the composed one and its lines the spin's line win.
TEST_F(G10Spins, AnEventHoldsTheReelsAndRevealsOnFrameThirty) {
    const Watch w = spin_with_preview(g10_cbox::CHEST, 1600);
    EXPECT_TRUE(w.showed);
    EXPECT_FALSE(w.stopped_held);
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(w.stopdly_at_release[size_t(i)], 60 + 18 * i) << i;
        EXPECT_EQ((w.stopdly_at_release[size_t(i)] - 60 - 18 * i) % 120, 0) << i;
    }
    EXPECT_EQ(w.event_frames, g10_main::kResultFrame);
    EXPECT_TRUE(w.reveal_frame < 0 || w.reveal_frame == g10_main::kRevealFrame);
    const auto& rec = main->spin_records().back();
    int shown[games::REEL_COUNT][games::MAX_ROWS] = {};
    for (int i = 0; i < 5; ++i)
        for (int r = 0; r < kRows; ++r) {
            shown[i][r] = rec["final"][size_t(i)][size_t(r)].get<int>();
            EXPECT_EQ(shown[i][r], cbox->reeldim[i][r]);
            EXPECT_EQ(rec["landed"][size_t(i)][size_t(r)].get<int>(), cbox->reelattr[i][r]);
        }
    // The window shown after the reveal scores the spin's line win.
    std::vector<LINE_STR> lines(40);
    const int raw = games::testing::plain_score(*games::module_tables("g10"), shown, lines.data()).raw;
    EXPECT_EQ(pub_static::ConvertJumsu(raw) * pub_static::playstr.gamelevel, rec["line_win"].get<int>());
}

// The teaser never starts the show and changes no face; its preview still
// holds the reels until it ends.
TEST_F(G10Spins, TheTeaserNeverStartsTheShow) {
    const Watch w = spin_with_preview(g10_cbox::TEASER, 0);
    EXPECT_FALSE(w.showed);
    EXPECT_FALSE(w.stopped_held);
    EXPECT_EQ(w.event_frames, 0);
    for (const auto& s : event->ev_symbol_spt)
        for (const auto& c : s) EXPECT_FALSE(games::shows::shown(c));
    const auto& rec = main->spin_records().back();
    EXPECT_EQ(rec["landed"], rec["final"]);
}

// A chest whose clip never ends still lets the preview end and release the
// reels (after its wait's bound), and the spin ends in ready.
TEST_F(G10Spins, AChestClipThatNeverEndsStillReleasesTheReels) {
    engine::Animation* chest = yego->yego_chest_ani.get();
    ASSERT_NE(chest, nullptr);
    const Watch w = spin_with_preview(g10_cbox::CHEST, 1600, [&] {
        chest->set_speed("g10_chest_open_ani", 0);
        chest->set_speed("g10_chest_close_ani", 0);
    });
    EXPECT_TRUE(w.showed);
    EXPECT_EQ(w.event_frames, g10_main::kResultFrame);
    EXPECT_EQ(cbox->cbox.yegonum, 0);
    EXPECT_TRUE(ready() || pub_static::playstr.freespinsw);
    chest->set_speed("g10_chest_open_ani", 1);
    chest->set_speed("g10_chest_close_ani", 1);
}

// Over many seeds and amounts every spin returns to ready within a bound,
// pays line win plus extra win equal to its amount, a won feature pays its
// bank; a reel whose four cells are covered lands without the stop sound,
// one with three covered cells with it.
TEST_F(G10Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 40, 150, 210, 320, 550, 1100, 1600, 2400, 5200};
    int events = 0, silent = 0, three_covered = 0;
    // The stop sounds so far: a spin's record follows its five landings.
    int stops_before = 0;
    each_new_record([&](const nlohmann::json& rec) {
        events += rec["event_kind"].get<int>() != 0;
        int full = 0;
        for (int i = 0; i < 5; ++i) {
            int n = 0;
            for (int r = 0; r < kRows; ++r) n += cbox->wild_str[i][r].reelkind != -1;
            full += n == kRows;
            three_covered += n == 3;
        }
        silent += full;
        EXPECT_EQ(plays("03reelstop_snd") - stops_before, 5 - full);
        stops_before = plays("03reelstop_snd");
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) EXPECT_EQ(rec["final"][size_t(i)][size_t(r)].get<int>(), cbox->reeldim[i][r]);
    });
    RoadTally tally;
    check_spin_roads(
        amounts, 3,
        [&](uint64_t seed) {
            open(seed);
            stops_before = 0;
        },
        tally);
    EXPECT_GT(tally.features, 0);
    EXPECT_GT(tally.checked, 30);
    EXPECT_GT(events, 6);
    EXPECT_GT(silent, 0);
    EXPECT_GT(three_covered, 0);
}

}  // namespace
