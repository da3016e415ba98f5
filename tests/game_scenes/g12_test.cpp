// Game g12 in its scene in strict mode: each preview grade and the teaser to
// their end, each event kind striking its reels in its order while they spin,
// the free-spin road, turbo auto play after a loss and after a win, the
// result pauses, and the spin road over many seeds and amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/pub_symbol_spin.h"
#include "games/g12/g12_cbox.h"
#include "games/g12/g12_event1.h"
#include "games/g12/g12_main.h"
#include "games/g12/g12_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0B;
using games::R_0W;

constexpr int kRows = 4;

using gametest::Leg;

class G12Scene : public gametest::GameScene<g12_main, g12_cbox> {
protected:
    G12Scene() : GameScene("G12_VarutenDrask") {}
    void SetUp() override { open(1); }

    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(open_seeded(seed, yego, event));
        sym = main->PB_DEF->PB_SYM_SPINF.get();
    }

    std::vector<Leg> spin(int amount, const std::function<void()>& each_frame = {}, int limit = 60000) {
        return spin_road(amount, limit, [&] { if (each_frame) each_frame(); }, false);
    }
    engine::AudioSource& sound(const std::string& name) const {
        return *engine::find("SOUND_/GAME_SOUND/" + name)->get<engine::AudioSource>();
    }
    engine::Vec3 frame_pos() const { return engine::find("REELFRAME")->transform().local_position(); }
    engine::Rgba face_color(int i, int j) const { return sym->SymbolStr[size_t(i)][size_t(j)].symbol_spt->color; }

    g12_yego* yego = nullptr;
    g12_event1* event = nullptr;
    PUB_Symbol_Spin* sym = nullptr;
};

// What one preview did, watched frame by frame.
struct PreviewWatch {
    int grade = 0;
    int stages = 0;         // spear stages (num_cnt above 2)
    int frames = 0;         // frames the preview held the reels
    float lowest = 0;       // the reel frame's lowest y
    bool grey = false;      // the window was dimmed
    bool changed = false;   // a reel showed the event's faces
    std::vector<std::string> clips;  // the spear stages' clips, in order
    std::array<int, 5> stopdly_at_release{};
};

