// Game g13's scene in strict mode: the teaser's timing and the reels'
// release, the reel copy sliding onto its neighbours only, the free spins'
// wild bonus reels served butterfly by butterfly, and the select at the end
// of free spins by the bank.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "framework/pub_symbol_spin.h"
#include "games/g13/g13_cbox.h"
#include "games/g13/g13_event1.h"
#include "games/g13/g13_main.h"
#include "games/g13/g13_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0B;
using games::R_0W;

// g13's builder with a chosen base-game event (and reel for the copy).
class ForcedCbox : public g13_cbox {
public:
    static inline int kind = 0;
    static inline int reel = -1;

protected:
    // A forced event never makes way for an award.
    void Cbox_BonusAndJumsuSet() override {
        if (kind == 0) g13_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        g13_cbox::CboxEventSet();
        if (kind == 0 || cbox.freespin || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = kind;
    }
    void Cbox_EventRewrite() override {
        if (kind == EVENT_KIND::REEL_COPY && reel >= 0 && !pub_static::playstr.freespinsw)
            copy_reel(reel);
        else
            g13_cbox::Cbox_EventRewrite();
    }
};

class G13Scene : public gametest::GameScene<g13_main, g13_cbox> {
protected:
    G13Scene() : GameScene("G13_FlindorKaprin") {}
    void SetUp() override {
        ForcedCbox::kind = 0;
        ForcedCbox::reel = -1;
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<ForcedCbox>("g13_cbox", 100000000));
        yego = script->try_get<g13_yego>();
        event = script->try_get<g13_event1>();
        ASSERT_NE(yego, nullptr);
        ASSERT_NE(event, nullptr);
        sym = main->PB_DEF->PB_SYM_SPINF.get();
    }
    engine::AudioSource& sound(const std::string& name) const {
        return *engine::find("SOUND_/GAME_SOUND/" + name)->get<engine::AudioSource>();
    }
    float face_red(int i, int j) const { return sym->SymbolStr[size_t(i)][size_t(j)].symbol_spt->color.r; }

    g13_yego* yego = nullptr;
    g13_event1* event = nullptr;
    PUB_Symbol_Spin* sym = nullptr;
};

// A teaser dims the window for 120 frames, lights it 61 frames later with
// its miss sound, and lets the reels stop 0, 10, 20, 30 and 40 frames apart
// beyond their own delays.
TEST_F(G13Scene, TheTeaserDimsForItsFramesAndReleasesTheReels) {
    engine::AudioSource& fail = sound("41ev_yego_fail_snd");
    bool seen = false;
    for (int k = 0; k < 40 && !seen; ++k) {
        int dim = 0, held = 0;
        std::array<int, 5> before{}, after{};
        bool watching = false;
        const int fails = fail.play_count();
        spin_road(50, 20000, [&] {
            const int y = cbox->cbox.yegonum;
            if (y == 1 && cbox->cbox.event1kind == 0 && state() == GSEQ::REEL_SPIN) {
                if (!watching)
                    for (int i = 0; i < 5; ++i) before[size_t(i)] = main->reelstr[size_t(i)].stopdly;
                watching = true;
                ++held;
                dim += face_red(2, 2) < 0.5f;
            } else if (watching && held > 0) {
                for (int i = 0; i < 5; ++i) after[size_t(i)] = main->reelstr[size_t(i)].stopdly;
                held = -held;
            }
        }, false);
        if (!watching) continue;
        seen = true;
        // Frames 0-119 of the opening and 0-59 of the end are dimmed; the
        // lights come back on the end's frame 60, which releases the reels.
        EXPECT_EQ(dim, 120 + 60);
        EXPECT_EQ(-held, 120 + 60);
        EXPECT_EQ(fail.play_count(), fails + 1);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(after[size_t(i)] - before[size_t(i)], 10 * i) << "reel " << i;
        EXPECT_EQ(face_red(2, 2), 1.0f);
    }
    EXPECT_TRUE(seen);
}

