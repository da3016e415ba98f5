// The client's road from the start scene to the login's successful exit,
// against the loopback login server, in strict mode.
#include <gtest/gtest.h>

#include "session/protocol.h"
#include "shell/login3d.h"
#include "shell_run.h"

namespace {

using shelltest::ShellRun;

class LoginRoad : public ShellRun {
protected:
    login3d& login() {
        auto* obj = engine::try_find("SCRIPT_");
        EXPECT_NE(obj, nullptr);
        auto* c = obj ? obj->try_get<login3d>() : nullptr;
        EXPECT_NE(c, nullptr);
        static login3d none;
        return c ? *c : none;
    }
    // Types an ID on the key pad from frame `at` on, one key a frame; returns
    // the frame after the last key.
    int64_t type_id(int64_t at, const std::string& digits) {
        for (char d : digits) press(at++, "Canvas/LOGIN_PAD/key_" + std::string(1, d));
        return at;
    }
};

TEST_F(LoginRoad, StartToLoginToServerSelectionWithTheExchangeByteForByte) {
    start_client();
    ASSERT_TRUE(run_until_scene("login", 600));
    run(1);  // the login scene's start
    // The start scene changes on its 180th step; the loader opens the login
    // from its bundle a few frames later.
    EXPECT_EQ(opened_at("To_login"), 180);
    const int64_t login_at = opened_at("login");
    EXPECT_GT(login_at, 180);
    EXPECT_LT(login_at, 200);
    EXPECT_EQ(text_of("Canvas/message_txt"), "Please Login");
    EXPECT_EQ(text_of("copyright_txt"), "Ver.test");
    EXPECT_FALSE(shown("Canvas/LOGIN_PAD"));
    EXPECT_FALSE(shown("Canvas/ERROR_BOX"));
    // The session's object is kept across scene changes.
    ASSERT_TRUE(pub_static::NetWorkObj);
    EXPECT_TRUE(pub_static::NetWorkObj->persistent());

    const int64_t f = now() + 1;
    press(f, "Canvas/Button_login");
    int64_t next = type_id(f + 1, "12345678");
    press(next, "Canvas/LOGIN_PAD/Button_enter");
    run(static_cast<int>(next - now()));
    EXPECT_EQ(text_of("Canvas/LOGIN_PAD/password_txt"), "12345678");
    EXPECT_EQ(pub_static::loginstr.ID, "12345678");

    ASSERT_TRUE(run_until_scene("To_severselect", 300));
    run(3);  // the servers take in what came with the close
    const auto& traffic = servers_.tr().traffic();
    EXPECT_EQ(traffic.received_codes(),
              (std::vector<uint32_t>{C_PT_TR_CONNECT, C_PT_TR_CHANNEL_ENTER, C_PT_TR_DISCONNECT}));

    // The connect and the disconnect carry no payload.
    const auto connect = traffic.received(C_PT_TR_CONNECT);
    ASSERT_EQ(connect.size(), 1u);
    EXPECT_TRUE(connect[0].payload.empty());
    EXPECT_EQ(connect[0].raw.size(), 12u);
    EXPECT_EQ(connect[0].seq, 1u);

    // The login: version, ID type and login type, the ID typed on the pad,
    // an empty password and "idf", each as UTF-16 in 51 units; the record is
    // padded to a multiple of 4 bytes.
    const auto enter = traffic.received(C_PT_TR_CHANNEL_ENTER);
    ASSERT_EQ(enter.size(), 1u);
    const std::vector<uint8_t>& p = enter[0].payload;
    ASSERT_EQ(p.size(), 4u + 2 + 2 + 3 * 102 + 2);
    EXPECT_EQ(enter[0].raw.size(), 12u + p.size());
    EXPECT_EQ(enter[0].seq, 2u);
    std::vector<uint8_t> expect(p.size(), 0);
    expect[0] = 1013 & 0xFF;
    expect[1] = 1013 >> 8;
    expect[4] = 1;  // ID_TYPE
    expect[6] = 1;  // LOGIN_TYPE
    const std::string id = "12345678";
    for (size_t i = 0; i < id.size(); ++i) expect[8 + 2 * i] = static_cast<uint8_t>(id[i]);
    const std::string idf = "idf";
    for (size_t i = 0; i < idf.size(); ++i) expect[8 + 204 + 2 * i] = static_cast<uint8_t>(idf[i]);
    EXPECT_EQ(p, expect);

    const auto bye = traffic.received(C_PT_TR_DISCONNECT);
    ASSERT_EQ(bye.size(), 1u);
    EXPECT_TRUE(bye[0].payload.empty());
    EXPECT_EQ(bye[0].seq, 3u);

    // The session key and the ID come from the server's answer; the link is closed.
    EXPECT_FALSE(pub_static::loginstr.KEY.empty());
    EXPECT_EQ(pub_static::loginstr.ID, "12345678");
    EXPECT_FALSE(pub_static::NetWork.m_bSocketReady);
    EXPECT_FALSE(pub_static::playstr.game_to_lobby_sw);
    run(30);
    EXPECT_EQ(servers_.tr().traffic().count_received(C_PT_TR_DISCONNECT), 1u);
    EXPECT_EQ(servers_.tr().accepted_links(), 1);
}

}  // namespace
