// Presses of the shared panel at odd moments, on game g01 online over the
// in-memory link against a server that keeps books: home and spin in one
// frame (either order), home in the frame of an auto start, spin, bet and buy
// under the pay table, spin or help as the buy pad slides out, and home under
// the pay table with resume and spin in one frame. After each the spin
// records are exactly the spins the server answered, the meters equal the
// books when the leave goes out and again in the lobby, and the road from the
// presses to the lobby never stands still.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "engine/engine.h"
#include "engine/testing.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "games/common/spin_record.h"
#include "games/g01/g01_main.h"
#include "games/register_all.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "shell/lobby2d.h"
#include "tools/loopback/memory_link.h"

namespace gametest {
namespace {

using loopback::Delivery;
using loopback::MemoryServer;
using loopback::SentFrame;

constexpr const char* kScene = "G01_BravikSolune";
constexpr int kGameRow = 24;  // g01 in the lobby's list
constexpr int64_t kStartCredit = 100000;
constexpr const char* kPanel = "Canvas/UI_DOWN/BUTTON/";

// Opens the scene it names on its first frame (a loader without a download).
class OpenOnFirstFrame : public engine::Behaviour {
public:
    explicit OpenOnFirstFrame(std::string target) : target_(std::move(target)) {}
    void step() override {
        if (!done_) engine::scenes().load(target_);
        done_ = true;
    }

private:
    std::string target_;
    bool done_ = false;
};

// The game server's books: each spin request costs its total bet and wins the
// next amount of `wins` (points per level); user information and the leave
// are answered from the books.
struct Books {
    int64_t credit = kStartCredit;
    int64_t won = 0;
    std::deque<int32_t> wins;
    std::vector<int32_t> answered;  // the wins of the spins answered, in order
};

// The meters as the game showed them when its leave went out.
struct AtLeave {
    bool sent = false;
    uint64_t credit = 0, prize = 0;
    int64_t books_credit = 0, books_won = 0;
};

class PanelPresses;

struct Presses {
    const char* name;
    // Acts on the idle game after the opening spins; the test then plays on
    // to the leave (pressing home once the game is back in ready).
    std::function<void(PanelPresses&)> act;
    size_t spins_in_act;  // spin requests the presses send
};

void PrintTo(const Presses& p, std::ostream* os) { *os << p.name; }

class PanelPresses : public ::testing::TestWithParam<Presses> {
public:
    void SetUp() override {
        pub_static::reset_run();
        pub_static::GAME_TEST_MODE = false;
        pub_static::GAME_BUNDLE_MODE = false;
        pub_static::playstr.sound_sw = true;
        pub_static::Game_Kind = kGameRow;
        engine::app().set_reachability(2);
        slot::register_all_classes();
        for (const char* f : {kScene, "lobby"}) {
            std::string err;
            ASSERT_TRUE(engine::register_scene_file(std::string(SLOT_SOURCE_DIR) + "/assets/scenes/" + f + ".json",
                                                    &err))
                << err;
        }
        auto& reg = engine::SceneRegistry::instance();
        reg.add_builder("To_lobby", [](engine::Scene& s) { s.create("SCENE_MAIN").add<OpenOnFirstFrame>("lobby"); });
        reg.add_builder("To_login", [](engine::Scene& s) { s.create("SCENE_MAIN"); });
        serve();
        // The lobby kept its link to the game server open into the game.
        pub_static::NetWork.use_link_factory(server.factory());
        ASSERT_TRUE(pub_static::NetWork.BeginSocket(ClientSession::kTcpLink, "10.0.0.7", 15320));
        pub_static::playstr.game_to_lobby_sw = true;
        pub_static::playstr.credit = uint64_t(books.credit);
        games::on_spin_record = [this](const nlohmann::json& r) {
            if (r["spin"] == "paid") paid_targets.push_back(r["target"].get<int32_t>());
        };
        ASSERT_TRUE(engine::scenes().open_now(kScene));
        ASSERT_TRUE(run_until([] { return loop() && loop()->InPlay(); }, 10)) << "the game never came into play";
        main = engine::find("SCRIPT_")->try_get<g01_main>();
        ASSERT_NE(main, nullptr);
        panel = main->PB_DEF->P_BUTTONF.get();
    }
    void TearDown() override {
        games::on_spin_record = nullptr;
        pub_static::NetWork.EndSocket();
        pub_static::NetWork.use_link_factory({});
        pub_static::reset_run();
    }

    static P_gameloop* loop() {
        auto* o = engine::try_find("SCRIPT_");
        auto* m = o ? o->try_get<g01_main>() : nullptr;
        return m && m->PB_DEF ? m->PB_DEF->GLOOP.get() : nullptr;
    }
    static lobby2d* lobby() {
        auto* o = engine::try_find("SCRIPT_");
        return o ? o->try_get<lobby2d>() : nullptr;
    }
    static PLAY_STR& ps() { return pub_static::playstr; }
    static bool in_game() { return engine::same_scene_name(engine::scenes().current_name(), kScene); }
    static bool ready() {
        return ps().reelact == GSEQ::REEL_READY && !ps().freespinsw && ps().seq == PLAYSEQ::GAME_PLAY;
    }

