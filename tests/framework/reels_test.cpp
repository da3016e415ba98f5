// The reel window: spins that wrap and land on the row grid for every stop on
// 3-row, 4-row and uneven windows; faces by kind and frame; symbol clips,
// masks and sorting orders; refusals of indices outside the window.
#include <cmath>
#include <vector>

#include "tests/framework/bare_scene.h"

namespace fwtest {
namespace {

// Reel geometry of one window shape, applied to the bare scene's reels: rows
// per reel and their pitch in thousandths.
struct Window {
    const char* name;
    std::array<int, 5> rows;
    std::array<int, 5> pitch;
};

// Moves the reel module by hand, with no game module. shape() has to come first, because spin()
// and expect_landed() take their row counts from the window it stores.
class Reels : public BareScene {
protected:
    void shape(const Window& w) {
        for (int i = 0; i < 5; ++i) {
            // Each reel has one slot more than its rows at the top and one at the bottom, so a
            // face is already in place when it enters the window.
            const int p = w.pitch[size_t(i)], slots = w.rows[size_t(i)] + 2;
            reels->y_dis[size_t(i)] = p;
            reels->distance[size_t(i)] = slots * p;
            // The limits lie one pitch beyond the outermost slots. With 3 rows of 1334 the five
            // slots rest from 2668 down to -2668, the limits are 4002 and -4002, and a wrap moves
            // a slot by the distance of 6670.
            reels->limit_bottom[size_t(i)] = (2 - slots) * p;
            reels->limit_top[size_t(i)] = 3 * p;
            for (int j = 0; j < 6; ++j) {
                engine::GameObject* o = reels->SymbolStr[size_t(i)][size_t(j)].SYMBOL_ROOT_OBJ.get();
                ASSERT_NE(o, nullptr);
                // A 3-row reel uses five of its six slots; the sixth is hidden but still gets a
                // position.
                o->set_active(j < slots);
                o->transform().set_local_position({0, float(p * (2 - j)) / 1000.0f, 0});
            }
        }
        window = w;
    }

    // One spin of reel i downwards, as a game module moves it: a back-swing,
    // acceleration to full speed, a few frames at full speed, then rows + 1
    // wraps with the faces of the stop, the last overshoot removed.
    void spin(int i, int num, int full_speed_frames) {
        const int rows = window.rows[size_t(i)], slots = rows + 2;
        // Negative speed is the back-swing. At 15 more per frame, the 31st frame passes 300 and is
        // already the first one counted against full_speed_frames.
        float speed = -150;
        int stat = 3, stopcnt = 0, stopdly = full_speed_frames;
        // A reference, so the strip position carries over from one spin of a reel to its next.
        int& count = counts[size_t(i)];
        for (int frame = 0; frame < 10000 && stat != 6; ++frame) {
            bool wrapped = false;
            // Each frame loads all positions from the scene, moves them, corrects them and writes
            // them back, in that order. The reads therefore go through the scene's floats every
            // frame, which is where rounding could build up.
            for (int j = 0; j < slots; ++j) reels->SymbolPositionFirstSet(i, j);
            for (int j = 0; j < slots; ++j)
                if (reels->SpinSymbolLoop(i, j, speed, strip(i, count), 0, 0)) wrapped = true;
            // By now rows + 1 wraps have been counted, so this one is the landing. Every slot is
            // shifted back by the overshoot before the write below, so the scene only gets the
            // position on the grid.
            if (stat == 4 && stopcnt == rows + 1 && wrapped)
                for (int j = 0; j < slots; ++j) reels->SymbolPositionStop(i, j, 0);
            for (int j = 0; j < slots; ++j) reels->SymbolPositionSet(i, j);
            if (stat == 3) {
                // wrapped counts once per frame however many slots wrapped. That is enough because
                // the top speed of 300 is far below the smallest pitch, 1004, so two slots cannot
                // wrap in one frame.
                if (wrapped) count = (count + 1) % 100;
                speed += 15;
                if (speed > 300) {
                    speed = 300;
                    if (--stopdly <= 0) {
                        stat = 4;
                        stopcnt = 0;
                        // The slot that ends up below the window needs the face before the stop,
                        // so the count starts one early, with 99 ahead of 0. For stop 10 on 3 rows
                        // the wraps bring in 9, 10, 11, 12 and 13, one for each slot.
                        count = num == 0 ? 99 : num - 1;
                    }
                }
            } else if (wrapped) {
                if (stopcnt++ < rows + 1)
                    count = (count + 1) % 100;
                else
                    stat = 6;
            }
        }
        ASSERT_EQ(stat, 6) << "reel " << i << " never landed";
        // The next spin goes on after the last face brought in: 14 for stop 10 on 3 rows.
        count = (num + rows + 1) % 100;
    }
    int strip(int i, int pos) const { return main->D_REEL[size_t(i)][size_t(pos)]; }

