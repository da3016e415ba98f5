#pragma once
// t01's outcome builder: the second-series search with t01's event bands (the
// wolf's kind drawn once per spin; in free spins an event of kind 0 that
// rewrites nothing), its three rewrites into one symbol and its preview
// choice. An award always asks for 3 bonus symbols.
#include "games/t01/t01_def.h"

class t01_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t01_cbox);
    t01_cbox();

    // Whether a target of `value` points gets an event: the bands from 1500
    // (always) down to `lowest` (5 in 10), one draw of a ten-entry table.
    static bool event_chance(int value, int lowest);

protected:
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;
};
