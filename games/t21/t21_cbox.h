#pragma once
// t21's outcome builder: the later second-series search in which every try
// turns the window's mystery symbols into one reveal symbol; the
// hold-and-respin show (reel 0 on three mystery symbols, every mystery
// symbol and wild of the window held) chosen by band, or now and then on a
// spin without win; every win from 40000 up an award; and the respin
// search, which composes each respin's layout under the held cells for the
// spin's fixed amount.
#include <array>
#include <vector>

#include "games/t21/t21_def.h"

class t21_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t21_cbox);
    t21_cbox();

    // The stops of reel 0 that show three mystery symbols for the show.
    static constexpr int kShowStops[2] = {41, 63};

    void SetSymbolDimKind(int i, int j, int kind) { reeldim[i][j] = kind; }
    // The spin's outcome; under the show the play state gets its win only
    // as the show ends (its respins may split it anew).
    void Compose() override;

    // The layout of respin `spin` (1 or 2) of the show under the held cells,
    // for the amount the show's spin accepted; the stops go to the reel
    // records. When no layout passes within a cycle of tries, the previous
    // one stays (it passed for the same amount) and false is returned.
    bool Cbox_RespinCbox(int spin);
    // The test of one respin try.
    bool Cbox_Respin_WinCheck(int jumsu, bool nextsw, int cnt, int spin);
    // The reveal symbol; each respin is noted as it is made.
    void NoteRecord() override;

protected:
    void CboxEventSet() override;
    bool try_uses_window() override { return true; }
    void Cbox_TryStops() override;
    void Cbox_TryEvent() override;
    bool Cbox_Accept(int target, int linewin) override;

private:
    // The lowest reveal symbol: 4 under the show in free spins with a large
    // bank, else 0.
    int reveal_from() const;
    // Every held mystery symbol (reelkind 12) shows `symbol` in reeldim.
    void reveal_held(int symbol);
    // In free spins, a spin with the show pays from the bank (with win_sw)
    // or its own amount.
    bool accept_free_spin_show(int target, int linewin);

    struct Layout {
        int stops[games::REEL_COUNT];
        int dim[games::REEL_COUNT][games::MAX_ROWS];
        int attr[games::REEL_COUNT][games::MAX_ROWS];
        int loc[games::REEL_COUNT][games::MAX_ROWS];
        WILD_STR cells[games::REEL_COUNT][games::MAX_ROWS];
        int get = 0, add = 0, bank = 0, symbol = 0;
        std::vector<LINE_STR> lines;
    };
    void keep(Layout& l) const;
    // Respin `spin` into the record's facts.
    void note_respin(int spin, bool found);
    void restore(const Layout& l);
};
