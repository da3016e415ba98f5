#pragma once
// What the scenes with a server link (login, server selection, lobby) do alike
// with the session's one link: the per-frame read, the connect steps, the
// close, and the shared error box of the scene.
#include <cstdint>
#include <string>
#include <vector>

#include "session/client_session.h"
#include "session/net_wait.h"
#include "session/pub_static.h"

namespace shell {

// Takes at most one whole message off the session's link each frame and hands
// it to the scene's answer handler. The 8192-byte buffer is the reader's and
// serves every frame: readSocket zeroes it past the payload of each message.
class LinkReader {
public:
    template <class Handler>
    void poll(Handler&& handler) {
        int code = 0;
        if (pub_static::NetWork.readSocket(code, buffer_)) handler(code, buffer_);
    }

private:
    std::vector<uint8_t> buffer_ = std::vector<uint8_t>(MAX_BUFFER_LENGTH, 0);
};

// State 0 (NET_CONNET_TRY) of the server selection and the lobby: a left-over
// link is closed; with an address, a new link is opened (a blocking connect);
// then state 1 with a new wait.
void connect_try_step(session::NetWait& net, const std::string& address, int port, SocketResponse handler);

// States 1 and 2, the waits of a connect. 1 (NET_CONNET_WAIT): once the link
// is up the wait restarts, the server's connect request goes out and the state
// is 2; until then a wait with time-out for the network error (99).
// 2 (NET_SEND_TR_WAIT): the wait for the connect answer, which moves the scene
// on; it has the scene's limit too, so a server that accepts the link and
// never answers cannot hold the scene for ever.
void connect_wait_step(session::NetWait& net, void (ClientSession::*send_connect)());

// Closes the session's link when one is open.
void close_link();

// "Canvas" > "ERROR_BOX" and its "error_txt" of the current scene become the
// global state's error box and text; the box is hidden.
void bind_error_box();

}  // namespace shell
