#pragma once
// The reel window: up to five reels of up to six moving symbol slots. It draws
// symbol faces from the game atlas, moves the slots while a reel spins (with
// wrap-around from one end of the reel to the other), tells which window row
// a slot stands on, and plays the per-symbol and per-reel clips. It keeps no
// spin state machine: the game module drives the motion frame by frame.
//
// Indices: i = reel, 0-4 from the left; j = slot, 0-5 (a moving object, not a
// row; GetSymbolDimLoc tells its row). An index outside that range is refused
// with a log line.
//
// Positions are handled in whole thousandths of a scene unit so that motion
// never drifts off the row grid: reads round to the nearest thousandth (a
// float of n/1000 read back can give n - 1 when truncated), writes truncate.
//
// One spin frame of a moving reel, for every slot in use on it:
//   SymbolPositionFirstSet, then SpinSymbolLoop (true on a wrap: the caller
//   steps its strip position), then only on the landing frame with a wrap
//   SymbolPositionStop, then SymbolPositionSet.
#include <array>
#include <cstdint>
#include <string>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"

class P_def;

// Symbol clip kinds of SetSymbolAnimation.
struct ANI_KIND {
    enum Value : int {
        IDLE = 0,
        WIN = 1,
        WILD_WIN = 2,
        CHANGE = 3,
        FREE_WIN = 4,
        FREE_STOP = 5,
        SYM_EV_STOP = 6,
        SYM_EV_ACT = 7,
        EMD = 8,
    };
};

class PUB_Symbol_Spin : public engine::Component {
public:
    ENGINE_CLASS(PUB_Symbol_Spin);
    static constexpr int X_SU = 5;       // reels
    static constexpr int Y_SU = 6;       // slots per reel
    static constexpr int MAXSYMBOL = 14;  // drawable symbol kinds

    // The scene parts of one slot; any part the scene lacks stays empty.
    struct SYMBOLSTR {
        engine::Ref<engine::GameObject> SYMBOL_ROOT_OBJ;
        engine::Ref<engine::Animation> SYMBOL_ANI;
        engine::Ref<engine::SpriteRenderer> symbol_spt;
        engine::Ref<engine::SpriteRenderer> symbol_back_spt;
        engine::Ref<engine::SpriteRenderer> symbol_winbox_spt;
        engine::Ref<engine::SpriteRenderer> symbol_sub_spt;
        bool freestopsw = false;  // the scatter-landing clip is playing
    };
    // A slot's scratch position in thousandths (valid within one spin frame)
    // and the symbol kind last drawn into it.
    struct SpinStr {
        float pos[3] = {0, 0, 0};
        int32_t kind = 0;
    };

    const std::array<std::string, 15> symbol_name{"r01", "r02", "r03", "r04", "r05", "r06", "r07", "r08",
                                                  "r09", "r10", "r0w", "r0b", "r0q", "reb", "r0w_big"};
    const std::array<std::string, Y_SU> symbol_root_name{"SYMBOL_OBJ00", "SYMBOL_OBJ01", "SYMBOL_OBJ02",
                                                         "SYMBOL_OBJ03", "SYMBOL_OBJ04", "SYMBOL_OBJ05"};

    // Reel geometry in thousandths of the reel's local space, set in the
    // scene: row pitch, wrap limits and wrap jump. limit_dis is the overshoot
    // of the last wrap on each reel.
    std::array<int32_t, X_SU> y_dis{};
    std::array<int32_t, X_SU> limit_bottom{};
    std::array<int32_t, X_SU> limit_top{};
    std::array<int32_t, X_SU> distance{};
    std::array<int32_t, X_SU> limit_dis{};

    std::array<engine::Ref<engine::GameObject>, X_SU> reelgroup;
    std::array<engine::Ref<engine::Animation>, X_SU> reelgroup_ani;
    std::array<std::array<SYMBOLSTR, Y_SU>, X_SU> SymbolStr;
    std::array<std::array<SpinStr, Y_SU>, X_SU> spinStr;

    std::string game_idx;  // the game's two-digit number, for clip names
    engine::Ref<P_def> P_DEF;

    // Set-up: game index, reel mask, reels and slots, backs to "reel_bg".
    void BeginScript();

    // Faces.
    void SymbolKindSet(int i, int j, int kind, int frame);
    void SymbolKindSet_IN_Spin(int i, int j, int kind, int frame);
    int GetSymbolKind(int i, int j) const;
    void SetSymbolSubObject(int i, int j, int index, int aninum, bool sw);
    void SymbolBackSet(int kind);

    // Motion.
    void SymbolPositionFirstSet(int i, int j);
    bool SpinSymbolLoop(int i, int j, float speed, int kind, int frame, int dir);
    void SymbolPositionStop(int i, int j, int dir);
    void SymbolPositionSet(int i, int j);

    // Reel stop clips.
    void SetReelStopAnimation(int i, const std::string& ani_name);
    bool GetReelStopAniStat(int i) const;

    // Rows and positions: the window row of a slot (-1 just above the
    // window, 0 the top row), -100 when it stands on no row.
    int GetSymbolDimLoc(int i, int j, int vertical_dim) const;
    engine::Vec3 GetSymbolWorldPosition(int i, int j) const;

    // Looks.
    void SetSymbolAnimation(int i, int j, int idx);
    void CheckFreeStopAni();
    void SetSymbolColor(int i, int j, engine::Rgba col);
    void SymbolBackColorSet(int i, int j, engine::Rgba col);
    void SetSymbolWinbox(int i, int j, bool sw, engine::Rgba col);
    void SetSymbolWinStat(int i, int j, bool sw, engine::Rgba box_col, int winanikind);
    void SetSymboScale(int i, int j, engine::Vec3 scale);

    bool load(const nlohmann::json& fields, std::string* error) override;

private:
    void DataLoad();
    void SetSymbolKind(int i, int j, int kind, int frame);
    engine::SpriteRef sprite(const std::string& name) const;
    // The slot record, or nullptr (logged) for an index outside the window.
    SYMBOLSTR* slot(int i, int j, const char* op);
    const SYMBOLSTR* slot(int i, int j, const char* op) const;
    SpinStr* spin(int i, int j, const char* op);
    bool reel_ok(int i, const char* op) const;
};
