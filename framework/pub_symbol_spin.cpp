/*
 * Drives the symbols of a 5-reel, 6-slot window: their faces, spin movement, clips, sorting and
 * colours. BeginScript reads the game index, sets the mask and calls DataLoad, which fills
 * SymbolStr with the scene parts of each slot. spinStr holds the kind and working position of the
 * same slots. A spin step loads that position with SymbolPositionFirstSet, moves it with
 * SpinSymbolLoop, if needed corrects it with SymbolPositionStop, and writes it back with
 * SymbolPositionSet. Most calls check their indices through slot() or reel_ok(), which log a bad
 * one, and skip parts the scene does not have.
 */
#include "framework/pub_symbol_spin.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/content.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "framework/p_def.h"
#include "session/format.h"
#include "session/pub_static.h"

namespace {

constexpr engine::Rgba kWhite{1, 1, 1, 1};

// A coordinate in whole thousandths, rounded to the nearest one: positions
// are always written as n / 1000, which a float may hold just below n.
float to_milli(float units) { return std::round(units * 1000.0f); }

// Sorting orders of one ANI_KIND: face, win frame, label (kUnchanged: kept).
constexpr int kUnchanged = 1 << 30;
// Describes how a slot looks while one clip runs. Orders apply to the three sprites separately,
// and kUnchanged leaves the win frame where the previous look put it.
struct AniLook {
    const char* clip;       // "{0}" is the series letter and game index
    bool per_game;          // the clip name carries the game prefix
    int face, winbox, label;
};
// The row number is the idx passed to SetSymbolAnimation, so the rows must stay in ANI_KIND order.
// The idle orders -4 to -2 lie inside the mask range -6 to 0 set in BeginScript; the other rows
// lift the symbol to 4 to 6, above that range.
constexpr std::array<AniLook, 8> kAniLooks{{
    {"symbol_idle", false, -4, -2, -3},
    {"symbol_win1", false, 5, 4, 6},
    {"symbol_wild_win", false, 5, 4, 6},
    {"_symbol_change", true, 5, kUnchanged, 6},
    {"symbol_free_win", false, 5, kUnchanged, 6},
    {"symbol_free_stop", false, 5, kUnchanged, 6},
    {"_symbol_ev_stop", true, 5, 4, 6},
    {"_symbol_ev_act", true, 5, 4, 6},
}};

bool read_reel_array(const nlohmann::json& fields, const char* key, std::array<int32_t, 5>& out,
                     std::string* error) {
    // An absent key keeps the value already in the array. The test is also needed because
    // operator[] on a const json object must not be given a missing key.
    if (!fields.contains(key)) return true;
    const auto& a = fields[key];
    if (!a.is_array() || a.size() != out.size()) {
        if (error) *error = std::string("field \"") + key + "\": expected an array of 5 integers";
        return false;
    }
    for (size_t k = 0; k < out.size(); ++k) {
        if (!a[k].is_number_integer()) {
            if (error) *error = std::string("field \"") + key + "\": expected an array of 5 integers";
            return false;
        }
        out[k] = a[k].get<int32_t>();
    }
    return true;
}

template <class T>
void set_shown(const engine::Ref<T>& part, bool on) {
    if (part) part->object().set_active(on);
}

}  // namespace

bool PUB_Symbol_Spin::load(const nlohmann::json& fields, std::string* error) {
    // The chain stops at the first bad field, so error names that one and the later fields are not
    // read.
    return read_reel_array(fields, "y_dis", y_dis, error) &&
           read_reel_array(fields, "limit_bottom", limit_bottom, error) &&
           read_reel_array(fields, "limit_top", limit_top, error) &&
           read_reel_array(fields, "distance", distance, error);
}

// ------------------------------------------------------------ checks -------

bool PUB_Symbol_Spin::reel_ok(int i, const char* op) const {
    if (i >= 0 && i < X_SU) return true;
    engine::log_debug(std::string("PUB_Symbol_Spin::") + op + ": reel " + std::to_string(i) + " is outside 0-4");
    return false;
}

// op is the calling method's name, used for the log line. A null result tells the caller to do
// nothing.
const PUB_Symbol_Spin::SYMBOLSTR* PUB_Symbol_Spin::slot(int i, int j, const char* op) const {
    if (i >= 0 && i < X_SU && j >= 0 && j < Y_SU) return &SymbolStr[size_t(i)][size_t(j)];
    engine::log_debug(std::string("PUB_Symbol_Spin::") + op + ": slot (" + std::to_string(i) + ", " +
                      std::to_string(j) + ") is outside the 5 x 6 window");
    return nullptr;
}