    // Every slot of reel i on its own row, and the stop's faces in the window.
    void expect_landed(int i, int num) {
        const int rows = window.rows[size_t(i)], slots = rows + 2;
        // Rows run from -1, above the window, to rows, below it, so they are stored shifted by
        // one.
        std::vector<int> seen(size_t(slots), 0);
        for (int j = 0; j < slots; ++j) {
            const int row = reels->GetSymbolDimLoc(i, j, slots);
            // A slot between two rows comes back as -100 and fails here, before it could be used
            // as an index into seen.
            ASSERT_GE(row, -1) << window.name << " reel " << i << " stop " << num << " slot " << j << " is off the grid";
            ASSERT_LT(row, rows + 1);
            ++seen[size_t(row + 1)];
            if (row >= 0 && row < rows) {
                // Later faces sit higher: the bottom row shows the stop itself and the top row the
                // stop + rows - 1. For stop 99 on 3 rows, the top row shows strip position 101 %
                // 100 = 1.
                EXPECT_EQ(reels->GetSymbolKind(i, j), strip(i, (num + rows - 1 - row) % 100))
                    << window.name << " reel " << i << " stop " << num << " row " << row;
            }
        }
        // Five or six slots on as many rows could still share one and leave another empty; a count
        // of exactly 1 per row rules that out.
        for (int n : seen) ASSERT_EQ(n, 1) << window.name << " reel " << i << " stop " << num;
    }

