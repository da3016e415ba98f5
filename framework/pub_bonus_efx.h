#pragma once
// Scatter (bonus) symbol marks: a highlight sprite standing over the reel on
// which a further scatter may land, and one landing particle burst per reel.
// Both live under "FREE_PTC_EFX".
#include <array>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"

class PUB_Bonus_Efx : public engine::Component {
public:
    ENGINE_CLASS(PUB_Bonus_Efx);
    static constexpr int kReels = 5;
    // Local x of each reel's centre.
    static constexpr std::array<float, kReels> kReelX{-2.01f, -1.005f, 0.0f, 1.005f, 2.01f};

    engine::Ref<engine::GameObject> free_efx_spt;
    std::array<engine::Ref<engine::ParticleSystem>, kReels> free_get_ptc{};
    // (reel x, the highlight's local y, its local z) per reel.
    std::array<engine::Vec3, kReels> REEL_GROUP_POS{};

    // Finds the highlight (hidden) and the particles, each moved to its reel.
    void BeginScript();
    // sw: the highlight over reel idx, shown; !sw: hidden. type is unused.
    void Free2SymbolEffectSet(bool sw, int idx, int type);
    // The landing burst of reel idx at local height pos_y, played.
    void Free2SymbolGetEffectSet(int idx, float pos_y);
    void FrameUpdate() {}

private:
    bool reel_ok(int idx, const char* op) const;
};