// Each grade from 2 to 6 and the teaser run to their end: the number of
// spear stages is the grade less 2 with the hole sound from the second on,
// the reels are held until the preview releases them with 10 x i more frames
// each, the window is lit again and the reel frame is home; a teaser lowers
// the frame and brings it back, plays its miss sound and changes no face.
TEST_F(G12Scene, EachPreviewGradeAndTheTeaserRunToTheirEnd) {
    std::map<int, int> seen;
    const engine::Vec3 home = frame_pos();
    engine::AudioSource& hole = sound("41ev_hole_come_snd");
    engine::AudioSource& miss = sound("46ev_miss_snd");
    const int amounts[] = {0, 150, 500, 1200, 3500, 6000};
    for (int k = 0; k < 400 && seen.size() < 6; ++k) {
        const int amount = amounts[size_t(k) % 6];
        PreviewWatch w;
        bool watching = false;
        const int holes = hole.play_count(), misses = miss.play_count();
        const size_t first = main->spin_records().size();
        spin(amount, [&] {
            const int y = cbox->cbox.yegonum;
            if (y != 0 && !watching && state() == GSEQ::REEL_SPIN) {
                watching = true;
                w.grade = y;
                w.lowest = frame_pos().y;
            }
            if (!watching || w.frames < 0) return;
            if (y == 0) {
                for (int i = 0; i < 5; ++i) w.stopdly_at_release[size_t(i)] = main->reelstr[size_t(i)].stopdly;
                w.frames = -w.frames;  // done: keep the count, stop watching
                return;
            }
            ++w.frames;
            w.stages = std::max(w.stages, yego->YegoStr.num_cnt - 2);
            if (engine::Animation* a = yego->YEGO_SPEAR_ANI.get()) {
                const std::string clip(a->current());
                if (!clip.empty() && (w.clips.empty() || w.clips.back() != clip)) w.clips.push_back(clip);
            }
            w.lowest = std::min(w.lowest, frame_pos().y);
            w.grey = w.grey || face_color(2, 2).r < 0.5f;
            for (int i = 0; i < 5; ++i) w.changed = w.changed || event->GetEvReelSymbolLKind(i) != -1;
            for (int i = 0; i < 5; ++i)
                EXPECT_NE(main->reelstr[size_t(i)].stat, 4) << "a held reel never starts to stop";
        });
        // (A spin that won free spins plays them on: the preview watched
        // may have been a free spin's, not this record's.)
        if (main->spin_records().size() != first + 1) continue;
        const auto& rec = main->spin_records()[first];
        if (w.grade == 0 || rec["spin"] != "paid" || seen.count(w.grade)) continue;
        SCOPED_TRACE(testing::Message() << "grade " << w.grade);
        ++seen[w.grade];
        EXPECT_EQ(rec["preview"].get<int>(), w.grade);
        EXPECT_FALSE(yego->YegoStr.act_sw);
        EXPECT_EQ(yego->YegoStr.seq, g12_yego::YEGO_SEQ::END);
        EXPECT_TRUE(w.grey);
        EXPECT_EQ(face_color(2, 2).r, 1.0f) << "the window is lit again";
        EXPECT_EQ(frame_pos().x, home.x);
        EXPECT_EQ(frame_pos().y, home.y);
        EXPECT_FLOAT_EQ(w.lowest, -3.0f) << "the frame went down";
        for (int i = 0; i < 5; ++i) {
            // Held at full speed with 60 + 8 x i, the release adds 10 x i
            // (plus 120 x k where two bonus reels came first).
            EXPECT_GE(w.stopdly_at_release[size_t(i)], 60 + 18 * i);
            EXPECT_EQ((w.stopdly_at_release[size_t(i)] - 60 - 18 * i) % 120, 0);
        }
        if (w.grade == 1) {
            EXPECT_EQ(rec["event_kind"].get<int>(), 0);
            EXPECT_EQ(w.stages, 0);
            EXPECT_FALSE(w.changed) << "a teaser changes no face";
            EXPECT_EQ(rec["landed"], rec["final"]);
            EXPECT_EQ(miss.play_count(), misses + 1);
            // 120 frames of the opening, then back up at 10 units a second.
            EXPECT_GE(-w.frames, 130);
            EXPECT_LE(-w.frames, 140);
        } else {
            EXPECT_NE(rec["event_kind"].get<int>(), 0);
            EXPECT_EQ(w.stages, w.grade - 2);
            std::vector<std::string> stages;
            for (int n = 1; n <= w.grade - 2; ++n) stages.push_back("g12_yego" + std::to_string(n));
            EXPECT_EQ(w.clips, stages);
            EXPECT_EQ(hole.play_count(), holes + std::max(0, w.grade - 3));
            EXPECT_EQ(miss.play_count(), misses);
            EXPECT_TRUE(w.changed);
        }
    }
    EXPECT_EQ(seen.size(), 6u) << "grades 1 to 6";
}

