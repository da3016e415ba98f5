#include "framework/p_def.h"

#include "engine/content.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "framework/p_bigwin.h"
#include "framework/p_gameloop.h"
#include "framework/p_help.h"
#include "framework/pg_buttoncheck.h"
#include "framework/pg_buyfunc.h"
#include "framework/pg_result.h"
#include "framework/pg_string.h"
#include "framework/pub_bonus_efx.h"
#include "framework/pub_cam.h"
#include "framework/pub_com_game.h"
#include "framework/pub_extra_win.h"
#include "framework/pub_freeboard.h"
#include "framework/pub_sound.h"
#include "framework/pub_symbol_spin.h"
#include "shell/p_autoback.h"
#include "session/format.h"
#include "session/pub_static.h"

// Each framework component's header is included above and its field bound in
// LoadScript below, in the registry's order (PB_CAM, BIGWINF, PB_CMNT_GAMEF,
// AUTOOUTF, GLOOP, P_HELPF, PB_SYM_SPINF, PB_BNS_EFXF, PB_FREE_BOARDF,
// P_STRINGF, P_BUTTONF, P_RESULTF, P_BUYF, PB_EXTRAF, PB_SNDF); a component
// class joins the registry with its include and its line at its place. A
// class that a scene does not carry leaves its field empty (and the missing
// component is logged by the look-up).

namespace {
template <class T>
void bind(engine::GameObject& script, engine::Ref<T>& field) {
    field = script.get<T>();
}
}  // namespace

bool P_def::load(const nlohmann::json& fields, std::string* error) {
    engine::Fields f(fields, error);
    f.opt("pub_atlas", pub_atlas_path_).opt("atlas", atlas_path_);
    return f.ok();
}

engine::Ref<P_def> FindPDef() {
    engine::Ref<engine::GameObject> script = engine::find("SCRIPT_");
    if (!script) return {};
    return script->get<P_def>();
}

void P_def::LoadScript() {
    engine::Ref<engine::GameObject> script_ref = engine::find("SCRIPT_");
    if (engine::GameObject* script = script_ref.get()) {
        bind(*script, PB_CAM);
        bind(*script, BIGWINF);
        bind(*script, PB_CMNT_GAMEF);
        bind(*script, AUTOOUTF);
        bind(*script, GLOOP);
        bind(*script, P_HELPF);
        bind(*script, PB_SYM_SPINF);
        bind(*script, PB_BNS_EFXF);
        bind(*script, PB_FREE_BOARDF);
        bind(*script, P_STRINGF);
        bind(*script, P_BUTTONF);
        bind(*script, P_RESULTF);
        bind(*script, P_BUYF);
        bind(*script, PB_EXTRAF);
        bind(*script, PB_SNDF);
    }

    pub_SprAtr = engine::find(pub_atlas_path_)->get<engine::SpriteAtlas>();
    SprAtr = engine::find(atlas_path_)->get<engine::SpriteAtlas>();
    AtrSpr = SprAtr ? SprAtr->get_sprites() : std::vector<engine::SpriteRef>{};
    PubAtrSpr = pub_SprAtr ? pub_SprAtr->get_sprites() : std::vector<engine::SpriteRef>{};
    by_name_ = index(AtrSpr);
    pub_by_name_ = index(PubAtrSpr);

    const bool on = pub_static::playstr.sound_sw;
    engine::Ref<engine::GameObject> img = engine::find("Canvas/UI_DOWN/BUTTON/Button_sound/sound_img");
    if (img) img->get<engine::Image>()->sprite = PubGetSpriteAtlas(on ? "bt_sound_on" : "bt_sound_off");
    engine::listener().set_volume(on ? 1.0f : 0.0f);
}

// Copied sprites carry the atlas name followed by "(Clone)"; the map is keyed
// by the plain name, the first sprite of a name winning.
P_def::SpriteMap P_def::index(const std::vector<engine::SpriteRef>& sprites) {
    static constexpr std::string_view kSuffix = "(Clone)";
    SpriteMap map;
    for (const auto& s : sprites) {
        if (!s) continue;
        std::string_view n = s->name;
        if (n.size() < kSuffix.size() || n.substr(n.size() - kSuffix.size()) != kSuffix) continue;
        map.emplace(std::string(n.substr(0, n.size() - kSuffix.size())), s);
    }
    return map;
}

engine::SpriteRef P_def::lookup(const SpriteMap& map, std::string_view name) {
    auto it = map.find(std::string(name));
    return it == map.end() ? nullptr : it->second;
}

engine::SpriteRef P_def::GetSpriteAtlas(std::string_view name) const { return lookup(by_name_, name); }

engine::SpriteRef P_def::PubGetSpriteAtlas(std::string_view name) const { return lookup(pub_by_name_, name); }

engine::SpriteRef P_def::SymbolSprite(int kind, int frame) const {
    if (kind < 0 || kind >= kSymbolNames) return nullptr;
    return GetSpriteAtlas(session::compose("{0:#}_{1:#00}", symbol_name[static_cast<size_t>(kind)], frame));
}
