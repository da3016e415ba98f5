/*
 * Registers the program's component classes and checks that each listed name can be made into an
 * object, then compares the built game modules with the catalogue. The names are strings looked up
 * at run time, so a class left out of registration shows up here and not at compile time. The
 * module test reads its lists without registering anything first.
 */
#include "games/register_all.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content.h"
#include "session/game_catalogue.h"

namespace {

TEST(RegisterAll, EveryLibrarysClassesAttachByTheirNames) {
    slot::register_all_classes();
    // The engine's own, the shell's, the framework's.
    for (const char* name : {"text", "image", "line_renderer", "MainScene", "LoadScenes", "to_login", "to_sever_sel",
                             "to_lobby", "to_game", "login3d", "get_text", "severselect3d", "lobby2d", "lobby2d_play",
                             "lobby2d_def", "Z4PatchManager", "download_bundle", "file_system", "P_def", "PUB_Sound",
                             "PUB_Symbol_Spin", "PUB_Cam", "PUB_Bonus_Efx", "PUB_FreeBoard", "P_help", "PG_string",
                             "PG_result", "PUB_extra_win", "P_bigwin", "P_bigwin_snd", "PUB_Com_game", "P_gameloop",
                             "PG_buttoncheck", "PG_buyfunc", "P_autoback",
                             "bare_main"}) {
        EXPECT_TRUE(engine::component_registered(name)) << name;
        // Being registered is not enough: the name must also yield an object.
        auto c = engine::make_component(name);
        ASSERT_NE(c, nullptr) << name;
    }
    // A made class carries the name it was attached by.
    EXPECT_EQ(engine::make_component("lobby2d")->class_name(), "lobby2d");
    slot::register_all_classes();  // again: harmless
    EXPECT_TRUE(engine::component_registered("lobby2d"));
}

TEST(RegisterAll, EveryBuiltModuleIsAGameOfTheCatalogue) {
    const auto& built = games::built_modules();
    for (const games::BuiltModule& m : built) {
        // A module unknown to the catalogue would have no game to stand for.
        EXPECT_NE(session::game_of_module(m.module), nullptr) << m.module;
        EXPECT_NE(m.register_classes, nullptr) << m.module;
    }
    // The local shares its name with the namespace, but a name before :: is looked up only among
    // namespaces and types, so the call still reaches the namespace.
    const auto games = games::built_games();
    EXPECT_EQ(games.size(), built.size());
    // Strictly rising rows prove both the order and that no row appears twice.
    for (size_t i = 1; i < games.size(); ++i) EXPECT_LT(games[i - 1]->row, games[i]->row);
}

}  // namespace
