// Game t16 in its scene, test mode and strict mode: a whole hold-and-respin
// event played from the spin button, the event stepped twice a frame while
// both its callers hold it, the held symbol's climb to its upgrade, and the
// stop waits of the respin pass.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/random.h"
#include "games/t16/t16_cbox.h"
#include "games/t16/t16_main.h"
#include "games/t16/t16_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// t16's builder with the event on every base-game spin.
class EventCbox : public t16_cbox {
protected:
    void CboxEventSet() override {
        t16_cbox::CboxEventSet();
        if (cbox.freespin || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = T16EVENT::HOLD_AND_RESPIN;
    }
};

using Seq = t16_event1::EV_SEQ;

class T16Game : public gametest::GameScene<t16_main, t16_cbox> {
protected:
    T16Game() : GameScene("T16_GrovinDessal") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<EventCbox>("t16_cbox", 1000000));
        event = dynamic_cast<t16_event1*>(main->G_DEF->EV1F.get());
        ASSERT_NE(event, nullptr);
    }
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }
    // Calls of the event's step until `done`, at most `limit`.
    template <class F>
    int steps_until(F&& done, int limit = 5000) {
        for (int n = 1; n <= limit; ++n) {
            event->EventAction();
            if (done()) return n;
        }
        return -1;
    }
    t16_event1* event = nullptr;
};

TEST_F(T16Game, AnEventPlaysThroughItsRespinAndPaysTheAmount) {
    bool respun = false;
    spin_road(60, 20000, [&] { respun = respun || event->EventStr.ev1_spin_su >= 1; }, false);
    ASSERT_EQ(state(), GSEQ::REEL_READY);
    EXPECT_TRUE(respun);
    const nlohmann::json& rec = main->spin_records().back();
    EXPECT_EQ(rec["stops"][0], t16_cbox::kEventStop);
    EXPECT_EQ(rec["line_win"].get<int>() + rec["extra_win"].get<int>(), 60);
    EXPECT_EQ(event->EventStr.seq, Seq::END);
}

TEST_F(T16Game, BothCallersStepTheEventInOneFrameOnceTheReelsStand) {
    // The reels stand and the event state runs while the show still steps
    // itself through its stop waits: two steps a frame.
    cbox->cbox.event1sw = true;
    cbox->cbox.event1kind = T16EVENT::HOLD_AND_RESPIN;
    for (REEL_STR& r : main->reelstr) r.stat = 6;
    pub_static::playstr.reelact = GSEQ::REEL_WILD_EVENT;
    event->EventStr.start(Seq::START);
    event->EventStr.idx_i = 1;
    rt.run_frame();
    EXPECT_EQ(event->EventStr.dly, 2);
    event->EventStr.act_sw = false;
    rt.run_frame();
    EXPECT_EQ(event->EventStr.dly, 3) << "the event state alone";
}

TEST_F(T16Game, TheHeldSymbolClimbsOneSymbolEvery150Frames) {
    struct Case {
        int to;
        int frames;
        bool flash;
    };
    for (const Case c : {Case{6, 1049, true}, Case{0, 149, false}}) {
        SCOPED_TRACE(c.to);
        CBOX_STR& b = cbox->cbox;
        b.event1sw = true;
        b.event1kind = T16EVENT::HOLD_AND_RESPIN;
        b.evsymbol_kind1 = 0;
        b.changedsymbol = c.to;
        b.changeevsw = true;
        event->EventStr.ev1_org_kind = 0;
        event->EventStr.ev1_spin_su = 1;
        event->EventStr.next(Seq::RESULT);
        const int hits = plays("44ev1_hit_snd");
        EXPECT_EQ(steps_until([&] { return event->EventStr.seq == Seq::END; }), c.frames);
        EXPECT_EQ(b.evsymbol_kind1, c.to);
        EXPECT_EQ(plays("44ev1_hit_snd") > hits, c.flash);
    }
}

TEST_F(T16Game, Reel1WaitsLongerInTheRespinPassOnlyWhenItRespins) {
    struct Case {
        int spin_su, stat, frames;
    };
    for (const Case c : {Case{1, 3, 240}, Case{0, 3, 60}, Case{1, 6, 1}}) {
        SCOPED_TRACE(testing::Message() << "pass " << c.spin_su << " stat " << c.stat);
        cbox->cbox.event1kind = T16EVENT::HOLD_AND_RESPIN;
        event->EventStr.ev1_spin_su = c.spin_su;
        event->EventStr.idx_i = 1;
        event->EventStr.next(Seq::READY);
        REEL_STR& r = main->reelstr[1];
        r.stat = c.stat;
        r.stopdly = 99;
        EXPECT_EQ(steps_until([&] { return event->EventStr.seq == Seq::START; }), c.frames);
        if (c.stat == 3) {
            EXPECT_EQ(r.stopdly, 0);
        }
    }
}

}  // namespace
