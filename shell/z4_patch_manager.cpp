#include "shell/z4_patch_manager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/settings.h"
#include "shell/client_settings.h"
#include "shell/file_replace.h"

namespace shell {

void Stopwatch::start() {
    if (running_) return;
    running_ = true;
    since_ = Clock::now();
}

void Stopwatch::reset() {
    running_ = false;
    accumulated_ = {};
}

double Stopwatch::elapsed_seconds() const {
    Clock::duration d = accumulated_;
    if (running_) d += Clock::now() - since_;
    return std::chrono::duration<double>(d).count();
}

std::string patch_ftp_root() {
    // A folder: always ends in "/", so a file name can follow it directly.
    std::string root = engine::Settings::instance().text(setting::patch_ftp_root);
    if (!root.empty() && root.back() != '/') root += '/';
    return root;
}

std::string patch_ftp_user() {
    return engine::Settings::instance().text(setting::patch_ftp_user);
}

std::string patch_ftp_password() {
    return engine::Settings::instance().text(setting::patch_ftp_password);
}

}  // namespace shell

namespace {

std::string fixed2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The remote location of a file: the base is a plain prefix and the name
// follows it percent-encoded as a path, so that "#", "?", ";" or "%" stay part
// of the name.
std::string remote_location(const std::string& base, const std::string& name) {
    return base + shell::url_path_encode(name);
}

}  // namespace

std::string Z4PatchManager::BaseVersionURL() {
    return m_strVersionServerAddress ? *m_strVersionServerAddress : shell::patch_ftp_root();
}

void Z4PatchManager::BaseVersionURL(std::string url) {
    m_strVersionServerAddress = std::move(url);
}

std::string Z4PatchManager::BaseDownloadingURL() {
    return m_strPatchServerAddress ? *m_strPatchServerAddress : shell::patch_ftp_root();
}

void Z4PatchManager::BaseDownloadingURL(std::string url) {
    m_strPatchServerAddress = std::move(url);
}

void Z4PatchManager::Start() {
    m_vtServer.clear();
    m_vtClient.clear();
    m_vtUpdateList.clear();
    m_iStatus_Download = 0;
}

void Z4PatchManager::DownLoadStart() {
    if (!m_strAppdataLocation.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(m_strAppdataLocation, ec);
        if (ec) engine::log_debug("patch folder could not be created: " + engine::outside(ec.message()));
    }
    m_bDownloadFlag = false;
    m_strDownloadFileName.clear();
    swDwSpeed.reset();
    // A new run starts from empty lists; what an earlier run read stays out.
    m_vtServer.clear();
    m_vtClient.clear();
    m_vtUpdateList.clear();
    m_iFileTotCnt = 0;
    m_iFilePosCnt = 0;
    m_iProgress = 0;
    strProgress.clear();
    m_webClient.reset();
    m_webClient = std::make_unique<engine::FtpClient>(
        shell::patch_ftp_user(), shell::patch_ftp_password(),
        [this](const engine::FtpProgress& p) { on_progress(p); },
        [this](const engine::FtpCompletion& c) { on_completion(c); });
    m_iStatus_Download = 1;
}

void Z4PatchManager::DownLoadCancel() {
    if (m_webClient) m_webClient->cancel();
}

int32_t Z4PatchManager::DownLoadStatus() const {
    switch (m_iStatus_Download) {
        case 0: return 0;
        case 6: return 1;
        case 99: return -1;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: return 2;
        default: return 0;
    }
}

void Z4PatchManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    // The client runs as the mobile platform: the folder is taken as the
    // platform gives it, without a "file://" prefix.
    m_strAppdataLocation = engine::app().streaming_assets_folder() + relativePath;
}

void Z4PatchManager::SetSourceAssetBundleURL(const std::string& absolutePath) {
    m_strAppdataLocation = absolutePath + "Android" + "/";
}

