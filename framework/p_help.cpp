/*
 * Fills and drives the pay-table screen of the scene. BeginScript has to run first: it looks up
 * the scene objects and keeps the text fields that SetHelp writes to later. JumsuSet stores bare
 * numbers only; they become text when SetHelp(true) runs, so a pay stored while the screen is open
 * shows at the next opening. Page presses move h_page and let show_page redraw, and Resume hands
 * control back to the game through playstr.seq.
 */
#include "framework/p_help.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/scene.h"
#include "framework/p_def.h"
#include "session/enums.h"
#include "session/format.h"
#include "session/pub_static.h"

namespace {
// The image of an entry's "help_symbol" gets `sprite` when it is switched on.
void set_symbol(engine::GameObject* entry, const engine::SpriteRef& sprite) {
    if (!entry) return;
    engine::Ref<engine::GameObject> img = entry->find("help_symbol");
    if (img && img->active_self()) img->get<engine::Image>()->sprite = sprite;
}

engine::Ref<engine::Text> entry_text(engine::GameObject* entry) {
    if (!entry) return {};
    engine::Ref<engine::GameObject> t = entry->find("help_text");
    return t ? t->get<engine::Text>() : engine::Ref<engine::Text>{};
}

// A name that is not found, or an object without a Button component, is passed over, and that
// button simply gets no handler.
void bind(engine::GameObject* help, const char* name, std::function<void()> handler) {
    if (!help) return;
    engine::Ref<engine::GameObject> b = help->find(name);
    if (!b) return;
    engine::Ref<engine::Button> button = b->get<engine::Button>();
    if (button) button->on_press(std::move(handler));
}
}  // namespace

void P_help::BeginScript(bool wild_sw) {
    engine::Ref<P_def> def = FindPDef();
    HELP_OBJ = engine::find("Canvas/HELP");
    engine::GameObject* help = HELP_OBJ.get();
    HELP_PAGE_OBJ[0] = help ? help->find("PAGE1") : engine::Ref<engine::GameObject>{};
    HELP_PAGE_OBJ[1] = help ? help->find("PAGE2") : engine::Ref<engine::GameObject>{};
    engine::GameObject* page1 = HELP_PAGE_OBJ[0].get();
    engine::GameObject* page2 = HELP_PAGE_OBJ[1].get();

    engine::GameObject* bonus = page1 ? page1->find("H_BONUS").get() : nullptr;
    set_symbol(bonus, def->GetSpriteAtlas("r0b_00"));
    engine::GameObject* wild = page2 ? page2->find("H_WILD").get() : nullptr;
    help_wild_txt = entry_text(wild);
    if (wild_sw) set_symbol(wild, def->GetSpriteAtlas("r0w_00"));
    // n counts from 1 as the scene names do, the array from 0: n = 1 takes entry H_R01, sprite
    // r01_00 and help_r_txt[0].
    for (int n = 1; n <= 10; ++n) {
        engine::GameObject* entry = page2 ? page2->find(session::compose("H_R{0:#00}", n)).get() : nullptr;
        help_r_txt[size_t(n - 1)] = entry_text(entry);
        set_symbol(entry, def->GetSpriteAtlas(session::compose("r{0:#00}_00", n)));
    }
    if (help) help->set_active(false);

    bind(help, "Button_resume", [this] { OnClick_Resume(); });
    bind(help, "Button_next", [this] { OnClick_Page(1); });
    bind(help, "Button_back", [this] { OnClick_Page(0); });
}

void P_help::JumsuSet(int i, int j, int jumsu) {
    // The check has to come before the casts below, where a negative index would turn into a huge
    // unsigned one.
    if (i < 0 || i >= kSymbols || j < 0 || j >= kCounts) {
        engine::log_debug("P_help::JumsuSet: entry [" + std::to_string(i) + ", " + std::to_string(j) +
                          "] is outside the 15 x 6 pay table");
        return;
    }
    HELP_JUMSU_DIM[size_t(i)][size_t(j)] = jumsu;
}

void P_help::SetHelp(bool sw) {
    if (HELP_OBJ) HELP_OBJ->set_active(sw);
    if (!sw) return;
    const auto& wild = HELP_JUMSU_DIM[10];
    help_wild_txt->set_text(session::compose("x5 = {0:#0}", wild[2]));
    for (size_t k = 0; k < help_r_txt.size(); ++k) {
        const auto& row = HELP_JUMSU_DIM[k];
        // Columns run from three to five in a line but the text from five down, hence 2, 1, 0: a
        // row starting 5, 20, 100 reads x5 = 100, x4 = 20, x3 = 5.
        help_r_txt[k]->set_text(session::compose("x5 = {0:#0}\nx4 = {1:#0}\nx3 = {2:#0}", row[2], row[1], row[0]));
    }
    h_page = 0;
    show_page();
}

// Both pages go off before one comes on, so two pages never show together, whatever the state
// before.
void P_help::show_page() {
    for (auto& page : HELP_PAGE_OBJ)
        if (page) page->set_active(false);
    if (h_page >= 0 && h_page < HELP_MAX_PAGE && HELP_PAGE_OBJ[size_t(h_page)])
        HELP_PAGE_OBJ[size_t(h_page)]->set_active(true);
}

// The ends do not wrap: on the last page type 1 gives min(2, 1) = 1 and the page stays.
void P_help::OnClick_Page(int type) {
    if (type == 0) h_page = std::max(h_page - 1, 0);
    if (type == 1) h_page = std::min(h_page + 1, HELP_MAX_PAGE - 1);
    show_page();
}

void P_help::OnClick_Resume() {
    if (HELP_OBJ) HELP_OBJ->set_active(false);
    pub_static::playstr.seq = PLAYSEQ::GAME_PLAY;
}