    void frames(int n) {
        for (int k = 0; k < n; ++k) rt.run_frame();
    }
    template <class F>
    bool run_until(F&& done, int limit) {
        for (int f = 0; f < limit; ++f) {
            if (done()) return true;
            rt.run_frame();
        }
        return done();
    }
    // Queues a press of each path, in this order, all for the next frame.
    static void press_next_frame(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) {
            engine::InputAction a;
            a.frame = engine::clock().frame() + 1;
            a.target = path;
            engine::input().add(a);
        }
    }
    static std::string button(const char* name) { return std::string(kPanel) + name; }
    // Presses spin and plays the spin to its end.
    void spin_to_ready() {
        press_next_frame({button("Button_spin")});
        frames(1);
        ASSERT_NE(ps().reelact, GSEQ::REEL_READY) << "the spin did not start";
        ASSERT_TRUE(run_until(ready, 20000)) << "the spin stood still in state " << ps().reelact;
    }
    int clicks() const {
        return engine::find("SOUND_/PUB_SOUND/21click_snd")->get<engine::AudioSource>()->play_count();
    }
    size_t spin_requests() const { return server.sent(C_PT_GAME_START).size(); }

    Books books;
    AtLeave at_leave;
    std::vector<int32_t> paid_targets;
    MemoryServer server;
    engine::Runtime rt;
    engine::testing::StrictScope strict;
    g01_main* main = nullptr;
    PG_buttoncheck* panel = nullptr;

private:
    void serve() {
        server.on_request(C_PT_GAME_START, [this](MemoryServer& s, const SentFrame& f) {
            const auto req = f.as<C_PT_GAME_START>();
            const int32_t win = books.wins.empty() ? 0 : books.wins.front();
            if (!books.wins.empty()) books.wins.pop_front();
            books.credit -= int64_t(req.nDenom) * req.nLv * req.nBet + req.nSelect;
            books.won += int64_t(win) * req.nLv;
            books.answered.push_back(win);
            ST_S_PT_GAME_START r{};
            r.i64Credit = books.credit;
            r.i64WinCash = books.won;
            r.iPlayWin = win;
            s.answer<S_PT_GAME_START>(r, Delivery{.after_reads = 2});
        });
        server.on_request(C_PT_SERVICE_LEAVE, [this](MemoryServer& s, const SentFrame&) {
            at_leave = {true, ps().credit, ps().prize, books.credit, books.won};
            s.answer<S_PT_SERVICE_LEAVE>({}, Delivery{.after_reads = 2});
        });
        server.on_request(C_PT_USER_INFO, [this](MemoryServer& s, const SentFrame&) {
            ST_S_PT_TR_USER_INFO u{};
            u.i64Credit = books.credit;
            u.i64WinCash = books.won;
            s.answer<S_PT_USER_INFO>(u, Delivery{.after_reads = 1});
        });
    }
};

// The opening spins answer 0 and 25; the spin of the presses is to answer 500.
TEST_P(PanelPresses, SendNoSpinThePlayerNeverSeesAndLeaveWithTheBooks) {
    const Presses& presses = GetParam();
    books.wins = {0, 25, 500};
    ASSERT_NO_FATAL_FAILURE(spin_to_ready());
    ASSERT_NO_FATAL_FAILURE(spin_to_ready());
    ASSERT_EQ(spin_requests(), 2u);
    ASSERT_EQ(ps().prize, 25u);

    presses.act(*this);
    if (HasFatalFailure()) return;
    EXPECT_EQ(spin_requests(), 2 + presses.spins_in_act);

    // Whatever the presses left running plays to its end and the game leaves.
    ASSERT_TRUE(run_until([] { return !in_game() || ready(); }, 20000))
        << "the game stood still in state " << ps().reelact << ", play sequence " << ps().seq;
    if (in_game() && panel->GAME_EXIT_SWITCH == 0) press_next_frame({button("Button_home")});
    ASSERT_TRUE(run_until([] { return lobby() && lobby()->netstr().seq == NETSEQ::NET_GAME_PLAY; }, 600))
        << "never reached the idle lobby; scene " << engine::scenes().current_name();

    EXPECT_EQ(spin_requests(), 2 + presses.spins_in_act) << "no spin went out after the presses";
    EXPECT_EQ(paid_targets, books.answered) << "the records are exactly the spins the server answered";
    EXPECT_EQ(server.sent(C_PT_SERVICE_LEAVE).size(), 1u);
    ASSERT_TRUE(at_leave.sent);
    EXPECT_EQ(int64_t(at_leave.credit), at_leave.books_credit) << "credit at the leave";
    EXPECT_EQ(int64_t(at_leave.prize), at_leave.books_won) << "prize at the leave";
    EXPECT_EQ(int64_t(ps().credit), books.credit) << "credit in the lobby";
    EXPECT_EQ(int64_t(ps().prize), books.won) << "prize in the lobby";
}

// Checks that a refused press clicked and changed nothing of the play.
void refused(PanelPresses& t, int clicks_before, int presses) {
    EXPECT_EQ(t.clicks(), clicks_before + presses) << "every refused press clicks";
    EXPECT_EQ(PanelPresses::ps().reelact, GSEQ::REEL_READY);
}

// Opens the buy pad, presses its exit and the panel's `second` in one frame
// (only a click while the pad slides out), then spins once it has closed.
void pad_exit_with(PanelPresses& t, const char* second) {
    PG_buyfunc& pad = *t.main->PB_DEF->P_BUYF;
    t.press_next_frame({t.button("Button_buy")});
    ASSERT_TRUE(t.run_until([&] { return pad.BuyStr.seq == 1; }, 200));
    const int before = t.clicks();
    t.press_next_frame({"Canvas/BUY_PAD/Button_buy_exit", t.button(second)});
    t.frames(1);
    refused(t, before, 2);
    EXPECT_EQ(PanelPresses::ps().seq, PLAYSEQ::GAME_BUY) << "the pad slides out";
    ASSERT_TRUE(t.run_until([] { return PanelPresses::ps().seq == PLAYSEQ::GAME_PLAY; }, 200));
    EXPECT_FALSE(pad.BUY_PAD_OBJ->active_self());
    EXPECT_FALSE(engine::find("Canvas/HELP")->active_self());
    ASSERT_NO_FATAL_FAILURE(t.spin_to_ready());
}

const Presses kPresses[] = {
    {"HomeThenSpinInOneFrame",
     [](PanelPresses& t) {
         const int before = t.clicks();
         t.press_next_frame({t.button("Button_home"), t.button("Button_spin")});
         t.frames(1);
         refused(t, before, 2);
         EXPECT_EQ(t.panel->GAME_EXIT_SWITCH, 1);
     },
     0},
    // The spin press turns home off: the second press is not taken.
    {"SpinThenHomeInOneFrame",
     [](PanelPresses& t) {
         t.press_next_frame({t.button("Button_spin"), t.button("Button_home")});
         t.frames(1);
         EXPECT_EQ(t.panel->GAME_EXIT_SWITCH, 0);
         EXPECT_EQ(PanelPresses::ps().reelact, GSEQ::REEL_WAIT_NET);
         // Called around the button while the request is out: refused too.
         t.panel->OnClick_Home();
         EXPECT_EQ(t.panel->GAME_EXIT_SWITCH, 0);
     },
     1},
    {"HomeInTheFrameOfAnAutoStart",
     [](PanelPresses& t) {
         t.panel->OnClick_Auto();
         ASSERT_TRUE(PanelPresses::ps().autosw);
         PanelPresses::ps().autostartdly = t.main->auto_start_dly - 1;  // the auto start is due this frame
         t.press_next_frame({t.button("Button_home")});
         t.frames(1);
         EXPECT_EQ(PanelPresses::ps().reelact, GSEQ::REEL_READY) << "the auto start only clicked";
     },
     0},
    {"SpinBetAndBuyUnderThePayTableThenResume",
     [](PanelPresses& t) {
         t.press_next_frame({t.button("Button_help")});
         t.frames(2);
         ASSERT_EQ(PanelPresses::ps().seq, PLAYSEQ::GAME_PAYTABLE);
         const int before = t.clicks();
         const int32_t level = PanelPresses::ps().gamelevel;
         t.press_next_frame({t.button("Button_spin"), t.button("Button_bet_up"), t.button("Button_buy")});
         t.frames(30);
         refused(t, before, 3);
         EXPECT_EQ(PanelPresses::ps().gamelevel, level);
         EXPECT_EQ(PanelPresses::ps().seq, PLAYSEQ::GAME_PAYTABLE) << "the buy pad did not open";
         t.press_next_frame({"Canvas/HELP/Button_resume"});
         t.frames(1);
         ASSERT_NO_FATAL_FAILURE(t.spin_to_ready());
     },
     1},
    // Home under the pay table waits for the play; a spin pressed with the
    // resume is refused.
    {"HomeUnderThePayTableThenResumeAndSpinInOneFrame",
     [](PanelPresses& t) {
         t.press_next_frame({t.button("Button_help")});
         t.frames(1);
         t.press_next_frame({t.button("Button_home")});
         t.frames(5);
         EXPECT_FALSE(t.at_leave.sent) << "the leave waits for the play";
         t.press_next_frame({"Canvas/HELP/Button_resume", t.button("Button_spin")});
         t.frames(1);
         EXPECT_EQ(PanelPresses::ps().reelact, GSEQ::REEL_READY);
     },
     0},
    // Spin, or the pay table that would hold the pad on the screen with its
    // buy buttons live, pressed with the pad's exit.
    {"SpinAsTheBuyPadSlidesOut", [](PanelPresses& t) { pad_exit_with(t, "Button_spin"); }, 1},
    {"HelpAsTheBuyPadSlidesOut", [](PanelPresses& t) { pad_exit_with(t, "Button_help"); }, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, PanelPresses, ::testing::ValuesIn(kPresses),
                         [](const ::testing::TestParamInfo<Presses>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
