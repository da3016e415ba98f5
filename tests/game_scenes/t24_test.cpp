// Game t24 in its scene, test mode and strict mode: the reels' start and
// paired stops, reel 2 held for two outer bonus symbols, the show spin's
// preview holding the reels until its strikes and the fighter's hit (fast
// stop never releasing reel 2 before it), the strike win's second attack,
// the teaser's releases, and a free spin's show started as reel 1 lands with
// the upward reels landing the composed rows.
#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/testing.h"
#include "framework/pub_symbol_spin.h"
#include "games/register_all.h"
#include "games/t24/t24_cbox.h"
#include "games/t24/t24_main.h"
#include "games/t24/t24_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// t24's builder with its plan pinned where a test says, and (quiet) no
// preview or show.
class PinnedCbox : public t24_cbox {
public:
    static inline std::optional<bool> strike;
    static inline std::optional<int> teaser;
    static inline bool quiet = false;
    // A free spin's target in place of the bank's rules.
    static inline std::optional<int> free_target;

protected:
    void Cbox_Getjumsu() override {
        t24_cbox::Cbox_Getjumsu();
        if (free_target && pub_static::playstr.freespinsw) cbox.GetJumsu = *free_target;
    }
    void draw_plan() override {
        t24_cbox::draw_plan();
        if (strike) plan_.strike = *strike;
        if (teaser) plan_.teaser = *teaser;
    }
    void Cbox_YegoSet() override {
        if (!quiet) return t24_cbox::Cbox_YegoSet();
        cbox.event1sw = false;
        cbox.yegonum = 0;
    }
};

class T24Game : public gametest::GameScene<t24_main, games::GameBuilder> {
protected:
    T24Game() : GameScene("T24_SorbenTakki") {}
    void SetUp() override {
        PinnedCbox::strike.reset();
        PinnedCbox::teaser.reset();
        PinnedCbox::quiet = false;
        PinnedCbox::free_target.reset();
        open(24);
    }
    void open(uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(prepare(seed));
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        engine::register_component<PinnedCbox>("t24_cbox");
        ASSERT_NO_FATAL_FAILURE(open_scene(100000000));
        yego = dynamic_cast<t24_yego*>(main->G_DEF->YEGOF.get());
        event = dynamic_cast<t24_event1*>(main->G_DEF->EV1F.get());
        ASSERT_NE(yego, nullptr);
        ASSERT_NE(event, nullptr);
    }
    void TearDown() override {
        slot::register_all_classes();
        GameScene::TearDown();
    }
    // Presses spin and runs frames up to the first spinning one's start.
    void start_spin(int amount) {
        press_spin(amount);
        for (int f = 0; f < 10 && state() != GSEQ::REEL_SPIN; ++f) rt.run_frame();
        ASSERT_EQ(state(), GSEQ::REEL_SPIN);
    }
    const REEL_STR& reel(int i) const { return main->reelstr[size_t(i)]; }
    // The symbol the reels show in reel i's middle cell.
    int middle(int i) const {
        PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
        return sym.GetSymbolKind(i, games::shown_slot(sym, main->G_DEF->view_symbolsu[size_t(i)], i, 1));
    }
    void run_to_ready(int limit = 20000) {
        for (int f = 0; f < limit && !ready(); ++f) rt.run_frame();
        ASSERT_TRUE(ready());
    }

    t24_yego* yego = nullptr;
    t24_event1* event = nullptr;
};

TEST_F(T24Game, ReelsCountTheirStopsFromThe23rdFrameAndStopInPairs) {
    PinnedCbox::quiet = true;
    PinnedCbox::teaser = -1;
    ASSERT_NO_FATAL_FAILURE(start_spin(0));
    int first_count = 0;
    int landed[5] = {0, 0, 0, 0, 0};
    for (int f = 1; f < 2000 && state() == GSEQ::REEL_SPIN; ++f) {
        rt.run_frame();
        if (first_count == 0 && reel(0).stopdly < t24_main::kStopBase) first_count = f;
        for (int i = 0; i < 5; ++i)
            if (landed[i] == 0 && reel(i).stat >= 5) landed[i] = f;
    }
    EXPECT_EQ(first_count, 23);
    EXPECT_EQ(landed[0], landed[4]);
    EXPECT_EQ(landed[1], landed[3]);
    EXPECT_EQ(landed[1] - landed[0], 50);
    EXPECT_EQ(landed[2] - landed[1], 50);
    run_to_ready();
}

TEST_F(T24Game, TwoOuterBonusSymbolsHoldReelTwo240FramesLonger) {
    ASSERT_NO_FATAL_FAILURE(start_spin(1200));
    ASSERT_TRUE(cbox->cbox.freespin);
    EXPECT_EQ(reel(2).stopdly, 160 + t24_main::kBonusHold);
    EXPECT_EQ(reel(0).stopdly, 60);
    EXPECT_EQ(reel(1).stopdly, 110);
}

