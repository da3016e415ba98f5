// Game t04 in its scene, test mode and strict mode: the event decision by
// its bands and in free spins, the three rewrites over many draws, the
// covered-cells and train shows frame by frame against the overlay they were
// given, and the spin road over many seeds and server wins.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/p_def.h"
#include "games/register_all.h"
#include "games/t04/t04_cbox.h"
#include "games/t04/t04_main.h"
#include "games/t04/t04_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

// t04's builder in which a base-game spin that is no award can be made to
// carry an event, and the event's kind can be pinned.
class PinnedCbox : public t04_cbox {
public:
    static inline int kind = 0;
    static inline bool force_event = false;
    void clear() { clear_overlay(true); }
    // The event decision alone, for the amount and situation already set.
    bool decide() {
        t04_cbox::CboxEventSet();
        return cbox.event1sw;
    }

protected:
    void CboxEventSet() override {
        t04_cbox::CboxEventSet();
        if (force_event && !cbox.freespin && !pub_static::playstr.freespinsw) cbox.event1sw = true;
    }
    void Cbox_EventRewrite() override {
        do t04_cbox::Cbox_EventRewrite();
        while (kind != 0 && cbox.event1kind != kind);
    }
};

int convert(int v) { return pub_static::ConvertJumsu(v); }

class T04Game : public gametest::GameScene<t04_main, games::GameBuilder> {
protected:
    T04Game() : GameScene("T04_FentikArdosk") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(prepare());
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        PinnedCbox::kind = 0;
        PinnedCbox::force_event = false;
        engine::register_component<PinnedCbox>("t04_cbox");
        ASSERT_NO_FATAL_FAILURE(open_scene(1000000));
        pinned = dynamic_cast<PinnedCbox*>(cbox);
        event = dynamic_cast<t04_event1*>(main->G_DEF->EV1F.get());
        yego = dynamic_cast<t04_yego*>(main->G_DEF->YEGOF.get());
        ASSERT_TRUE(pinned && event && yego);
    }
    void TearDown() override {
        slot::register_all_classes();
        GameScene::TearDown();
    }

    static int reelact() { return pub_static::playstr.reelact; }
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }
    // Builds one outcome without playing it; the preview it starts is not run.
    void compose(int target) {
        aim(target);
        cbox->Compose();
        yego->YegoStr.act_sw = false;
    }
    // The random index the event decision will draw next: the same seed,
    // past the draws that come before it.
    static int next_index(uint64_t seed, int before) {
        engine::Random::seed(seed);
        for (int k = 0; k < before; ++k) engine::Random::Range(0, 10);
        const int k = engine::Random::Range(0, 10);
        engine::Random::seed(seed);
        for (int n = 0; n < before; ++n) engine::Random::Range(0, 10);
        return k;
    }
    // Overlay cells in cell order: reel by reel, top row first.
    std::vector<int> overlay_order() const {
        std::vector<int> cells;
        for (int k = 0; k < 15; ++k)
            if (cbox->wild_str[k / 3][k % 3].stat) cells.push_back(k);
        return cells;
    }
    // Lays an overlay of symbol `s` on cells [0, n) in cell order, or on the
    // given reels, for a show to play.
    void overlay_cells(int n, int s) {
        pinned->clear();
        for (int k = 0; k < n; ++k) set_cell(k / 3, k % 3, s);
    }
    void overlay_reels(std::initializer_list<int> reels, int s) {
        pinned->clear();
        for (int i : reels)
            for (int r = 0; r < 3; ++r) set_cell(i, r, s);
    }
    void set_cell(int i, int r, int s) {
        cbox->wild_str[i][r].stat = true;
        cbox->wild_str[i][r].reelkind = s;
    }
    bool ball_shown() const { return yego->YEGO_BALL_ANI->object().active_self(); }
    engine::Animation& cell_ani(int i, int r) { return *event->EV_SYMBOL_ANI[size_t(i)][size_t(r)]; }
    engine::GameObject& cover(int i, int r) { return event->ev_cover_spt[size_t(i)][size_t(r)]->object(); }
    // One frame of the event show as the preview runs it, then the rest of
    // the frame (clips advance, their events fire).
    bool show_frame() {
        const bool done = event->EventAction();
        rt.run_frame();
        return done;
    }

    PinnedCbox* pinned = nullptr;
    t04_event1* event = nullptr;
    t04_yego* yego = nullptr;
};

