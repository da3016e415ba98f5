/*
 * Runs one FTP download at a time on a libcurl multi handle that moves only when poll is called.
 * download checks its arguments, opens a ".part" file and hands a Transfer to the multi handle;
 * poll then moves bytes, reports progress and, at the end, closes and renames the file. Success,
 * failure and cancellation during poll all pass through finish, which frees the transfer before
 * calling the completion handler. A non-null transfer_ is what marks the client as busy.
 */
#include "engine/net/ftp_client.h"

#include "engine/net/curl_support.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <curl/curl.h>

namespace engine {

// State of one running download. libcurl holds raw pointers to this object and to its error
// buffer, so it lives on the heap and must stay there until the easy handle is cleaned up.
struct FtpClient::Transfer {
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    std::string url;
    std::string local_path;
    std::string temp_path;
    char error_buffer[CURL_ERROR_SIZE] = {};
    // Last byte count given to the progress handler; -1 differs from any real count, so the first
    // poll reports even 0 bytes.
    int64_t reported = -1;
    bool cancel_requested = false;
    int write_errno = 0;

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        if (bytes == 0) return 0;
        if (std::fwrite(data, 1, bytes, t->file) != bytes) {
            // A short write may leave errno at 0; EIO stands in then, because poll adds the
            // system's reason only for a non-zero value.
            t->write_errno = errno != 0 ? errno : EIO;
            return 0;  // makes libcurl end the transfer with a write error
        }
        return bytes;
    }

    // Closes the file and removes the partial download.
    void discard() {
        if (file != nullptr) {
            std::fclose(file);
            file = nullptr;
        }
        std::remove(temp_path.c_str());
    }
};

FtpClient::FtpClient(std::string user, std::string password, ProgressHandler on_progress,
                     CompletionHandler on_completion)
    : user_(std::move(user)),
      password_(std::move(password)),
      on_progress_(std::move(on_progress)),
      on_completion_(std::move(on_completion)) {}

FtpClient::~FtpClient() {
    if (transfer_) {
        // The easy handle leaves the multi handle before either is cleaned up, and the file is
        // closed only once libcurl can no longer write to it.
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer_->easy);
        curl_easy_cleanup(transfer_->easy);
        transfer_->discard();
        transfer_.reset();
    }
    if (multi_ != nullptr) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool FtpClient::busy() const {
    return transfer_ != nullptr;
}

