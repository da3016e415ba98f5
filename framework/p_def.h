#pragma once
// The registry of a game scene: every play-framework component, the symbol
// name table and the scene's two sprite atlases.
//
// Conventions of the framework components (every class named below):
// - Each is an engine::Component (not a Behaviour): the engine never steps
//   it. It sits on the game scene's object "SCRIPT_" beside P_def and the
//   game module's classes, and is registered by class name (the name written
//   once beside the class in framework/framework_classes.cpp) so that
//   scene files carry it.
// - The module's main class calls P_def::LoadScript first when its scene
//   starts, then each component's BeginScript (set-up: looks up its scene
//   objects, takes its peers from the registry) in the module frame's fixed
//   order, then once per frame the components' FrameUpdate (one step). The
//   arguments of BeginScript are each component's own (PG_string takes the
//   line count, P_help the wild-entry switch, PG_result the lines and reels,
//   PUB_Com_game the name of the game's root object).
// - Longer actions are per-frame routines that return true on the frame they
//   finish.
// - Components reach each other through the registry fields below, never by
//   looking each other up; game modules reach the framework the same way.
//   A component the scene lacks leaves its field empty: every use of an
//   empty handle does nothing and the missing name is logged once.
// - Shared play state lives in pub_static (playstr, freestr, ...).
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/ref.h"

class PUB_Cam;
class P_bigwin;
class PUB_Com_game;
class P_autoback;
class P_gameloop;
class P_help;
class PUB_Symbol_Spin;
class PUB_Bonus_Efx;
class PUB_FreeBoard;
class PG_string;
class PG_buttoncheck;
class PG_result;
class PG_buyfunc;
class PUB_extra_win;
class PUB_Sound;

class P_def : public engine::Component {
public:
    ENGINE_CLASS(P_def);
    // Number of entries of symbol_name (REELATT kinds 0-13 and the big wild).
    static constexpr int kSymbolNames = 15;

    // The shared atlas (panel buttons, community event art) and the game's
    // own atlas (symbol faces, the game's art): components on the scene
    // objects named by the content fields "pub_atlas" and "atlas".
    engine::Ref<engine::SpriteAtlas> pub_SprAtr;
    engine::Ref<engine::SpriteAtlas> SprAtr;
    // Copies of every sprite of each atlas ("<name>(Clone)"), by LoadScript.
    std::vector<engine::SpriteRef> PubAtrSpr;
    std::vector<engine::SpriteRef> AtrSpr;

    // Base sprite names by symbol kind; a face is "<base>_<two-digit frame>".
    std::array<std::string, kSymbolNames> symbol_name{"r01", "r02", "r03", "r04", "r05",
                                                      "r06", "r07", "r08", "r09", "r10",
                                                      "r0w", "r0b", "r0q", "reb", "r0w_big"};

    engine::Ref<PUB_Cam> PB_CAM;
    engine::Ref<P_bigwin> BIGWINF;
    engine::Ref<PUB_Com_game> PB_CMNT_GAMEF;
    engine::Ref<P_autoback> AUTOOUTF;
    engine::Ref<P_gameloop> GLOOP;
    engine::Ref<P_help> P_HELPF;
    engine::Ref<PUB_Symbol_Spin> PB_SYM_SPINF;
    engine::Ref<PUB_Bonus_Efx> PB_BNS_EFXF;
    engine::Ref<PUB_FreeBoard> PB_FREE_BOARDF;
    engine::Ref<PG_string> P_STRINGF;
    engine::Ref<PG_buttoncheck> P_BUTTONF;
    engine::Ref<PG_result> P_RESULTF;
    engine::Ref<PG_buyfunc> P_BUYF;
    engine::Ref<PUB_extra_win> PB_EXTRAF;
    engine::Ref<PUB_Sound> PB_SNDF;

    // Fills the registry from "SCRIPT_", copies both atlases and sets the
    // sound button and the listener volume from playstr.sound_sw.
    void LoadScript();
    // The sprite of the game atlas named `name`; none when it has no such
    // sprite (callers then show no sprite).
    engine::SpriteRef GetSpriteAtlas(std::string_view name) const;
    // The same on the shared atlas.
    engine::SpriteRef PubGetSpriteAtlas(std::string_view name) const;

    // The symbol face sprite of `kind` and `frame` ("r0w_00"); none for a kind
    // outside the table or a face the atlas lacks.
    engine::SpriteRef SymbolSprite(int kind, int frame) const;

    bool load(const nlohmann::json& fields, std::string* error) override;

private:
    using SpriteMap = std::unordered_map<std::string, engine::SpriteRef>;
    static SpriteMap index(const std::vector<engine::SpriteRef>& sprites);
    static engine::SpriteRef lookup(const SpriteMap& map, std::string_view name);

    std::string pub_atlas_path_ = "PUB_ATLAS";
    std::string atlas_path_ = "GAME_ATLAS";
    SpriteMap pub_by_name_;
    SpriteMap by_name_;
};

// The registry on the scene object "SCRIPT_" of the current scene; empty (and
// logged) when the scene has none.
engine::Ref<P_def> FindPDef();
