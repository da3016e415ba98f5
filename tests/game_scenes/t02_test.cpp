// Game t02 with its own builder: each feature event and the teaser run to
// their end with the reels held through them and the window landing as
// composed; every free spin shows 1-3 wild reels and the wolf crosses the
// window, alternating its direction.
#include <cstring>

#include "engine/random.h"
#include "tests/game_scenes/t02_scene.h"

namespace gametest {
namespace {

// t02's builder with the event kind pinned and the teaser forced.
class PinnedCbox : public t02_cbox {
public:
    // Static, because the scene creates the builder itself from its registered name and the tests
    // set these without holding an instance. They outlive a test, so SetUp puts them back.
    static inline int kind = 0;
    static inline bool teaser = false;
protected:
    // The base decision runs first and is then only switched on, never off. Free spins are left
    // out, so a pinned kind forces events in the base game alone.
    void CboxEventSet() override {
        t02_cbox::CboxEventSet();
        if (kind != 0 && !pub_static::playstr.freespinsw) cbox.event1sw = true;
    }
    void Cbox_EventRewrite() override {
        // Draws again until the pinned kind comes up, so `kind` must be one the base rewrite can
        // produce or the loop never ends. A rejected try has already changed reeldim, so it is
        // restored from reelattr before the next one.
        for (;;) {
            t02_cbox::Cbox_EventRewrite();
            if (kind == 0 || cbox.event1kind == kind) return;
            std::memcpy(reeldim, reelattr, sizeof reeldim);  // the try's window before the rewrite
        }
    }
    void Cbox_YegoSet() override {
        t02_cbox::Cbox_YegoSet();
        // Steps in only where the base decision left no preview, so a preview that is already
        // under way is not started twice.
        if (teaser && cbox.yegonum == 0) {
            cbox.yegonum = 1;
            StartPreview();
        }
    }
};

class T02Game : public T02Scene {
protected:
    void SetUp() override {
        T02Scene::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only. Without this check
        // the code below would run on a half-built scene.
        if (HasFatalFailure()) return;
        PinnedCbox::kind = 0;
        PinnedCbox::teaser = false;
        // Has to come before open(), which builds the scene with whatever class is registered
        // under this name.
        engine::register_component<PinnedCbox>("t02_cbox");
        open(false);
        if (HasFatalFailure()) return;
        aim(0);
        yego = dynamic_cast<t02_yego*>(main->G_DEF->YEGOF.get());
        event = dynamic_cast<t02_event1*>(main->G_DEF->EV1F.get());
        ASSERT_TRUE(yego && event);
    }
    // The final window equals the composed one, cell by cell.
    void expect_composed_window() {
        // Compares against reeldim, the window after the event's rewrite, and not reelattr, the
        // window as drawn.
        const nlohmann::json& fin = last_record()["final"];
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r)
                EXPECT_EQ(fin[size_t(i)][size_t(r)].get<int>(), cbox->reeldim[i][r]) << "cell " << i << "," << r;
    }
    void expect_preview_over() {
        EXPECT_EQ(yego->YegoStr.seq, t02_yego::YEGO_SEQ::END);
        EXPECT_FALSE(yego->YegoStr.act_sw);
        EXPECT_EQ(cbox->cbox.yegonum, 0);
    }
    t02_yego* yego = nullptr;
    t02_event1* event = nullptr;
};

TEST_F(T02Game, EachEventPlaysDuringThePreviewAndLandsTheComposedWindow) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE("event kind " + std::to_string(kind));
        engine::Random::seed(uint64_t(kind));
        aim(60);
        PinnedCbox::kind = kind;
        // Play counts keep growing over the rounds of the loop, so each check uses the difference
        // from the count taken before the spin.
        const int ends = plays("49ev_end_snd");
        play_spin(8000);
        const nlohmann::json& rec = last_record();
        EXPECT_EQ(rec["event_kind"], kind);
        EXPECT_GE(rec["preview"].get<int>(), 1);
        EXPECT_EQ(rec["line_win"].get<int>() + rec["extra_win"].get<int>(), 60);
        expect_composed_window();
        expect_preview_over();
        EXPECT_EQ(plays("49ev_end_snd") - ends, 2) << "after the wolf's cry and at the finish";
        EXPECT_FALSE(event->EV_RAT_ANI->object().active_self());
        EXPECT_FALSE(event->EV_RABBIT_ANI->object().active_self());
        EXPECT_FALSE(event->ev_wolf_obj->active_self());
        int changed = 0;
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < 3; ++r) {
                const WILD_STR& w = cbox->wild_str[i][r];
                // For kind 2 only the top cell of a reel must have its pick cleared. The two cells
                // below are left unchecked.
                if (kind != 2 || r == 0) {
                    EXPECT_FALSE(w.stat) << "the show has used every pick";
                }
                // reelkind -1 marks a cell the event did not touch. Unlike stat, reelkind is still
                // set after the show, so it can be compared with the final window.
                if (w.reelkind == -1) continue;
                ++changed;
                EXPECT_EQ(rec["final"][size_t(i)][size_t(r)].get<int>(), w.reelkind);
            }
        if (kind == 2) {
            // Kind 2 changes whole reels: two reels make 6 cells, and 6 % 3 is 0. A partly changed
            // reel would leave a remainder.
            EXPECT_EQ(changed % 3, 0);
            EXPECT_GE(changed, 3);
        } else {
            EXPECT_GE(changed, 3);
            EXPECT_LE(changed, 15);
        }
    }
}

