#include "session/link.h"

namespace session {

NetResult TcpLink::open(const std::string& address, int port) {
    tcp_.set_receive_buffer_size(kReceiveBufferBytes);
    // Bounded by the TCP client's connect time-out, so a silent server cannot
    // hold the frame loop for long.
    return tcp_.connect(address, port);
}

}  // namespace session
