// Writes the seed inputs of the fuzz targets from real traffic and the
// project's own writers: the frames the loopback servers send to the client's
// session over a login, a server list, a lobby and a few spins; version lists
// and remembered-ID files as the patcher and the login write them; a settings
// file and input scripts. (Scene files and bundles are copied by
// scripts/fuzz.sh from the content folder and the packer's output.)
//
//   fuzz_seeds OUT_DIR     writes OUT_DIR/<target>/<name>
#include <poll.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"
#include "session/client_session.h"
#include "session/protocol.h"
#include "shell/remember_file.h"
#include "shell/version_list.h"
#include "tools/loopback/loopback.h"

namespace fs = std::filesystem;
using loopback::Action;
using loopback::GameServer;

namespace {

// Set once by main from its only argument before any writer runs; write builds each output path
// under it, so a writer called earlier would land in the current folder.
fs::path g_out;

// Creates the target's folder on demand, so the order of the writers does not matter, and
// truncates, so a second run into the same folder replaces each seed instead of appending to it.
void write(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(g_out / target);
    std::ofstream f(g_out / target / name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Goes through the binary write, so the CR LF endings of the version list seed reach the disk
// unchanged on any platform.
void write_text(const std::string& target, const std::string& name, const std::string& text) {
    write(target, name, std::vector<uint8_t>(text.begin(), text.end()));
}

// Steps the servers and polls the session until it has a message.
bool pump(loopback::LoopbackServers& servers, ClientSession& session, int expect_code) {
    // Bounds the wait: 500 rounds with a 1 ms pause each, so a missing answer fails after half a
    // second or more instead of hanging. The servers only advance through step, which is why
    // sending a request and then just reading would not do.
    for (int i = 0; i < 500; ++i) {
        servers.step();
        int code = 0;
        std::vector<uint8_t> payload;
        // Messages with another code are read and dropped. Nothing is lost for the seeds, which
        // are taken from the servers' record of sent frames, not from what the session returns.
        // Messages behind the expected one stay for the next pump or settle.
        while (session.readSocket(code, payload))
            if (code == expect_code) return true;
        ::poll(nullptr, 0, 1);
    }
    std::fprintf(stderr, "fuzz_seeds: no answer %d\n", expect_code);
    return false;
}

// Lets pushed messages arrive.
void settle(loopback::LoopbackServers& servers, ClientSession& session) {
    // There is no code to wait for here, so it always runs its 40 rounds, about 40 ms at least,
    // and cannot fail.
    for (int i = 0; i < 40; ++i) {
        servers.step();
        int code = 0;
        std::vector<uint8_t> payload;
        while (session.readSocket(code, payload)) {
        }
        ::poll(nullptr, 0, 1);
    }
}

// Frames follow each other in sending order with no separator; each starts with its own length
// word, by which the reader splits them again.
std::vector<uint8_t> joined(const std::vector<loopback::Frame>& frames) {
    std::vector<uint8_t> out;
    for (const auto& f : frames) out.insert(out.end(), f.raw.begin(), f.raw.end());
    return out;
}

// A frame-reader input: the piece sizes, then the stream.
std::vector<uint8_t> stream_input(const std::vector<uint8_t>& pieces, const std::vector<uint8_t>& stream) {
    // The count goes into one byte that the frame reader target takes modulo 16, so at most 15
    // sizes can be given. With none, the byte is 0 and the stream arrives at once.
    std::vector<uint8_t> out{static_cast<uint8_t>(pieces.size())};
    out.insert(out.end(), pieces.begin(), pieces.end());
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

// One records input per code met: the frame as received, and its payload alone.
void write_records(const std::string& server, const std::vector<loopback::Frame>& frames) {
    std::map<uint32_t, bool> done;
    for (const auto& f : frames) {
        // Looking up a new code inserts false, so the first frame of each code is kept and later
        // ones, such as a second spin answer, are skipped.
        if (done[f.code]) continue;
        done[f.code] = true;
        // The leading byte picks the path in the records target: 0 is even and opens the rest as a
        // frame, while the 1 below is odd and decodes the rest as a bare payload.
        std::vector<uint8_t> frame{0};
        frame.insert(frame.end(), f.raw.begin(), f.raw.end());
        write("records", server + "_frame_" + std::to_string(f.code), frame);
        std::vector<uint8_t> payload{1};
        payload.insert(payload.end(), f.payload.begin(), f.payload.end());
        write("records", server + "_record_" + std::to_string(f.code), payload);
    }
}

// Plays one login and one game dialogue, each request waiting for its answer. Seeds are written
// only after both have completed, so a failure on the way writes none.
bool record_traffic() {
    loopback::LoopbackServers servers;
    std::string error;
    if (!servers.start(0, 0, &error)) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", error.c_str());
        return false;
    }
    ClientSession session;

    // Login server: connect, a refused login, a login, server list, account.
    servers.tr().script().once(C_PT_TR_CHANNEL_ENTER, loopback::TrServer::refuse(1000, 77));
    // The notice follows the list itself, and pump returns as soon as the list is there; the
    // settle after it gives the notice time to arrive.
    servers.tr().script().once(C_PT_TR_SERVER_LIST,
                               Action::standard().then(loopback::TrServer::notice(1, "Maintenance at 5")));
    if (!session.BeginSocket(ClientSession::kTcpLink, "127.0.0.1", servers.tr().port())) return false;
    session.SendTRConnect();
    if (!pump(servers, session, S_PT_TR_CONNECT)) return false;
    // The same request is sent twice: the scripted refusal answers this one, and the next gets the
    // normal success, so both answer records are seeded.
    session.SendTRChannelEnter(1, 1, "player1", "", "idf");
    if (!pump(servers, session, S_PT_TR_CHANNEL_ENTER_FAIL)) return false;
    session.SendTRChannelEnter(1, 1, "player1", "", "idf");
    if (!pump(servers, session, S_PT_TR_CHANNEL_ENTER_SUCC)) return false;
    // Looked up after the successful login because the game server's channel enter below presents
    // this session key and pid.
    const loopback::Account* account = servers.accounts().find("player1");
    if (!account) return false;
    const int32_t pid = account->user_pid;
    const int32_t card = account->card_pid;
    const std::string key = account->session_key;
    session.SendTRServerList(pid);
    if (!pump(servers, session, S_PT_TR_SERVER_LIST)) return false;
    settle(servers, session);
    session.SendTRUserInfo(pid, card);
    if (!pump(servers, session, S_PT_TR_USER_INFO)) return false;
    session.EndSocket();

    // Game server: channel, account, machine, pushed messages, spins, buy.
    servers.game().script().once(
        C_PT_USER_INFO, Action::standard()
                            .then(GameServer::notice(0, "Welcome"))
                            .then(GameServer::community_notice(10, 3, 500))
                            .then(GameServer::jackpot_progress({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))
                            .then(GameServer::time_count(20))
                            .then(GameServer::ping()));
    // Two results are queued, a win and a loss, to match the two game starts in the loop below;
    // keep the two counts equal.
    servers.game().queue_spin({.win = 100, .cu_type = 12, .cu_win = 40});
    servers.game().queue_spin({.win = 0});
    if (!session.BeginSocket(ClientSession::kTcpLink, "127.0.0.1", servers.game().port())) return false;
    session.SendConnect();
    if (!pump(servers, session, S_PT_CONNECT)) return false;
    session.SendChannelEnter(1, "player1", key, "idf", 7, pid);
    if (!pump(servers, session, S_PT_CHANNEL_ENTER)) return false;
    session.SendUserInfo("player1", card);
    if (!pump(servers, session, S_PT_USER_INFO)) return false;
    settle(servers, session);
    session.SendServiceEnter(E_SERVICE_TYPE_GAME1, 0, 3);
    if (!pump(servers, session, S_PT_SERVICE_ENTER)) return false;
    for (int i = 0; i < 2; ++i) {
        session.SendGamestart(10, 1, 0, 1, 0);
        if (!pump(servers, session, S_PT_GAME_START)) return false;
    }
    session.SendPchg(50);
    if (!pump(servers, session, S_PT_PCHG)) return false;
    // Replaces the answer to one time request with an error, so that an error frame is also among
    // the seeds.
    servers.game().script().once(C_PT_TIME_COUNT, GameServer::error(1, 18));
    session.SendTimeSpend(5);
    if (!pump(servers, session, S_PT_ERROR)) return false;
    session.EndSocket();
    servers.stop();

    const auto tr = servers.tr().traffic().sent();
    const auto game = servers.game().traffic().sent();
    write_records("tr", tr);
    write_records("game", game);
    const std::vector<uint8_t> tr_stream = joined(tr);
    const std::vector<uint8_t> game_stream = joined(game);
    write("frame_reader", "tr_whole", stream_input({}, tr_stream));
    // Sizes are stored less one: 0, 2, 6, 200 mean pieces of 1, 3, 7 and 201 bytes, taken in turn
    // until the stream ends, so length words and frames get cut at varying places.
    write("frame_reader", "tr_pieces", stream_input({0, 2, 6, 200}, tr_stream));
    write("frame_reader", "game_pieces", stream_input({11, 0, 95}, game_stream));
    // A frame longer than the buffer between two good ones ends the link.
    std::vector<uint8_t> too_long(game.front().raw);
    // The first four bytes are a little-endian length of 0x2001, or 8193, one more than the
    // 8192-byte buffer. Two filler bytes follow, since the length alone must end the link.
    too_long.insert(too_long.end(), {0x01, 0x20, 0x00, 0x00, 0x55, 0x55});
    too_long.insert(too_long.end(), game.back().raw.begin(), game.back().raw.end());
    write("frame_reader", "too_long", stream_input({3}, too_long));
    return true;
}

void write_version_lists() {
    // Both titles appear again in the server list below, there as 1.0.4 and 2.10.0, while new
    // file.bin is only in that list.
    std::vector<ST_VERSION> local = {{1, 0, 3, "data/bundles.dat", "", "", 0}, {2, 1, 0, "Android", "", "", 0}};
    write_text("version_list", "cVersion.lst", shell::write_version_list(local));
    // A server list as the patch server keeps it: CR LF, DIR and REG lines,
    // markers in another case, a line outside any entry.
    write_text("version_list", "sVersion",
               "; patch list\r\n<BEGIN>\r\nVER=1.0.4\r\nTIT=data/bundles.dat\r\nDIR=data\r\nREG=0\r\n<END>\r\n"
               "<begin>\r\nVER=2.10.0\r\nTIT=Android\r\n<end>\r\n<BEGIN>\r\nVER= 3 . 0 . 1 \r\nTIT=new file.bin\r\n"
               "<END>\r\n");
}

void write_remember_files() {
    write("remember", "remember_on", shell::encode_remember(true, "player1"));
    write("remember", "remember_off", shell::encode_remember(false, ""));
    // The ID is 152 bytes but 151 characters, as its last character takes two bytes in UTF-8.
    write("remember", "remember_long", shell::encode_remember(true, std::string(150, 'x') + "\xC3\xA9"));
}

void write_json() {
    // Mixes text, negative and positive integers, a fraction and a boolean, so the target's reads
    // by type meet values of other types too.
    write_text("json", "settings.json",
               "{\n  \"tr_server.address\": \"127.0.0.1\",\n  \"tr_server.port\": 13510,\n"
               "  \"cipher.key\": \"0x3A6F1C2D\",\n  \"cipher.c1\": -12345,\n  \"net.connect_timeout_ms\": 2500,\n"
               "  \"reachability\": 2,\n  \"paced\": true,\n  \"volume\": 0.75,\n  \"version_text\": \"Ver.1.00.00\"\n}\n");
    write_text("json", "input.json",
               "[ {\"frame\": 3, \"press\": \"Canvas/Button_Play\"},\n"
               "  {\"frame\": 4, \"key_up\": \"Escape\", \"for\": 2},\n"
               "  {\"frame\": 5, \"touch\": 2, \"for\": 3},\n"
               "  {\"frame\": 6, \"mouse\": \"down\"}, {\"frame\": 7, \"mouse\": \"held\"},\n"
               "  {\"frame\": 8, \"type\": \"Canvas/InputID\", \"text\": \"player1\"},\n"
               "  {\"frame\": 9, \"toggle\": \"Canvas/remember\", \"on\": true} ]\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT_DIR\n");
        return 2;
    }
    g_out = argv[1];
    engine::LogCapture quiet;
    // Runs first because it is the only step that reports failure; the writers after it need no
    // server.
    if (!record_traffic()) {
        std::fprintf(stderr, "fuzz_seeds: recording the loopback traffic failed\n");
        return 1;
    }
    write_version_lists();
    write_remember_files();
    write_json();
    return 0;
}
