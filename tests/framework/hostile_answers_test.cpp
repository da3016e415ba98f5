// A game server that answers badly, frame by frame on the in-memory link: the
// bare game in play with credit 10,000 and prize 0, one hostile road per row
// (late, doubled, stale, short and wrong answers, errors, a cut link, pushes
// and absurd amounts), each with the money the server books. After each the
// scene reaches play, the lobby or the login as the rules say, it never asks
// for what the road does not need (no spin replayed or lost, no re-entry),
// and the meters equal the server's books.
#include <cstdint>
#include <functional>
#include <ostream>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/strict.h"
#include "framework/p_gameloop.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pub_com_game.h"
#include "session/answers.h"
#include "session/enums.h"
#include "tests/framework/bare_scene.h"

namespace fwtest {
namespace {

using loopback::Delivery;
using loopback::MemoryServer;
using loopback::SentFrame;

enum class End { play, lobby, login };

class Hostile;

struct Road {
    const char* name;
    std::function<void(Hostile&)> act;
    End end;
    uint64_t credit;  // the server's books when the road is over
    uint64_t prize;
    size_t spins = 0;  // spin requests the road sends
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

// Every spin costs 30 and wins 25 on the server's books.
constexpr int64_t kCost = 30;
constexpr int32_t kWin = 25;

class Hostile : public BareScene, public ::testing::WithParamInterface<Road> {
public:
    // The roads drive the scene and the server themselves.
    using BareScene::def;
    using BareScene::frames;
    using BareScene::server;
    void SetUp() override {
        add_exit_scenes();
        BareScene::SetUp();
        if (HasFatalFailure()) return;
        loop = def->GLOOP.get();
        panel = def->P_BUTTONF.get();
        frames(1);
        ASSERT_EQ(loop->netstr.seq, NETSEQ::NET_GAME_PLAY);
        pub_static::playstr.credit = 10000;
        pub_static::playstr.prize = 0;
        pub_static::playstr.gamelevel = 1;
        server.clear_sent();
    }

    // The answer the server books for the next spin.
    ST_S_PT_GAME_START booked_spin() {
        credit -= kCost;
        won += kWin;
        ST_S_PT_GAME_START r{};
        r.i64Credit = credit;
        r.i64WinCash = won;
        r.iPlayWin = kWin;
        last_spin = r;
        return r;
    }
    // Every spin request is answered with the booked spin, after `before`
    // (answers that come first, the hostile part of the road).
    void answer_spins(std::function<void(MemoryServer&)> before = {}) {
        server.on_request(C_PT_GAME_START, [this, before](MemoryServer& s, const SentFrame&) {
            if (before) before(s);
            s.answer<S_PT_GAME_START>(booked_spin(), Delivery{.after_reads = 3});
        });
    }
    void spin() {
        panel->OnClick_Spin();
        frames(1);
    }
    // Frames until the spin out has been shown (at most `limit`).
    void until_ready(int limit = 200) {
        for (int f = 0; f < limit && pub_static::playstr.reelact != GSEQ::REEL_READY; ++f) frames(1);
    }
    void error(uint16_t number) {
        ST_S_PT_ERROR e{};
        e.usError_code = number;
        e.usError_number = number;
        server.answer<S_PT_ERROR>(e);
    }
    ST_S_PT_TR_USER_INFO user_info() const {
        ST_S_PT_TR_USER_INFO u{};
        u.i64Credit = credit;
        u.i64WinCash = won;
        return u;
    }
    void community(uint16_t type, int32_t amount) {
        server.answer<S_PT_COMMUNITY_EVENT>(ST_S_PT_COMMUNITY_EVENT{type, amount});
        won += amount;
    }
    bool showing() const { return pub_static::playstr.community_game_sw; }