PUB_Symbol_Spin::SYMBOLSTR* PUB_Symbol_Spin::slot(int i, int j, const char* op) {
    // The const_cast is valid because this overload runs on a non-const object, so the slot it
    // points to is not const either.
    return const_cast<SYMBOLSTR*>(static_cast<const PUB_Symbol_Spin*>(this)->slot(i, j, op));
}

PUB_Symbol_Spin::SpinStr* PUB_Symbol_Spin::spin(int i, int j, const char* op) {
    // spinStr is indexed like SymbolStr, so the one range check serves both tables.
    return slot(i, j, op) ? &spinStr[size_t(i)][size_t(j)] : nullptr;
}

engine::SpriteRef PUB_Symbol_Spin::sprite(const std::string& name) const { return P_DEF->GetSpriteAtlas(name); }

// ------------------------------------------------------------ set-up -------

void PUB_Symbol_Spin::BeginScript() {
    game_idx.clear();
    const engine::GameObject* root = object().parent();
    if (!root || root->name().size() < 3)
        engine::log_debug("PUB_Symbol_Spin: the game's root object name \"" +
                          (root ? engine::outside(root->name()) : std::string()) +
                          "\" is shorter than 3 characters; no game index");
    else
        game_idx = root->name().substr(1, 2);

    engine::Ref<engine::GameObject> mask_obj = engine::find("MASK_GROUP/mask_c");
    if (mask_obj) {
        engine::Ref<engine::SpriteMask> mask = mask_obj->get<engine::SpriteMask>();
        mask->custom_range = true;
        mask->front_order = 0;
        mask->back_order = -6;
    }
    DataLoad();
}

void PUB_Symbol_Spin::DataLoad() {
    // Must come before the loops, since sprite() looks up every picture through P_DEF.
    P_DEF = FindPDef();
    for (int a = 0; a < X_SU; ++a) {
        engine::Ref<engine::GameObject> group = engine::find(session::compose("REEL_GROUP{0:#}", a + 1));
        engine::Ref<engine::GameObject> reel = group ? group->find("reel") : engine::Ref<engine::GameObject>{};
        reelgroup[size_t(a)] = reel;
        reelgroup_ani[size_t(a)] = reel ? reel->get<engine::Animation>() : engine::Ref<engine::Animation>{};
        for (int j = 0; j < Y_SU; ++j) {
            SYMBOLSTR& s = SymbolStr[size_t(a)][size_t(j)];
            // Clears handles and flags of an earlier load, so a slot whose root is not found stays
            // empty and is skipped later.
            s = SYMBOLSTR{};
            spinStr[size_t(a)][size_t(j)].pos[0] = spinStr[size_t(a)][size_t(j)].pos[1] =
                spinStr[size_t(a)][size_t(j)].pos[2] = 0;
            // Reels of fewer rows have fewer slots, and games without a
            // label carry no label sprite: absent parts are skipped silently.
            engine::GameObject* root = reel ? reel->try_find(symbol_root_name[size_t(j)]) : nullptr;
            if (!root) continue;
            s.SYMBOL_ROOT_OBJ = root->ref();
            if (auto* ani = root->try_get<engine::Animation>()) s.SYMBOL_ANI = ani->ref<engine::Animation>();
            auto part = [&](const char* name) -> engine::Ref<engine::SpriteRenderer> {
                engine::GameObject* o = root->try_find(name);
                auto* r = o ? o->try_get<engine::SpriteRenderer>() : nullptr;
                return r ? r->ref<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>{};
            };
            s.symbol_spt = part("symbol_spt");
            if (s.symbol_spt) {
                s.symbol_spt->sprite = sprite("r01_00");
                s.symbol_spt->mask_interaction = engine::MaskInteraction::VisibleInsideMask;
            }
            s.symbol_back_spt = part("symbol_back_spt");
            if (s.symbol_back_spt) s.symbol_back_spt->sprite = sprite("reel_bg");
            s.symbol_winbox_spt = part("symbol_winbox_spt");
            if (s.symbol_winbox_spt) {
                s.symbol_winbox_spt->sprite = sprite("winbox");
                set_shown(s.symbol_winbox_spt, false);
            }
            s.symbol_sub_spt = part("symbol_sub_spt");
            if (s.symbol_sub_spt) {
                s.symbol_sub_spt->sprite = sprite("r0b_bonus_txt");
                set_shown(s.symbol_sub_spt, false);
            }
        }
    }
    SymbolBackSet(0);
}