TEST_F(T04Game, TheEventBandsDrawFromTablesOfTenAndTheSixInTenTableIsTrueAtItsSixIndexes) {
    std::set<int> six;
    for (int k = 0; k < 10; ++k)
        if (t04_cbox::kBands[3][k]) six.insert(k);
    EXPECT_EQ(six, (std::set<int>{0, 2, 3, 6, 7, 9}));
    int trues[4] = {};
    for (int k = 0; k < 10; ++k) {
        trues[0] += t04_cbox::kBands[0][k];
        trues[1] += t04_cbox::kBands[1][k];
        trues[2] += t04_cbox::kBands[2][k];
        trues[3] += t04_cbox::kBands[3][k];
    }
    EXPECT_EQ(trues[0], 9);
    EXPECT_EQ(trues[1], 8);
    EXPECT_EQ(trues[2], 7);
    EXPECT_EQ(trues[3], 6);

    struct Case {
        const char* what;
        bool free;
        int target;
        int bank;
        bool win_sw;
        const bool* table;  // nullptr: `always`
        bool always;
    };
    const Case cases[] = {
        {"normal 50", false, convert(50), 0, false, t04_cbox::kBands[3], false},
        {"normal 100", false, convert(100), 0, false, t04_cbox::kBands[3], false},
        {"normal 200", false, convert(200), 0, false, t04_cbox::kBands[2], false},
        {"normal 500", false, convert(500), 0, false, t04_cbox::kBands[1], false},
        {"normal 1000", false, convert(1000), 0, false, t04_cbox::kBands[0], false},
        {"normal 1500", false, convert(1500), 0, false, nullptr, true},
        {"normal 45", false, 45, 0, false, nullptr, false},
        {"free, bank 199 on a switched spin", true, 0, convert(199), true, t04_cbox::kBands[3], false},
        {"free, target 100 over a smaller bank", true, convert(100), 20, false, t04_cbox::kBands[3], false},
        {"free, bank 99 on a switched spin", true, 0, convert(99), true, nullptr, false},
        {"free, target 50", true, convert(50), 0, false, nullptr, false},
        {"free, bank 1500 without target or switch", true, 0, convert(1500), false, nullptr, false},
        {"free, bank 1500 on a switched spin", true, 0, convert(1500), true, nullptr, true},
        {"free, target 1500", true, convert(1500), 0, false, nullptr, true},
    };
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(std::string(c.what) + " seed " + std::to_string(seed));
            pub_static::playstr.freespinsw = c.free;
            pub_static::freestr.jumsu = c.bank;
            pub_static::freestr.win_sw = c.win_sw;
            pinned->cbox.freespin = false;
            pinned->cbox.GetJumsu = c.target;
            const int k = next_index(seed, 0);
            const bool on = pinned->decide();
            const bool expected = c.always || (c.table && c.table[k]);
            EXPECT_EQ(on, expected) << "index " << k;
            EXPECT_EQ(pinned->cbox.event1kind, 0) << "the kind is drawn by the rewrite";
        }

    // An award spin never carries an event.
    pub_static::playstr.freespinsw = false;
    pinned->cbox.freespin = true;
    pinned->cbox.GetJumsu = convert(5000);
    EXPECT_FALSE(pinned->decide());
}

