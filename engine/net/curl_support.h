#pragma once
// Small pieces shared by the libcurl-based transfers of engine/net/.
#include <curl/curl.h>

#include <string>

namespace engine::net_detail {

// Initialises libcurl once for the process (before the first handle).
void ensure_curl_global();

// The text of a transfer's failure: libcurl's message for the code, followed by
// the transfer's own detail (its error buffer) when it adds something.
std::string curl_error_text(CURLcode code, const char* error_buffer);

// Sets what every transfer of ours shares on a new handle: no signals, the
// connect bounded by the setting "net.connect_timeout_ms" (default 5000),
// libcurl's error text into `error_buffer`, and, when `user` is not empty,
// the account as a credential (never inside the location).
void configure_transfer(CURL* easy, char* error_buffer, const std::string& user, const std::string& password);

// True when `url` names a user or a password inside it (scheme://user:pw@host).
bool url_has_credential(const std::string& url);

// The scheme of `url` in lower case ("ftp", "http", ...), empty when it has none.
std::string url_scheme(const std::string& url);

}  // namespace engine::net_detail
