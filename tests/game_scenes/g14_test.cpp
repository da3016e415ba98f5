// Game g14 in its scene in strict mode: the potion preview (the reels run
// upwards onto the composed window; the potion misses without an event and
// flies in with one), the cauldron's three shows to their end with kind 2's
// cycle per placed reel, the mystery change of state 17 on reel 0's strip
// mystery symbols, and an event kind without a show.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/engine.h"
#include "framework/pub_symbol_spin.h"
#include "games/g14/g14_bgact.h"
#include "games/g14/g14_cbox.h"
#include "games/g14/g14_event1.h"
#include "games/g14/g14_main.h"
#include "games/g14/g14_yego.h"
#include "session/enums.h"
#include "session/pub_static.h"
#include "tests/game_scenes/game_scene.h"

namespace {

using games::R_QB;

constexpr int kRows = 4;

// The builder with a chosen event (kind, and for kind 2 its placed reels),
// the potion preview without an event, or reel 0 on a chosen stop.
class ScriptedG14 : public g14_cbox {
public:
    static inline int kind = 0;
    static inline int neighbours = 0;
    static inline bool preview_miss = false;
    static inline int reel0_stop = -1;

protected:
    // A chosen event never becomes an award.
    void Cbox_BonusAndJumsuSet() override {
        if (kind == 0) g14_cbox::Cbox_BonusAndJumsuSet();
    }
    void CboxEventSet() override {
        g14_cbox::CboxEventSet();
        if (kind == 0 || cbox.freespin || pub_static::playstr.freespinsw) return;
        cbox.event1sw = true;
        cbox.event1kind = kind;
    }
    bool try_uses_window() override { return reel0_stop >= 0 || g14_cbox::try_uses_window(); }
    void Cbox_TryStops() override {
        g14_cbox::Cbox_TryStops();
        if (reel0_stop >= 0) reelstr()[0].num = reel0_stop;
    }
    void Cbox_EventRewrite() override {
        if (cbox.event1kind != NEIGHBOURS || neighbours == 0) return g14_cbox::Cbox_EventRewrite();
        CbStr.sym_su = neighbours + 1;
        for (int i = 1; i <= neighbours; ++i) mark_reel(i, R_QB);
    }
    void Cbox_YegoSet() override {
        g14_cbox::Cbox_YegoSet();
        if (preview_miss && !cbox.event1sw && !cbox.freespin) {
            cbox.yegonum = POTION_MISS;
            StartPreview();
        }
    }
};

class G14Scene : public gametest::GameScene<g14_main, g14_cbox> {
protected:
    G14Scene() : GameScene("G14_ProbekUlvan") {
        ScriptedG14::kind = 0;
        ScriptedG14::neighbours = 0;
        ScriptedG14::preview_miss = false;
        ScriptedG14::reel0_stop = -1;
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open_with_stand_in<ScriptedG14>("g14_cbox", 100000000));
        find_part(event);
        find_part(yego);
        find_part(bg);
        sym = main->PB_DEF->PB_SYM_SPINF.get();
    }

    engine::AudioSource& sound(const std::string& name) const {
        return *engine::find("SOUND_/GAME_SOUND/" + name)->get<engine::AudioSource>();
    }
    // The window the reels show, [reel][row].
    std::vector<std::vector<int>> shown() const {
        std::vector<std::vector<int>> w(5, std::vector<int>(kRows, -1));
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 6; ++j) {
                const int r = sym->GetSymbolDimLoc(i, j, 6);
                if (r >= 0 && r < kRows) w[size_t(i)][size_t(r)] = sym->GetSymbolKind(i, j);
            }
        return w;
    }
    std::vector<std::vector<int>> composed() const {
        std::vector<std::vector<int>> w(5, std::vector<int>(kRows));
        for (int i = 0; i < 5; ++i)
            for (int r = 0; r < kRows; ++r) w[size_t(i)][size_t(r)] = cbox->reeldim[i][r];
        return w;
    }
    std::vector<int> states(const std::vector<gametest::Leg>& road) const {
        std::vector<int> s;
        for (const auto& l : road) s.push_back(l.state);
        return s;
    }

    g14_event1* event = nullptr;
    g14_yego* yego = nullptr;
    g14_bgact* bg = nullptr;
    PUB_Symbol_Spin* sym = nullptr;
};