    int64_t credit = 10000;
    int64_t won = 0;
    ST_S_PT_GAME_START last_spin{};
    P_gameloop* loop = nullptr;
    PG_buttoncheck* panel = nullptr;
};

bool reached(End end, const P_gameloop& loop) {
    const std::string scene = engine::scenes().current_name();
    switch (end) {
    case End::play:
        return engine::same_scene_name(scene, "bare_game") && loop.netstr.seq == NETSEQ::NET_GAME_PLAY &&
               pub_static::playstr.reelact == GSEQ::REEL_READY && !pub_static::playstr.community_game_sw;
    case End::lobby: return engine::same_scene_name(scene, "To_lobby");
    case End::login: return engine::same_scene_name(scene, "To_login");
    }
    return false;
}

TEST_P(Hostile, EndsWhereTheRulesSayWithTheServersBooks) {
    const Road& road = GetParam();
    road.act(*this);
    int f = 0;
    const int limit = 20000;
    while (f < limit && !(server.queued() == 0 && reached(road.end, *loop))) {
        frames(1);
        ++f;
    }
    ASSERT_LT(f, limit) << "the scene never reached its end; state " << loop->netstr.seq << ", reels "
                        << pub_static::playstr.reelact << ", scene " << engine::scenes().current_name();
    if (road.end == End::play) {
        frames(120);  // nothing late moves it again
        EXPECT_TRUE(reached(End::play, *loop)) << "state " << loop->netstr.seq;
    }
    EXPECT_EQ(pub_static::playstr.credit, road.credit);
    EXPECT_EQ(pub_static::playstr.prize, road.prize);
    EXPECT_EQ(server.sent(C_PT_GAME_START).size(), road.spins) << "no spin replayed or lost";
    for (uint32_t code : {C_PT_CHANNEL_ENTER, C_PT_USER_INFO, C_PT_SERVICE_ENTER})
        EXPECT_TRUE(server.sent(code).empty()) << "request " << code << ": no re-entry on this road";
    EXPECT_EQ(rt.clock().time_scale(), 1.0f) << "nothing is left frozen";
    EXPECT_FALSE(rt.listener().paused());
}

// The spin request is answered first by another answer (an all-zero record of
// its code) that also brings the loop to play.
Road answered_first(const char* name, SERVER_PROTOCOL_CODE code) {
    return {name,
            [code](Hostile& t) {
                t.answer_spins([code](MemoryServer& s) {
                    const auto size = session::payload_size_of<session::GameAnswers>(code);
                    s.answer_payload(code, std::vector<uint8_t>(size.value_or(0), 0));
                });
                t.spin();
            },
            End::play, 10000 - kCost, kWin, 1};
}

const Road kRoads[] = {
    answered_first("ServiceEnterBeforeTheSpinAnswer", S_PT_SERVICE_ENTER),
    answered_first("ConnectBeforeTheSpinAnswer", S_PT_CONNECT),
    answered_first("ChannelEnterBeforeTheSpinAnswer", S_PT_CHANNEL_ENTER),
    answered_first("GameEndBeforeTheSpinAnswer", S_PT_GAME_END),
    // User information while the spin is out: the meters move, the spin stays.
    {"UserInformationWhileTheSpinIsOut",
     [](Hostile& t) {
         t.answer_spins([&t](MemoryServer& s) {
             ST_S_PT_TR_USER_INFO u = t.user_info();
             u.i64Credit -= kCost;
             s.answer<S_PT_USER_INFO>(u);
         });
         t.spin();
         t.until_ready();
         t.spin();
     },
     End::play, 10000 - 2 * kCost, 2 * kWin, 2},
    // A copy of the last spin answer after the books have moved on.
    {"StaleCopyOfASpinAnswer",
     [](Hostile& t) {
         t.answer_spins();
         t.spin();
         t.until_ready();
         t.credit += 5000;  // a deposit
         t.server.answer<S_PT_USER_INFO>(t.user_info());
         t.frames(2);
         t.server.answer<S_PT_GAME_START>(t.last_spin);
     },
     End::play, 10000 - kCost + 5000, kWin, 1},
    // Presses while the server has ordered the game out do nothing.
    {"SpinPressDuringAFatalError",
     [](Hostile& t) {
         t.answer_spins();
         t.error(13);
         t.frames(2);
         t.spin();
         t.panel->OnClick_Buy();
         t.panel->OnClick_Bet(1);
     },
     End::lobby, 10000, 0, 0},
    {"SpinPressAfterTheLinkIsLost",
     [](Hostile& t) {
         t.answer_spins();
         t.server.hang_up();
         t.frames(2);
         t.spin();
     },
     End::login, 10000, 0, 0},
    // Short records: a spin answer with no payload ends the wait as a
    // time-out does; short pushes and a spin answer's size under the
    // user-information code are refused.
    {"EmptySpinAnswer",
     [](Hostile& t) {
         t.server.on_request(C_PT_GAME_START, [](MemoryServer& s, const SentFrame&) {
             s.answer_payload(S_PT_GAME_START, {});
         });
         t.spin();
     },
     End::lobby, 10000, 0, 1},
    {"ShortPushesAndAWrongSizedUserInformation",
     [](Hostile& t) {
         t.server.answer_payload(S_PT_COMMUNITY_EVENT, {21, 0, 220});
         t.server.answer_payload(S_PT_USER_INFO, std::vector<uint8_t>(90, 0x19));
         t.server.answer_payload(S_PT_PCHG, {1, 2, 3, 4});
         t.server.answer_payload(S_PT_ERROR, {13});
     },
     End::play, 10000, 0, 0},
    // Community events: a second one restarts the show, and the first one's
    // amount is paid in full; an absurd amount is counted within a minute.
    {"TwoCommunityEvents",
     [](Hostile& t) {
         t.community(21, 20000);
         for (int f = 0; f < 10000 && t.def->PB_CMNT_GAMEF->CmntStr.winjumsu < 5000; ++f) t.frames(1);
         t.community(10, 1000);
     },
     End::play, 10000, 21000, 0},
    {"HugeCommunityAmount",
     [](Hostile& t) { t.community(21, 123'456'789); },
     End::play, 10000, 123'456'789, 0},
    {"ErrorDuringACommunityShow",
     [](Hostile& t) {
         t.community(21, 5000);
         t.frames(30);
         ASSERT_TRUE(t.showing());
         t.error(2);
     },
     End::lobby, 10000, 5000, 0},
    // Won money at the bottom of 64 bits: no wrap, the meter shows 0.
    {"WonMoneyNearTheLowestValue",
     [](Hostile& t) {
         t.server.on_request(C_PT_GAME_START, [](MemoryServer& s, const SentFrame&) {
             ST_S_PT_GAME_START r{};
             r.i64Credit = 10000 - kCost;
             r.i64WinCash = std::numeric_limits<int64_t>::min() + 10;
             r.iPlayWin = kWin;
             s.answer<S_PT_GAME_START>(r);
         });
         t.spin();
     },
     End::play, 10000 - kCost, 0, 1},
};

// A game scene that lacks one of its reels does not start: the error text,
// then the lobby, online and in test mode alike.
class MissingReel : public BareScene, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        test_mode_ = GetParam();
        add_exit_scenes();
        edit_scene_ = [](nlohmann::json& scene) { drop(scene, "REEL_GROUP3"); };
        BareScene::SetUp();
    }
    // Removes every object of that name, at any depth.
    static void drop(nlohmann::json& node, const std::string& name) {
        if (node.is_array()) {
            for (auto it = node.begin(); it != node.end();)
                if (it->is_object() && it->value("name", "") == name)
                    it = node.erase(it);
                else
                    drop(*it++, name);
        } else if (node.is_object()) {
            for (auto& [key, value] : node.items()) drop(value, name);
        }
    }
    // The scene's missing names are what this test is about.
    engine::StrictScope relaxed{[](const std::string&) {}};
};

TEST_P(MissingReel, TheSceneShowsTheErrorAndGoesToTheLobby) {
    int f = 0;
    while (f < 400 && engine::same_scene_name(engine::scenes().current_name(), "bare_game")) {
        rt.run_frame();
        ++f;
    }
    const std::string scene = engine::scenes().current_name();
    EXPECT_TRUE(engine::same_scene_name(scene, "To_lobby")) << scene;
    EXPECT_LE(f, 200);
}

INSTANTIATE_TEST_SUITE_P(OnlineAndTestMode, MissingReel, ::testing::Bool());

INSTANTIATE_TEST_SUITE_P(Roads, Hostile, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fwtest
