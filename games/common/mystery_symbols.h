#pragma once
// The mystery symbol (R_QB) of the games that carry it: counting it in a
// window, turning it into the spin's reveal symbol, and walking the slots
// that show it, as the builders, the landings and the reveal state share
// them.
#include "games/common/game_frame.h"
#include "games/common/reel_tables.h"

class PUB_Symbol_Spin;

namespace games {

using Window = int[REEL_COUNT][MAX_ROWS];

// The cells of `window` showing `a` or `b`, over each reel's own rows.
int count_cells(const Window& window, const ReelTables& t, int a, int b);

// Whether every row of reel i of `window` shows `kind`.
bool reel_full_of(const Window& window, const ReelTables& t, int i, int kind);

// Every cell of reel i of `window` showing `from` shows `to` instead.
void replace_on_reel(Window& window, const ReelTables& t, int i, int from, int to);

// The window of a try's stops as the builder fills it, read straight from
// the strips: whether reel i at stop `num` shows `kind` in every row (the
// scorer's cells_at_stops counts a kind's cells over all reels).
bool stop_full_of(const ReelTables& t, int i, int num, int kind);

// Every cell of `window` showing `a` or `b` (on its reel's own rows) shows
// `to` instead; returns how many did.
int replace_cells(Window& window, const ReelTables& t, int a, int b, int to);

// Every mystery symbol of `window` (with `with_extra`, every extra symbol
// R_EB too) becomes `symbol`; returns how many did.
int reveal_mystery(Window& window, const ReelTables& t, int symbol, bool with_extra = false);

// Calls fn(i, j, row) for every slot j of reel i that stands on a window row
// of its reel and shows `kind` (or, for the mystery symbol, the extra symbol
// R_EB too).
template <class Fn>
void for_each_shown(PUB_Symbol_Spin& sym, const GameTables& def, int i, int kind, Fn&& fn);
template <class Fn>
void for_each_shown(PUB_Symbol_Spin& sym, const GameTables& def, int kind, Fn&& fn) {
    for (int i = 0; i < REEL_COUNT; ++i) for_each_shown(sym, def, i, kind, fn);
}

}  // namespace games

#include "framework/pub_symbol_spin.h"

namespace games {

template <class Fn>
void for_each_shown(PUB_Symbol_Spin& sym, const GameTables& def, int i, int kind, Fn&& fn) {
    const int slots = def.view_symbolsu[size_t(i)];
    for (int j = 0; j < slots; ++j) {
        const int row = sym.GetSymbolDimLoc(i, j, slots);
        if (row < 0 || row >= def.symbol_su[size_t(i)]) continue;
        const int shown = sym.GetSymbolKind(i, j);
        if (shown == kind || (kind == R_QB && shown == R_EB)) fn(i, j, row);
    }
}

}  // namespace games
