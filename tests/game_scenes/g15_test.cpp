// Game g15's scene in strict mode: a grade-4 preview's creature passes with
// their pauses and the layer's one trip down and up, the wild cells one
// every 69 frames, the free-spin strikes' end after the hit, and the
// base-game music.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/trace.h"
#include "games/g15/g15_cbox.h"
#include "games/g15/g15_main.h"
#include "games/g15/g15_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// g15's builder with a chosen preview grade and event kind (0: its own).
class ForcedCbox : public g15_cbox {
public:
    static inline int grade = 0;
    static inline int kind = 0;

protected:
    void Cbox_BonusAndJumsuSet() override {
        if (grade == 0 && kind == 0) g15_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        g15_cbox::CboxEventSet();
        if (kind == kWildCells && !pub_static::playstr.freespinsw) cbox.event1sw = true;
    }
    void Cbox_YegoSet() override {
        g15_cbox::Cbox_YegoSet();
        if (grade != 0 && !pub_static::playstr.freespinsw) {
            cbox.yegonum = grade;
            if (auto y = sibling<g15_yego>()) y->StartSet();
        }
    }
};

class G15Scene : public gametest::GameScene<g15_main, g15_cbox> {
protected:
    G15Scene() : GameScene("G15_HarmoviKestil") {}
    void SetUp() override {
        ForcedCbox::grade = 0;
        ForcedCbox::kind = 0;
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<ForcedCbox>("g15_cbox", 100000000));
        yego = script->try_get<g15_yego>();
        ASSERT_NE(yego, nullptr);
    }
    // The preview's steps as (step, creature, frames spent), one entry per
    // step entered, over one spin of `amount`.
    struct Step {
        int seq, yego_num, frames;
    };
    std::vector<Step> watch(int amount, const std::function<void()>& each = {}) {
        std::vector<Step> steps;
        bool on = false;
        spin_road(amount, 30000, [&] {
            if (each) each();
            const auto& y = yego->YegoStr;
            if (!y.act_sw && !on) return;
            on = y.act_sw;
            if (steps.empty() || steps.back().seq != y.seq || steps.back().yego_num != y.yego_num)
                steps.push_back({y.seq, y.yego_num, 0});
            ++steps.back().frames;
        }, false);
        return steps;
    }
    engine::AudioSource& sound(const std::string& name) const {
        return *engine::find("SOUND_/GAME_SOUND/" + name)->get<engine::AudioSource>();
    }
    g15_yego* yego = nullptr;
};

using Seq = g15_yego::YEVO_SEQ;

// Grade 4: the layer down once on the preview's first frame, the shoal for
// 240 frames, then dolphins, sharks and the whale, each after a 61-frame
// pause, before the reels are released with the layer up.
TEST_F(G15Scene, AGradeFourPreviewRunsEveryCreatureWithItsPauses) {
    ForcedCbox::grade = 4;
    engine::Trace::capture();
    int64_t first_frame = -1;
    const std::vector<Step> steps = watch(0, [&] {
        if (first_frame < 0 && yego->YegoStr.act_sw) first_frame = rt.clock().frame();
    });
    std::vector<int64_t> down, up;
    for (const nlohmann::json& c : engine::Trace::records("clip")) {
        if (c["clip"] == "g15_lay_down") down.push_back(c["frame"].get<int64_t>());
        if (c["clip"] == "g15_lay_up") up.push_back(c["frame"].get<int64_t>());
    }
    engine::Trace::close();
    EXPECT_EQ(down, (std::vector<int64_t>{first_frame}));
    EXPECT_EQ(up.size(), 1u);
    std::vector<int> creatures;
    for (size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        if (s.seq == Seq::START) {
            creatures.push_back(s.yego_num);
            if (s.yego_num == 1) {
                EXPECT_EQ(s.frames, 240) << "the shoal";
            }
            EXPECT_LT(s.frames, 600) << "creature " << s.yego_num << " crossed its mark";
        }
        if (s.seq == Seq::READY && k > 0 && k + 1 < steps.size()) {
            EXPECT_EQ(s.frames, 61) << "the pause";
        }
    }
    EXPECT_EQ(creatures, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().seq, Seq::END);
    EXPECT_FALSE(yego->YegoStr.act_sw);
}

// n wild cells come up one every 69 frames: the show takes (n + 1) x 69.
TEST_F(G15Scene, WildCellsComeUpEverySixtyNineFrames) {
    ForcedCbox::kind = g15_cbox::kWildCells;
    int cells = -1;
    const std::vector<Step> steps = watch(400, [&] {
        if (cells < 0 && yego->YegoStr.seq == Seq::EVENT_START) {
            cells = 0;
            for (const auto& reel : cbox->wild_str)
                for (const auto& c : reel) cells += c.stat;
        }
    });
    ASSERT_GE(cells, 3);
    bool seen = false;
    for (const Step& s : steps)
        if (s.seq == Seq::EVENT_START) {
            seen = true;
            EXPECT_EQ(s.frames, (cells + 1) * 69);
        }
    EXPECT_TRUE(seen);
}

// The dolphin's and the shark's strikes end 118 frames after the hit; the
// whale's when it has swum past; each leaves its reels wild.
TEST_F(G15Scene, FreeSpinStrikesEndAfterTheHit) {
    auto& ps = pub_static::playstr;
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        ps.freespinsw = true;
        pub_static::freestr.su = 5;
        cbox->cbox.event1kind = kind;
        cbox->cbox.event1sw = true;
        // A state without a step of its own: only the shows run.
        ps.reelact = GSEQ::REEL_FREESPIN_SELECT;
        yego->StartSet();
        int hit_at = -1, f = 0;
        while (yego->YegoStr.seq != Seq::FINISH && f < 5000) {
            rt.run_frame();
            ++f;
            if (hit_at < 0 && yego->YegoStr.hit == 2) hit_at = f;
        }
        ASSERT_GT(hit_at, 0);
        if (kind < 3) {
            EXPECT_EQ(f - hit_at, 118);
        }
        EXPECT_LT(f - hit_at, 600);
        ASSERT_GT(run_until([&] { return !yego->YegoStr.act_sw; }, 200), 0);
        ps.freespinsw = false;
        ps.reelact = GSEQ::REEL_READY;
    }
}

// The base-game music plays in the ready state and stops for a big win and
// for an award.
TEST_F(G15Scene, TheBaseMusicPlaysWhileReadyAndStopsForABigWin) {
    engine::AudioSource& music = sound("40normal_bmg");
    ASSERT_GT(run_until([&] { return music.is_playing(); }, 5), 0);
    bool stopped = false;
    spin_road(40 * 40, 30000, [&] {
        if (state() == GSEQ::REEL_RESULT && !music.is_playing()) stopped = true;
    }, false);
    EXPECT_TRUE(stopped) << "a big win of 40 bets";
    ASSERT_GT(run_until([&] { return music.is_playing(); }, 5), 0);
}

}  // namespace
