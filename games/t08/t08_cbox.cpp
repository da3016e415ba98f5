#include "games/t08/t08_cbox.h"

#include "engine/random.h"
#include "games/common/show_helpers.h"
#include "games/t08/t08_shows.h"
#include "session/pub_static.h"

namespace {

using games::R_0W;
using games::shows::from_to;

// The bank from which a free spin may demand a zone hit (points, never
// converted).
constexpr int kDemandBank = 100;
// The spin's wild symbol is one of symbols 0 to 7.
constexpr int kWildSymbols = 8;

games::SearchPolicy t08_policy() {
    games::SearchPolicy p = games::second_series_t07_policy();
    // A zone hit is judged like any other layout of its spin, and stays
    // through try 9000.
    p.free_spin_event_rows = false;
    p.event_drop_try = std::nullopt;
    return p;
}

}  // namespace

t08_cbox::t08_cbox() : GameBuilder(T08PARA::ROW, t08_policy()) {}

t08_event1& t08_cbox::shows() const { return *sibling<t08_event1>(); }

int t08_cbox::GetWildZoneIndex(int i) {
    engine::Random::Run draw;
    return GetWildZoneIndex(i, draw);
}

int t08_cbox::GetWildZoneIndex(int i, engine::Random::Run& draw) {
    if (!HasZone(i)) return -1;
    return zone_rows_[size_t(i)] = draw.Range(0, tables().shape->symbol_su[i]);
}

void t08_cbox::CboxEventSet() {
    GameBuilder::CboxEventSet();
    const auto& ps = pub_static::playstr;
    zone_demand_ = ps.freespinsw && pub_static::freestr.jumsu >= kDemandBank && from_to(0, 1) == 0;
}

void t08_cbox::Cbox_TryEvent() {
    clear_overlay(true);
    cbox.event1sw = false;
    cbox.event1kind = -1;
    if (pub_static::playstr.freespinsw) {
        wild_symbol_ = from_to(0, kWildSymbols - 1);
        free_spin_zone();
        if (zone_demand_ && !cbox.event1sw) CbStr.next_sw = false;
    } else {
        base_game_zones();
    }
    if (cbox.event1sw && !cbox.freespin) Cbox_EventGuard();
}

void t08_cbox::base_game_zones() {
    // The symbol, then each zone's row reel by reel: all before a reel is
    // marked (marking draws nothing), so in one run.
    int rows[games::REEL_COUNT];
    {
        engine::Random::Run draw;
        wild_symbol_ = draw.Range(0, kWildSymbols);
        for (int i = 0; i < games::REEL_COUNT; ++i) rows[i] = GetWildZoneIndex(i, draw);
    }
    for (int i = 0; i < games::REEL_COUNT; ++i) {
        const int z = rows[i];
        if (z < 0) continue;
        if (reeldim[i][z] != wild_symbol_ && reeldim[i][z] != R_0W) continue;
        wild_str[i][z].act = true;
        mark_reel(i, R_0W);
        cbox.event1sw = true;
        cbox.event1kind = T08EVENT::REEL_WILD;
    }
}

void t08_cbox::free_spin_zone() {
    constexpr int kMiddle = 2;
    const int z = GetWildZoneIndex(kMiddle);
    if (z < 0) return;
    WILD_STR& hit = wild_str[kMiddle][z];
    if (reeldim[kMiddle][z] == R_0W) {
        hit.stat = hit.act = true;
        cbox.event1kind = T08EVENT::ZONE_SPREAD;
        // Reels {2, 3}, {1, 2} or {1, 2, 3}.
        const int d = from_to(0, 2);
        for (int i = d == 0 ? 2 : 1; i <= (d == 1 ? 2 : 3); ++i) mark_reel(i, R_0W);
    } else if (reeldim[kMiddle][z] == wild_symbol_) {
        hit.stat = hit.act = true;
        cbox.event1kind = T08EVENT::SYMBOL_WILD;
        const int s = wild_symbol_;
        for (int i = 0; i < games::REEL_COUNT; ++i)
            for (int j = 0; j < tables().shape->symbol_su[i]; ++j)
                if (reeldim[i][j] == s) mark_cell(i, j, R_0W);
        hit.reelkind = s;
    } else {
        return;
    }
    cbox.event1sw = true;
}

bool t08_cbox::Cbox_GiveUp() {
    zone_demand_ = false;
    return GameBuilder::Cbox_GiveUp();
}

void t08_cbox::NoteRecord() {
    // (A free spin draws the middle reel's zone alone.)
    const bool free = pub_static::playstr.freespinsw;
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < games::REEL_COUNT; ++i)
        rows.push_back(HasZone(i) && (!free || i == 2) ? zone_rows_[size_t(i)] : -1);
    record.facts["zone_rows"] = std::move(rows);
    record.facts["wild_symbol"] = wild_symbol_;
}

void t08_cbox::Cbox_YegoSet() {
    cbox.yegonum = 0;
    // The display shows the accepted try's symbol and the markers glide to
    // its rows.
    shows().SetWildSymbol(wild_symbol_);
    shows().SetWildZoneTargetPos(zone_rows_);
}
