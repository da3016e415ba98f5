#pragma once
// t16's outcome builder: the second-series search with awards of 3 bonus
// symbols (always from a target of ConvertJumsu(40000)), the show rule for
// an event in free spins, and the hold-and-respin event: reel 0 forced onto
// three of the held symbol, the held cells and the upgrade of the held
// symbol laid on every event try, and the respin's own bounded search.
#include "games/t16/t16_def.h"

class t16_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t16_cbox);
    t16_cbox();

    // The stop of reel 0 on an event try: its three cells show symbol 0.
    static constexpr int kEventStop = 1;
    // Tries of the respin's search before it settles.
    static constexpr int kRespinTries = 10000;

    // The symbols a cell is held by: the held symbol, the wild and the
    // mystery symbol.
    bool holdable(int kind) const;
    // Every cell of reel i is held.
    bool reel_held(int i) const;
    // The lowest symbol an upgrade draws: 4 in free spins with a raw bank of
    // 6000 or more, else 0.
    int lowest_upgrade() const;

    // The respin's window: every reel not held whole drawn anew, the held
    // cells kept, the upgrade drawn again; it must pay what the first build
    // split into line win and extra win. Afterwards the cells the respin
    // newly holds are marked (act) for the show, and GetJumsu / AddJumsu (or,
    // in free spins with spins left, the bank) hold the respin's split.
    void Cbox_RespinCbox();
    // The respin's acceptance of line win r on try cnt (counted from 1) for
    // the amount `jumsu`.
    bool Cbox_Respin_WinCheck(int jumsu, int r, int cnt);
    // The held symbol and the first layout's upgrade; each respin is noted
    // as it is made, with the upgrade it drew.
    void NoteRecord() override;

protected:
    void CboxEventSet() override;
    void Cbox_TryStops() override;
    void Cbox_TryEvent() override;
    void Cbox_EventRewrite() override;
    void Cbox_EventGuard() override {}
    // The upgrade of the held symbol, drawn on every event try.
    void Cbox_MysteryChange() override;
    void Cbox_TryPlain() override;

private:
    // The upgrade on the cells that show the held symbol (reeldim).
    void draw_upgrade();
    // Settles what the respin's lines do not pay: extra win outside free
    // spins and on the last free spin, else back to the bank.
    void settle_respin(int jumsu, int r);
};