TEST_F(T24Game, TheShowSpinHoldsTheReelsUntilTheStrikesAndTheFightersHit) {
    for (bool strike : {false, true}) {
        SCOPED_TRACE(strike);
        PinnedCbox::strike = strike;
        ASSERT_NO_FATAL_FAILURE(start_spin(340));
        ASSERT_EQ(cbox->cbox.yegonum, T24YEGO::SHOW);
        ASSERT_TRUE(cbox->cbox.event1sw);
        int outer = 0, inner = 0, start = 0, show = 0, hit = 0, reel2 = 0, run = 0;
        auto& ps = pub_static::playstr;
        for (int f = 0; f < 5000 && state() == GSEQ::REEL_SPIN; ++f) {
            // With a strike win the stop button is held all along: it never
            // stops reel 2 before the hit.
            if (strike) ps.faststopsw = true;
            rt.run_frame();
            const int d = yego->YegoStr.dly;
            if (yego->YegoStr.seq == t24_yego::YEGO_SEQ::READY) run = d;
            if (!outer && reel(0).stat >= 4) outer = d;
            if (!inner && reel(1).stat >= 4) inner = d;
            if (!start && yego->YegoStr.seq == t24_yego::YEGO_SEQ::START) start = f;
            if (!show && yego->YegoStr.seq == t24_yego::YEGO_SEQ::EVENT_START) show = f;
            if (!hit && event->EventStr.seq == t24_event1::EV_SEQ::ACT) hit = f;
            if (!reel2 && reel(2).stat >= 4) reel2 = f;
            EXPECT_EQ(reel(0).stat, reel(4).stat);
        }
        if (!strike) {
            // The reels under a strike begin to stop on the frame after it.
            EXPECT_EQ(outer, t24_yego::kOuterStrike + 1);
            EXPECT_EQ(inner, t24_yego::kInnerStrike + 1);
        }
        // The lightning runs 750 frames, the show starts 120 after.
        EXPECT_EQ(run + 1, t24_yego::kRunEnd);
        EXPECT_EQ(show - start, t24_yego::kShowAfter);
        ASSERT_GT(hit, 0);
        EXPECT_GT(reel2, hit) << "reel 2 is the attack's hit to release";
        // The reels stand; the show goes on in state 14 until the preview ends.
        EXPECT_EQ(state(), GSEQ::REEL_WILD_EVENT);
        for (int f = 0; f < 5000 && state() == GSEQ::REEL_WILD_EVENT; ++f) rt.run_frame();
        EXPECT_FALSE(yego->YegoStr.act_sw);
        EXPECT_EQ(ps.jumsu + ps.addjumsu, 340);
        // The strike's second attack has turned reel 2 to the four others' symbol.
        EXPECT_EQ(middle(2), 2);
        EXPECT_EQ(middle(0), 2);
        run_to_ready();
    }
}

TEST_F(T24Game, AFreeSpinShowStartsAsReelOneLandsAndTheUpwardReelsLandTheComposedRows) {
    PinnedCbox::free_target = 300;
    PinnedCbox::strike = false;
    auto& fs = pub_static::freestr;
    pub_static::playstr.freespinsw = true;
    fs.su = 5;
    fs.big_point = 2;
    for (int f = 0; f < 200 && state() != GSEQ::REEL_SPIN; ++f) rt.run_frame();
    ASSERT_EQ(state(), GSEQ::REEL_SPIN);
    ASSERT_TRUE(cbox->cbox.event1sw);
    EXPECT_EQ(cbox->cbox.yegonum, 0) << "the reels start the free-spin preview";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(reel(i).dir, i == 1 || i == 3 ? 1 : 0) << "reel " << i;
    int reel1 = 0, started = 0, held = 0, hit = 0, reel2 = 0;
    for (int f = 1; f < 5000 && state() == GSEQ::REEL_SPIN; ++f) {
        rt.run_frame();
        if (!reel1 && reel(1).stat >= 5) reel1 = f;
        if (!started && yego->YegoStr.act_sw) started = f;
        if (!held && cbox->cbox.yegonum == T24YEGO::FREE_HOLD) held = f;
        if (!hit && event->EventStr.seq == t24_event1::EV_SEQ::ACT) hit = f;
        if (!reel2 && reel(2).stat >= 4) reel2 = f;
    }
    EXPECT_EQ(started, reel1);
    EXPECT_EQ(held, reel1) << "the preview holds reel 2 from that frame on";
    ASSERT_GT(hit, 0);
    EXPECT_GT(reel2, hit);
    // Every reel, upward ones included, shows the composed window.
    PUB_Symbol_Spin& sym = *main->PB_DEF->PB_SYM_SPINF;
    for (int i = 0; i < 5; ++i)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(games::shown_kind(sym, main->G_DEF->view_symbolsu[size_t(i)], i, r), cbox->reeldim[i][r])
                << "reel " << i << " row " << r;
    for (int f = 0; f < 5000 && state() == GSEQ::REEL_WILD_EVENT; ++f) rt.run_frame();
    EXPECT_FALSE(yego->YegoStr.act_sw);
}

TEST_F(T24Game, TheTeaserMissesAndReleasesReelsOneAndThreeThenTwo) {
    PinnedCbox::teaser = 1;
    for (uint64_t seed = 1; seed < 20; ++seed) {
        ASSERT_NO_FATAL_FAILURE(open(seed));
        ASSERT_NO_FATAL_FAILURE(start_spin(0));
        if (cbox->cbox.yegonum == T24YEGO::TEASER) break;
        run_to_ready();
    }
    ASSERT_EQ(cbox->cbox.yegonum, T24YEGO::TEASER);
    ASSERT_FALSE(cbox->cbox.event1sw);
    int finished = 0, inner = 0, middle_reel = 0, outer = 0;
    for (int f = 1; f < 5000 && state() == GSEQ::REEL_SPIN; ++f) {
        rt.run_frame();
        if (!outer && reel(0).stat >= 4) outer = yego->YegoStr.dly;
        if (!finished && !yego->YegoStr.act_sw) finished = f;
        if (!inner && reel(1).stat >= 4) inner = f;
        if (!middle_reel && reel(2).stat >= 4) middle_reel = f;
    }
    EXPECT_EQ(outer, t24_yego::kOuterStrike + 1);
    ASSERT_GT(finished, 0);
    EXPECT_EQ(inner - finished, 10);
    EXPECT_EQ(middle_reel - finished, 60);
    EXPECT_EQ(event->EventStr.seq, t24_event1::EV_SEQ::END) << "no show";
    run_to_ready();
}

}  // namespace