// Each event kind strikes its reels while they spin, in its order: kind 1
// visits all five reels and strikes the marked ones left to right, kind 2
// strikes its reels at once, kind 3 from the right, kind 4 each wild reel
// once; the struck reels land showing the event's symbol in every row, as
// the builder composed, and the event state after the stop takes one frame.
TEST_F(G12Scene, EachEventKindStrikesItsReelsAndTheyLandAsComposed) {
    std::set<int> kinds;
    for (int k = 0; k < 200 && kinds.size() < 4; ++k) {
        std::vector<std::vector<int>> strikes;  // reels struck, frame by frame
        std::array<bool, 5> marked{};
        int visits = 0, last_reel = -1;
        engine::AudioSource& miss = sound("43ev_hit_miss_snd");
        const int misses = miss.play_count();
        bool built = false;
        const size_t first = main->spin_records().size();
        const std::vector<Leg> road = spin(k % 2 ? 400 : 900, [&] {
            if (!built && state() == GSEQ::REEL_SPIN) {
                built = true;
                for (int i = 0; i < 5; ++i) marked[size_t(i)] = cbox->wild_str[i][1].stat;
            }
            if (!built) return;  // the last spin's faces stay until this one starts
            if (cbox->cbox.event1kind == 1 && yego->YegoStr.seq == g12_yego::YEGO_SEQ::EVENT_START &&
                event->EventStr.seq == g12_event1::EV_SEQ::START && event->EventStr.reel_idx != last_reel) {
                last_reel = event->EventStr.reel_idx;
                ++visits;
            }
            std::vector<int> now;
            for (int i = 0; i < 5; ++i)
                if (event->GetEvReelSymbolLKind(i) != -1 &&
                    std::none_of(strikes.begin(), strikes.end(), [&](const std::vector<int>& s) {
                        return std::find(s.begin(), s.end(), i) != s.end();
                    }))
                    now.push_back(i);
            if (!now.empty()) strikes.push_back(now);
        });
        const auto& rec = main->spin_records()[first];
        const int kind = rec["event_kind"].get<int>();
        if (rec["spin"] != "paid" || kind == 0 || kinds.count(kind)) continue;
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        kinds.insert(kind);
        std::vector<int> want, got;
        for (int i = 0; i < 5; ++i)
            if (marked[size_t(i)]) want.push_back(i);
        for (const auto& s : strikes) got.insert(got.end(), s.begin(), s.end());
        std::vector<int> sorted = got;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, want) << "each marked reel struck once";
        if (kind == 1) {
            EXPECT_EQ(visits, 5) << "the spear visits every reel";
            EXPECT_EQ(miss.play_count() - misses, 5 - int(want.size())) << "and misses the others";
            EXPECT_EQ(got, want);
        }
        if (kind == 2) {
            EXPECT_EQ(strikes.size(), 1u);
        }
        if (kind == 3) {
            EXPECT_EQ(got, std::vector<int>(want.rbegin(), want.rend()));
        }
        if (kind != 2) {
            EXPECT_EQ(strikes.size(), want.size());
        }
        const int s = cbox->cbox.evsymbol_kind1;
        for (int i : want)
            for (int r = 0; r < kRows; ++r) EXPECT_EQ(rec["landed"][size_t(i)][size_t(r)].get<int>(), s);
        EXPECT_EQ(rec["landed"], rec["final"]);
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) EXPECT_EQ(rec["final"][size_t(i)][size_t(r)].get<int>(), cbox->reeldim[i][r]);
        for (const Leg& l : road)
            if (l.state == GSEQ::REEL_WILD_EVENT) {
                EXPECT_EQ(l.frames, 1);
            }
    }
    EXPECT_EQ(kinds.size(), 4u);
}

// A won feature: every free spin plays the wild reels, starting 30 frames in
// with the reel frame still; the free spins pay the bank exactly.
TEST_F(G12Scene, FreeSpinRoadPlaysTheWildReelsAndPaysTheBank) {
    int features = 0;
    for (int k = 0; k < 40 && features < 2; ++k) {
        const size_t first = main->spin_records().size();
        const uint64_t prize = pub_static::playstr.prize;
        const engine::Vec3 home = frame_pos();
        int preview_frames = 0;
        std::vector<int> event_starts;
        spin(1600, [&] {
            if (!pub_static::playstr.freespinsw) return;
            EXPECT_EQ(frame_pos().y, home.y) << "the reel frame stays in free spins";
            if (!yego->YegoStr.act_sw) {
                preview_frames = 0;
                return;
            }
            ++preview_frames;
            if (yego->YegoStr.seq == g12_yego::YEGO_SEQ::EVENT_START && yego->YegoStr.dly == 0)
                event_starts.push_back(preview_frames);
        });
        const auto& recs = main->spin_records();
        if (recs[first]["free_awarded"].get<int>() == 0) continue;
        ++features;
        int total = 0;
        for (size_t n = first; n < recs.size(); ++n) {
            total += recs[n]["line_win"].get<int>() + recs[n]["extra_win"].get<int>();
            if (n == first) continue;
            SCOPED_TRACE(testing::Message() << "free spin " << n - first);
            EXPECT_EQ(recs[n]["spin"], "free");
            EXPECT_EQ(recs[n]["event_kind"].get<int>(), 4);
            EXPECT_GE(recs[n]["preview"].get<int>(), 2);
            int wild_reels = 0;
            for (int i = 0; i < 5; ++i) {
                bool all = true;
                for (int r = 0; r < kRows; ++r) all = all && recs[n]["final"][size_t(i)][size_t(r)] == R_0W;
                wild_reels += all;
            }
            EXPECT_GE(wild_reels, 1);
            EXPECT_EQ(recs[n]["landed"], recs[n]["final"]);
        }
        EXPECT_EQ(total, 1600) << "the feature pays its bank";
        EXPECT_EQ(pub_static::playstr.prize - prize, 1600u);
        EXPECT_EQ(pub_static::freestr.jumsu, 0);
        EXPECT_EQ(event_starts.size(), recs.size() - first - 1);
        for (int f : event_starts) EXPECT_EQ(f, 30);
    }
    EXPECT_EQ(features, 2);
}

