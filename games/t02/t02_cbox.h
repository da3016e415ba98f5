#pragma once
// t02's outcome builder: the second-series search with t02's event bands,
// its rewrites (rat: 3-15 wild cells; rabbit: 1-5 wild reels; wolf: 3-15
// cells of one symbol), the free-spin overlay of 1-3 wild reels on every
// try, and its preview choice.
#include "games/t02/t02_def.h"

class t02_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(t02_cbox);
    t02_cbox();

protected:
    void Cbox_FreeSpinOverlay() override;
    void Cbox_EventRewrite() override;
    void Cbox_YegoSet() override;
};
