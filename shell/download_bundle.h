#pragma once
// Bundle download: points the scene-bundle loader at the patch server's FTP
// asset folder (instead of the web asset stores) and loads its catalogue, and
// offers a cancel button while the patcher is transferring.
#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "shell/z4_patch_manager.h"

class download_bundle : public engine::Behaviour {
public:
    ENGINE_CLASS(download_bundle);
    // Name of the child object that carries the cancel button.
    static constexpr const char* kCancelButtonName = "Download Cancel!";

    // The patch manager: the one on the object at `z4patch_path` in the scene
    // (the scene field "Z4PATCH"), or on this component's own object.
    engine::Ref<Z4PatchManager> Z4PATCH;
    bool down_load_start = false;
    bool down_load_end = false;
    std::string down_info_txt = "GAME UPDATING...\n";
    int32_t dly = 0;

    void DownLoadStart();
    void DownLoad();
    bool DownLoadEndCheck();

    // The step does nothing; the late phase is the on-screen pass that draws
    // the cancel button while a start is pending and the patcher transfers.
    void late_step() override;
    bool load(const nlohmann::json& fields, std::string* error) override;

    // The cancel button's object (empty until first drawn) and its rectangle.
    engine::Ref<engine::GameObject> cancel_button() const { return cancel_button_; }
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    Rect cancel_rect() const { return cancel_rect_; }
    bool bundle_routine_started() const { return routine_started_; }

private:
    Z4PatchManager* patcher();
    void show_cancel_button(bool on);

    std::string z4patch_path_;
    engine::Ref<engine::GameObject> cancel_button_;
    Rect cancel_rect_;
    bool routine_started_ = false;
};