// The reel copy from reel 0 slides right onto reel 1 only, from reel 4
// left onto reel 3 only, from reel 2 both ways; the copied reels land
// showing the composed faces.
TEST_F(G13Scene, TheReelCopySlidesOntoItsNeighboursOnly) {
    ForcedCbox::kind = g13_cbox::EVENT_KIND::REEL_COPY;
    for (int r : {0, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "reel " << r);
        ForcedCbox::reel = r;
        std::array<std::set<std::string>, 5> slides;
        const size_t first = main->spin_records().size();
        spin_road(400, 20000, [&] {
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 4; ++j)
                    if (engine::Animation* a = event->EV_SYMBOL_ANI[size_t(i)][size_t(j)].get())
                        if (a->is_playing() && std::string(a->current()).find("_c_to_") != std::string::npos)
                            slides[size_t(i)].insert(std::string(a->current()));
        }, false);
        ASSERT_GT(main->spin_records().size(), first);
        const auto& rec = main->spin_records()[first];
        ASSERT_EQ(rec["event_kind"].get<int>(), 2);
        for (int i = 0; i < 5; ++i) {
            std::set<std::string> want;
            if (i == r + 1) want = {"g13_ev_symbol_c_to_right"};
            if (i == r - 1) want = {"g13_ev_symbol_c_to_left"};
            EXPECT_EQ(slides[size_t(i)], want) << "reel " << i;
        }
        for (int i = 0; i < 5; ++i)
            for (int row = 0; row < 4; ++row)
                EXPECT_EQ(rec["final"][size_t(i)][size_t(row)].get<int>(), cbox->reeldim[i][row])
                    << "cell " << i << "," << row;
        EXPECT_EQ(event->EventStr.seq, g13_event1::EV_SEQ::END);
    }
}
// Event 3 with bonus symbols on reels 1 and 3 sends butterfly 2, then
// butterfly 4, and each of those reels shows the tall wild's frames 1 to 4
// from the top; the butterflies then go back to rest.
TEST_F(G13Scene, BonusReelsOneAndThreeAreServedButterflyByButterfly) {
    auto& ps = pub_static::playstr;
    ps.freespinsw = true;
    pub_static::freestr.su = 3;
    event->Event3ButterflySet(true);
    for (int i : {1, 3})
        for (int k = 0; k < 4; ++k) {
            cbox->wild_str[i][k].stat = true;
            cbox->wild_str[i][k].reelkind = R_0W;
            cbox->reeldim[i][k] = R_0W;
        }
    cbox->wild_str[1][2].act = true;
    cbox->wild_str[3][0].act = true;
    cbox->cbox.event1sw = true;
    cbox->cbox.event1kind = g13_cbox::EVENT_KIND::BONUS_REELS;
    event->EventStr.next(g13_event1::EV_SEQ::READY);
    ps.reelact = GSEQ::REEL_WILD_EVENT;
    std::vector<int> served;
    const int n = run_until([&] {
        if (event->EventStr.seq == g13_event1::EV_SEQ::ACT && (served.empty() || served.back() != event->EventStr.idx))
            served.push_back(event->EventStr.idx);
        return state() != GSEQ::REEL_WILD_EVENT;
    }, 5000);
    ASSERT_GT(n, 0);
    EXPECT_EQ(served, (std::vector<int>{1, 3}));
    for (int i : {1, 3})
        for (int j = 0; j < 6; ++j) {
            const int row = sym->GetSymbolDimLoc(i, j, 6);
            if (row < 0 || row > 3) continue;
            const std::string& face = sym->SymbolStr[size_t(i)][size_t(j)].symbol_spt->sprite->name;
            EXPECT_EQ(face.rfind("r0w_0" + std::to_string(row + 1), 0), 0u) << "reel " << i << " row " << row << ": " << face;
        }
    for (int k = 0; k < 5; ++k) {
        const engine::GameObject* b = event->ev_butterfly_obj[size_t(k)].get();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->active_self());
        EXPECT_EQ(b->transform().local_position().x, g13_event1::kRestingPlaces[size_t(k)].x) << "butterfly " << k + 1;
    }
}

