#pragma once
// The patcher: brings a local folder of files up to date from the patch server
// over FTP. It fetches the server's version list "sVersion", compares it with
// the local list "cVersion.lst", downloads every file that is missing or older
// locally and rewrites "cVersion.lst" after each finished file. A state machine
// stepped once per frame; the transfer itself advances on the same frame loop
// and reports through a progress and a completion handler.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ftp_client.h"
#include "engine/object.h"
#include "shell/version_list.h"

namespace shell {

// A stopwatch that can be started, reset (stopped at zero) and read.
class Stopwatch {
public:
    void start();
    void reset();
    double elapsed_seconds() const;

private:
    using Clock = std::chrono::steady_clock;
    bool running_ = false;
    Clock::duration accumulated_{};
    Clock::time_point since_{};
};

// The patch server's FTP root and account, from the settings.
std::string patch_ftp_root();
std::string patch_ftp_user();
std::string patch_ftp_password();

}  // namespace shell

class Z4PatchManager : public engine::Behaviour {
public:
    ENGINE_CLASS(Z4PatchManager);
    static constexpr const char* strVersionServerFile = "sVersion";
    static constexpr const char* strVersionClientFile = "cVersion.lst";

    // Base locations of the version list and of the patch files, shared by every
    // instance; until set they are the patch server's FTP root.
    Z4PatchManager() = default;
    // The transfer handlers hold this object's address: it stays where it is.
    Z4PatchManager(const Z4PatchManager&) = delete;
    Z4PatchManager& operator=(const Z4PatchManager&) = delete;

    static std::string BaseVersionURL();
    static void BaseVersionURL(std::string url);
    static std::string BaseDownloadingURL();
    static void BaseDownloadingURL(std::string url);

    // Component start: lists emptied, state 0.
    void Start();
    // One step per frame: advances the running transfer, then the state.
    void Update();
    void start() override { Start(); }
    void step() override { Update(); }

    void DownLoadStart();
    void DownLoadCancel();
    // 0 idle, 1 finished, -1 failed, 2 busy.
    int32_t DownLoadStatus() const;
    void SetSourceAssetBundleDirectory(const std::string& relativePath);
    void SetSourceAssetBundleURL(const std::string& absolutePath);
    // The text at `link`, fetched in one blocking call (bounded in time); empty
    // when the fetch fails.
    std::string connectToServer(const std::string& link);

    // The local folder, a plain prefix of local file names.
    std::string m_strAppdataLocation;
    int32_t m_iStatus_Download = 0;
    bool m_bDownloadFlag = false;
    std::string m_strDownloadFileName;
    std::vector<ST_VERSION> m_vtServer;
    std::vector<ST_VERSION> m_vtClient;
    std::vector<ST_VERSION> m_vtUpdateList;
    int32_t m_iFileTotCnt = 0;
    int32_t m_iFilePosCnt = 0;
    int32_t m_iProgress = 0;
    std::string strNoti;
    std::string strProgress;
    shell::Stopwatch swDwSpeed;
    std::unique_ptr<engine::FtpClient> m_webClient;

    // The transfer client's two notifications.
    void on_progress(const engine::FtpProgress& p);
    void on_completion(const engine::FtpCompletion& c);

private:
    static inline std::optional<std::string> m_strVersionServerAddress;
    static inline std::optional<std::string> m_strPatchServerAddress;

    void compare_versions();
    // Reads a version list file into `list`; false when it cannot be read.
    bool read_list(const std::string& path, std::vector<ST_VERSION>& list, std::string* error);
    bool write_client_list(std::string* error);
    bool start_transfer(const std::string& base, const std::string& name, std::string* error);
};
