#include "session/client_session.h"

#include <arpa/inet.h>

#include <cstring>

#include "engine/log.h"
#include "engine/trace.h"

ClientSession::ClientSession() = default;
ClientSession::~ClientSession() = default;

ClientSession& ClientSession::instance() {
    static ClientSession session;
    return session;
}

void ClientSession::reset_partial_frame() {
    m_iReadBuff_cnt = 0;
    m_uiReadBuff_target = 4;
}

bool ClientSession::BeginSocket(int iSocktype, const std::string& strAddress, int iport, SocketResponse in_funcrecv) {
    (void)in_funcrecv;
    PacketCodec::reset_counters();
    reset_partial_frame();
    if (iSocktype != kTcpLink) {
        if (iSocktype == E_HST_WEB_SOCKET) engine::log_debug("Websocket define off");
        return true;
    }
    m_strHost = strAddress;
    m_iPort = iport;
    m_iSocketType = kTcpLink;
    m_bSocketReady = false;

    in_addr parsed{};
    if (inet_pton(AF_INET, strAddress.c_str(), &parsed) != 1) {
        engine::log_debug("Socket error: not a numeric IPv4 address: '" + engine::outside(strAddress) + "'");
        EndSocket();
        return false;
    }
    std::memcpy(m_ipaddress.data(), &parsed.s_addr, 4);

    // Every connection gets a link of its own.
    if (mySocket) mySocket->close();
    mySocket = link_factory_ ? link_factory_() : std::make_unique<session::TcpLink>();
    engine::NetResult r = mySocket ? mySocket->open(strAddress, iport) : engine::NetResult::failure("no link");
    if (!r) {
        engine::log_debug("Socket error: " + engine::outside(r.error));
        EndSocket();
        return false;
    }
    m_bSocketReady = true;
    return true;
}

void ClientSession::EndSocket() {
    m_bSocketReady = false;
    // A frame cut off by the close must not be taken for the start of the
    // next link's first frame.
    reset_partial_frame();
    if (m_iSocketType == E_HST_WEB_SOCKET) return;
    if (mySocket) {
        mySocket->close();
        mySocket.reset();
    }
}

void ClientSession::read_failed(const std::string& line) {
    engine::log_debug(line);
    EndSocket();
}

bool ClientSession::readSocket(int& out_iprotocal, std::vector<uint8_t>& outbyData) {
    if (m_iSocketType != kTcpLink || !m_bSocketReady || !mySocket) return false;

    engine::NetResult poll = mySocket->poll();
    if (!poll) {
        read_failed("Socket Exception Readsocket: " + engine::outside(poll.error));
        return false;
    }
    if (poll.count == 0) return false;

    // Take what this frame still needs and no more: the length word first,
    // then the rest. Whatever has not arrived yet is taken on a later call;
    // a stream that has ended reads as closed.
    while (static_cast<uint32_t>(m_iReadBuff_cnt) < m_uiReadBuff_target) {
        const auto have = static_cast<uint32_t>(m_iReadBuff_cnt);
        engine::NetResult r = mySocket->read(m_byReadBuff_data.data() + have, m_uiReadBuff_target - have);
        if (!r) {
            read_failed("Socket Exception Readsocket: " + engine::outside(r.error));
            return false;
        }
        if (r.count == 0) {
            if (r.closed) read_failed("Socket Poll disconnect:");
            return false;
        }
        m_iReadBuff_cnt += static_cast<int32_t>(r.count);
        if (have < 4 && m_iReadBuff_cnt >= 4) {
            uint32_t length = static_cast<uint32_t>(m_byReadBuff_data[0]) |
                              static_cast<uint32_t>(m_byReadBuff_data[1]) << 8 |
                              static_cast<uint32_t>(m_byReadBuff_data[2]) << 16 |
                              static_cast<uint32_t>(m_byReadBuff_data[3]) << 24;
            if (length > static_cast<uint32_t>(MAX_BUFFER_LENGTH)) {
                // The stream cannot be resynchronised past a frame that does
                // not fit: close the link.
                read_failed("Socket Exception Readsocket: frame length " + std::to_string(length) +
                            " above " + std::to_string(MAX_BUFFER_LENGTH));
                return false;
            }
            // A length below 12 ends the read here; the frame is refused below.
            m_uiReadBuff_target = length;
        }
    }

    const int length = m_iReadBuff_cnt;
    reset_partial_frame();
    outbyData.assign(static_cast<size_t>(MAX_BUFFER_LENGTH), 0);
    int code = 0;
    if (!ReadPacket(std::span<const uint8_t>(m_byReadBuff_data.data(), static_cast<size_t>(length)), length, code,
                    outbyData)) {
        return false;
    }
    out_iprotocal = code;
    m_uiLastPayloadLength = static_cast<size_t>(length - PacketCodec::kHeaderLength);
    // Code, number and size only: payloads carry passwords and keys.
    engine::trace("frame_received", {{"code", code},
                                     {"seq", PacketCodec::mLastReadPacketNumber},
                                     {"size", length - PacketCodec::kHeaderLength}});
    return true;
}

