#pragma once
// t08's outcome builder: the later group's second-series search without an
// event from the amount; instead every try draws the spin's wild symbol and
// each shown zone's row, and a zone on that symbol or on a wild rewrites
// the window (a whole reel in the base game; in free spins, from the middle
// zone, whole neighbouring reels or every cell of the symbol). In free spins
// with a bank of 100 or more, one build in two takes only a layout with a
// zone hit. Nothing is dropped at try 9000.
#include <array>

#include "engine/random.h"

#include "games/t08/t08_def.h"

class t08_event1;

class t08_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t08_cbox);
    t08_cbox();

    // This build takes only a layout with a zone hit.
    bool zone_demand() const { return zone_demand_; }
    // The wild symbol of the accepted try.
    int wild_symbol() const { return wild_symbol_; }
    // The zones: reels 1-3 in the base game, the middle reel alone in free
    // spins (the layout changes with the free spins' look).
    void SetFreeZones(bool free) { free_zones_ = free; }
    bool HasZone(int i) const { return free_zones_ ? i == 2 : i >= 1 && i <= 3; }
    // The row reel i's zone points at, drawn anew; -1 for a reel without a
    // zone.
    int GetWildZoneIndex(int i);
    // The same, drawn in a run of draws the caller holds.
    int GetWildZoneIndex(int i, engine::Random::Run& draw);
    // The rows the zones of the last try point at.
    const std::array<int, games::REEL_COUNT>& zone_rows() const { return zone_rows_; }
    void NoteRecord() override;

protected:
    void CboxEventSet() override;
    bool try_uses_window() override { return true; }
    void Cbox_TryEvent() override;
    bool Cbox_GiveUp() override;
    void Cbox_YegoSet() override;

private:
    t08_event1& shows() const;
    void base_game_zones();
    void free_spin_zone();
    bool zone_demand_ = false;
    bool free_zones_ = false;
    int wild_symbol_ = 0;
    std::array<int, games::REEL_COUNT> zone_rows_{};
};