bool Z4PatchManager::start_transfer(const std::string& base, const std::string& name, std::string* error) {
    const std::string local = m_strAppdataLocation + name;
    std::filesystem::path parent = std::filesystem::path(local).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            *error = "cannot create folder: " + ec.message();
            return false;
        }
    }
    return m_webClient && m_webClient->download(remote_location(base, name), local, error);
}

void Z4PatchManager::Update() {
    if (m_webClient) m_webClient->poll();

    switch (m_iStatus_Download) {
        case 1: {
            strNoti = "Read Version Info";
            swDwSpeed.start();
            m_bDownloadFlag = true;
            m_strDownloadFileName = strVersionServerFile;
            strNoti = std::string(" download start, ") + BaseVersionURL() + strVersionServerFile + " ";
            std::string error;
            if (!start_transfer(BaseVersionURL(), strVersionServerFile, &error)) {
                strNoti = " Version Info Read Fail, " + error + " , " + m_strDownloadFileName;
                m_iStatus_Download = 99;
                break;
            }
            m_iStatus_Download = 2;
            break;
        }
        case 2:
            if (m_bDownloadFlag) break;
            compare_versions();
            break;
        case 3: {
            if (m_vtUpdateList.empty()) {
                m_iStatus_Download = 5;
                break;
            }
            if (m_bDownloadFlag) break;
            swDwSpeed.start();
            m_bDownloadFlag = true;
            m_strDownloadFileName = m_vtUpdateList.front().strTitle;
            std::string error;
            if (!start_transfer(BaseDownloadingURL(), m_strDownloadFileName, &error)) {
                strNoti = " download Fail, " + error + " , " + m_strDownloadFileName;
                m_iStatus_Download = 99;
                break;
            }
            m_iStatus_Download = 4;
            strNoti = "Download start! " + BaseDownloadingURL() + m_strDownloadFileName;
            break;
        }
        case 4:
            if (m_bDownloadFlag) break;
            m_iStatus_Download = m_vtUpdateList.empty() ? 5 : 3;
            break;
        case 5:
            if (m_bDownloadFlag) break;
            m_iStatus_Download = 6;
            break;
        case 6:
            strNoti = "update() download finish!";
            break;
        case 99:
            m_bDownloadFlag = false;
            break;
        default:
            break;
    }
}

void Z4PatchManager::compare_versions() {
    // Every server name becomes a local path and a remote location: one that is
    // not a plain name inside the local folder stops the run before any fetch.
    for (const ST_VERSION& s : m_vtServer) {
        if (!shell::is_safe_patch_name(s.strTitle)) {
            strNoti = "Version Info refused, bad file name: \"" + shell::printable_name(s.strTitle) + "\"";
            engine::log_debug(strNoti);
            m_iStatus_Download = 99;
            return;
        }
    }
    m_vtUpdateList = shell::files_to_update(m_vtServer, m_vtClient);
    m_iFileTotCnt = static_cast<int32_t>(m_vtUpdateList.size());
    m_iFilePosCnt = 0;
    m_iStatus_Download = 3;
}

bool Z4PatchManager::read_list(const std::string& path, std::vector<ST_VERSION>& list, std::string* error) {
    std::error_code ec;
    std::ifstream f;
    if (std::filesystem::is_regular_file(path, ec)) f.open(path, std::ios::binary);
    if (!f.is_open()) {
        *error = "cannot open '" + path + "'" + (ec ? ": " + ec.message() : std::string());
        engine::log_debug("The file could not be read:");
        engine::log_debug(engine::outside(*error));
        return false;
    }
    std::ostringstream text;
    text << f.rdbuf();
    if (f.bad()) {
        *error = "read error on '" + path + "'";
        engine::log_debug("The file could not be read:");
        engine::log_debug(engine::outside(*error));
        return false;
    }
    shell::parse_version_list(text.str(), list);
    return true;
}