// ------------------------------------------------------------ faces --------

void PUB_Symbol_Spin::SetSymbolKind(int i, int j, int kind, int frame) {
    // An invalid kind leaves both the face and the stored kind as they were.
    if (kind < 0 || kind >= MAXSYMBOL) return;
    SYMBOLSTR& s = SymbolStr[size_t(i)][size_t(j)];
    if (s.symbol_spt)
        s.symbol_spt->sprite = sprite(session::compose("{0:#}_{1:#00}", symbol_name[size_t(kind)], frame));
    // Stored even when the slot has no face sprite, so GetSymbolKind still reports it.
    spinStr[size_t(i)][size_t(j)].kind = kind;
}

// For a symbol at rest: besides the face it cleans the position, rounding x and y to thousandths
// and setting z to 0. A height of 1.2999998 becomes 1300 and then 1.3.
void PUB_Symbol_Spin::SymbolKindSet(int i, int j, int kind, int frame) {
    SYMBOLSTR* s = slot(i, j, "SymbolKindSet");
    if (!s) return;
    SetSymbolKind(i, j, kind, frame);
    if (engine::GameObject* root = s->SYMBOL_ROOT_OBJ.get()) {
        engine::Transform& t = root->transform();
        const engine::Vec3 p = t.local_position();
        t.set_local_position({to_milli(p.x) / 1000.0f, to_milli(p.y) / 1000.0f, 0.0f});
    }
}

// For a moving symbol: changes face and kind but leaves the position to the spin steps.
void PUB_Symbol_Spin::SymbolKindSet_IN_Spin(int i, int j, int kind, int frame) {
    if (slot(i, j, "SymbolKindSet_IN_Spin")) SetSymbolKind(i, j, kind, frame);
}

int PUB_Symbol_Spin::GetSymbolKind(int i, int j) const {
    // A bad index also gives 0, which cannot be told apart from kind 0.
    return slot(i, j, "GetSymbolKind") ? spinStr[size_t(i)][size_t(j)].kind : 0;
}

void PUB_Symbol_Spin::SetSymbolSubObject(int i, int j, int index, int aninum, bool sw) {
    (void)index;
    (void)aninum;
    SYMBOLSTR* s = slot(i, j, "SetSymbolSubObject");
    if (!s || !s->symbol_sub_spt) return;
    s->symbol_sub_spt->sprite = sprite("r0b_bonus_txt");
    set_shown(s->symbol_sub_spt, sw);
}

void PUB_Symbol_Spin::SymbolBackSet(int kind) {
    // Looked up once and shared by all slots. Kind 0 is the normal background, any other value the
    // free-spin one.
    engine::SpriteRef back = sprite(kind == 0 ? "reel_bg" : "reel_free_bg");
    for (auto& reel : SymbolStr)
        for (auto& s : reel)
            if (s.SYMBOL_ROOT_OBJ && s.symbol_back_spt) s.symbol_back_spt->sprite = back;
}

// ------------------------------------------------------------ motion -------

void PUB_Symbol_Spin::SymbolPositionFirstSet(int i, int j) {
    // Loads the scene position into pos in thousandths, the unit of the limits and of speed. It is
    // needed again after each SymbolPositionSet, which leaves pos in scene units.
    SpinStr* sp = spin(i, j, "SymbolPositionFirstSet");
    if (!sp) return;
    const engine::GameObject* root = SymbolStr[size_t(i)][size_t(j)].SYMBOL_ROOT_OBJ.get();
    const engine::Vec3 p = root ? root->transform().local_position() : engine::Vec3{};
    sp->pos[0] = to_milli(p.x);
    sp->pos[1] = to_milli(p.y);
    sp->pos[2] = to_milli(p.z);
}

