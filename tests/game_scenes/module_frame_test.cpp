// The one module frame under each of its presets, on game t02's scene with a
// scripted builder and a stand-in main class built on the preset: the landed
// window, the reels' timing and the spin's state paths; and the hook table,
// held against the calls of one spin with an event and a free-spin award
// and of the free spin that follows.
#include <array>
#include <algorithm>
#include <string>
#include <vector>

#include "framework/pub_bonus_efx.h"
#include "games/common/module_frame.h"
#include "games/common/reel_tables.h"
#include "tests/game_scenes/t02_scene.h"

namespace gametest {
namespace {

// A main class on the preset the test chose.
class PresetMain : public games::GameMain {
public:
    static inline games::FrameParams preset;
    PresetMain() : GameMain(preset) {}
    void glow_after(int i) { LandingAnticipation(i); }
};

struct PresetCase {
    const char* name;
    games::FrameParams (*make)();
    // The frame, counted from the spin state's first, on which reel 0 begins
    // to stop, and the frames between neighbouring reels' stop starts.
    int first_stop;
    int per_reel;
    // The alpha a spinning reel dims to, and whether it rises again while
    // the reel stops (else only in its stop clip).
    float floor;
    bool rises_stopping;
    // The stop delays of reels 2-4 after bonus symbols on reels 0 and 1
    // (-1: not pinned here).
    std::array<int, 3> anticipated;
    // The landing glow after each reel's landing, with two bonus reels
    // before: 1 moved on over the next reel, -1 hidden, 0 left as it was
    // (9: not pinned here).
    std::array<int, 5> glow;
    // Frames a spinning reel's alpha takes down to its low, and frames of its
    // stop clip that bring it back (0: not pinned here).
    int alpha_down;
    int alpha_up_in_clip;
};

const PresetCase kPresets[] = {
    // From -150 by 15 a frame to full speed in 31 frames, then 60; reels
    // start 10 and stop 8 frames apart.
    {"first series", &games::first_series_frame, 90, 18, 1.0f, true, {196, 204, 212}, {1, 1, 0, -1, 0}, 0, 0},
    {"later first series", &games::first_series_later_frame, 90, 18, 1.0f, true, {196, 324, 452}, {1, 1, 1, 1, 0}, 0, 0},
    {"g13 group", &games::first_series_g13_frame, 90, 18, 1.0f, true, {196, 324, 452}, {1, 1, 1, 1, 0}, 0, 0},
    {"g14 group", &games::first_series_g14_frame, 90, 18, 1.0f, true, {196, 204, 212}, {1, 1, 0, -1, 0}, 0, 0},
    {"later first series plain", &games::first_series_later_plain_frame, 90, 18, 1.0f, true, {196, 324, 452}, {1, 1, 1, 1, 0}, 0, 0},
    // From -190 by 20 in 25 frames, then 60; reels start together and stop
    // 18 frames apart.
    {"second series", &games::second_series_frame, 84, 18, 0.5f, true, {216, 354, 492}, {1, 1, 1, 1, 0}, 10, 0},
    // t13: reels 2-3 held, reel 4 18 after reel 3; the glow hides at reel 4.
    // The alpha comes back only during the stop clip, in 5 frames.
    {"second series t13", &games::second_series_t13_frame, 84, 18, 0.5f, false, {216, 354, 372}, {1, 1, 1, 0, -1}, 10, 5},
    // t14: reel 2 held, reels 3 and 4 18 after the one before; the glow
    // hides at reel 3.
    {"second series t14", &games::second_series_t14_frame, 84, 18, 0.5f, false, {216, 234, 252}, {1, 1, 0, -1, 0}, 10, 5},
    {"second series t17", &games::second_series_t17_frame, 84, 18, 0.5f, false, {216, 354, 372}, {1, 1, 1, 0, -1}, 10, 5},
    // From -150 by 15 in 30 frames, then 60; 18 frames apart.
    {"t07 group", &games::second_series_t07_frame, 90, 18, 0.2f, false, {216, 354, 492}, {1, 1, 1, 1, 0}, 16, 0},
};

class ModuleFrame : public T02SceneOf<games::GameMain>, public ::testing::WithParamInterface<PresetCase> {
protected:
    void SetUp() override {
        T02SceneOf::SetUp();
        if (HasFatalFailure()) return;
        PresetMain::preset = GetParam().make();
        engine::register_component<PresetMain>("t02_main");
        open(true);
    }
    // The states a paid spin passes through from its press to ready.
    std::vector<int> state_path(int limit = 3000) {
        std::vector<int> path;
        spin();
        for (int f = 0; f < limit; ++f) {
            rt.run_frame();
            const int s = reelact();
            if (path.empty() || path.back() != s) path.push_back(s);
            if (s == GSEQ::REEL_READY && path.size() > 1) break;
        }
        return path;
    }
};

TEST_P(ModuleFrame, TheReelsLandOnTheComposedWindow) { expect_landings_on_composed_windows(); }

TEST_P(ModuleFrame, ReelsStopOnThePresetsTiming) {
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({})));
    const Timing t = spin_timing();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.stop_begin[size_t(i)], GetParam().first_stop + GetParam().per_reel * i) << "reel " << i;
    for (int i = 1; i < 5; ++i) EXPECT_GT(t.landed[size_t(i)], t.landed[size_t(i - 1)]);
}

