// Game t07 in its scene, test mode and strict mode: the rewrite's kinds and
// refusals, the lowest award band, the anticipation on the drawn window,
// the reel-stop sound on every landing, the three cannon shows to their end
// with the window re-scoring to the line win, the jackpot pause, and the
// spin road over many seeds and server wins.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "framework/p_def.h"
#include "games/register_all.h"
#include "games/t07/t07_cbox.h"
#include "games/t07/t07_main.h"
#include "games/t07/t07_shows.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_0B;
using games::R_0W;

// t07's builder in which a base-game spin that is no award can be made to
// carry an event of a pinned kind, and the rewrite can be tried alone on a
// window the test lays.
class PinnedCbox : public t07_cbox {
public:
    // Static, so a value outlives the test that set it, and SetUp puts it back to 0. Zero means no
    // pin: the first kind drawn is kept.
    static inline int kind = 0;
    // Adds an event to a base-game build that has none; a build that awards free spins, or one
    // made during free spins, keeps what the base class decided.
    static inline bool force_event = false;

    // One event step on the window in reelattr (the rewrite, then the
    // guard); true when the try may go on.
    bool rewrite_on(const int (&window)[games::REEL_COUNT][games::MAX_ROWS]) {
        // Both arrays start equal: reelattr stands for the window as drawn, while the rewrite's
        // wilds go into reeldim, so a test can hold the result against the window it laid.
        std::memcpy(reelattr, window, sizeof reelattr);
        std::memcpy(reeldim, window, sizeof reeldim);
        // Set by hand because no build runs here to decide on an event. next_sw is raised as well,
        // so that a false on return comes from this step and not from an earlier refusal.
        cbox.event1sw = true;
        CbStr.next_sw = true;
        Cbox_TryEvent();
        return CbStr.next_sw;
    }

protected:
    void CboxEventSet() override {
        // The base decisions come first, since the condition below reads cbox.freespin and the
        // flag is laid over whatever they chose.
        t07_cbox::CboxEventSet();
        if (force_event && !cbox.freespin && !pub_static::playstr.freespinsw) cbox.event1sw = true;
    }
    // With a pin set, the loop has one way out: a draw of that kind. A pin must therefore be a
    // kind that the base rewrite can draw, or the loop would not end.
    void Cbox_EventRewrite() override {
        // Drawn again until the pinned kind comes, each time on the window
        // as drawn.
        for (;;) {
            t07_cbox::Cbox_EventRewrite();
            // next_sw is left as the accepted draw set it, so a refusal of the pinned kind still
            // reaches rewrite_on. Refusals by other kinds are wiped below.
            if (kind == 0 || cbox.event1kind == kind) return;
            // A rejected draw must leave no trace: the overlay goes, next_sw is raised again and
            // reeldim is copied back from reelattr. Without the copy, the next draw would start
            // from a window that already holds wilds.
            clear_overlay(true);
            CbStr.next_sw = true;
            std::memcpy(reeldim, reelattr, sizeof reeldim);
        }
    }
};

int convert(int v) { return pub_static::ConvertJumsu(v); }

using Window = int[games::REEL_COUNT][games::MAX_ROWS];

// Opens the t07 scene with PinnedCbox as its builder, so that cbox and pinned are two views of one
// object: what a test sets through pinned is what the scene's own spins use.
class T07Game : public gametest::GameScene<t07_main, games::GameBuilder> {
protected:
    T07Game() : GameScene("T07_TurvailNeske") {}
    void SetUp() override {
        PinnedCbox::kind = 0;
        PinnedCbox::force_event = false;
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<PinnedCbox>("t07_cbox", 100000000));
        // Both casts give null if the scene holds another type. The assertion then fails SetUp,
        // and gtest does not enter the test body, so tests use the two pointers unchecked.
        pinned = dynamic_cast<PinnedCbox*>(cbox);
        event = dynamic_cast<t07_event1*>(main->G_DEF->EV1F.get());
        ASSERT_TRUE(pinned && event);
    }
    // A running count, so a test reads it before and after and uses the difference.
    int plays(const char* sound) { return engine::find(sound)->get<engine::AudioSource>()->play_count(); }
    int marked() const {
        int n = 0;
        for (auto& reel : cbox->wild_str)
            for (int r = 0; r < 4; ++r) n += reel[r].stat;
        return n;
    }

    PinnedCbox* pinned = nullptr;
    t07_event1* event = nullptr;
};

