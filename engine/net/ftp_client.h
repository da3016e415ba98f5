#pragma once
// Downloads one remote file at a time over FTP with libcurl, without threads:
// the transfer advances, and reports its progress and its completion, only
// inside poll(), which the frame loop calls once per frame. The account's user
// name and password are handed to libcurl as a credential, never put inside a
// location. The file is written under a temporary name and renamed to the
// target only once complete, so a failed or cancelled transfer leaves no part
// of a file under the target's name. Nothing downloaded is ever executed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct FtpProgress {
    int percent = 0;         // 0..100; 0 while the size is unknown
    int64_t received = 0;    // bytes received so far
    int64_t total = 0;       // bytes of the whole file; 0 while unknown
};

enum class FtpOutcome { succeeded, cancelled, failed };

struct FtpCompletion {
    FtpOutcome outcome = FtpOutcome::failed;
    std::string error;       // the reason when failed
    std::string url;         // the remote location
    std::string local_path;  // the target file
};

class FtpClient {
public:
    using ProgressHandler = std::function<void(const FtpProgress&)>;
    using CompletionHandler = std::function<void(const FtpCompletion&)>;

    // `user` empty: an anonymous login.
    FtpClient(std::string user, std::string password, ProgressHandler on_progress,
              CompletionHandler on_completion);
    ~FtpClient();  // abandons a running transfer silently and removes its partial file
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Starts downloading `url` (ftp:// or ftps://, without a user name or
    // password in it) into `local_path`. Returns false with a message at once
    // when the transfer cannot start (a transfer already runs, a bad location,
    // a target that cannot be written); the completion handler is then not called.
    bool download(const std::string& url, const std::string& local_path, std::string* error);

    // Cancels the running transfer; the next poll() reports the cancellation.
    void cancel();

    // Advances the transfer without waiting; calls the progress handler when
    // the received count changed and the completion handler once when the
    // transfer has ended.
    void poll();

    bool busy() const;

private:
    struct Transfer;
    void finish(FtpOutcome outcome, std::string error);

    std::string user_;
    std::string password_;
    ProgressHandler on_progress_;
    CompletionHandler on_completion_;
    void* multi_ = nullptr;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