bool FtpClient::download(const std::string& url, const std::string& local_path,
                         std::string* error) {
    auto refuse = [error](std::string text) {
        if (error != nullptr) *error = std::move(text);
        return false;
    };
    if (transfer_) return refuse("a transfer is already running");
    if (net_detail::url_has_credential(url)) {
        // Never echo the location: it holds a secret.
        return refuse("the location holds a user name or password; pass them as the credential");
    }
    std::string scheme = net_detail::url_scheme(url);
    if (scheme != "ftp" && scheme != "ftps") {
        return refuse("not an FTP location: '" + url + "'");
    }
    if (local_path.empty()) return refuse("no local file named");

    net_detail::ensure_curl_global();
    // Created by the first download and kept for later ones; the destructor frees it.
    if (multi_ == nullptr) {
        multi_ = curl_multi_init();
        if (multi_ == nullptr) return refuse("the transfer library could not start");
    }

    auto t = std::make_unique<Transfer>();
    t->url = url;
    t->local_path = local_path;
    // In the target's own folder ("a.bin" becomes "a.bin.part"), so the final rename stays within
    // one directory. Opening with "wb" empties a partial file left from earlier.
    t->temp_path = local_path + ".part";
    t->file = std::fopen(t->temp_path.c_str(), "wb");
    if (t->file == nullptr) {
        return refuse("cannot write '" + t->temp_path + "': " + std::strerror(errno));
    }
    t->easy = curl_easy_init();
    if (t->easy == nullptr) {
        t->discard();
        return refuse("the transfer library could not start");
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Holds the handle itself to the same two schemes as the check above.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    net_detail::configure_transfer(e, t->error_buffer, user_, password_);
    CURLMcode mc = curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    if (mc != CURLM_OK) {
        curl_easy_cleanup(e);
        t->discard();
        return refuse(std::string("the transfer could not start: ") + curl_multi_strerror(mc));
    }
    // Ownership passes to the client only after every step has worked, so a refusal leaves it
    // idle. Moving the unique_ptr does not move the Transfer, and the pointers given to libcurl
    // stay valid.
    transfer_ = std::move(t);
    return true;
}

void FtpClient::cancel() {
    // Only sets a flag, which makes it usable from inside the progress handler, while poll is
    // still working with the transfer.
    if (transfer_) transfer_->cancel_requested = true;
}

void FtpClient::poll() {
    if (!transfer_) return;
    auto* multi = static_cast<CURLM*>(multi_);
    // Checked before libcurl runs, so no further bytes arrive once a cancellation is pending.
    if (transfer_->cancel_requested) {
        finish(FtpOutcome::cancelled, {});
        return;
    }
    int running = 0;
    curl_multi_perform(multi, &running);

    curl_off_t received = 0;
    // libcurl reports -1 for an unknown size, which the code below turns into a total and a
    // percentage of 0.
    curl_off_t total = -1;
    curl_easy_getinfo(transfer_->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (received != transfer_->reported && on_progress_) {
        transfer_->reported = received;
        FtpProgress p;
        p.received = received;
        p.total = total > 0 ? total : 0;
        // With 150 of 200 bytes received this is 15000 / 200 = 75. Multiplying first matters, as
        // 150 / 200 would be 0 in integers.
        p.percent = total > 0 ? static_cast<int>(received * 100 / total) : 0;
        if (p.percent > 100) p.percent = 100;
        on_progress_(p);
        // A handler may cancel, or even start over elsewhere; re-check.
        if (!transfer_) return;
        // A cancel made in the handler wins even if the last bytes have just arrived: the outcome
        // is cancelled and the partial file is removed.
        if (transfer_->cancel_requested) {
            finish(FtpOutcome::cancelled, {});
            return;
        }
    }

    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE || msg->easy_handle != transfer_->easy) continue;
        // Copied out of the message now, since finish removes the handle and the message is not
        // valid after that.
        CURLcode code = msg->data.result;
        if (code != CURLE_OK) {
            std::string text = net_detail::curl_error_text(code, transfer_->error_buffer);
            if (code == CURLE_WRITE_ERROR && transfer_->write_errno != 0) {
                text += ": " + std::string(std::strerror(transfer_->write_errno));
            }
            finish(FtpOutcome::failed, text);
            return;
        }
        // Closing flushes buffered bytes, so a full disk can still show up here; the rename must
        // wait until this has succeeded.
        if (std::fclose(transfer_->file) != 0) {
            transfer_->file = nullptr;
            finish(FtpOutcome::failed, std::string("cannot write '") + transfer_->temp_path +
                                           "': " + std::strerror(errno));
            return;
        }
        // Cleared because the stream is closed: if the rename fails, discard must remove the file
        // without closing it a second time.
        transfer_->file = nullptr;
        if (std::rename(transfer_->temp_path.c_str(), transfer_->local_path.c_str()) != 0) {
            finish(FtpOutcome::failed, std::string("cannot rename to '") +
                                           transfer_->local_path + "': " + std::strerror(errno));
            return;
        }
        finish(FtpOutcome::succeeded, {});
        return;
    }
}

void FtpClient::finish(FtpOutcome outcome, std::string error) {
    // Emptying transfer_ first means busy() is already false in the completion handler, which may
    // therefore start the next download. Callers in poll return straight afterwards, as transfer_
    // is then null or belongs to a new transfer.
    std::unique_ptr<Transfer> t = std::move(transfer_);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
    // After success the temporary file has already been renamed, so there is nothing to discard.
    if (outcome != FtpOutcome::succeeded) t->discard();
    FtpCompletion c;
    c.outcome = outcome;
    c.error = std::move(error);
    c.url = t->url;
    c.local_path = t->local_path;
    t.reset();
    if (on_completion_) on_completion_(c);
}

}  // namespace engine
