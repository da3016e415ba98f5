#include "shell/download_bundle.h"

#include "engine/components.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/net/bundle_loader.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "shell/bundles.h"

bool download_bundle::load(const nlohmann::json& fields, std::string* error) {
    engine::Fields f(fields, error);
    f.opt("Z4PATCH", z4patch_path_);
    return f.ok();
}

Z4PatchManager* download_bundle::patcher() {
    if (!Z4PATCH) {
        engine::GameObject* obj = z4patch_path_.empty() ? &object() : engine::try_find(z4patch_path_);
        if (obj == nullptr) {
            engine::find(z4patch_path_);  // logs the missing name
        } else if (auto* p = obj->try_get<Z4PatchManager>()) {
            Z4PATCH = p->ref<Z4PatchManager>();
        }
    }
    return Z4PATCH.get();
}

void download_bundle::DownLoadStart() {
    if (down_load_start) return;
    down_load_end = false;
    down_load_start = true;
    // The account travels as the transfer client's credential, never inside
    // these locations.
    const std::string root = shell::patch_ftp_root();
    Z4PatchManager::BaseVersionURL(root);
    Z4PatchManager::BaseDownloadingURL(root);
    DownLoad();
}

void download_bundle::DownLoad() {
    patcher();
    const int32_t status = Z4PATCH->DownLoadStatus();  // 0 (idle) when there is none
    if (status == 2) {
        show_cancel_button(true);
        return;
    }
    show_cancel_button(false);
    if (status != 0 || routine_started_) return;

    engine::BundleLoader& loader = shell::bundle_loader();
    if (!loader.set_base_location(shell::patch_ftp_root() + "DataGameAsset/")) {
        engine::log_debug("bundle download: the patch server's location was refused");
        down_load_start = false;
        return;
    }
    // The patch account is for the patch server only: it is handed to the
    // loader for the catalogue and taken back when the routine ends, so the
    // later loads from the web asset stores never carry it.
    loader.set_credential(shell::patch_ftp_user(), shell::patch_ftp_password());
    routine_started_ = true;
    // The bundle routine: this object outlives the scene, the catalogue comes
    // in, and the end is reported.
    engine::scenes().keep(object());
    shell::install_bundle_loader();
    loader.initialize();
    object().start_routine([self = ref<download_bundle>()]() {
        download_bundle* d = self.get();
        if (d == nullptr) return true;
        engine::BundleLoader& l = shell::bundle_loader();
        const bool loaded = l.catalogue_loaded();
        const bool failed = !loaded && l.status() == engine::BundleLoader::kStatusFailed;
        if (!loaded && !failed) return false;
        l.set_credential({}, {});
        d->routine_started_ = false;
        if (loaded) {
            d->down_load_end = true;
        } else {
            // The loader keeps its failure for the run: end the wait instead
            // of waiting for ever, and let a new start be asked for.
            engine::log_debug("bundle download: catalogue failed: " +
                              engine::outside(l.download_error(engine::BundleLoader::kPlatformFolder)));
            d->down_load_start = false;
        }
        return true;
    });
}

bool download_bundle::DownLoadEndCheck() {
    if (!down_load_end) return false;
    down_load_end = false;
    down_load_start = false;
    return true;
}

void download_bundle::late_step() {
    if (down_load_start && !down_load_end && !routine_started_) {
        DownLoad();
    } else {
        show_cancel_button(false);
    }
}

void download_bundle::show_cancel_button(bool on) {
    if (!on) {
        if (engine::GameObject* b = cancel_button_.get()) b->set_active(false);
        return;
    }
    if (!cancel_button_) {
        engine::Scene* scene = object().scene();
        if (scene == nullptr) return;
        engine::GameObject& b = scene->create(kCancelButtonName, &object());
        b.add<engine::Text>().set_text(kCancelButtonName);
        engine::Button& button = b.add<engine::Button>();
        button.on_press([self = ref<download_bundle>()]() {
            if (download_bundle* d = self.get()) d->Z4PATCH->DownLoadCancel();
        });
        cancel_button_ = b.ref();
    }
    const float w = static_cast<float>(engine::app().screen_width());
    const float h = static_cast<float>(engine::app().screen_height());
    cancel_rect_ = Rect{w / 2 - 300, h - 60, 200, 30};
    cancel_button_->transform().set_local_position(engine::Vec3{cancel_rect_.x, cancel_rect_.y, 0});
    cancel_button_->set_active(true);
}