// Cell k of the window, reel by reel, shows k mod 10: every ordinary symbol.
void every_symbol(Window& w) {
    // The numbers 0 to 19 mod 10 put each symbol from 0 to 9 on exactly two cells; reel 2, for
    // example, shows 8, 9, 0, 1 from row 0 down.
    for (int i = 0; i < 5; ++i)
        for (int r = 0; r < 4; ++r) w[i][r] = (4 * i + r) % 10;
}

TEST_F(T07Game, EachRewriteMarksItsCellsWildOrRefusesTheTry) {
    struct Case {
        const char* name;
        int kind;
        void (*lay)(Window&);
        bool goes_on;
    };
    const Case cases[] = {
        {"random cells on a window without wilds", T07EVENT::RANDOM_WILD, every_symbol, true},
        {"random cells on a window of wilds", T07EVENT::RANDOM_WILD,
         [](Window& w) {
             // All twenty cells are wild already, so no cell is left to turn and the try must be
             // refused.
             for (auto& reel : w)
                 for (int& c : reel) c = R_0W;
         },
         false},
        {"one symbol that the window shows", T07EVENT::SYMBOL_WILD, every_symbol, true},
        {"one symbol that the window lacks", T07EVENT::SYMBOL_WILD,
         [](Window& w) {
             // No ordinary symbol is on the window, so whichever one is drawn has no cell to turn.
             for (auto& reel : w)
                 for (int& c : reel) c = R_0W;
         },
         false},
        {"whole reels", T07EVENT::REEL_WILD, every_symbol, true},
        {"three bonus symbols as drawn", T07EVENT::REEL_WILD,
         [](Window& w) {
             every_symbol(w);
             // Three bonus symbols on three different reels, over a window that the case above
             // accepts. The refusal thus rests on these cells, and it must hold even when a reel
             // turned wild covers one of them.
             w[0][0] = w[1][1] = w[2][2] = R_0B;
         },
         false},
    };
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            engine::Random::seed(seed);
            PinnedCbox::kind = c.kind;
            Window w{};
            c.lay(w);
            EXPECT_EQ(pinned->rewrite_on(w), c.goes_on);
            // For a refused try the returned flag is all that counts; its marks and its window are
            // not checked.
            if (!c.goes_on) continue;
            const auto& ws = cbox->wild_str;
            int cells = 0, reels = 0;
            for (int i = 0; i < 5; ++i) {
                int in_reel = 0;
                for (int r = 0; r < 4; ++r) {
                    // A cell without a mark must still show the symbol that was laid, so the
                    // rewrite may not touch a cell without marking it.
                    if (!ws[i][r].stat) {
                        EXPECT_EQ(cbox->reeldim[i][r], w[i][r]);
                        continue;
                    }
                    ++in_reel;
                    EXPECT_EQ(ws[i][r].reelkind, R_0W);
                    EXPECT_EQ(cbox->reeldim[i][r], R_0W);
                }
                cells += in_reel;
                // A reel wild takes whole reels, so a reel counts 0 or 4 marks there. The other
                // kinds may fill a reel by chance, which is why the count alone is no failure.
                if (in_reel == 4) {
                    ++reels;
                } else if (c.kind == T07EVENT::REEL_WILD) {
                    EXPECT_EQ(in_reel, 0);
                }
            }
            if (c.kind == T07EVENT::RANDOM_WILD) {
                EXPECT_GE(cells, 4);
                EXPECT_LE(cells, 16);
            }
            if (c.kind == T07EVENT::SYMBOL_WILD) {
                // The marks must match the symbol both ways: no cell of it left out, no other cell
                // taken. On this window symbol 3 would mark reel 0 row 3 and reel 3 row 1, two
                // cells in all.
                const int s = cbox->cbox.evsymbol_kind1;
                ASSERT_GE(s, 0);
                ASSERT_LE(s, 9);
                for (int i = 0; i < 5; ++i)
                    for (int r = 0; r < 4; ++r) EXPECT_EQ(ws[i][r].stat, w[i][r] == s);
            }
            if (c.kind == T07EVENT::REEL_WILD) {
                EXPECT_GE(reels, 1);
                EXPECT_LE(reels, 5);
            }
        }
}

TEST_F(T07Game, FiveWildReelsPayFortyLinesOfTheWildPay) {
    Window w{};
    for (auto& reel : w)
        for (int& c : reel) c = R_0W;
    // The window goes straight into reeldim without a build, so the check scores these wilds
    // alone. The target is met by lines only, which leaves AddJumsu at 0.
    std::memcpy(cbox->reeldim, w, sizeof w);
    EXPECT_TRUE(cbox->Cbox_WinCheck(40 * convert(1000)));
    EXPECT_EQ(cbox->cbox.GetJumsu, 40 * convert(1000));
    EXPECT_EQ(cbox->cbox.AddJumsu, 0);
}