// Turbo auto play: after a spin without a win the next starts on the first
// frame back in ready, after a win 40 frames later; play never stalls.
TEST_F(G12Scene, TurboAutoPlayAfterALossAndAfterAWin) {
    auto& ps = pub_static::playstr;
    ps.turbo_spin_sw = true;
    ps.autosw = true;
    cbox->use_test_jumsu = true;
    const int amounts[] = {0, 50, 0, 75, 0, 0};
    std::vector<int> ready_frames;
    int spins = 0, in_ready = -1, won = -1;
    std::vector<int> wins;
    for (int f = 0; f < 20000 && spins < 6; ++f) {
        if (state() == GSEQ::REEL_READY) {
            if (in_ready < 0) {
                in_ready = 0;
                won = ps.winjum;
            }
            cbox->test_jumsu = amounts[size_t(spins)];
        }
        rt.run_frame();
        if (in_ready >= 0) {
            ++in_ready;
            if (state() != GSEQ::REEL_READY) {
                ready_frames.push_back(in_ready);
                wins.push_back(won);
                in_ready = -1;
                ++spins;
            }
        }
    }
    ps.autosw = false;
    ASSERT_EQ(spins, 6);
    // The first wait follows the scene's start (no win before it).
    for (size_t n = 1; n < ready_frames.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ready_frames[n], wins[n] >= 1 ? 40 : 1);
    }
    EXPECT_GE(std::count_if(wins.begin(), wins.end(), [](int w) { return w >= 1; }), 2);
}

// A result with a jackpot, or in play mode 2 with an announced community
// event, pauses 60 frames and returns to ready with "GAME OVER", the switch
// cleared.
TEST_F(G12Scene, ResultPausesEndInReady) {
    auto& ps = pub_static::playstr;
    struct Case {
        int state;
        bool* sw;
        int play_mode;
    };
    for (const Case& c : {Case{GSEQ::REEL_JACKPOT_EVENT, &ps.jackpot_game_sw, 0},
                          Case{GSEQ::REEL_PREVIEW_COMMUNITY_EVENT, &ps.pre_community_game_sw, 2}}) {
        SCOPED_TRACE(c.state);
        pub_static::loginstr.SeverPlayMode = c.play_mode;
        *c.sw = true;
        const std::vector<Leg> road = spin(25);
        ASSERT_GE(road.size(), 3u);
        EXPECT_EQ(road.back().state, c.state);
        EXPECT_EQ(road.back().frames, 60);
        EXPECT_FALSE(*c.sw);
        EXPECT_EQ(ps.game_msg_kind, 3);
        EXPECT_TRUE(ready());
    }
    pub_static::loginstr.SeverPlayMode = 0;
}

// Over many seeds and amounts every spin returns to ready within a bound,
// lands on its composed window (struck reels included), pays line win plus
// extra win equal to its amount, and a won feature pays exactly its bank.
TEST_F(G12Scene, EverySpinEndsInReadyAndPaysItsAmount) {
    const int amounts[] = {0, 5, 25, 40, 150, 210, 320, 550, 1100, 1600, 2400, 5200};
    int events = 0;
    size_t compared = 0;
    const g12_main* scene = nullptr;
    road_frame = [&] {
        if (main != scene) {
            scene = main;
            compared = 0;
        }
        const auto& recs = main->spin_records();
        if (recs.size() <= compared) return;
        compared = recs.size();
        const auto& rec = recs.back();
        events += rec["event_kind"].get<int>() != 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) EXPECT_EQ(rec["final"][size_t(i)][size_t(r)].get<int>(), cbox->reeldim[i][r]);
        EXPECT_EQ(rec["landed"], rec["final"]);
    };
    RoadTally tally;
    check_spin_roads(amounts, 3, [this](uint64_t seed) { open(seed); }, tally);
    EXPECT_GT(tally.features, 0);
    EXPECT_GT(tally.checked, 36);
    EXPECT_GT(events, 6);
}

}  // namespace
