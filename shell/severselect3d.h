#pragma once
// The server selection scene's controller. It logs the player in at the TR
// server a second time over a fresh link (with the ID and password of the
// login scene), keeps the user and card numbers that answer returns, asks for
// the list of game servers and takes the last live one, waiting while that
// one is full. It stores the chosen address and port, derives the machine
// number, closes the TR link and opens "To_lobby". Any failure ends in
// "To_login". The scene has no buttons and needs no input.
//
// Scene parts: "Canvas" > "ERROR_BOX" with its child "error_txt".
//
// Beyond the plain state table:
//   - a TR user-information answer is stored and leaves the state alone;
//   - TR error 6 is a warning like error 5: the list is asked for again;
//   - the wait for the connect answer has the scene's 300-frame limit;
//   - a chosen entry whose address is not a numeric IPv4 address or whose
//     port is 0 is refused with the error box, and the scene goes back to
//     the login instead of connecting to it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "session/net_wait.h"
#include "session/protocol.h"

struct SeverSelStr {
    int32_t seq = 0;
    int32_t number = 0;  // index of the chosen entry
    int32_t icon_ay = 0;
};

class severselect3d : public engine::Behaviour, public session::NetScene {
public:
    ENGINE_CLASS(severselect3d);
    // Frames of the refusal and disconnection pauses.
    static constexpr int kRefusalFrames = 300;
    // Machine number used online until the game server assigns one.
    static constexpr int32_t kOnlineMachineNumber = 55555;
    static constexpr const char* kAlreadyLoginText =
        "You are already logined.\n\nPrease check your login.\nand Restart application!!";
    static constexpr const char* kWrongIdText =
        "Wrong ID or PASSWORD.\n\nPlease chek your ID or Passworld.\nand Restart application!!";
    static constexpr const char* kBadEntryText =
        "Server List Error!!\nThe game server's address or port is not valid\nand Restart application!!";

    severselect3d();

    // The network step record and its waits (300-frame limit, no connecting image).
    session::NetWait net;
    NetStr& netstr() { return net.netstr; }

    int32_t Error_number = -1;
    std::array<ST_SERVERINFO, 10> PS_InfoStr{};
    ST_S_PT_TR_SERVER_LIST S_InfoStr{};
    SeverSelStr severselstr;
    bool sceneloadsw = false;
    int32_t start_user_info_sw = 0;

    // The TR server's answers.
    void SocketResponse(int iprotocal, const std::vector<uint8_t>& msgByte);
    // The server choice (state 27), each frame until the lobby is requested.
    void GamePlay();
    // The device's first IPv4 address, "0.0.0.0" when it has none.
    static std::string GetLocalIPAddress();
    // The number after the third "." of an address text; 0 when there is none.
    static int32_t last_octet(const std::string& address);
    // True for a numeric IPv4 address text ("127.0.0.1").
    static bool numeric_ipv4(const std::string& address);

    void start() override;
    void step() override;
    // The answer handler goes with the scene.
    void on_destroy() override;

    // The ends of the shared roads: the login (the link closed).
    void error_road_over() override;
    void link_lost_shown() override;
    void link_lost_over() override;

private:
    void state_step();
    void open_scene(const char* name);
    void leave_to_login();
};
