#include "shell/scene_link.h"

#include <utility>

#include "engine/scene.h"
#include "session/enums.h"
#include "session/pub_static.h"

namespace shell {

void connect_try_step(session::NetWait& net, const std::string& address, int port, SocketResponse handler) {
    ClientSession& link = pub_static::NetWork;
    link.EndSocket();
    if (!address.empty()) link.BeginSocket(ClientSession::kTcpLink, address, port, std::move(handler));
    net.go_wait(NETSEQ::NET_CONNET_WAIT);
}

void connect_wait_step(session::NetWait& net, void (ClientSession::*send_connect)()) {
    ClientSession& link = pub_static::NetWork;
    if (net.seq() == NETSEQ::NET_CONNET_WAIT && link.m_bSocketReady) {
        net.reset_wait();
        (link.*send_connect)();
        net.go(NETSEQ::NET_SEND_TR_WAIT);
    } else {
        net.wait(99);
    }
}

void close_link() {
    if (pub_static::NetWork.m_bSocketReady) pub_static::NetWork.EndSocket();
}

void bind_error_box() {
    pub_static::ERROR_BOX = engine::find("Canvas/ERROR_BOX");
    pub_static::error_txt = pub_static::ERROR_BOX->find("error_txt")->get<engine::Text>();
    pub_static::ERROR_BOX->set_active(false);
}

}  // namespace shell
