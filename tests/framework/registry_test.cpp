// The registry: every component bound from "SCRIPT_", the atlases' look-ups,
// the sound button and listener volume from the sound switch, and the first
// window the module lays out.
#include "tests/framework/bare_scene.h"

namespace fwtest {
namespace {

TEST_F(BareScene, BindsEveryComponentOfTheScene) {
    EXPECT_TRUE(def->PB_CAM);
    EXPECT_TRUE(def->AUTOOUTF);
    EXPECT_TRUE(def->P_HELPF);
    EXPECT_TRUE(def->PB_SYM_SPINF);
    EXPECT_TRUE(def->PB_BNS_EFXF);
    EXPECT_TRUE(def->PB_FREE_BOARDF);
    EXPECT_TRUE(def->PB_SNDF);
    // The expected sizes come from the atlases themselves, so adding a sprite to either atlas
    // needs no change here, while a sprite that was not copied into the array shows up as a
    // mismatch.
    EXPECT_EQ(def->AtrSpr.size(), def->SprAtr->sprite_count());
    EXPECT_EQ(def->PubAtrSpr.size(), def->pub_SprAtr->sprite_count());
    EXPECT_EQ(reels->game_idx, "00");
}

TEST_F(BareScene, SpriteLookUpsByPlainName) {
    // Look-ups take the plain name although the sprite that comes back carries the "(Clone)"
    // suffix, so a returned name cannot be fed back in as a key.
    engine::SpriteRef s = def->GetSpriteAtlas("r01_00");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, "r01_00(Clone)");
    EXPECT_FALSE(def->GetSpriteAtlas("r01_00(Clone)")) << "callers ask by the plain name";
    EXPECT_FALSE(def->GetSpriteAtlas("r02_07"));
    EXPECT_FALSE(def->GetSpriteAtlas("bt_sound_on")) << "the shared atlas is separate";
    ASSERT_TRUE(def->PubGetSpriteAtlas("bt_sound_on"));
    // Kinds 10 and 14 have sprite names of their own, and 14 is the last valid kind: 15 and -1
    // give an empty reference instead of reading past either end.
    EXPECT_EQ(def->SymbolSprite(10, 0)->name, "r0w_00(Clone)");
    EXPECT_EQ(def->SymbolSprite(14, 0)->name, "r0w_big_00(Clone)");
    EXPECT_FALSE(def->SymbolSprite(15, 0));
    EXPECT_FALSE(def->SymbolSprite(-1, 0));
}

TEST_F(BareScene, SoundOnGivesFullVolumeAndTheOnButton) {
    EXPECT_EQ(engine::listener().volume(), 1.0f);
    auto img = engine::find("Canvas/UI_DOWN/BUTTON/Button_sound/sound_img")->get<engine::Image>();
    ASSERT_TRUE(img->sprite);
    EXPECT_EQ(img->sprite->name, "bt_sound_on(Clone)");
}

class BareSceneSoundOff : public BareScene {
protected:
    void SetUp() override {
        // The switch is set before the base set-up runs, because the volume and the button sprite
        // checked below are already decided when SetUp returns.
        sound_on_ = false;
        BareScene::SetUp();
    }
};

TEST_F(BareSceneSoundOff, SoundOffGivesSilenceAndTheOffButton) {
    EXPECT_EQ(engine::listener().volume(), 0.0f);
    auto img = engine::find("Canvas/UI_DOWN/BUTTON/Button_sound/sound_img")->get<engine::Image>();
    ASSERT_TRUE(img->sprite);
    EXPECT_EQ(img->sprite->name, "bt_sound_off(Clone)");
}

TEST_F(BareScene, FirstWindowShowsStripPositionsFourThreeTwo) {
    for (int i = 0; i < 5; ++i) {
        for (int row = 0; row < 3; ++row) {
            const int j = row + 1;  // slot 0 stands above the window
            EXPECT_EQ(reels->GetSymbolDimLoc(i, j, main->view_symbolsu(i)), row);
            // The strip runs upwards through the window: rows 0, 1 and 2 hold strip positions 4, 3
            // and 2, hence 4 - row.
            EXPECT_EQ(reels->GetSymbolKind(i, j), main->D_REEL[size_t(i)][size_t(4 - row)]) << "reel " << i;
        }
        // Slot 0 lies outside the three visible rows, and GetSymbolDimLoc reports that as -1
        // rather than as a row.
        EXPECT_EQ(reels->GetSymbolDimLoc(i, 0, main->view_symbolsu(i)), -1);
    }
    EXPECT_EQ(pub_static::playstr.gamebet, 30);
    EXPECT_EQ(def->P_HELPF->HELP_JUMSU_DIM[0][2], 50);
}

}  // namespace
}  // namespace fwtest