TEST_F(T07Game, NoAwardBelowC120) {
    int events = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        engine::Random::seed(seed);
        // The amount is set first, then the spin state is reset and the window composed, with no
        // frame run in between. 115 lies just below the award limit of 120 but above the 100 from
        // which events may come.
        aim(convert(115));
        main->ReelSpinStartReset();
        cbox->Compose();
        EXPECT_FALSE(cbox->cbox.freespin) << "seed " << seed;
        // Whatever the split between line win and extra, the two parts must add up to the server's
        // amount.
        EXPECT_EQ(pub_static::playstr.jumsu + pub_static::playstr.addjumsu, convert(115));
        events += cbox->cbox.event1sw;
    }
    EXPECT_GT(events, 0) << "C(100) and up may carry an event";
}

TEST_F(T07Game, TheAnticipationReadsTheWindowAsDrawn) {
    // Bonus symbols on reels 0 and 1 that the event turned wild still hold
    // the later reels and mark their landings.
    for (int i = 0; i < 5; ++i)
        for (int r = 0; r < 4; ++r) cbox->reelattr[i][r] = cbox->reeldim[i][r] = 0;
    // The two windows disagree on purpose: a check that read reeldim would find two wilds and no
    // bonus symbol, and would hold no reel.
    cbox->reelattr[0][1] = cbox->reelattr[1][2] = R_0B;
    cbox->reeldim[0][1] = cbox->reeldim[1][2] = R_0W;
    for (int i = 0; i < 5; ++i) main->reelstr[size_t(i)].stopdly = 60 + 18 * i;
    main->SpinStartCheck2FreeSymbol();
    // Frames added to the normal stop, growing by 120 for each reel after the second bonus symbol.
    // Reel 3 normally stops at 60 + 54 = 114 and now stops at 354.
    const int extra[] = {0, 0, 120, 240, 360};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(main->reelstr[size_t(i)].stopdly, 60 + 18 * i + extra[i]) << "reel " << i;
    EXPECT_TRUE(main->free_stopact_sw[0]);
    EXPECT_TRUE(main->free_stopact_sw[1]);
}

TEST_F(T07Game, EveryShowEndsWithTheWindowScoringTheLineWinAndEveryReelSoundsItsStop) {
    PinnedCbox::force_event = true;
    // Reel 2's first ball starts where no flight reaches its target in time.
    event->EventStr.cannon_org_pos[2][0] = {0, 0, 1000};
    engine::LogCapture log;
    std::set<int> shown;
    for (int kind : {T07EVENT::RANDOM_WILD, T07EVENT::SYMBOL_WILD, T07EVENT::REEL_WILD})
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " seed " + std::to_string(seed));
            PinnedCbox::kind = kind;
            engine::Random::seed(seed);
            const int amount = convert(600);
            const int stops = plays("03reelstop_snd");
            // The size before the spin is the index of the record this spin adds. Using it instead
            // of the last record keeps the right one even if free spins add more before play is
            // ready.
            const size_t first = main->spin_records().size();
            std::array<int, 3> volleys{};
            int marks = 0, stands = -1;
            press_spin(amount);
            ASSERT_GT(run_until(
                          [&] {
                              // Volleys and marks are read once, at the start of the show, as the
                              // values to hold the finished show against. The marks == 0 test
                              // stops later frames from overwriting them.
                              if (state() == GSEQ::REEL_WILD_EVENT && event->EventStr.seq == t07_event1::EV_SEQ::START &&
                                  marks == 0) {
                                  volleys = event->EventStr.hit_su;
                                  marks = marked();
                              }
                              // Taken on the first frame in REEL_STOP, when all five reels have
                              // landed, so that stop sounds of any later spin are not counted in.
                              if (stands < 0 && state() == GSEQ::REEL_STOP) stands = plays("03reelstop_snd") - stops;
                              return ready();
                          },
                          40000),
                      0);
            const nlohmann::json& rec = main->spin_records()[first];
            // An award (no event) or an event dropped at try 9000 shows nothing.
            if (rec["event_kind"].get<int>() != kind) continue;
            shown.insert(kind);
            EXPECT_EQ(stands, 5) << "a wild reel lands with its stop sound too";
            EXPECT_EQ(rec["event_kind"].get<int>(), kind);
            EXPECT_EQ(rec["line_win"].get<int>() + rec["extra_win"].get<int>(), amount);
            int lines = 0;
            // The lines are scored on the window left after the show, so their sum equals the
            // recorded line win only if the wilds are back in place for scoring.
            for (const auto& l : cbox->LineStr) lines += l.jumsu;
            EXPECT_EQ(rec["line_win"].get<int>(), lines);
            for (int i = 0; i < 5; ++i)
                for (int r = 0; r < 4; ++r) {
                    EXPECT_EQ(rec["final"][size_t(i)][size_t(r)].get<int>(), cbox->reeldim[i][r]);
                    if (cbox->wild_str[i][r].stat) {
                        EXPECT_EQ(cbox->reeldim[i][r], R_0W);
                    }
                }
            if (kind == T07EVENT::RANDOM_WILD) {
                int sum = 0;
                // Each entry is the number of cells one volley uncovers; together the three must
                // account for each marked cell once.
                for (int v : volleys) {
                    EXPECT_GE(v, 1) << "every volley reveals a cell";
                    sum += v;
                }
                EXPECT_EQ(sum, marks);
                EXPECT_EQ(marked(), marks) << "the revealed cells are marked again";
            }
        }
    EXPECT_EQ(shown.size(), 3u) << "every kind's show has run";
    EXPECT_TRUE(log.contains("t07: cannon ball of reel 2 put on its target after 600 frames"));
    cbox->cbox.event1kind = 0;
    EXPECT_TRUE(event->EventAction()) << "a kind without a show ends at once";
}