bool ClientSession::WritePacket(uint32_t protocol, std::span<const uint8_t> packet, int packetLength) {
    std::optional<std::vector<uint8_t>> frame = PacketCodec::build_frame(protocol, packet, packetLength);
    if (!frame) return false;
    if (!mySocket || !mySocket->is_open()) {
        EndSocket();
        return true;
    }
    engine::NetResult r = mySocket->write(frame->data(), frame->size());
    if (!r) {
        engine::log_debug("Socket error: " + engine::outside(r.error));
        EndSocket();
        return true;
    }
    engine::trace("frame_sent", {{"code", protocol}, {"seq", PacketCodec::mCurrentPacketNumber}, {"size", packetLength}});
    return true;
}

void ClientSession::send_empty(uint32_t code) {
    WritePacket(code, {}, 0);
}

// --- TR server ---------------------------------------------------------------

void ClientSession::SendTRConnect() {
    send_empty(C_PT_TR_CONNECT);
}

void ClientSession::SendTRDisConnect() {
    send_empty(C_PT_TR_DISCONNECT);
}

void ClientSession::SendPingAck(int ipingAckProtocal) {
    send_empty(static_cast<uint32_t>(ipingAckProtocal));
}

void ClientSession::SendTRChannelEnter(uint16_t usIdType, uint16_t uslogintype, const std::string& strUserid,
                                       const std::string& strUserPwd, const std::string& stridf) {
    ST_C_PT_TR_CHANNEL_ENTER rec;
    rec.iProtocalVersion = static_cast<uint32_t>(D_TRSERVER_VER);
    rec.usIdType = usIdType;
    rec.usLoginType = uslogintype;
    rec.wszUserID = strUserid;
    rec.wszUserPWD = strUserPwd;
    rec.wszIdentifier = stridf;
    send_record(C_PT_TR_CHANNEL_ENTER, rec);
}

void ClientSession::SendTRServerList(int in_userpid) {
    ST_C_PT_TR_SERVER_LIST rec;
    rec.usStartServerIdx = 0;
    rec.iUserPid = in_userpid;
    send_record(C_PT_TR_SERVER_LIST, rec);
}

void ClientSession::SendTRForceLogout(const std::string& in_strUserid, int in_iUserPid) {
    ST_C_PT_TR_USER_FORCEFUL_LOGOUT rec;
    rec.iProtocalVersion = D_TRSERVER_VER;
    rec.iUserPid = in_iUserPid;
    rec.wszUserID = in_strUserid;
    send_record(C_PT_TR_USER_FORCEFUL_LOGOUT, rec);
}

void ClientSession::SendTRUserInfo(int iUserPid, int iCardPid) {
    ST_C_PT_TR_USER_INFO rec;
    rec.iUserPid = iUserPid;
    rec.iCardPid = iCardPid;
    send_record(C_PT_TR_USER_INFO, rec);
}

// --- game server ---------------------------------------------------------------

void ClientSession::SendConnect() {
    send_empty(C_PT_CONNECT);
}

void ClientSession::SendDisConnect() {
    send_empty(C_PT_DISCONNECT);
}