// A preview without an event: the reels run upwards while the potion holds
// them, the potion plays its miss clip and sound and never flies, no event
// follows, and the reels land on the composed window, which the record keeps
// with the builder's stops.
TEST_F(G14Scene, PreviewWithoutAnEventMissesAndLandsTheComposedWindow) {
    ScriptedG14::preview_miss = true;
    bool up = true, flew = false, held = false;
    const int fails = sound("44ev_posion_fail_snd").play_count();
    const auto road = spin_road(0, 6000, [&] {
        if (state() == GSEQ::REEL_SPIN) {
            for (const REEL_STR& r : main->reelstr) up = up && r.dir == 1;
            held = held || cbox->cbox.yegonum != 0;
        }
        flew = flew || event->PotionFlying();
        if (state() == GSEQ::REEL_STOP) {
            EXPECT_EQ(shown(), composed());
        }
    }, false);
    EXPECT_TRUE(up) << "every reel runs upwards";
    EXPECT_TRUE(held);
    EXPECT_FALSE(flew);
    EXPECT_EQ(sound("44ev_posion_fail_snd").play_count(), fails + 1);
    for (int s : states(road)) EXPECT_NE(s, GSEQ::REEL_WILD_EVENT);
    EXPECT_EQ(main->spin_records().back()["preview"], g14_cbox::POTION_MISS);
}

// With an event the potion flies in as reel 0 lands and ends exactly on its
// target, hidden; each kind's cauldron show then runs to its end, the candle
// light burning while it runs, and state 17 leaves the composed window.
TEST_F(G14Scene, EachKindsShowRunsToItsEndOnThePotionsFlight) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        ScriptedG14::kind = kind;
        bool candle = false, flew = false;
        engine::GameObject* candle_obj = engine::find("BG_CANDLE_POINT_LIGHT").get();
        const auto road = spin_road(400, 20000, [&] {
            flew = flew || event->PotionFlying();
            if (state() == GSEQ::REEL_WILD_EVENT) candle = candle || candle_obj->active_self();
        }, false);
        EXPECT_TRUE(flew);
        EXPECT_EQ(event->EventStr.ev_drop_cnt, 1) << "the potion arrived once";
        EXPECT_FALSE(engine::find("EVENT3D/EV_PROB")->active_self());
        EXPECT_TRUE(candle);
        EXPECT_FALSE(candle_obj->active_self()) << "off again after the event";
        EXPECT_FALSE(engine::find("EVENT3D/EV_CAULDRON")->active_self()) << "the cauldron is gone";
        const std::vector<int> s = states(road);
        const auto at = [&](int st) { return std::find(s.begin(), s.end(), st); };
        ASSERT_NE(at(GSEQ::REEL_WILD_EVENT), s.end());
        ASSERT_NE(at(GSEQ::REEL_CHANGE_EVENT), s.end());
        EXPECT_LT(at(GSEQ::REEL_WILD_EVENT), at(GSEQ::REEL_CHANGE_EVENT));
        const auto& rec = main->spin_records().back();
        EXPECT_EQ(rec["event_kind"], kind);
        EXPECT_EQ(rec["stops"][0], 0) << "reel 0 stops on its mystery symbols";
        EXPECT_EQ(rec["final"], nlohmann::json(composed()));
    }
}

