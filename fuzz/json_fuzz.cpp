// The JSON reader and the readers built on it: the bundle catalogue, a bundle,
// the settings file (its start-up check against the client's settings, and
// every read) and an input script (stepped over its first frames without a
// scene).
//
// A catalogue that is accepted, written out again, must read back the same.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/settings.h"
#include "fuzz/fuzz_support.h"
#include "shell/client_settings.h"
#include "games/register_all.h"

namespace {

void check_catalogue(std::string_view text) {
    std::string error;
    auto cat = engine::parse_catalogue(text, "catalogue", &error);
    if (!cat) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    auto again = engine::parse_catalogue(cat->to_json().dump(), "catalogue", &error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->bundles.size() == cat->bundles.size());
    for (const auto& [name, e] : cat->bundles) {
        const engine::CatalogueEntry* back = again->find(name);
        FUZZ_CHECK(back != nullptr);
        FUZZ_CHECK(back->hash == e.hash && back->deps == e.deps && back->scenes == e.scenes);
    }
}

void check_settings(std::string_view text) {
    engine::Settings settings;
    std::string error;
    if (!settings.load_text(std::string(text), &error)) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    FUZZ_CHECK(j.is_object());
    for (auto it = j.begin(); it != j.end(); ++it) {
        FUZZ_CHECK(settings.has(it.key()));
        (void)settings.get_int(it.key(), 0);
        (void)settings.get_string(it.key(), "");
    }
    // The start-up check of the client's settings, and each declared read,
    // which must keep an integer within its range.
    error.clear();
    if (!settings.check(shell::client_settings(), &error)) FUZZ_CHECK(!error.empty());
    for (const engine::SettingSpec& spec : shell::client_settings()) {
        if (spec.kind == engine::SettingKind::Integer) {
            const int64_t v = settings.integer(spec);
            FUZZ_CHECK(v >= spec.min && v <= spec.max);
        }
        (void)settings.valid(spec);
        (void)settings.text(spec);
    }
}

void check_input_script(std::string_view text) {
    engine::Runtime rt;
    engine::Input input;
    std::string error;
    if (!input.load_script_text(std::string(text), &error)) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    for (int64_t frame = 1; frame <= 8; ++frame) input.begin_frame(frame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A bundle names the client's own program classes.
    static const bool registered = (slot::register_all_classes(), true);
    (void)registered;
    engine::LogCapture quiet;
    const std::string_view text = fuzz::text(data, size);

    std::string error;
    if (!engine::parse_json(text, "json", &error)) FUZZ_CHECK(!error.empty());
    check_catalogue(text);
    error.clear();
    if (!engine::parse_bundle(text, "bundle", &error)) FUZZ_CHECK(!error.empty());
    check_settings(text);
    check_input_script(text);
    return 0;
}