// Moves one slot down (dir 0) or up (dir 1) and returns true when it passed the limit, was given
// the new face and jumped to the other end. With limit_bottom -3000, distance 7200 and speed 250,
// a slot at -2900 reaches -3150, so limit_dis becomes 150 and the slot goes on at 4050. Another
// dir moves nothing.
bool PUB_Symbol_Spin::SpinSymbolLoop(int i, int j, float speed, int kind, int frame, int dir) {
    SpinStr* sp = spin(i, j, "SpinSymbolLoop");
    if (!sp) return false;
    const size_t r = size_t(i);
    float& p = sp->pos[1];
    if (dir == 0) {
        p -= speed;
        if (p <= float(limit_bottom[r])) {
            SetSymbolKind(i, j, kind, frame);
            // Held per reel, not per slot: the slot that wrapped last sets the overshoot that
            // SymbolPositionStop uses for the whole reel.
            limit_dis[r] = static_cast<int32_t>(std::fabs(p - float(limit_bottom[r])));
            p += float(distance[r]);
            return true;
        }
    } else if (dir == 1) {
        p += speed;
        if (p >= float(limit_top[r])) {
            SetSymbolKind(i, j, kind, frame);
            limit_dis[r] = static_cast<int32_t>(std::fabs(p - float(limit_top[r])));
            p -= float(distance[r]);
            return true;
        }
    }
    return false;
}

// Takes back the overshoot so that the reel stops on its grid: in the example above 4050 + 150 =
// 4200, which is limit_bottom + distance. Every slot of the reel needs the same shift to keep the
// spacing. limit_dis is not cleared, so a second call would shift the slot again.
void PUB_Symbol_Spin::SymbolPositionStop(int i, int j, int dir) {
    SpinStr* sp = spin(i, j, "SymbolPositionStop");
    if (!sp) return;
    if (dir == 0)
        sp->pos[1] += float(limit_dis[size_t(i)]);
    else if (dir == 1)
        sp->pos[1] -= float(limit_dis[size_t(i)]);
}

void PUB_Symbol_Spin::SymbolPositionSet(int i, int j) {
    SpinStr* sp = spin(i, j, "SymbolPositionSet");
    if (!sp) return;
    // Drops the fraction and converts pos in place from thousandths to scene units: 1234.7 becomes
    // 1.234. Whole thousandths are what lets GetSymbolDimLoc compare heights exactly.
    for (float& v : sp->pos) v = std::trunc(v) / 1000.0f;
    if (engine::GameObject* root = SymbolStr[size_t(i)][size_t(j)].SYMBOL_ROOT_OBJ.get())
        root->transform().set_local_position({sp->pos[0], sp->pos[1], sp->pos[2]});
}

// ------------------------------------------------------------ reel clips ---

void PUB_Symbol_Spin::SetReelStopAnimation(int i, const std::string& ani_name) {
    if (!reel_ok(i, "SetReelStopAnimation")) return;
    engine::Animation* ani = reelgroup_ani[size_t(i)].get();
    if (!ani) return;
    ani->set_enabled(true);
    ani->play(ani_name);
}

bool PUB_Symbol_Spin::GetReelStopAniStat(int i) const {
    if (!reel_ok(i, "GetReelStopAniStat")) return false;
    const engine::Animation* ani = reelgroup_ani[size_t(i)].get();
    // A reel without an animation counts as finished.
    return ani && ani->is_playing();
}

// ------------------------------------------------------------ rows ---------

int PUB_Symbol_Spin::GetSymbolDimLoc(int i, int j, int vertical_dim) const {
    // Turns a height into a row number, with -1 for the row above row 0. With y_dis 1200, a height
    // of 2.4 gives -1, 1.2 gives 0, 0 gives 1 and -1.2 gives 2. A slot between rows, or outside
    // the vertical_dim rows tested, gives -100.
    const SYMBOLSTR* s = slot(i, j, "GetSymbolDimLoc");
    if (!s || !s->SYMBOL_ROOT_OBJ) return -100;
    // Both sides in whole thousandths: the row's value y_dis x (2 - k) is
    // exact, the slot's height is rounded to the nearest thousandth.
    const float y = to_milli(s->SYMBOL_ROOT_OBJ->transform().local_position().y);
    for (int k = 0; k < vertical_dim; ++k)
        if (y == float(y_dis[size_t(i)] * (2 - k))) return k - 1;
    return -100;
}

engine::Vec3 PUB_Symbol_Spin::GetSymbolWorldPosition(int i, int j) const {
    const SYMBOLSTR* s = slot(i, j, "GetSymbolWorldPosition");
    // The zero vector stands for a bad or absent slot, so it is not proof of a symbol at the
    // origin.
    if (!s || !s->SYMBOL_ROOT_OBJ) return {};
    return s->SYMBOL_ROOT_OBJ->transform().position();
}

// ------------------------------------------------------------ looks --------