// Test key P flags a jackpot: after the result the pause darkens the
// background on its frame 120, puts the light out on 180, and on 240 play
// is ready again with the light on, the veil clearing and "GAME OVER".
TEST_F(T07Game, AJackpotPauseDarkensPutsTheLightOutAndThenPlayGoesOn) {
    auto& ps = pub_static::playstr;
    // The key event is stamped for the coming frame, so a single run_frame both delivers it and
    // raises the flag. The flag has to stand before the spin starts.
    rt.input().add({rt.clock().frame() + 1, engine::InputAction::Kind::KeyUp, "P", 1, ""});
    rt.run_frame();
    ASSERT_TRUE(ps.jackpot_game_sw);
    press_spin(0);
    ASSERT_GT(run_until([] { return state() == GSEQ::REEL_JACKPOT_EVENT; }, 3000), 0);
    games::GameBgact& bg = *main->G_DEF->BGACTF;
    engine::SpriteRenderer& veil = *bg.fadewhite_spt;
    engine::GameObject& light = main->G_DEF->as<t07_bgact>()->bg_light_obj->object();
    // run_until stops on the first frame that shows the jackpot state, so f counts the frames
    // after it. The loop covers 1 to 239, and the frame that ends the pause is run apart below.
    for (int f = 1; f < 240; ++f) {
        SCOPED_TRACE(f);
        rt.run_frame();
        ASSERT_EQ(state(), GSEQ::REEL_JACKPOT_EVENT);
        EXPECT_FALSE(main->PB_DEF->P_BUTTONF->Button_stop->interactable);
        EXPECT_EQ(veil.object().active_self(), f >= 120);
        if (f == 120) {
            EXPECT_TRUE(bg.BgStr.fade_sw && bg.BgStr.fade_type == 1) << "darkening";
        }
        // The veil comes on at frame 120 and must be fully opaque 20 frames later, well before the
        // light goes out behind it at 180.
        if (f == 140) {
            EXPECT_FLOAT_EQ(veil.color.a, 1.0f);
        }
        EXPECT_EQ(light.active_self(), f < 180);
    }
    rt.run_frame();
    EXPECT_EQ(state(), GSEQ::REEL_READY);
    EXPECT_FALSE(ps.jackpot_game_sw);
    EXPECT_EQ(ps.game_msg_kind, 3);
    EXPECT_TRUE(light.active_self());
    EXPECT_TRUE(bg.BgStr.fade_sw && bg.BgStr.fade_type == 0) << "the veil clears";
    EXPECT_TRUE(main->PB_DEF->P_BUTTONF->Button_spin->interactable);
}

TEST_F(T07Game, TheSpinRoadPaysTheServerAndAlwaysComesBack) {
    const int amounts[] = {0, 45, convert(110), convert(150), convert(600), convert(1200), convert(1600), convert(2400)};
    RoadTally tally;
    // A fixed start makes the whole road repeatable, so the two counts below, which need a feature
    // and an event to turn up, do not depend on luck from run to run.
    engine::Random::seed(1);
    check_spin_roads(amounts, 3, [](uint64_t seed) { engine::Random::seed(seed); }, tally);
    EXPECT_GT(tally.features, 0) << "the road has crossed a free-spin feature";
    int events = 0;
    for (const nlohmann::json& rec : main->spin_records()) events += rec["event_kind"].get<int>() > 0;
    EXPECT_GT(events, 0) << "the road has crossed an event";
}

}  // namespace