TEST_P(ModuleFrame, ReelsDimToTheFloorAndBrightenOnThePresetsCue) {
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({})));
    spin();
    ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_SPIN; }, 5), 0);
    float spinning = 1, stopping = 0;
    bool stopped = false;
    for (int f = 0; f < 1500 && reelact() == GSEQ::REEL_SPIN; ++f) {
        rt.run_frame();
        const auto& r = main->reelstr[0];
        if (r.stat == 3) spinning = std::min(spinning, r.al);
        if (r.stat == 4) stopping = std::max(stopping, r.al);
        stopped = stopped || r.stat >= 5;
    }
    ASSERT_TRUE(stopped);
    EXPECT_FLOAT_EQ(spinning, GetParam().floor);
    if (GetParam().rises_stopping && GetParam().floor < 1)
        EXPECT_GT(stopping, GetParam().floor);
    else
        EXPECT_FLOAT_EQ(stopping, GetParam().floor);
    ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_READY; }, 3000), 0);
    for (const auto& r : main->reelstr) EXPECT_FLOAT_EQ(r.al, 1.0f);
}

TEST_P(ModuleFrame, TwoBonusReelsHoldTheLaterReelsInThePresetsForm) {
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({0, 1})));
    spin();
    ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_SPIN; }, 5), 0);
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(main->reelstr[size_t(i)].stopdly, GetParam().anticipated[size_t(i - 2)]) << "reel " << i;

    // The glow as each reel lands after two bonus symbols, starting over
    // reel 0: moved over the next reel, hidden, or left where it was.
    PUB_Bonus_Efx* efx = def->PB_BNS_EFXF.get();
    engine::GameObject* glow = efx->free_efx_spt.get();
    ASSERT_NE(glow, nullptr);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("reel " + std::to_string(i));
        efx->Free2SymbolEffectSet(true, 0, 0);
        static_cast<PresetMain*>(main)->glow_after(i);
        const int want = GetParam().glow[size_t(i)];
        EXPECT_EQ(glow->active_self(), want != -1);
        if (want != -1) {
            EXPECT_FLOAT_EQ(glow->transform().local_position().x, efx->REEL_GROUP_POS[size_t(want == 1 ? i + 1 : 0)].x);
        }
    }
}

TEST_P(ModuleFrame, ASpinningReelDimsAndComesBackInThePresetsFrames) {
    games::FrameParams p = GetParam().make();
    if (p.spin_alpha >= 1.0f || GetParam().alpha_down == 0) return;  // not dimmed, or not pinned here
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({})));
    spin();
    ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_SPIN; }, 5), 0);
    // Frames until reel 0 reaches its low alpha.
    const int down = run_until([&] { return main->reelstr[0].al <= p.spin_alpha + 1e-4f; }, 100);
    EXPECT_EQ(down, GetParam().alpha_down);
    ASSERT_GT(run_until([&] { return main->reelstr[0].stat == 5; }, 400), 0);
    if (GetParam().alpha_up_in_clip > 0) {
        EXPECT_LT(main->reelstr[0].al, 0.7f) << "no alpha comes back before the stop clip";
        EXPECT_EQ(run_until([&] { return main->reelstr[0].al >= 1.0f - 1e-4f; }, 100), GetParam().alpha_up_in_clip);
    }
}

