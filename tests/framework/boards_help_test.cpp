// The free-spin boards (counts, texts, sounds, waits) and the pay-table pages
// (values, paging, resume).
#include "games/common/reel_tables.h"
#include "session/enums.h"
#include "session/format.h"
#include "tests/framework/bare_scene.h"

namespace fwtest {
namespace {

using Boards = BareScene;

// Each case presets the counters, shows a board and reads the counters back. A first award (type
// 1) from 0 left gives the award itself; a further one (type 2) adds to the spins left but shows
// just the new award: 3 left and 4 scatters give su 3 + 10 = 13 and view_su 10.
TEST_F(Boards, AwardCountsByScattersInAndOutOfFreeSpins) {
    PUB_FreeBoard& fb = *def->PB_FREE_BOARDF;
    EXPECT_EQ(fb.board_type, 0);
    EXPECT_FALSE(fb.FREE_AWARD_GROUP->active_self());
    struct Case {
        bool in_free;
        int left, scatters, type;
        int su, view_su;
        const char* clip;
    } cases[] = {
        {false, 0, 4, 1, 10, 10, "free_award"}, {true, 3, 4, 2, 13, 10, "free_more"},
        {false, 0, 3, 1, 7, 7, "free_award"},   {false, 0, 5, 1, 15, 15, "free_award"},
        {true, 6, 2, 2, 6, 9, "free_more"},  // no award for 2 scatters: counts kept
    };
    for (const Case& c : cases) {
        pub_static::playstr.freespinsw = c.in_free;
        pub_static::freestr.su = c.left;
        // 9 equals no award, so a shown count that was left alone can be told from one that was
        // set.
        pub_static::freestr.view_su = 9;
        // The last three arguments are the awards for 3, 4 and 5 scatters. The 99 must reach
        // neither counter.
        fb.FreeBoardSet(c.type, 99, 0, c.scatters, 7, 10, 15);
        EXPECT_EQ(pub_static::freestr.su, c.su) << c.scatters;
        EXPECT_EQ(pub_static::freestr.view_su, c.view_su) << c.scatters;
        EXPECT_EQ(fb.free_board_su_txt->text(), std::to_string(c.view_su));
        EXPECT_TRUE(fb.FREE_AWARD_GROUP->active_self());
        EXPECT_EQ(fb.FREE_AWARD->current(), c.clip);
        EXPECT_TRUE(def->PB_SNDF->IsPlay(P_SND::FREE_WIN_SND));
    }
}

TEST_F(Boards, WaitsWhileTheBoardClipPlays) {
    PUB_FreeBoard& fb = *def->PB_FREE_BOARDF;
    fb.FreeBoardSet(1, 0, 0, 3, 7, 10, 15);
    int frames_waited = 0;
    // The limit keeps a board that never finishes from hanging the test. 120 frames at 60 a second
    // are the 2 s of the clip.
    while (fb.FreeBoardActStatus() && frames_waited < 1000) {
        frames(1);
        ++frames_waited;
    }
    EXPECT_EQ(frames_waited, 120) << "free_award lasts 2 s";

    // The music has to be playing first, or its stop by the result board would prove nothing.
    def->PB_SNDF->Play(34);
    fb.FreeBoardSet(3, 0, 1234, 0, 7, 10, 15);
    EXPECT_TRUE(fb.FREE_RESULT_GROUP->active_self());
    EXPECT_EQ(fb.free_result_jum_txt->text(), "1234");
    EXPECT_FALSE(def->PB_SNDF->IsPlay(34)) << "the free-spin music stops";
    EXPECT_TRUE(def->PB_SNDF->IsPlay(P_SND::FREESPIN_END_SND));
    EXPECT_TRUE(def->PB_SNDF->IsPlay(P_SND::BONUS_END_SND));
    EXPECT_TRUE(fb.FreeBoardActStatus());
    // 3 s are 180 frames: after 179 the board must still hold the game, and one more must release
    // it.
    frames(179);
    EXPECT_TRUE(fb.FreeBoardActStatus());
    frames(1);
    EXPECT_FALSE(fb.FreeBoardActStatus()) << "free_result lasts 3 s";

    fb.FreeBoardSet(0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(fb.FREE_AWARD_GROUP->active_self());
    EXPECT_FALSE(fb.FREE_RESULT_GROUP->active_self());
    EXPECT_FALSE(fb.FreeBoardActStatus()) << "no board shown: nothing to wait for";
}

class Help : public BareScene {
protected:
    // The base set-up has to run first because it finds def. The table is then filled with rows 0
    // to 9 for the plain symbols and row 10 for the wild; n = 0, 1, 2 takes columns 2, 3, 4, the
    // pays for 3, 4 and 5 of a kind.
    void SetUp() override {
        BareScene::SetUp();
        help = def->P_HELPF.get();
        for (int k = 0; k <= 10; ++k)
            for (int n = 0; n < 3; ++n)
                help->JumsuSet(k, n, games::WIN_JUMSU_COMMON[size_t(k)][size_t(n + 2)]);
    }
    std::string text(const char* entry) {
        return engine::find(std::string("Canvas/HELP/PAGE2/") + entry + "/help_text")->get<engine::Text>()->text();
    }
    bool page_shown(int k) { return help->HELP_PAGE_OBJ[size_t(k)]->active_self(); }
    // Goes through the button itself, so its link to the page code is tested too. A failed
    // assertion leaves only this helper, not the calling test.
    void press(const char* button) {
        ASSERT_TRUE(engine::find(std::string("Canvas/HELP/") + button)->get<engine::Button>()->press());
    }
    P_help* help = nullptr;
};

TEST_F(Help, PagesShowTheTablePays) {
    EXPECT_FALSE(help->HELP_OBJ->active_self());
    help->SetHelp(true);
    EXPECT_TRUE(help->HELP_OBJ->active_self());
    // One entry is compared with written-out numbers, so the loop below does not rest on the table
    // and the formatter alone.
    EXPECT_EQ(text("H_R01"), "x5 = 80\nx4 = 10\nx3 = 5");
    for (int k = 0; k < 10; ++k) {
        const auto& row = games::WIN_JUMSU_COMMON[size_t(k)];
        EXPECT_EQ(text(session::compose("H_R{0:#00}", k + 1).c_str()),
                  session::compose("x5 = {0}\nx4 = {1}\nx3 = {2}", row[4], row[3], row[2]));
    }
    EXPECT_EQ(text("H_WILD"), "x5 = " + std::to_string(games::WIN_JUMSU_COMMON[10][4]));

    auto symbol = [](const char* path) {
        const engine::SpriteRef& s = engine::find(std::string("Canvas/HELP/") + path + "/help_symbol")
                                         ->get<engine::Image>()
                                         ->sprite;
        // A missing sprite gives "none", which fails the comparison instead of dereferencing null.
        return s ? s->name : std::string("none");
    };
    EXPECT_EQ(symbol("PAGE1/H_BONUS"), "r0b_00(Clone)");
    EXPECT_EQ(symbol("PAGE2/H_WILD"), "r0w_00(Clone)");
    EXPECT_EQ(symbol("PAGE2/H_R01"), "r01_00(Clone)");
    EXPECT_EQ(symbol("PAGE2/H_R10"), "r10_00(Clone)");

    engine::LogCapture log;
    // Valid rows are 0 to 14 and columns 0 to 5, so each call breaks exactly one limit and must
    // log once.
    help->JumsuSet(15, 0, 1);
    help->JumsuSet(0, 6, 1);
    help->JumsuSet(-1, 0, 1);
    EXPECT_EQ(log.count("outside the 15 x 6 pay table"), 3u);
}

TEST_F(Help, PagingStaysWithinTwoPagesAndReopensOnTheFirst) {
    pub_static::playstr.seq = PLAYSEQ::GAME_PAYTABLE;
    help->SetHelp(true);
    EXPECT_TRUE(page_shown(0));
    EXPECT_FALSE(page_shown(1));
    press("Button_back");
    EXPECT_EQ(help->h_page, 0);
    EXPECT_TRUE(page_shown(0));
    press("Button_next");
    // The second press finds the last page already open and must not move past it.
    press("Button_next");
    EXPECT_EQ(help->h_page, 1);
    EXPECT_FALSE(page_shown(0));
    EXPECT_TRUE(page_shown(1));
    help->OnClick_Page(7);
    EXPECT_EQ(help->h_page, 1);
    EXPECT_TRUE(page_shown(1));
    // Closed while on page 1, so opening on page 0 shows that SetHelp(true) resets the page.
    help->SetHelp(false);
    help->SetHelp(true);
    EXPECT_EQ(help->h_page, 0);
    EXPECT_TRUE(page_shown(0));
    press("Button_resume");
    EXPECT_FALSE(help->HELP_OBJ->active_self());
    EXPECT_EQ(pub_static::playstr.seq, PLAYSEQ::GAME_PLAY);
}

TEST_F(Help, WithoutWildTheWildEntryKeepsItsPicture) {
    auto img = engine::find("Canvas/HELP/PAGE2/H_WILD/help_symbol")->get<engine::Image>();
    // Cleared beforehand, so a picture set by BeginScript(false) would be noticed.
    img->sprite = nullptr;
    help->BeginScript(false);
    EXPECT_FALSE(img->sprite);
    EXPECT_EQ(engine::find("Canvas/HELP/PAGE2/H_R05/help_symbol")->get<engine::Image>()->sprite->name,
              "r05_00(Clone)");
}

}  // namespace
}  // namespace fwtest