// The select by the bank: nothing left finishes, a bank below 200 is paid
// once (times the bet level) into the total that the result board pays, 60
// frames before the fade, a bank above 9999 gives 7 more free spins and
// stays for them.
TEST_F(G13Scene, TheSelectPaysTheBankOnceOrGivesMoreSpins) {
    struct Case {
        int bank, level, type;
        const char* label;
        int next;
    };
    const Case cases[] = {
        {0, 1, 0, "FINISH", GSEQ::REEL_FREESPIN_RESULT},
        {150, 1, 1, "150", GSEQ::REEL_FREESPIN_RESULT},
        {150, 2, 1, "300", GSEQ::REEL_FREESPIN_RESULT},
        {10000, 1, 2, "", GSEQ::REEL_FREESPIN_WIN},
    };
    auto& ps = pub_static::playstr;
    auto& fs = pub_static::freestr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bank " << c.bank << " level " << c.level);
        ps.freespinsw = true;
        ps.gamelevel = c.level;
        fs.su = 0;
        fs.jumsu = c.bank;
        fs.totjum = 0;
        const uint64_t prize = ps.prize;
        ps.reelact = GSEQ::REEL_FREESPIN_SELECT;
        event->FreeSelectEventSet();
        EXPECT_EQ(event->FreeEvStr.type, c.type);
        // A paid bank stands alone for 60 frames: the label gone, the veil
        // not yet darkening.
        games::GameBgact& bg = *main->G_DEF->BGACTF;
        int paid_at = -1;
        const int left_at = run_until([&] {
            if (paid_at < 0 && fs.totjum != 0) paid_at = int(rt.clock().frame());
            if (paid_at >= 0 && state() == GSEQ::REEL_FREESPIN_SELECT) {
                EXPECT_FALSE(event->free_select_txt->object().active_self());
                EXPECT_FALSE(bg.BgStr.fade_sw);
            }
            return state() != GSEQ::REEL_FREESPIN_SELECT;
        }, 3000);
        ASSERT_GT(left_at, 0);
        if (c.type == 1) {
            EXPECT_EQ(int(rt.clock().frame()) - paid_at, 60);
        }
        EXPECT_EQ(state(), c.next);
        if (c.type == 2) {
            EXPECT_EQ(fs.jumsu, c.bank);
            ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 3000), 0);
            EXPECT_EQ(fs.su, 7);
            EXPECT_TRUE(ps.freespinsw);
            ps.freespinsw = false;
            fs.su = 0;
            fs.jumsu = 0;
            continue;
        }
        EXPECT_EQ(event->free_select_txt->text(), c.label);
        EXPECT_EQ(fs.jumsu, 0);
        EXPECT_EQ(fs.totjum, c.bank * c.level);
        ASSERT_GT(run_until([] { return state() == GSEQ::REEL_READY; }, 5000), 0);
        EXPECT_FALSE(ps.freespinsw);
        EXPECT_EQ(ps.prize - prize, uint64_t(c.bank * c.level)) << "paid exactly once";
    }
}

// 9999 and other banks from 200 to 9999 draw the type from their table.
TEST(G13Select, TypesByTheBank) {
    struct Band {
        int bank;
        int more_in_600;  // draws of more spins expected in 600, give or take 60
    };
    const Band bands[] = {{200, 200}, {999, 200}, {1000, 300}, {4999, 300}, {5000, 400}, {9999, 400}};
    engine::Random::seed(5);
    for (const Band& b : bands) {
        int more = 0;
        for (int k = 0; k < 600; ++k) {
            const int t = g13_event1::SelectType(b.bank);
            ASSERT_TRUE(t == 1 || t == 2);
            more += t == 2;
        }
        EXPECT_NEAR(more, b.more_in_600, 60) << "bank " << b.bank;
    }
    EXPECT_EQ(g13_event1::SelectType(0), 0);
    EXPECT_EQ(g13_event1::SelectType(1), 1);
    EXPECT_EQ(g13_event1::SelectType(199), 1);
    EXPECT_EQ(g13_event1::SelectType(10000), 2);
}

}  // namespace