TEST_P(ModuleFrame, SpinsFollowTheirStatePaths) {
    struct Case {
        const char* name;
        Plan plan;
        std::vector<int> path;
    };
    // (State 16, the wait for the spin answer, ends within the frame of the
    // press in test mode.)
    const std::vector<int> head{GSEQ::REEL_READY, GSEQ::REEL_PUSH, GSEQ::REEL_SPIN};
    const auto with = [&](std::vector<int> tail) {
        std::vector<int> p = head;
        p.insert(p.end(), tail.begin(), tail.end());
        return p;
    };
    const Case cases[] = {
        {"no win", Plan().at(bonus_on({})), with({GSEQ::REEL_STOP, GSEQ::REEL_RESULT, GSEQ::REEL_READY})},
        {"extra win", Plan().at(bonus_on({})).win(0, 5),
         with({GSEQ::REEL_STOP, GSEQ::REEL_EXTRA_WIN, GSEQ::REEL_RESULT, GSEQ::REEL_READY})},
        {"event", Plan().at(bonus_on({})).event(1).cells({{2, 1}}),
         with({GSEQ::REEL_WILD_EVENT, GSEQ::REEL_STOP, GSEQ::REEL_RESULT, GSEQ::REEL_READY})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedCbox::plans.push_back(c.plan);
        std::vector<int> path{reelact()};
        const std::vector<int> rest = state_path();
        path.insert(path.end(), rest.begin(), rest.end());
        path.erase(std::unique(path.begin(), path.end()), path.end());
        EXPECT_EQ(path, c.path);
    }
}

// A main class whose reels all run up.
class UpRunningMain : public games::GameMain {
public:
    UpRunningMain() : GameMain(games::first_series_later_frame()) {}

protected:
    REEL_STR ReelStart(int i, REEL_STR r) override {
        games::run_reel_up(r, rows(i));
        return r;
    }
};

class UpRunningReels : public T02SceneOf<games::GameMain> {};

// Running up, every reel still lands the composed window (stops at both ends
// of the strip included), and the record keeps the builder's stops.
TEST_F(UpRunningReels, LandTheComposedWindowAndRecordTheBuildersStops) {
    engine::register_component<UpRunningMain>("t02_main");
    ASSERT_NO_FATAL_FAILURE(open(true));
    expect_landings_on_composed_windows();
    for (const REEL_STR& r : main->reelstr) EXPECT_EQ(r.dir, 1);
}

INSTANTIATE_TEST_SUITE_P(Presets, ModuleFrame, ::testing::ValuesIn(kPresets),
                         [](const ::testing::TestParamInfo<PresetCase>& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// The anticipation after two bonus reels and the landing marks of the two
// forms of the last first-series group: every later reel 120 x k more and
// reels 3-4 marked while three can be reached (g13), or reels 3 and 4 one
// stop step after their neighbour and only reels 0-2 marked (g14).
class GroupForms : public T02SceneOf<games::GameMain> {};

TEST_F(GroupForms, AnticipationAndMarksFollowTheForm) {
    struct Case {
        const char* name;
        games::FrameParams (*make)();
        std::array<int, 5> stops;
        std::array<int, 5> extra;  // stop delay beyond 60 + 8 x i
        std::array<bool, 5> marked;
    };
    // (g14: after a second bonus reel 2, reels 3 and 4 keep their own
    // delays, one stop step after their neighbour.)
    const Case cases[] = {
        {"g13: bonus on 0 and 1", &games::first_series_g13_frame, bonus_on({0, 1}), {0, 0, 120, 240, 360},
         {1, 1, 0, 0, 0}},
        {"g13: bonus on 1, 3 and 4", &games::first_series_g13_frame, bonus_on({1, 3, 4}), {0, 0, 0, 0, 120},
         {0, 1, 0, 1, 1}},
        {"g13: bonus on 0, 2 and 4", &games::first_series_g13_frame, bonus_on({0, 2, 4}), {0, 0, 0, 120, 240},
         {1, 0, 1, 0, 1}},
        {"g14: bonus on 0 and 1", &games::first_series_g14_frame, bonus_on({0, 1}), {0, 0, 120, 120, 120},
         {1, 1, 0, 0, 0}},
        {"g14: bonus on 0, 2 and 4", &games::first_series_g14_frame, bonus_on({0, 2, 4}), {0, 0, 0, 0, 0},
         {1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PresetMain::preset = c.make();
        engine::register_component<PresetMain>("t02_main");
        ASSERT_NO_FATAL_FAILURE(open(true));
        ScriptedCbox::plans.push_back(Plan().at(c.stops));
        spin();
        ASSERT_GT(run_until([] { return reelact() == GSEQ::REEL_SPIN; }, 5), 0);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(main->reelstr[size_t(i)].stopdly, 60 + 8 * i + c.extra[size_t(i)]) << "reel " << i;
            EXPECT_EQ(main->free_stopact_sw[size_t(i)], c.marked[size_t(i)]) << "reel " << i;
        }
    }
}

// With the select show the last free spin's result enters state 13; the
// frame's own select (none in the module) goes on to the total in state 12.
TEST_F(GroupForms, TheLastFreeSpinGoesThroughTheSelectState) {
    PresetMain::preset = games::first_series_g13_frame();
    PresetMain::preset.free_spins_end_select = true;
    engine::register_component<PresetMain>("t02_main");
    ASSERT_NO_FATAL_FAILURE(open(true));
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({0, 1, 2})).award(3));
    auto& ps = pub_static::playstr;
    spin();
    std::vector<int> tail;
    bool started = false;
    for (int f = 0; f < 20000; ++f) {
        rt.run_frame();
        started = started || ps.freespinsw;
        if (!started || (!tail.empty() && tail.back() == ps.reelact)) continue;
        if (ps.reelact == GSEQ::REEL_FREESPIN_SELECT || !tail.empty()) tail.push_back(ps.reelact);
        if (!tail.empty() && ps.reelact == GSEQ::REEL_READY) break;
    }
    EXPECT_EQ(tail, (std::vector<int>{GSEQ::REEL_FREESPIN_SELECT, GSEQ::REEL_FREESPIN_RESULT, GSEQ::REEL_RESULT,
                                      GSEQ::REEL_READY}));
    EXPECT_FALSE(ps.freespinsw);
    EXPECT_EQ(main->spin_records().size(), 8u);
}

// ---------------------------------------------------------------- hooks ----

// Every hook of the frame, recorded as it is called, then the frame's own.
class RecordingMain : public games::GameMain {
public:
    static inline std::vector<std::string> calls;
    static games::FrameParams params() {
        games::FrameParams p = games::second_series_frame();
        // The landing glow from the first bonus landing on, so that one spin
        // reaches every landing hook in order; a free spin without an event
        // but with mystery symbols goes through the reveal.
        p.anticipation_after = 0;
        p.free_spin_event_state = false;
        p.mystery_reveal = true;
        // Reels start apart, so that a start delay runs out.
        p.start_step = 10;
        return p;
    }
    RecordingMain() : GameMain(params()) {}

protected:
    void note(const char* hook) const { calls.emplace_back(hook); }
    void OnSceneStart() override { note("OnSceneStart"); }
    bool OwnStateStep(int s) override { return note("OwnStateStep"), GameMain::OwnStateStep(s); }
    void ShowsFrameUpdate() override { note("ShowsFrameUpdate"), GameMain::ShowsFrameUpdate(); }
    REEL_STR ReelStart(int i, REEL_STR r) override { return note("ReelStart"), GameMain::ReelStart(i, r); }
    int LandingMarkFace(int i, int r) const override { return note("LandingMarkFace"), GameMain::LandingMarkFace(i, r); }
    int AnticipationFace(int i, int r) const override {
        return note("AnticipationFace"), GameMain::AnticipationFace(i, r);
    }
    void OnSpinStart() override { note("OnSpinStart"); }
    void SpinFace(int i, int& k, int& f) override { note("SpinFace"), GameMain::SpinFace(i, k, f); }
    void TintReel(int i, float al) override { note("TintReel"), GameMain::TintReel(i, al); }
    void OnReelStart(int i) override { note("OnReelStart"), GameMain::OnReelStart(i); }
    bool FastStopReel(int i, bool c) const override { return note("FastStopReel"), GameMain::FastStopReel(i, c); }
    void OnReelLanding(int i) override { note("OnReelLanding"), GameMain::OnReelLanding(i); }
    void OnBonusLanding(int i, int row) override { note("OnBonusLanding"), GameMain::OnBonusLanding(i, row); }
    void LandingAnticipation(int i) override { note("LandingAnticipation"), GameMain::LandingAnticipation(i); }
    bool QuietLanding(int i) const override { return note("QuietLanding"), GameMain::QuietLanding(i); }
    void OnReelStopped(int i) override { note("OnReelStopped"), GameMain::OnReelStopped(i); }
    int AllStopNext() override { return note("AllStopNext"), GameMain::AllStopNext(); }
    void OnEventStopped() override { note("OnEventStopped"); }
    bool WildEventStep() override { return note("WildEventStep"), GameMain::WildEventStep(); }
    int EventWildFrame(int k, int row) const override { return note("EventWildFrame"), GameMain::EventWildFrame(k, row); }
    bool EventWildCell(int i, int row) const override { return note("EventWildCell"), GameMain::EventWildCell(i, row); }
    int EventEndState() const override { return note("EventEndState"), GameMain::EventEndState(); }
    void OnMysteryCell(int i, int row) override { note("OnMysteryCell"), GameMain::OnMysteryCell(i, row); }
    bool SpinRecordWaits() const override { return note("SpinRecordWaits"), GameMain::SpinRecordWaits(); }
    int ResultEndState() override { return note("ResultEndState"), GameMain::ResultEndState(); }
    void OnFreeSpinChange(bool) override { note("OnFreeSpinChange"); }
    void OnFreeSpinLook(bool) override { note("OnFreeSpinLook"); }
    bool ReelSymbolChangeEvent() override { return note("ReelSymbolChangeEvent"), GameMain::ReelSymbolChangeEvent(); }
    bool ExtraState(int s) override { return note("ExtraState"), GameMain::ExtraState(s); }

public:
    void SpinStartCheck2FreeSymbol() override { note("SpinStartCheck2FreeSymbol"), GameMain::SpinStartCheck2FreeSymbol(); }
    void ChangeEventSymbol() override { note("ChangeEventSymbol"), GameMain::ChangeEventSymbol(); }
};

class HookTable : public T02SceneOf<games::GameMain> {};

TEST_F(HookTable, OneSpinCallsTheHooksInTheTablesOrder) {
    RecordingMain::calls.clear();
    engine::register_component<RecordingMain>("t02_main");
    ASSERT_NO_FATAL_FAILURE(open(true));
    // A paid spin with an event and an award over bonus symbols on reels
    // 0-2, then the first free spin, with mystery symbols to reveal.
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({0, 1, 2})).event(1).cells({{3, 1}}).award(3));
    ScriptedCbox::plans.push_back(Plan().at(bonus_on({})).reveal());
    spin();
    ASSERT_GT(run_until([&] { return main->spin_records().size() >= 2; }, 6000), 0);

    std::vector<std::string> first_calls;
    for (const std::string& c : RecordingMain::calls)
        if (std::find(first_calls.begin(), first_calls.end(), c) == first_calls.end()) first_calls.push_back(c);
    std::vector<std::string> table;
    // No state of the frame's own here: the extra states, and the mystery
    // change a module runs from one (its own tests hold that hook); nor the
    // tools' build, which play never calls.
    for (const games::HookEntry& h : games::kHookTable)
        if (std::string(h.name) != "ExtraState" && std::string(h.name) != "OnMysteryCell" &&
            std::string(h.name) != "BuildShowSteps")
            table.emplace_back(h.name);
    EXPECT_EQ(first_calls, table);
}

}  // namespace
}  // namespace gametest