TEST_F(T04Game, EachRewriteShowsOneSymbolOnItsCells) {
    int kinds[4] = {};
    std::set<int> symbols;
    PinnedCbox::force_event = true;
    // A window of the four covered reels pays nothing or five of a kind on
    // many lines, which a target of 0 takes most often.
    for (int target : {0, convert(60)})
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE("target " + std::to_string(target) + " seed " + std::to_string(seed));
            engine::Random::seed(seed);
            compose(target);
            const auto& b = cbox->cbox;
            if (!b.event1sw) {
                EXPECT_EQ(b.event1kind, -1) << "only an event dropped by the search is missing";
                EXPECT_EQ(overlay_order().size(), 0u);
                continue;
            }
            EXPECT_EQ(b.yegonum, 1) << "an event always runs the preview";
            EXPECT_EQ(b.evsymbol_kind1, -1);
            ++kinds[b.event1kind];
            int bonus = 0;
            for (auto& reel : cbox->reelattr)
                for (int r = 0; r < 3; ++r) bonus += reel[r] == games::R_0B;
            EXPECT_LT(bonus, 3) << "the drawn window shows fewer than three bonus symbols";
            const std::vector<int> cells = overlay_order();
            ASSERT_FALSE(cells.empty());
            const int s = cbox->wild_str[cells[0] / 3][cells[0] % 3].reelkind;
            ASSERT_GE(s, 0);
            ASSERT_LE(s, games::R_0W);
            symbols.insert(s);
            for (int k = 0; k < 15; ++k) {
                const auto& c = cbox->wild_str[k / 3][k % 3];
                if (c.stat) {
                    EXPECT_EQ(c.reelkind, s);
                    EXPECT_EQ(cbox->reeldim[k / 3][k % 3], s);
                } else {
                    EXPECT_EQ(c.reelkind, -1);
                    EXPECT_EQ(cbox->reeldim[k / 3][k % 3], cbox->reelattr[k / 3][k % 3]);
                }
            }
            switch (b.event1kind) {
            case T04EVENT::COVER_CELLS:
                EXPECT_GE(cells.size(), 3u);
                for (size_t n = 0; n < cells.size(); ++n) EXPECT_EQ(cells[n], int(n)) << "a gapless run from [0, 0]";
                break;
            case T04EVENT::TRAIN: {
                EXPECT_EQ(cells.size() % 3, 0u);
                EXPECT_GE(cells.size(), 6u);
                EXPECT_LE(cells.size(), 12u);
                for (int i = 0; i < 5; ++i) {
                    const int n = cbox->wild_str[i][0].stat + cbox->wild_str[i][1].stat + cbox->wild_str[i][2].stat;
                    EXPECT_TRUE(n == 0 || n == 3) << "whole reels only";
                }
                break;
            }
            default:
                ASSERT_EQ(b.event1kind, T04EVENT::FOUR_REELS);
                EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14}));
                break;
            }
            // The composed window pays what the builder accepted.
            EXPECT_EQ(b.GetJumsu + b.AddJumsu, target);
        }
    EXPECT_GT(kinds[1], 0);
    EXPECT_GT(kinds[2], 0);
    EXPECT_GT(kinds[3], 0);
    EXPECT_GE(symbols.size(), 5u);
}