void PUB_Symbol_Spin::SetSymbolAnimation(int i, int j, int idx) {
    SYMBOLSTR* s = slot(i, j, "SetSymbolAnimation");
    if (!s) return;
    // Outside the idle look the face is freed from the mask, so a clip may draw beyond the reel
    // window. This happens before the range check, so an idx without a table row still changes the
    // masking.
    if (s->symbol_spt)
        s->symbol_spt->mask_interaction =
            idx == ANI_KIND::IDLE ? engine::MaskInteraction::VisibleInsideMask : engine::MaskInteraction::None;
    if (idx < 0 || idx >= int(kAniLooks.size())) return;
    const AniLook& look = kAniLooks[size_t(idx)];
    if (s->symbol_spt) s->symbol_spt->sorting_order = look.face;
    if (s->symbol_winbox_spt && look.winbox != kUnchanged) s->symbol_winbox_spt->sorting_order = look.winbox;
    if (s->symbol_sub_spt) s->symbol_sub_spt->sorting_order = look.label;
    // Marks the slot so that CheckFreeStopAni can return it to idle when the clip ends.
    if (idx == ANI_KIND::FREE_STOP) s->freestopsw = true;
    engine::Animation* ani = s->SYMBOL_ANI.get();
    if (!ani) return;
    ani->set_enabled(true);
    if (look.per_game)
        ani->play(std::string(pub_static::game_group == 1 ? "g" : "t") + game_idx + look.clip);
    else
        ani->play(look.clip);
}

// Has to be called repeatedly, since it looks for clips that have ended since the last call. Slots
// without an animation go back to idle at once.
void PUB_Symbol_Spin::CheckFreeStopAni() {
    for (int i = 0; i < X_SU; ++i)
        for (int j = 0; j < Y_SU; ++j) {
            SYMBOLSTR& s = SymbolStr[size_t(i)][size_t(j)];
            if (!s.freestopsw) continue;
            const engine::Animation* ani = s.SYMBOL_ANI.get();
            if (ani && ani->is_playing("symbol_free_stop")) continue;
            s.freestopsw = false;
            SetSymbolAnimation(i, j, ANI_KIND::IDLE);
        }
}

// Tints the face and its label together; the background and the win frame have their own setters.
void PUB_Symbol_Spin::SetSymbolColor(int i, int j, engine::Rgba col) {
    SYMBOLSTR* s = slot(i, j, "SetSymbolColor");
    if (!s || !s->SYMBOL_ROOT_OBJ) return;
    if (s->symbol_spt) s->symbol_spt->color = col;
    if (s->symbol_sub_spt) s->symbol_sub_spt->color = col;
}

void PUB_Symbol_Spin::SymbolBackColorSet(int i, int j, engine::Rgba col) {
    SYMBOLSTR* s = slot(i, j, "SymbolBackColorSet");
    if (s && s->symbol_back_spt) s->symbol_back_spt->color = col;
}

void PUB_Symbol_Spin::SetSymbolWinbox(int i, int j, bool sw, engine::Rgba col) {
    SYMBOLSTR* s = slot(i, j, "SetSymbolWinbox");
    if (!s || !s->symbol_winbox_spt) return;
    set_shown(s->symbol_winbox_spt, sw);
    s->symbol_winbox_spt->color = col;
}

void PUB_Symbol_Spin::SetSymbolWinStat(int i, int j, bool sw, engine::Rgba box_col, int winanikind) {
    // Checked here first, so a bad slot is logged once and not again by each setter below.
    if (!slot(i, j, "SetSymbolWinStat")) return;
    SetSymbolWinbox(i, j, sw, box_col);
    // White removes any tint left on the symbol, whether the win is switched on or off.
    SetSymbolColor(i, j, kWhite);
    SymbolBackColorSet(i, j, kWhite);
    if (sw) {
        SetSymbolAnimation(i, j, winanikind);
        SetSymbolColor(i, j, kWhite);
    } else {
        // Switching off ignores winanikind; the idle look also restores the masking and the low
        // sorting orders.
        SetSymbolAnimation(i, j, ANI_KIND::IDLE);
    }
}

// Scales the face and label objects, not the slot's root, so the background and win frame keep
// their size.
void PUB_Symbol_Spin::SetSymboScale(int i, int j, engine::Vec3 scale) {
    SYMBOLSTR* s = slot(i, j, "SetSymboScale");
    if (!s || !s->SYMBOL_ROOT_OBJ) return;
    if (s->symbol_spt) s->symbol_spt->object().transform().set_local_scale(scale);
    if (s->symbol_sub_spt) s->symbol_sub_spt->object().transform().set_local_scale(scale);
}
