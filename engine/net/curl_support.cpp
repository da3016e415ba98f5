/*
 * Holds the setup, location checks and error text that libcurl transfers share. ensure_curl_global
 * has to run before a handle is created, and configure_transfer then prepares that handle; the two
 * URL helpers work on plain text and need no handle.
 */
#include "engine/net/curl_support.h"

#include <cctype>
#include <mutex>

#include "engine/net/tcp_client.h"
#include "engine/settings.h"

namespace engine::net_detail {

void ensure_curl_global() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string curl_error_text(CURLcode code, const char* error_buffer) {
    std::string text = curl_easy_strerror(code);
    if (error_buffer != nullptr && error_buffer[0] != '\0') {
        std::string detail = error_buffer;
        // Trailing line ends go first, so that a detail equal to the general message is recognised
        // and not printed twice.
        while (!detail.empty() && (detail.back() == '\n' || detail.back() == '\r')) {
            detail.pop_back();
        }
        if (!detail.empty() && detail != text) text += ": " + detail;
    }
    return text;
}

// libcurl keeps the error_buffer pointer, so the buffer must hold CURL_ERROR_SIZE bytes and
// outlive the handle's use; the user and password strings are copied.
void configure_transfer(CURL* easy, char* error_buffer, const std::string& user, const std::string& password) {
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(Settings::instance().integer(setting::connect_timeout_ms)));
    if (!user.empty()) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, password.c_str());
    }
}

std::string url_scheme(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return {};
        }
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

bool url_has_credential(const std::string& url) {
    auto start = url.find("://");
    if (start == std::string::npos) return false;
    start += 3;
    auto end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos
                                                                        : end - start);
    return authority.find('@') != std::string::npos;
}

}  // namespace engine::net_detail