TEST_F(T04Game, TheCoversComeInAndOpenOnTheirFramesInCellOrder) {
    for (int n : {3, 7, 15}) {
        SCOPED_TRACE("cells " + std::to_string(n));
        cbox->cbox.event1kind = T04EVENT::COVER_CELLS;
        overlay_cells(n, 4);
        event->Reset();
        event->SetEvent();
        const int impacts = plays("42ev_symbol_come_snd"), covers = plays("47ev_cover_come_snd");
        // Step 0: cover k comes in on frame 60 + 30 k; the impact at its cell two
        // frames before it (none before the first).
        std::vector<int> came(15, -1);
        std::vector<int> impact_frames;
        int frame = 0, step0_end = -1;
        while (event->EventStr.seq == t04_event1::EV_SEQ::READY && frame < 1000) {
            const int before = plays("42ev_symbol_come_snd");
            ++frame;
            show_frame();
            if (plays("42ev_symbol_come_snd") > before) impact_frames.push_back(frame);
            for (int k = 0; k < 15; ++k)
                if (came[size_t(k)] < 0 && cell_ani(k / 3, k % 3).is_playing("t04_ev_cover_come"))
                    came[size_t(k)] = frame;
        }
        step0_end = frame;
        EXPECT_EQ(step0_end, n < 15 ? 60 + 30 * n : 480);
        for (int k = 0; k < 15; ++k) {
            EXPECT_EQ(came[size_t(k)], k < n ? 60 + 30 * k : -1) << "cell " << k;
            if (k < n) {
                EXPECT_TRUE(cover(k / 3, k % 3).active_self()) << "the clip shows the cover of cell " << k;
            } else {
                EXPECT_FALSE(cover(k / 3, k % 3).active_self());
            }
        }
        std::vector<int> expected_impacts;
        for (int k = 1; k < n; ++k) expected_impacts.push_back(58 + 30 * k);
        EXPECT_EQ(impact_frames, expected_impacts);
        EXPECT_EQ(plays("47ev_cover_come_snd") - covers, n);
        EXPECT_EQ(plays("42ev_symbol_come_snd") - impacts, n - 1);

        // Step 1: the shown covers tremble, the others stay put.
        for (int f = 0; f < 30; ++f) show_frame();
        for (int k = 0; k < 15; ++k) {
            const engine::Vec3 p = cover(k / 3, k % 3).transform().local_position();
            if (k >= n) {
                EXPECT_EQ(p, (engine::Vec3{0, 0, 0})) << "cell " << k;
            }
            EXPECT_LE(p.x * p.x, 0.0025f + 1e-6f);
        }
        while (event->EventStr.seq == t04_event1::EV_SEQ::START) show_frame();

        // Step 2: cell k opens on frame 10 (k + 1) on its face; the step ends
        // at 10 (n + 1), or with the fifteenth at 150.
        std::vector<int> opened(15, -1);
        frame = 0;
        while (event->EventStr.seq == t04_event1::EV_SEQ::ACT && frame < 1000) {
            ++frame;
            show_frame();
            for (int k = 0; k < 15; ++k)
                if (opened[size_t(k)] < 0 && cell_ani(k / 3, k % 3).is_playing("t04_ev_symbol_come"))
                    opened[size_t(k)] = frame;
        }
        EXPECT_EQ(frame, n < 15 ? 10 * (n + 1) : 150);
        const engine::SpriteRef four = main->PB_DEF->SymbolSprite(4, 0);
        for (int k = 0; k < 15; ++k) {
            EXPECT_EQ(opened[size_t(k)], k < n ? 10 * (k + 1) : -1) << "cell " << k;
            EXPECT_FALSE(cbox->wild_str[k / 3][k % 3].stat) << "opened cells are cleared";
            EXPECT_FALSE(cover(k / 3, k % 3).active_self()) << "the clip opened the cover of cell " << k;
            if (k < n) {
                EXPECT_EQ(event->ev_symbol_spt[size_t(k / 3)][size_t(k % 3)]->sprite, four);
            }
        }
        // Step 3: the miner leaves and comes back idle on frame 125.
        int end = 0;
        while (!show_frame() && end < 1000) ++end;
        EXPECT_EQ(end + 1, 125);
        EXPECT_TRUE(event->ev_miner_ani->get_bool("miner_idle"));
    }
}

TEST_F(T04Game, TheTrainBringsItsReelsIn240FramesAndLandsThemOnTheDrawnSymbol) {
    cbox->cbox.event1kind = T04EVENT::TRAIN;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("train " + std::to_string(round + 1));
        const int s = round == 0 ? 7 : games::R_0W;
        overlay_reels({1, 3}, s);
        event->Reset();
        event->SetEvent();
        const int rolled_to = event->EventStr.sym_rand;
        show_frame();
        EXPECT_EQ(event->ev_symbol_spt[1][0]->sprite, main->PB_DEF->SymbolSprite(rolled_to, 0))
            << "the first frame shows the face where the last train stopped rolling";
        EXPECT_TRUE(event->ev_train_spt[1]->active_self());
        EXPECT_FALSE(event->ev_train_spt[0]->active_self());
        EXPECT_FLOAT_EQ(event->EV_REEL[1]->transform().local_position().y, 6);
        while (event->EventStr.seq == t04_event1::EV_SEQ::READY) ASSERT_FALSE(show_frame());
        int frames = 0;
        while (event->EventStr.seq == t04_event1::EV_SEQ::START && frames < 1000) {
            show_frame();
            ++frames;
        }
        EXPECT_EQ(frames - 59, 240) << "rolling from frame 60 until the reels arrive";
        ASSERT_EQ(event->EventStr.seq, t04_event1::EV_SEQ::ACT);
        show_frame();
        for (int i : {1, 3}) {
            EXPECT_EQ(event->EV_REEL[size_t(i)]->transform().local_position(),
                      (engine::Vec3{event->EV_REEL[size_t(i)]->transform().local_position().x, 0, 0}));
            EXPECT_FALSE(event->ev_train_spt[size_t(i)]->active_self());
            for (int r = 0; r < 3; ++r)
                EXPECT_EQ(event->ev_symbol_spt[size_t(i)][size_t(r)]->sprite, main->PB_DEF->SymbolSprite(s, 0));
        }
        int rest = 0;
        while (!show_frame() && rest < 2000) ++rest;
        EXPECT_LT(rest, 2000);
        EXPECT_FALSE(event->EV_RAIL_OBJ->active_self()) << "the rail has left";
    }
}

