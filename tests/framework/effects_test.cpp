// Sounds by slot and the listener pause; camera shakes and fades; the
// scatter effects.
#include <cmath>

#include "tests/framework/bare_scene.h"

namespace fwtest {
namespace {

using Effects = BareScene;

// Slot numbers and the numbers in the object names differ: slot 3, for instance, holds
// "05winup00_bgm". The names are therefore compared with the table in PUB_Sound.
TEST_F(Effects, SharedSlotsHoldTheirSoundObjects) {
    PUB_Sound& snd = *def->PB_SNDF;
    for (int k = 0; k < P_SND::END; ++k) {
        ASSERT_TRUE(snd.snd_list[size_t(k)]) << "slot " << k;
        EXPECT_EQ(snd.snd_list[size_t(k)]->object().name(), PUB_Sound::kSharedNames[size_t(k)]);
        EXPECT_EQ(snd.snd_list[size_t(k)]->object().parent()->name(), "PUB_SOUND");
    }
    EXPECT_EQ(snd.snd_list[P_SND::BONUS_SPIN1_SND]->object().name(), "28bonus_spin1_snd");
    EXPECT_EQ(snd.snd_list[P_SND::WHITE_SND]->object().name(), "38white_snd");
    // The free-spin music is one object, shared by slot 34 and the boards.
    ASSERT_TRUE(snd.snd_list[34]);
    // Compares the pointers, not the names: two objects with the same clip would let one keep
    // playing after the other is stopped.
    EXPECT_EQ(snd.snd_list[34].get(), def->PB_FREE_BOARDF->FREESPIN_BGM.get());
    EXPECT_FALSE(snd.snd_list[35]);
}

TEST_F(Effects, PlayStopSeekBySlot) {
    PUB_Sound& snd = *def->PB_SNDF;
    snd.Play(P_SND::CLICK_SND);  // 0.1 s
    EXPECT_TRUE(snd.IsPlay(P_SND::CLICK_SND));
    // 0.1 s is 6 frames at 60 a second, so 7 are surely past the end.
    frames(7);
    EXPECT_FALSE(snd.IsPlay(P_SND::CLICK_SND)) << "a sound ends with its clip";
    snd.Play(P_SND::WINUP00_BGM);
    // Moves the sound away from its start, so that the restart by Play below is visible as a jump
    // back to 0.
    snd.Seek(P_SND::WINUP00_BGM, 12.5f);
    EXPECT_FLOAT_EQ(snd.snd_list[P_SND::WINUP00_BGM]->time(), 12.5f);
    snd.Play(P_SND::WINUP00_BGM);
    EXPECT_FLOAT_EQ(snd.snd_list[P_SND::WINUP00_BGM]->time(), 0.0f) << "Play restarts a playing sound";
    snd.Stop(P_SND::WINUP00_BGM);
    EXPECT_FALSE(snd.IsPlay(P_SND::WINUP00_BGM));

    // Sound off is the listener volume: Play still starts the source.
    engine::listener().set_volume(0);
    snd.Play(P_SND::REEL_SPIN_SND);
    EXPECT_TRUE(snd.IsPlay(P_SND::REEL_SPIN_SND));

    // Empty and out-of-range slots do nothing.
    for (int num : {-1, 40, 81, 82, 1000}) {
        snd.Play(num);
        snd.Seek(num, 1);
        snd.Stop(num);
        EXPECT_FALSE(snd.IsPlay(num)) << num;
    }
    engine::LogCapture log;
    // Only slots 32 to 81 may be set by a game. Slot 3 belongs to the shared sounds and must keep
    // its object; 82 is one past the end.
    snd.SetGameSound(3, "SOUND_/PUB_SND/17free_bgm");
    snd.SetGameSound(82, "SOUND_/PUB_SND/17free_bgm");
    EXPECT_EQ(log.count("is outside 32-81"), 2u);
    EXPECT_EQ(snd.snd_list[3]->object().name(), "05winup00_bgm");
}

TEST_F(Effects, ListenerPauseHoldsSoundsExceptThoseThatIgnoreIt) {
    PUB_Sound& snd = *def->PB_SNDF;
    // Both sounds last equally long and 10 frames outlast them, so only the flag can make the
    // difference between them.
    snd.snd_list[P_SND::COUNT_SND]->ignore_listener_pause = true;  // 0.1 s
    snd.Play(P_SND::COUNT_SND);
    snd.Play(P_SND::CLICK_SND);  // 0.1 s
    engine::listener().set_paused(true);
    frames(10);
    EXPECT_FALSE(snd.IsPlay(P_SND::COUNT_SND));
    EXPECT_TRUE(snd.IsPlay(P_SND::CLICK_SND));
    engine::listener().set_paused(false);
    frames(10);
    EXPECT_FALSE(snd.IsPlay(P_SND::CLICK_SND));
}

TEST_F(Effects, ShakeJittersForItsFramesAndRestsOnTheLast) {
    PUB_Cam& cam = *def->PB_CAM;
    engine::GameObject& c1 = *cam.shake_cam1;
    // Taken before the shake, as the reference for the jitter limits and for the final position.
    const engine::Vec3 rest = c1.transform().local_position();
    cam.ShakeCameraSet(1, true, 0.2f, 15);
    int moved = 0;
    for (int f = 1; f <= 15; ++f) {
        // Called directly instead of through the runtime, so each call is exactly one shake frame.
        // The fifteenth ends the shake and puts the camera back.
        cam.FrameUpdate();
        const engine::Vec3 p = c1.transform().local_position();
        EXPECT_LE(std::fabs(p.x - rest.x), 0.2f + 1e-6f);
        EXPECT_LE(std::fabs(p.y - rest.y), 0.2f + 1e-6f);
        EXPECT_EQ(p.z, rest.z);
        if (f < 15) {
            EXPECT_TRUE(cam.shake_cam[1].act_sw) << f;
            if (p.x != rest.x || p.y != rest.y) ++moved;
        }
    }
    // 14 frames may jitter; the margin allows for a few whose offset happens to be zero.
    EXPECT_GT(moved, 10);
    EXPECT_FALSE(cam.shake_cam[1].act_sw);
    EXPECT_EQ(c1.transform().local_position(), rest);
    EXPECT_EQ(cam.shake_cam0->transform().local_position(), cam.shake_cam[0].org_pos) << "other cameras untouched";

    // A new shake during one restarts from rest with its own timer; false stops it.
    cam.ShakeCameraSetAll(true, 0.4f, 60);
    for (int f = 0; f < 10; ++f) cam.FrameUpdate();
    // Camera 2 gets 3 frames of its own while the others keep their 60. After 10 + 3 updates it
    // has stopped and camera 0 still shakes.
    cam.ShakeCameraSet(2, true, 0.1f, 3);
    // No update has run since the call, so the return to rest must happen in the set call itself.
    EXPECT_EQ(cam.shake_cam2->transform().local_position(), cam.shake_cam[2].org_pos);
    for (int f = 0; f < 3; ++f) cam.FrameUpdate();
    EXPECT_FALSE(cam.shake_cam[2].act_sw);
    EXPECT_TRUE(cam.shake_cam[0].act_sw);
    cam.ShakeCameraSetAll(false, 0, 0);
    cam.FrameUpdate();
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(cam.shake_cam[size_t(k)].act_sw);
    EXPECT_EQ(cam.shake_cam0->transform().local_position(), cam.shake_cam[0].org_pos);

    engine::LogCapture log;
    cam.ShakeCameraSet(3, true, 0.2f, 10);
    EXPECT_EQ(log.count("camera 3 is outside 0-2"), 1u);
}

TEST_F(Effects, FadesTakeTheirStatedSteps) {
    PUB_Cam& cam = *def->PB_CAM;
    engine::GameObject& fade = cam.fade_spt->object();
    EXPECT_FALSE(fade.active_self());
    // Type 0 raises alpha to 1 and leaves the picture shown; type 1 lowers it to 0 and hides it.
    // The steps are the distance divided by the speed: from 0.5 to 1 at 0.05 is 0.5 / 0.05 = 10.
    struct Case {
        int type;
        float from, speed;
        int steps;
        float end;
        bool shown_after;
    } cases[] = {{0, 0, 0.02f, 50, 1, true}, {1, 1, 0.02f, 50, 0, false}, {1, 1, 0.1f, 10, 0, false},
                 {0, 0.5f, 0.05f, 10, 1, true}};
    for (const Case& c : cases) {
        cam.FadeSet(true, c.type, {1, 1, 1, c.from}, c.speed);
        EXPECT_TRUE(fade.active_self());
        // Runs all steps but one, so a fade that ends a frame early is caught as well as one that
        // ends late.
        for (int s = 1; s < c.steps; ++s) cam.FrameUpdate();
        EXPECT_TRUE(cam.fade_act_sw) << "type " << c.type << " ended early";
        cam.FrameUpdate();
        EXPECT_FALSE(cam.fade_act_sw) << "type " << c.type << " speed " << c.speed;
        // Exact equality is meant: repeated additions of 0.02 do not sum to exactly 1 in floating
        // point, so the end value has to be set, not just approached.
        EXPECT_EQ(cam.FadeColor.a, c.end);
        EXPECT_EQ(cam.fade_spt->color.a, c.end);
        EXPECT_EQ(fade.active_self(), c.shown_after);
    }
    cam.FadeSet(false, 0, {1, 1, 1, 1}, 0.02f);
    EXPECT_FALSE(fade.active_self());
}

TEST_F(Effects, ScatterHighlightAndLandingBursts) {
    PUB_Bonus_Efx& fx = *def->PB_BNS_EFXF;
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(fx.free_get_ptc[size_t(i)]->object().transform().local_position().x,
                        PUB_Bonus_Efx::kReelX[size_t(i)]);
    fx.Free2SymbolEffectSet(true, 4, 0);
    EXPECT_TRUE(fx.free_efx_spt->active_self());
    // The reels are 1.005 apart with reel 2 at the centre, so reel 4 lies at 2 * 1.005 = 2.01 and
    // reel 1 at -1.005.
    EXPECT_FLOAT_EQ(fx.free_efx_spt->transform().local_position().x, 2.01f);
    EXPECT_FLOAT_EQ(fx.free_efx_spt->transform().local_position().z, -1.0f);
    fx.Free2SymbolEffectSet(false, 4, 0);
    EXPECT_FALSE(fx.free_efx_spt->active_self());

    // Row 1 is at height 0 and rows count downwards, so row 2 lies one spacing below it. A y_dis
    // of 1000 would give -1.0.
    const float row2 = float(reels->y_dis[1]) * 0.001f * (1 - 2);
    fx.Free2SymbolGetEffectSet(1, row2);
    EXPECT_TRUE(fx.free_get_ptc[1]->is_playing());
    EXPECT_FLOAT_EQ(fx.free_get_ptc[1]->object().transform().local_position().y, row2);
    EXPECT_FLOAT_EQ(fx.free_get_ptc[1]->object().transform().local_position().x, -1.005f);

    engine::LogCapture log;
    // 5 and -1 lie just outside the five reels. Each must log once, and the highlight hidden above
    // must stay hidden.
    fx.Free2SymbolEffectSet(true, 5, 0);
    fx.Free2SymbolGetEffectSet(-1, 0);
    EXPECT_EQ(log.count("is outside 0-4"), 2u);
    EXPECT_FALSE(fx.free_efx_spt->active_self());
}

}  // namespace
}  // namespace fwtest
