#pragma once
// Game g02's outcome builder: award sizing (3, 4 or 5 bonus symbols), the
// event choice by band in the base game and in free spins, and the four
// animal rewrites of each try's window (a low or a middle symbol turned
// wild, scattered cells, whole reels). It never asks for a preview.
#include "games/common/module_frame.h"

class g02_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g02_cbox);
    g02_cbox();

protected:
    void CboxEventSet() override;
    void Cbox_EventRewrite() override;

private:
    void turn_symbol(int first, int last);
    void scatter_cells();
    void whole_reels();
};