TEST_F(T04Game, TheFourCoveredReelsGoRowByRowAndLeaveTheMiddleReelAlone) {
    cbox->cbox.event1kind = T04EVENT::FOUR_REELS;
    overlay_reels({0, 1, 3, 4}, 2);
    event->Reset();
    event->SetEvent();
    std::vector<int> came(15, -1), opened(15, -1);
    int frame = 0, step0 = -1, step2 = -1, act_start = -1;
    while (frame < 2000) {
        ++frame;
        const int seq = event->EventStr.seq;
        const bool done = show_frame();
        if (seq == t04_event1::EV_SEQ::READY && event->EventStr.seq != seq) step0 = frame;
        if (seq == t04_event1::EV_SEQ::START && event->EventStr.seq != seq) act_start = frame;
        if (seq == t04_event1::EV_SEQ::ACT && event->EventStr.seq != seq) step2 = frame - act_start;
        for (int k = 0; k < 15; ++k) {
            if (came[size_t(k)] < 0 && cell_ani(k / 3, k % 3).is_playing("t04_ev_cover_come")) came[size_t(k)] = frame;
            if (opened[size_t(k)] < 0 && cell_ani(k / 3, k % 3).is_playing("t04_ev_symbol_come"))
                opened[size_t(k)] = frame - act_start;
        }
        if (done) break;
    }
    EXPECT_EQ(step0, 148);
    EXPECT_EQ(step2, 30);
    for (int k = 0; k < 15; ++k) {
        const int i = k / 3, r = k % 3;
        SCOPED_TRACE("cell " + std::to_string(i) + "," + std::to_string(r));
        EXPECT_EQ(came[size_t(k)], i == 2 ? -1 : 60 + 30 * r);
        EXPECT_EQ(opened[size_t(k)], i == 2 ? -1 : 10 * (r + 1));
        EXPECT_FALSE(cbox->wild_str[i][r].stat);
        EXPECT_FALSE(cbox->wild_str[i][r].act);
    }
    EXPECT_TRUE(event->ev_miner_ani->get_bool("miner_idle"));
}

// The preview throws the ball: a hit runs the event show (outside free spins
// with the event music in place of the reels' roll), anything else misses;
// either way it ends by letting the reels stop one frame apart.
TEST_F(T04Game, ThePreviewHitsOnAnEventAndMissesOtherwiseAndThenLetsTheReelsGo) {
    struct Case {
        int kind;
        bool free;
    };
    for (const Case c : {Case{0, false}, Case{-1, false}, Case{T04EVENT::COVER_CELLS, false},
                         Case{T04EVENT::COVER_CELLS, true}, Case{-1, true}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.free ? " in free spins" : ""));
        // The play steps stay out of the way; the preview is stepped by hand.
        pub_static::playstr.seq = PLAYSEQ::GAME_PAYTABLE;
        pub_static::playstr.freespinsw = c.free;
        cbox->cbox.event1kind = c.kind;
        cbox->cbox.yegonum = 1;
        overlay_cells(c.kind > 0 ? 3 : 0, 5);
        int delays[5];
        for (int i = 0; i < 5; ++i) delays[i] = main->reelstr[size_t(i)].stopdly;
        const int hits = plays("45ev_y_stop_snd"), misses = plays("46ev_y_miss_snd"), music = plays("40ev_bgm"),
                  rolls = plays("02reelroll_snd"), covers = plays("47ev_cover_come_snd");
        yego->StartSet();
        int frames = 0;
        while (yego->YegoStr.act_sw && frames < 3000) {
            yego->FrameUpdate();
            rt.run_frame();
            ++frames;
        }
        ASSERT_FALSE(yego->YegoStr.act_sw) << "the preview finished";
        EXPECT_EQ(cbox->cbox.yegonum, 0);
        EXPECT_TRUE(main->PB_DEF->P_BUTTONF->Button_stop->interactable);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(main->reelstr[size_t(i)].stopdly, delays[i] + i);
        const bool hit = c.kind > 0;
        EXPECT_EQ(plays("45ev_y_stop_snd") - hits, hit ? 1 : 0);
        EXPECT_EQ(plays("46ev_y_miss_snd") - misses, hit ? 0 : 1);
        EXPECT_EQ(plays("47ev_cover_come_snd") - covers, hit ? 3 : 0) << "the show runs only on a hit";
        EXPECT_EQ(plays("40ev_bgm") - music, hit && !c.free ? 1 : 0);
        EXPECT_EQ(plays("02reelroll_snd") - rolls, hit && !c.free ? 1 : 0);
        EXPECT_FALSE(ball_shown());
    }
}