void ClientSession::SendChannelEnter(uint16_t usIdtype, const std::string& userid, const std::string& userkey,
                                     const std::string& stridf, uint16_t usServerType, int iUserPid) {
    ST_C_PT_CHANNEL_ENTER rec;
    rec.iProtocalVersion = D_GAME_CLIENT_VERSION;
    rec.usIdType = usIdtype;
    rec.iUserPid = iUserPid;
    rec.usServerType = usServerType;
    rec.wszUserID = userid;
    rec.wszUserKey = userkey;
    rec.wszIdentifier = stridf;
    // The session key stays out of the log.
    engine::log_debug("SendChannelEnter ver:" + std::to_string(D_GAME_CLIENT_VERSION) +
                      " id:" + engine::outside(userid) +
                      " servertype:" + std::to_string(usServerType));
    send_record(C_PT_CHANNEL_ENTER, rec);
}

void ClientSession::SendChannelLeave(int iUserPid) {
    ST_C_PT_CHANNEL_LEAVE rec;
    rec.iProtocalVersion = D_GAME_CLIENT_VERSION;
    rec.iUserPid = iUserPid;
    send_record(C_PT_CHANNEL_LEAVE, rec);
}

void ClientSession::SendUserInfo(const std::string& in_strUserid, int in_iCardPid) {
    ST_C_PT_USER_INFO rec;
    rec.wszUserID = in_strUserid;
    rec.iCardPid = in_iCardPid;
    send_record(C_PT_USER_INFO, rec);
}

void ClientSession::SendServiceEnter(uint16_t servicecode, uint16_t playmode, uint16_t pcnumber) {
    // The record's field order differs from the arguments'.
    ST_C_PT_SERVICE_ENTER rec;
    rec.usPlayMode = playmode;
    rec.usServiceCode = servicecode;
    rec.usPCNumber = pcnumber;
    send_record(C_PT_SERVICE_ENTER, rec);
}

void ClientSession::SendServiceLeave() {
    send_record(C_PT_SERVICE_LEAVE, ST_C_PT_SERVICE_LEAVE{});
}

void ClientSession::SendGamestart(int ibet, uint16_t usLv, uint16_t select, uint16_t denom, uint16_t uspreReveal) {
    ST_C_PT_GAME_START rec;
    rec.nBet = ibet;
    rec.nLv = usLv;
    rec.nSelect = select;
    rec.nDenom = denom;
    rec.uspreReveal = uspreReveal;
    send_record(C_PT_GAME_START, rec);
}

void ClientSession::SendPchg(uint32_t in_iAmount) {
    ST_C_PT_PCHG rec;
    rec.iChargeMoney = in_iAmount;
    send_record(C_PT_PCHG, rec);
}

void ClientSession::SendTimeSpend(int iValue) {
    ST_C_PT_TIME_COUNT rec;
    rec.iSpendTime = iValue;
    send_record(C_PT_TIME_COUNT, rec);
}

void ClientSession::SendGameEnd(uint16_t usPlayMode, uint16_t usChoiceType, int iChoicePoint) {
    ST_C_PT_GAME_END rec;
    rec.usPlayMode = usPlayMode;
    rec.usChoiceType = usChoiceType;
    rec.iChoicePoint = iChoicePoint;
    send_record(C_PT_GAME_END, rec);
}

void ClientSession::SendSkillEnd(uint16_t usPlayMode, uint16_t usChoiceType, int iPerCent) {
    ST_C_PT_SKILL_END rec;
    rec.usPlayMode = usPlayMode;
    rec.usChoiceType = usChoiceType;
    rec.iPerCent = iPerCent;
    send_record(C_PT_SKILL_END, rec);
}

void ClientSession::SendBonus(int iType, int iIDDCode) {
    ST_C_PT_BONUS rec;
    rec.iType = iType;
    rec.iIDDCode = iIDDCode;
    send_record(C_PT_BONUS, rec);
}

void ClientSession::SendLobbyInfo(uint16_t usReqStart, uint16_t usReqCount) {
    ST_C_PT_SERVER_LOBBY_INFO rec;
    rec.usReqStart = usReqStart;
    rec.usReqCount = usReqCount;
    send_record(C_PT_SERVER_LOBBY_INFO, rec);
}
