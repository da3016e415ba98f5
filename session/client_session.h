#pragma once
// The client's one network session: one link at a time, to the login (TR)
// server or to a game server. It opens and closes the link, gathers received
// frames without ever waiting and hands back at most one whole message per
// call, and offers one sender per request. Nothing runs on its own: each scene
// polls readSocket once per frame and passes what it returns to its own answer
// handler; the session never calls a handler itself.
//
// One process-wide instance (ClientSession::instance(), also pub_static::NetWork)
// serves every scene of the run; the sequence counters are process-wide too.
//
// The bytes travel over a session::Link: a TCP connection unless a test has
// installed another link with use_link_factory (the in-memory link of the
// tests), so scenes and components run frame by frame without sockets.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "session/answers.h"
#include "session/link.h"
#include "session/marshal.h"
#include "session/packet.h"
#include "session/protocol.h"

// The answer handler of a scene: the protocol code and the payload of one
// message (as many bytes as the frame carried).
using SocketResponse = std::function<void(int iProtocal, const std::vector<uint8_t>& msgByte)>;

class ClientSession {
public:
    // Link kind of an open link (EHttpSessionType); only E_HST_TCPIP opens one.
    static constexpr int32_t kTcpLink = 3;
    // Receive buffer asked of the system for every link.
    static constexpr int kReceiveBufferBytes = session::TcpLink::kReceiveBufferBytes;

    ClientSession();
    ~ClientSession();
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    // The session of the run.
    static ClientSession& instance();

    // --- fields ------------------------------------------------------------
    SocketResponse onSocketResponse;  // stored by the scenes; never called here
    bool m_bSocketReady = false;      // a link is open and usable
    std::array<uint8_t, 4> m_ipaddress{};  // parsed address of the current link
    std::string m_strHost = "0.0.0.0";
    int32_t m_iPort = 15320;
    std::unique_ptr<session::Link> mySocket;  // absent when closed
    int32_t m_iReadBuff_cnt = 0;       // bytes of the current frame read so far
    uint32_t m_uiReadBuff_target = 4;  // bytes the current frame needs
    std::array<uint8_t, MAX_BUFFER_LENGTH> m_byReadBuff_data{};  // the frame being read
    int32_t m_iSocketType = kTcpLink;
    size_t m_uiLastPayloadLength = 0;  // payload bytes of the last message returned

    // The two process-wide sequence counters (shared with the frame codec).
    static uint32_t& mCurrentPacketNumber() { return PacketCodec::mCurrentPacketNumber; }
    static uint32_t& mLastReadPacketNumber() { return PacketCodec::mLastReadPacketNumber; }

    // --- link --------------------------------------------------------------
    // The links of later connections come from `make`; an empty factory goes
    // back to TCP. A link already open stays as it is until it is closed.
    void use_link_factory(session::LinkFactory make) { link_factory_ = std::move(make); }
    // Resets both sequence counters and the partial frame. Type 3 (TCP): keeps
    // the address and port and opens a new link to the numeric IPv4 address,
    // waiting at most the link's connect time-out; false with "Socket error:" in
    // the log when that fails. Any other type opens nothing and returns true
    // (type 1 logs "Websocket define off"). The callback is not used.
    bool BeginSocket(int iSocktype, const std::string& strAddress, int iport, SocketResponse in_funcrecv = {});
    // Closes the link (harmless when none is open) and drops any partial frame.
    void EndSocket();
    // Takes what has arrived without waiting. True when a whole message is in:
    // out_iprotocal is its code and outbyData (resized to 8192 bytes, zero past
    // the payload) its payload. A frame that arrives in pieces is gathered over
    // several calls. Peer close, a poll or read failure and a frame length above
    // 8192 close the link.
    bool readSocket(int& out_iprotocal, std::vector<uint8_t>& outbyData);
    // Bytes of payload the last message that readSocket returned carried.
    size_t last_payload_size() const { return m_uiLastPayloadLength; }

    // --- frame and records ---------------------------------------------------
    // The cipher's seed, multiplier and addend shared with the servers (the
    // settings over the built-in defaults; never logged).
    static int32_t KEY() { return PacketCodec::cipher_constants().KEY; }
    static int32_t C1() { return PacketCodec::cipher_constants().C1; }
    static int32_t C2() { return PacketCodec::cipher_constants().C2; }
    static bool Encrypt(std::span<const uint8_t> source, std::span<uint8_t> destination, uint32_t length) {
        return PacketCodec::Encrypt(source, destination, length);
    }
    static bool Decrypt(std::span<const uint8_t> source, std::span<uint8_t> destination, uint32_t length) {
        return PacketCodec::Decrypt(source, destination, length);
    }
    // Sends one frame with the first packetLength bytes of packet. False only
    // when the payload is too long (nothing sent, counter unchanged); a failed
    // write closes the link and still returns true.
    bool WritePacket(uint32_t protocol, std::span<const uint8_t> packet, int packetLength);
    static bool ReadPacket(std::span<const uint8_t> in_packet, int in_packetLength, int& out_iprotocol,
                           std::span<uint8_t> out_bypacket) {
        return PacketCodec::ReadPacket(in_packet, in_packetLength, out_iprotocol, out_bypacket);
    }
    template <marshal::Record T>
    static std::vector<uint8_t> StructToByte(const T& obj) {
        return marshal::StructToByte(obj);
    }
    template <marshal::Record T>
    static T ByteToStruct(std::span<const uint8_t> buffer) {
        return marshal::ByteToStruct<T>(buffer);
    }

    // --- requests to the TR server -----------------------------------------
    void SendTRConnect();
    void SendTRDisConnect();
    void SendPingAck(int ipingAckProtocal);
    void SendTRChannelEnter(uint16_t usIdType, uint16_t uslogintype, const std::string& strUserid,
                            const std::string& strUserPwd, const std::string& stridf);
    void SendTRServerList(int in_userpid);
    void SendTRForceLogout(const std::string& in_strUserid, int in_iUserPid);
    void SendTRUserInfo(int iUserPid, int iCardPid);

    // --- requests to a game server -----------------------------------------
    void SendConnect();
    void SendDisConnect();
    void SendChannelEnter(uint16_t usIdtype, const std::string& userid, const std::string& userkey,
                          const std::string& stridf, uint16_t usServerType, int iUserPid);
    void SendChannelLeave(int iUserPid);
    void SendUserInfo(const std::string& in_strUserid, int in_iCardPid);
    void SendServiceEnter(uint16_t servicecode, uint16_t playmode, uint16_t pcnumber);
    void SendServiceLeave();
    void SendGamestart(int ibet, uint16_t usLv, uint16_t select, uint16_t denom, uint16_t uspreReveal);
    void SendPchg(uint32_t in_iAmount);
    void SendTimeSpend(int iValue);
    void SendGameEnd(uint16_t usPlayMode, uint16_t usChoiceType, int iChoicePoint);
    void SendSkillEnd(uint16_t usPlayMode, uint16_t usChoiceType, int iPerCent);
    void SendBonus(int iType, int iIDDCode);
    void SendLobbyInfo(uint16_t usReqStart, uint16_t usReqCount);

private:
    // A request without a record: an empty payload.
    void send_empty(uint32_t code);
    template <marshal::Record T>
    void send_record(uint32_t code, const T& rec) {
        std::vector<uint8_t> bytes = StructToByte(rec);
        WritePacket(code, bytes, static_cast<int>(bytes.size()));
    }
    // Logs the failure, closes the link and forgets the partial frame.
    void read_failed(const std::string& line);
    void reset_partial_frame();

    session::LinkFactory link_factory_;
};
