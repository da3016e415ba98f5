// Game g09 in its scene in strict mode: kind 1 runs the reels up (with the
// back-spin sound) onto the composed window; each gem show runs to its end
// with the window as composed; every free spin starts with the boxes and
// plays kind 3; and the spin road over many seeds and amounts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "framework/pub_symbol_spin.h"
#include "games/g09/g09_cbox.h"
#include "games/g09/g09_event1.h"
#include "games/g09/g09_main.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using gametest::Leg;

constexpr int kRows = 3;

class G09Scene : public gametest::GameScene<g09_main, g09_cbox> {
protected:
    G09Scene() : GameScene("G09_LuthraBems") {}
    void SetUp() override { open(1); }
    void open(uint64_t seed) { ASSERT_NO_FATAL_FAILURE(open_seeded(seed, event)); }

    std::vector<Leg> spin(int amount, const std::function<void()>& each_frame = {}) {
        return spin_road(amount, 60000, [&] { if (each_frame) each_frame(); }, false);
    }
    int plays(const std::string& name) const {
        return engine::find("SOUND_/GAME_SOUND/" + name)->get<engine::AudioSource>()->play_count();
    }
    static int frames_in(const std::vector<Leg>& road, int s) {
        int n = 0;
        for (const Leg& l : road) n += l.state == s ? l.frames : 0;
        return n;
    }
    // The record's window equals the builder's window (reeldim or reelattr).
    void expect_window(const nlohmann::json& w, const int (&cells)[games::REEL_COUNT][games::MAX_ROWS]) const {
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) EXPECT_EQ(w[size_t(i)][size_t(r)].get<int>(), cells[i][r]) << i << "," << r;
    }

    g09_event1* event = nullptr;
};

// Paid spins of both kinds: only kind 1 plays the back-spin sound (once a
// reel) and runs every reel up; every event spin lands the strips' window at
// the builder's stops, its show runs its frames in the event state and ends
// with the picked cells wild in their gem's colour and the window bright.
TEST_F(G09Scene, EachGemShowEndsOnTheComposedWindow) {
    // Frames of the event state: the show's length.
    const std::map<int, int> show_frames{{g09_cbox::COLOUR, 400}, {g09_cbox::CELLS, 495}};
    std::set<int> seen;
    for (int k = 0; k < 120 && seen.size() < 3; ++k) {
        const int back_spins = plays("40ev_back_spin_snd");
        const size_t first = main->spin_records().size();
        std::array<int, 5> dirs{};
        const std::vector<Leg> road = spin(k % 3 == 0 ? 0 : 1200, [&] {
            if (state() == GSEQ::REEL_SPIN)
                for (int i = 0; i < 5; ++i) dirs[size_t(i)] = main->reelstr[size_t(i)].dir;
        });
        const auto& rec = main->spin_records()[first];
        if (rec["spin"] != "paid") continue;
        const int kind = rec["event_kind"].get<int>();
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const int up = kind == g09_cbox::COLOUR ? 1 : 0;
        EXPECT_EQ(plays("40ev_back_spin_snd") - back_spins, 5 * up);
        for (int d : dirs) EXPECT_EQ(d, up);
        if (seen.count(kind) || main->spin_records().size() != first + 1) continue;
        seen.insert(kind);
        expect_window(rec["landed"], cbox->reelattr);
        expect_window(rec["final"], cbox->reeldim);
        if (kind == 0) continue;
        EXPECT_EQ(frames_in(road, GSEQ::REEL_WILD_EVENT), show_frames.at(kind));
        EXPECT_FALSE(event->GetEventStatus());
        PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                const int r = sym.GetSymbolDimLoc(i, j, 5);
                if (r < 0 || r >= kRows) continue;
                const auto& s = sym.SymbolStr[size_t(i)][size_t(j)];
                EXPECT_EQ(s.symbol_spt->color.r, 1.0f) << "the window is bright again";
                if (cbox->Picked(i, r)) {
                    ASSERT_TRUE(s.symbol_spt->sprite);
                    const std::string face = "r0w_0" + std::to_string(cbox->GemColour(i, r) + 1);
                    EXPECT_EQ(s.symbol_spt->sprite->name.rfind(face, 0), 0u) << s.symbol_spt->sprite->name;
                }
            }
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

// A won feature: every free spin starts with the boxes coming (even when it
// pays nothing) and plays kind 3 on its whole wild reels in 270 frames,
// without the event music; the feature pays its bank exactly.
TEST_F(G09Scene, EveryFreeSpinPlaysKindThreeAndTheFeaturePaysItsBank) {
    int features = 0;
    for (int k = 0; k < 60 && features < 2; ++k) {
        const size_t first = main->spin_records().size();
        const int bgm = plays("47ev_bgm");
        int boxes = 0, free_events = 0, last_state = state();
        std::vector<int> event_frames;
        spin(2000, [&] {
            const int before = last_state;
            last_state = state();
            if (!pub_static::playstr.freespinsw) return;
            // The boxes come as a free spin starts.
            if (state() == GSEQ::REEL_SPIN && before != GSEQ::REEL_SPIN)
                for (const auto& box : event->EV_FREE_BIG_BOX_ANI) boxes += box->is_playing("g09_ev_free_box_come");
            if (state() == GSEQ::REEL_WILD_EVENT) {
                if (event_frames.empty() || event_frames.back() < 0) event_frames.push_back(0);
                ++event_frames.back();
            } else if (!event_frames.empty() && event_frames.back() > 0) {
                event_frames.back() = -event_frames.back();
            }
        });
        const auto& recs = main->spin_records();
        if (recs[first]["free_awarded"].get<int>() == 0) continue;
        ++features;
        int total = 0;
        for (size_t n = first; n < recs.size(); ++n) {
            total += recs[n]["line_win"].get<int>() + recs[n]["extra_win"].get<int>();
            if (n == first) continue;
            SCOPED_TRACE(testing::Message() << "free spin " << n - first);
            EXPECT_EQ(recs[n]["event_kind"].get<int>(), g09_cbox::REELS);
            ++free_events;
        }
        EXPECT_EQ(total, 2000) << "the feature pays its bank";
        EXPECT_EQ(pub_static::freestr.jumsu, 0);
        EXPECT_EQ(plays("47ev_bgm"), bgm) << "kind 3 leaves the event music alone";
        EXPECT_EQ(boxes, 5 * free_events);
        ASSERT_EQ(int(event_frames.size()), free_events);
        for (int f : event_frames) EXPECT_EQ(-f, 270);
    }
    EXPECT_EQ(features, 2);
}

// Over many seeds and amounts every spin returns to ready within a bound,
// lands on the strips' window and ends on the composed one, pays line win
// plus extra win equal to its amount, and a won feature pays its bank.
TEST_F(G09Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 25, 30, 150, 210, 320, 550, 1100, 1600, 2400, 5200};
    int events = 0;
    each_new_record([&](const nlohmann::json& rec) {
        events += rec["event_kind"].get<int>() != 0;
        expect_window(rec["landed"], cbox->reelattr);
        expect_window(rec["final"], cbox->reeldim);
    });
    RoadTally tally;
    check_spin_roads(amounts, 3, [this](uint64_t seed) { open(seed); }, tally);
    EXPECT_GT(tally.features, 0);
    EXPECT_GT(tally.checked, 36);
    EXPECT_GT(events, 6);
}

}  // namespace