// Kind 2 turns reel 1 first and repeats its 180-frame cycle for each further
// placed reel, stopping at the first reel not placed; the event's mystery
// symbols show the picture frame of the group they will become.
TEST_F(G14Scene, KindTwoCyclesOncePerPlacedReel) {
    ScriptedG14::kind = g14_cbox::NEIGHBOURS;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        ScriptedG14::neighbours = k;
        int start_frames = 0;
        std::vector<int> order;
        std::set<std::string> faces;
        // Four mystery reels show a whole window of one symbol, which only a
        // large amount pays.
        spin_road(k < 4 ? 400 : 6000, 20000, [&] {
            if (state() != GSEQ::REEL_WILD_EVENT) return;
            if (event->EventStr.seq == g14_event1::EV_SEQ::START) ++start_frames;
            const auto w = shown();
            for (int i = 1; i < 5; ++i)
                if (w[size_t(i)][0] == R_QB && std::find(order.begin(), order.end(), i) == order.end()) {
                    order.push_back(i);
                    for (int j = 0; j < 6; ++j) {
                        if (sym->GetSymbolDimLoc(i, j, 6) != 0) continue;
                        const std::string face = sym->SymbolStr[size_t(i)][size_t(j)].symbol_spt->sprite->name;
                        faces.insert(face.substr(0, face.find('(')));
                    }
                }
        }, false);
        // Frames 1-240 of the step, then frames 60-240 again for each
        // further reel.
        EXPECT_EQ(start_frames, 240 + 181 * (k - 1));
        std::vector<int> want;
        for (int i = 1; i <= k; ++i) want.push_back(i);
        EXPECT_EQ(order, want);
        const std::string frame = "r0q_0" + std::to_string(g14_event1::MysteryFrame(cbox->cbox.changedsymbol));
        EXPECT_EQ(faces, std::set<std::string>{frame});
    }
}

// A base spin whose reel 0 stops at 98 shows two strip mystery symbols: no
// event, but state 17 plays their change clip and particles at its frame
// 10, turns them into the revealed symbol at 40 and ends at 60.
TEST_F(G14Scene, StripMysteriesChangeInStateSeventeen) {
    ScriptedG14::reel0_stop = 98;
    engine::ParticleSystem* p0 = engine::find("EV_EFX_01/ev_symbol1_ptc")->get<engine::ParticleSystem>().get();
    engine::ParticleSystem* p2 = engine::find("EV_EFX_01/ev_symbol3_ptc")->get<engine::ParticleSystem>().get();
    const int plays0 = p0->play_count(), plays2 = p2->play_count();
    const int changes = sound("49ev_change_snd").play_count();
    int mystery_at_stop = 0;
    const auto road = spin_road(0, 6000, [&] {
        if (state() == GSEQ::REEL_CHANGE_EVENT && pub_static::playstr.dly == 1)
            for (int r = 0; r < kRows; ++r) mystery_at_stop += shown()[0][size_t(r)] == R_QB;
    }, false);
    int change_frames = 0;
    for (const auto& l : road)
        if (l.state == GSEQ::REEL_CHANGE_EVENT) change_frames += l.frames;
    EXPECT_EQ(change_frames, 60);
    EXPECT_EQ(mystery_at_stop, 2) << "rows 0 and 1 show stops 0 and 1";
    EXPECT_EQ(p0->play_count(), plays0 + 1);
    EXPECT_EQ(p2->play_count(), plays2) << "no particle where no mystery symbol stood";
    EXPECT_EQ(sound("49ev_change_snd").play_count(), changes + 1);
    const auto w = shown();
    EXPECT_EQ(w[0][0], cbox->cbox.changedsymbol);
    EXPECT_EQ(w[0][1], cbox->cbox.changedsymbol);
    EXPECT_EQ(cbox->reelattr[0][0], cbox->cbox.changedsymbol) << "the landing layout takes the change";
    EXPECT_EQ(main->spin_records().back()["final"], nlohmann::json(composed()));
}

// An event kind without a show ends at once rather than holding state 14.
TEST_F(G14Scene, AnEventKindWithoutAShowEndsAtOnce) {
    event->SetEvent();
    cbox->cbox.event1kind = 7;
    EXPECT_TRUE(event->EventAction());
    EXPECT_FALSE(event->GetEventStatus());
}

}  // namespace