TEST_F(T02Game, TheTeaserMissesAndReleasesTheReels) {
    PinnedCbox::teaser = true;
    const int misses = plays("50ev_y_miss_snd");
    const int ends = plays("49ev_end_snd");
    play_spin(3000);
    EXPECT_EQ(last_record()["event_kind"], 0);
    EXPECT_GE(last_record()["preview"].get<int>(), 1);
    EXPECT_EQ(plays("50ev_y_miss_snd") - misses, 1);
    EXPECT_EQ(plays("49ev_end_snd"), ends) << "no end sound or flash after a teaser";
    expect_composed_window();
    expect_preview_over();
}

TEST_F(T02Game, TheFreeSpinWolfCrossesTheWindowEachSpinTheOtherWay) {
    auto& fs = pub_static::freestr;
    // The free-spin state is set directly instead of being won. Three spins match the three rounds
    // below, and the last one ends the feature.
    fs.su = 3;
    fs.jumsu = 0;
    fs.big_point = 0;
    pub_static::playstr.freespinsw = true;
    yego->YegoWolfSet(false);
    engine::Animator* wolf = event->ev_free_wolf_ani.get();
    ASSERT_TRUE(wolf && wolf->object().active_self());
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("free spin " + std::to_string(k + 1));
        const size_t before = main->spin_records().size();
        // Read before the spin, because the spin flips it. Starting from 0, the three spins run 0,
        // 1, 0 and the wolf ends at x = -5, 6, -5.
        const int dir = event->EventStr.free_dir;
        ASSERT_GT(run_until([&] { return main->spin_records().size() > before; }, 6000), 0);
        const nlohmann::json& rec = last_record();
        EXPECT_EQ(rec["spin"], "free");
        EXPECT_EQ(rec["event_kind"], 2);
        EXPECT_EQ(rec["preview"], 1);
        int wild_reels = 0;
        for (int i = 0; i < 5; ++i) {
            // The top cell stands for its reel, and the inner loop then requires the other two
            // cells to agree, so a partly wild reel fails.
            const bool wild = cbox->wild_str[i][0].reelkind == games::R_0W;
            wild_reels += wild;
            for (int r = 0; r < 3; ++r) {
                EXPECT_EQ(cbox->wild_str[i][r].reelkind == games::R_0W, wild);
                if (wild) {
                    EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], games::R_0W);
                }
            }
        }
        EXPECT_GE(wild_reels, 1);
        EXPECT_LE(wild_reels, 3);
        expect_composed_window();
        EXPECT_EQ(event->EventStr.free_dir, 1 - dir);
        EXPECT_FALSE(wolf->object().active_self()) << "the wolf has left";
        EXPECT_FLOAT_EQ(wolf->object().transform().local_position().x, dir == 0 ? -5.0f : 6.0f);
    }
    // Waiting for REEL_READY alone is not enough, since the free-spin switch must also be off
    // before the preview wolf can be expected back.
    ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_READY && !pub_static::playstr.freespinsw; }, 3000), 0);
    EXPECT_TRUE(yego->ev_wolf_right_spt->object().active_self()) << "the preview wolf is back";
    EXPECT_FALSE(wolf->object().active_self());
}

}  // namespace
}  // namespace gametest