// Every show, and the teaser, lets the reels go: the spin reaches its result
// with the composed window on the reels and the event symbols hidden.
TEST_F(T04Game, EveryShowReleasesTheReels) {
    int shown[4] = {};
    for (int kind : {0, 1, 2, 3}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        PinnedCbox::kind = kind;
        PinnedCbox::force_event = kind != 0;
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            engine::Random::seed(seed * 31 + uint64_t(kind));
            bool event_state = false;
            const int stops = plays("03reelstop_snd");
            // The four covered reels pay nothing or five of a kind on many
            // lines: a target of 0 is theirs.
            spin_road(kind == T04EVENT::FOUR_REELS ? 0 : convert(60), 4000,
                      [&] { event_state = event_state || reelact() == GSEQ::REEL_WILD_EVENT; }, false);
            ASSERT_TRUE(ready()) << "state " << reelact();
            const nlohmann::json& rec = main->spin_records().back();
            EXPECT_EQ(cbox->cbox.yegonum, 0);
            EXPECT_FALSE(yego->YegoStr.act_sw);
            EXPECT_EQ(event_state, rec["event_kind"].get<int>() > 0) << "only an event goes through the event state";
            if (kind != 0 && rec["event_kind"] == kind) {
                ++shown[kind];
                for (int i = 0; i < 5; ++i)
                    for (int r = 0; r < 3; ++r) {
                        EXPECT_EQ(rec["final"][size_t(i)][size_t(r)], cbox->reeldim[i][r]);
                        EXPECT_EQ(cell_ani(i, r).object().transform().local_scale(), (engine::Vec3{0, 0, 0}));
                    }
            }
            if (rec["event_kind"] == 0) {
                EXPECT_EQ(plays("03reelstop_snd") - stops, 5) << "every reel lands with its sound";
            }
        }
    }
    EXPECT_GT(shown[1], 0);
    EXPECT_GT(shown[2], 0);
    EXPECT_GT(shown[3], 0);
}

// Over many seeds and server wins: every spin comes back to ready within a
// bound, pays the server's amount as line win plus extra win, and a free-spin
// feature pays exactly the bank its award spin brought; events come on the
// way, in the base game and in free spins.
TEST_F(T04Game, TheSpinRoadPaysTheServerAndAlwaysComesBack) {
    const int amounts[] = {0, 45, convert(60), convert(150), convert(600), convert(1200), convert(1600), convert(2400)};
    RoadTally tally;
    engine::Random::seed(1);
    check_spin_roads(amounts, 3, [](uint64_t seed) { engine::Random::seed(seed); }, tally);
    EXPECT_GT(tally.features, 0) << "the road has crossed a free-spin feature";
    int events = 0;
    for (const nlohmann::json& rec : main->spin_records()) events += rec["event_kind"].get<int>() > 0;
    EXPECT_GT(events, 0) << "the road has crossed an event";
}

}  // namespace