    Window window{};
    std::array<int, 5> counts{};
};

// Pitches whose rows, written as n / 1000 and read back through a float,
// truncate to n - 1 (so the fixture exercises the rounding on reads).
const Window kWindows[] = {
    {"5x3", {3, 3, 3, 3, 3}, {1334, 1334, 1334, 1334, 1334}},
    {"5x4", {4, 4, 4, 4, 4}, {1004, 1004, 1004, 1004, 1004}},
    {"3-4-4-4-3", {3, 4, 4, 4, 3}, {1334, 1004, 1004, 1004, 1334}},
};

TEST_F(Reels, FixturePitchesDriftWhenTruncatedThroughAFloat) {
    for (int p : {1334, 1004}) {
        int drifting = 0;
        // The multiples run from the bottom limit of a 4-row reel, -4 pitches, to the top limit, 3
        // pitches, so they take in every resting place of both pitches.
        for (int k = -4; k <= 3; ++k) {
            const int n = p * k;
            const float read = (float(n) / 1000.0f) * 1000.0f;
            if (int(std::trunc(read)) != n) ++drifting;
        }
        EXPECT_GT(drifting, 0) << "pitch " << p;
    }
}

TEST_F(Reels, EveryStopLandsOnTheRowGrid) {
    for (const Window& w : kWindows) {
        shape(w);
        // Each window starts from strip position 0 on all reels, whatever the one before it left.
        counts = {};
        for (int num = 0; num < 100; ++num)
            for (int i = 0; i < 5; ++i) {
                // Different times at full speed move the slots by different
                // distances, so the landings start from many positions.
                spin(i, num, 1 + (num * 7 + i) % 23);
                expect_landed(i, num);
                // A fatal assertion inside spin() or expect_landed() leaves only that helper, so
                // the loop has to stop itself or it would go on from a reel that never landed.
                if (HasFatalFailure()) return;
            }
    }
}

TEST_F(Reels, WrapOvershootAndStop) {
    shape(kWindows[0]);
    const int lb = reels->limit_bottom[0];
    // The working position between load and write-back. Changing it after SymbolPositionFirstSet()
    // places the slot for the next step without touching the scene object.
    auto& pos = reels->spinStr[0][4].pos;
    reels->SymbolPositionFirstSet(0, 4);
    // From -3902 a step of 300 reaches -4202, 200 past the limit of -4002. The wrap adds 6670 and
    // gives 2468; the stop then gives back the 200, and the slot rests at 2668, exactly two
    // pitches up.
    pos[1] = float(lb + 100);
    EXPECT_TRUE(reels->SpinSymbolLoop(0, 4, 300, 10, 0, 0));
    EXPECT_EQ(reels->limit_dis[0], 200);
    EXPECT_EQ(pos[1], float(lb - 200 + reels->distance[0]));
    EXPECT_EQ(reels->GetSymbolKind(0, 4), 10);
    reels->SymbolPositionStop(0, 4, 0);
    EXPECT_EQ(pos[1], float(lb + reels->distance[0]));

    // Upwards, and a direction that is neither moves nothing.
    reels->SymbolPositionFirstSet(1, 0);
    // 50 below the top limit and moved up by 80, the slot passes it by 30. The last argument is
    // the direction: 0 down, 1 up.
    reels->spinStr[1][0].pos[1] = float(reels->limit_top[1] - 50);
    EXPECT_TRUE(reels->SpinSymbolLoop(1, 0, 80, 3, 0, 1));
    EXPECT_EQ(reels->limit_dis[1], 30);
    EXPECT_FALSE(reels->SpinSymbolLoop(1, 0, 80, 3, 0, 2));

    // Truncation toward zero on the write.
    reels->SymbolPositionFirstSet(2, 1);
    // Rounding or flooring would give -1.235 here. The positive value below gives 1.234, where
    // rounding up would show.
    reels->spinStr[2][1].pos[1] = -1234.7f;
    reels->SymbolPositionSet(2, 1);
    EXPECT_FLOAT_EQ(reels->SymbolStr[2][1].SYMBOL_ROOT_OBJ->transform().local_position().y, -1.234f);
    reels->SymbolPositionFirstSet(2, 1);
    reels->spinStr[2][1].pos[1] = 1234.7f;
    reels->SymbolPositionSet(2, 1);
    EXPECT_FLOAT_EQ(reels->SymbolStr[2][1].SYMBOL_ROOT_OBJ->transform().local_position().y, 1.234f);
}

TEST_F(Reels, RowsOfPositions) {
    shape(kWindows[0]);
    engine::Transform& t = reels->SymbolStr[0][2].SYMBOL_ROOT_OBJ->transform();
    const float p = 1.334f;
    // In a five-slot reel, two pitches up is row -1 and two down is row 3. An error of 0.0004 is
    // below one thousandth and still counts as on the row, 0.001 does not, and three pitches down
    // is past the last slot.
    struct Case {
        float y;
        int row;
    } cases[] = {{p, 0}, {2 * p, -1}, {0, 1}, {-p, 2}, {-2 * p, 3}, {p + 0.001f, -100}, {p + 0.0004f, 0},
                 {-3 * p, -100}};
    for (const Case& c : cases) {
        t.set_local_position({0, c.y, 0});
        EXPECT_EQ(reels->GetSymbolDimLoc(0, 2, 5), c.row) << "y " << c.y;
    }
    // Setting a face also puts the slot back in place: x and z return to 0 and the small error in
    // y still reads as row 3.
    t.set_local_position({0.0004f, -2 * p + 0.0003f, 0.7f});
    reels->SymbolKindSet(0, 2, 1, 0);
    const engine::Vec3 snapped = t.local_position();
    EXPECT_EQ(snapped.z, 0.0f);
    EXPECT_EQ(snapped.x, 0.0f);
    EXPECT_EQ(reels->GetSymbolDimLoc(0, 2, 5), 3);
}

TEST_F(Reels, FacesByKindAndFrame) {
    auto face = [&](int i, int j) -> std::string {
        const engine::SpriteRef& s = reels->SymbolStr[size_t(i)][size_t(j)].symbol_spt->sprite;
        return s ? s->name : "none";
    };
    struct Case {
        int kind, frame;
        const char* sprite;
        int recorded;
    } cases[] = {
        {10, 0, "r0w_00(Clone)", 10}, {0, 3, "r01_03(Clone)", 0}, {11, 0, "r0b_00(Clone)", 11},
        {13, 0, "reb_00(Clone)", 13}, {1, 7, "none", 1},  // a face the atlas lacks shows none
    };
    for (const Case& c : cases) {
        reels->SymbolKindSet(1, 1, c.kind, c.frame);
        EXPECT_EQ(face(1, 1), c.sprite) << c.kind << "/" << c.frame;
        EXPECT_EQ(reels->GetSymbolKind(1, 1), c.recorded);
    }
    // Neither 14 nor -1 is accepted, so the sprite and the recorded kind both stay those of kind
    // 2. A known kind with a missing frame differs: it is recorded but shows no sprite.
    reels->SymbolKindSet(1, 1, 2, 0);
    reels->SymbolKindSet(1, 1, 14, 0);  // no kind draws the big wild
    reels->SymbolKindSet(1, 1, -1, 0);
    EXPECT_EQ(face(1, 1), "r03_00(Clone)");
    EXPECT_EQ(reels->GetSymbolKind(1, 1), 2);

    auto& sub = reels->SymbolStr[1][1].symbol_sub_spt;
    reels->SetSymbolSubObject(1, 1, 0, 0, true);
    EXPECT_TRUE(sub->object().active_self());
    EXPECT_EQ(sub->sprite->name, "r0b_bonus_txt(Clone)");
    reels->SetSymbolSubObject(1, 1, 0, 0, false);
    EXPECT_FALSE(sub->object().active_self());

    reels->SymbolBackSet(1);
    // SymbolBackSet() takes no reel or slot, so one slot of the last reel is read to see that the
    // change reaches that far.
    EXPECT_EQ(reels->SymbolStr[4][4].symbol_back_spt->sprite->name, "reel_free_bg(Clone)");
    reels->SymbolBackSet(0);
    EXPECT_EQ(reels->SymbolStr[4][4].symbol_back_spt->sprite->name, "reel_bg(Clone)");
}

TEST_F(Reels, SymbolClipsMasksAndSortingOrders) {
    // The scene carries the shared clips; the game's own change and event
    // clips are added here for both series.
    auto& s = reels->SymbolStr[2][2];
    for (const char* n : {"g00_symbol_change", "g00_symbol_ev_stop", "g00_symbol_ev_act", "t00_symbol_ev_stop"})
        s.SYMBOL_ANI->add_clip(std::make_shared<engine::AnimationClip>(engine::AnimationClip{n, 1.0f, false, false, {}}));
    using M = engine::MaskInteraction;
    // An idle symbol is drawn inside the mask with low orders. A winning one leaves the mask, with
    // the label (6) over the face (5) over the win frame (4). The change clip raises face and
    // label only and keeps the win frame at -2. Idle comes right after a win, so it has to undo
    // the raised values.
    struct Case {
        int idx;
        const char* clip;
        M mask;
        int face, winbox, label;
    } cases[] = {
        {1, "symbol_win1", M::None, 5, 4, 6},         {0, "symbol_idle", M::VisibleInsideMask, -4, -2, -3},
        {3, "g00_symbol_change", M::None, 5, -2, 6},  {2, "symbol_wild_win", M::None, 5, 4, 6},
        {4, "symbol_free_win", M::None, 5, 4, 6},     {6, "g00_symbol_ev_stop", M::None, 5, 4, 6},
        {7, "g00_symbol_ev_act", M::None, 5, 4, 6},   {8, "g00_symbol_ev_act", M::None, 5, 4, 6},
    };
    for (const Case& c : cases) {
        reels->SetSymbolAnimation(2, 2, c.idx);
        EXPECT_EQ(s.SYMBOL_ANI->current(), c.clip) << c.idx;
        EXPECT_EQ(s.symbol_spt->mask_interaction, c.mask) << c.idx;
        EXPECT_EQ(s.symbol_spt->sorting_order, c.face) << c.idx;
        EXPECT_EQ(s.symbol_winbox_spt->sorting_order, c.winbox) << c.idx;
        EXPECT_EQ(s.symbol_sub_spt->sorting_order, c.label) << c.idx;
    }
    // The group picks the clip's prefix: the same index 6 that played the g00 clip above now plays
    // the t00 one.
    pub_static::game_group = 0;
    reels->SetSymbolAnimation(2, 2, 6);
    EXPECT_EQ(s.SYMBOL_ANI->current(), "t00_symbol_ev_stop");

    auto mask = engine::find("MASK_GROUP/mask_c")->get<engine::SpriteMask>();
    // The mask's range has to hold the idle face's order and leave out the raised one, or spinning
    // symbols would show outside the window.
    EXPECT_TRUE(mask->clips(-4));
    EXPECT_FALSE(mask->clips(5));
    EXPECT_FALSE(mask->clips(-6));
}

TEST_F(Reels, FreeStopClipReturnsToIdleWhenItEnds) {
    reels->SetSymbolAnimation(3, 1, ANI_KIND::FREE_STOP);
    auto& s = reels->SymbolStr[3][1];
    EXPECT_TRUE(s.freestopsw);
    // 20 frames are inside the clip and 32 are past its end, so the switch back to idle is seen
    // without fixing the exact frame.
    frames(20);  // the clip lasts 30 frames; the module checks every frame
    EXPECT_TRUE(s.freestopsw);
    EXPECT_EQ(s.SYMBOL_ANI->current(), "symbol_free_stop");
    frames(12);
    EXPECT_FALSE(s.freestopsw);
    EXPECT_EQ(s.SYMBOL_ANI->current(), "symbol_idle");
    EXPECT_EQ(s.symbol_spt->mask_interaction, engine::MaskInteraction::VisibleInsideMask);
}

TEST_F(Reels, TintsWinFramesAndReelClips) {
    auto& s = reels->SymbolStr[0][1];
    const engine::Rgba grey{0.15f, 0.15f, 0.15f, 1}, red{1, 0, 0, 1};
    // Darkened first, so that the win state has to bring face and background back to full
    // brightness by itself.
    reels->SetSymbolColor(0, 1, grey);
    EXPECT_EQ(s.symbol_spt->color.r, 0.15f);
    EXPECT_EQ(s.symbol_sub_spt->color.r, 0.15f);
    reels->SymbolBackColorSet(0, 1, grey);
    reels->SetSymbolWinStat(0, 1, true, red, ANI_KIND::WIN);
    EXPECT_TRUE(s.symbol_winbox_spt->object().active_self());
    // Green tells red from white; the red channel is 1 in both.
    EXPECT_EQ(s.symbol_winbox_spt->color.g, 0.0f);
    EXPECT_EQ(s.symbol_spt->color.r, 1.0f);
    EXPECT_EQ(s.symbol_back_spt->color.r, 1.0f);
    EXPECT_EQ(s.SYMBOL_ANI->current(), "symbol_win1");
    reels->SetSymbolWinStat(0, 1, false, red, ANI_KIND::WIN);
    EXPECT_FALSE(s.symbol_winbox_spt->object().active_self());
    EXPECT_EQ(s.SYMBOL_ANI->current(), "symbol_idle");
    reels->SetSymboScale(0, 1, {1.2f, 1.2f, 1});
    EXPECT_EQ(s.symbol_spt->object().transform().local_scale().x, 1.2f);

    reels->SetReelStopAnimation(3, "reel_down_stop");
    EXPECT_TRUE(reels->GetReelStopAniStat(3));
    // 0.2 s is 12 frames, so 13 is one past the end of the clip.
    frames(13);  // 0.2 s
    EXPECT_FALSE(reels->GetReelStopAniStat(3));
}

TEST_F(Reels, IndicesOutsideTheWindowAreRefused) {
    // The capture has to exist before the calls. Each of the seven calls below is refused with one
    // message, and those that return something give their "nothing" value, false or -100. Reel 5
    // and slot 6 are the first indices past the end.
    engine::LogCapture log;
    reels->SymbolKindSet(5, 0, 1, 0);
    reels->SymbolKindSet(0, 6, 1, 0);
    reels->SymbolPositionFirstSet(-1, 0);
    EXPECT_FALSE(reels->SpinSymbolLoop(0, -1, 300, 1, 0, 0));
    EXPECT_EQ(reels->GetSymbolDimLoc(7, 0, 5), -100);
    EXPECT_FALSE(reels->GetReelStopAniStat(5));
    reels->SetSymbolAnimation(0, 9, 1);
    EXPECT_EQ(log.count("is outside"), 7u);
}

}  // namespace
}  // namespace fwtest