bool Z4PatchManager::write_client_list(std::string* error) {
    return shell::replace_file(m_strAppdataLocation + strVersionClientFile, shell::write_version_list(m_vtClient),
                               error);
}

void Z4PatchManager::on_completion(const engine::FtpCompletion& c) {
    swDwSpeed.reset();
    if (c.outcome == engine::FtpOutcome::cancelled) {
        m_iStatus_Download = 99;
        strNoti = "Download has been canceled.";
    } else if (c.outcome == engine::FtpOutcome::failed) {
        strNoti = "Download has been Error. " + c.error;
        m_iStatus_Download = 99;
    } else {
        strNoti = "Download completed! " + m_strDownloadFileName;
        if (m_strDownloadFileName == strVersionServerFile) {
            std::string error;
            if (!read_list(m_strAppdataLocation + strVersionServerFile, m_vtServer, &error)) {
                // A version list that arrived but cannot be read is a failed run.
                strNoti = " Version Info Read Fail, " + error + " , " + m_strDownloadFileName;
                m_iStatus_Download = 99;
            } else {
                // A missing local list means every server entry is fetched.
                std::string ignored;
                read_list(m_strAppdataLocation + strVersionClientFile, m_vtClient, &ignored);
            }
        } else {
            auto it = m_vtUpdateList.begin();
            while (it != m_vtUpdateList.end() && it->strTitle != m_strDownloadFileName) ++it;
            if (it != m_vtUpdateList.end()) {
                bool replaced = false;
                for (ST_VERSION& l : m_vtClient) {
                    if (l.strTitle == it->strTitle) {
                        l = *it;
                        replaced = true;
                    }
                }
                if (!replaced) m_vtClient.push_back(*it);
                std::string error;
                if (!write_client_list(&error)) {
                    strNoti = "Download has been Error. " + error;
                    m_iStatus_Download = 99;
                }
                m_vtUpdateList.erase(it);
                m_iFilePosCnt = m_iFileTotCnt - static_cast<int32_t>(m_vtUpdateList.size());
            }
        }
    }
    m_bDownloadFlag = false;
}

void Z4PatchManager::on_progress(const engine::FtpProgress& p) {
    m_iProgress = p.percent;
    const double secs = swDwSpeed.elapsed_seconds();
    const double rate = secs > 0 ? static_cast<double>(p.received) / 1024.0 / secs : 0.0;
    const double mb = 1024.0 * 1024.0;
    strProgress = m_strDownloadFileName + " " + fixed2(rate) + " kb/s" + " " + std::to_string(p.percent) + "%" +
                  " " + fixed2(static_cast<double>(p.received) / mb) + " MB's / " +
                  fixed2(static_cast<double>(p.total) / mb) + " MB's";
}

std::string Z4PatchManager::connectToServer(const std::string& link) {
    const std::string local = std::filesystem::temp_directory_path().string() + "/z4_link_" +
                              std::to_string(reinterpret_cast<uintptr_t>(this)) + ".txt";
    bool done = false;
    bool ok = false;
    engine::FtpClient client(shell::patch_ftp_user(), shell::patch_ftp_password(), nullptr,
                             [&](const engine::FtpCompletion& c) {
                                 done = true;
                                 ok = c.outcome == engine::FtpOutcome::succeeded;
                             });
    std::string error;
    if (!client.download(link, local, &error)) {
        engine::log_debug("connectToServer: " + engine::outside(error));
        return {};
    }
    // One blocking call, as callers expect, but never longer than the limit.
    const auto limit = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(
                           engine::Settings::instance().integer(shell::setting::patch_link_timeout_ms));
    while (!done && std::chrono::steady_clock::now() < limit) {
        client.poll();
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!done) {
        client.cancel();
        client.poll();
    }
    std::string text;
    if (ok) {
        std::ifstream f(local, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        text = s.str();
    }
    std::remove(local.c_str());
    return text;
}
