#pragma once
// The 3D dragon of g01's preview and two small scene scripts.
//
// DragonController drives the rigged model after every other step of the
// frame: it aims the head and tail chains at their targets, opens the jaw and
// draws the tongue back as the jaw opens or the dragon breathes fire, blinks
// by itself unless told to close its eyes, carries the fire effect on its
// head and turns the head up as the jaw opens. BravikSoluneController sizes
// the fire's particles by the fire intensity. AnimatedUVs scrolls a texture,
// Fog sets the scene's fog colour when the scene starts.
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/vec.h"

class BravikSoluneController : public engine::Behaviour {
public:
    ENGINE_CLASS(BravikSoluneController);
    struct ParticlesData {
        engine::Ref<engine::ParticleSystem> ps;
        float maxSpeed = 200;
        float maxSize = 200;
    };
    float m_intensity = 0;
    std::vector<ParticlesData> m_particlesData;

    void start() override;
    void FrameUpdate();
    // Content: "particles" (object paths below this object), "max_speed", "max_size".
    bool load(const nlohmann::json& fields, std::string* error) override;

private:
    std::vector<std::string> paths_;
    float max_speed_ = 200, max_size_ = 200;
};

class DragonController : public engine::Behaviour {
public:
    ENGINE_CLASS(DragonController);
    struct IKData {
        engine::Ref<engine::GameObject> target;
        float weight = 1;
        float boneAngleLimit = 30;
        engine::Ref<engine::GameObject> startBone;
        engine::Ref<engine::GameObject> endBone;
        float speed = 3;
        std::vector<engine::Quat> buffer;
        std::vector<engine::Quat> lastComputed;
        std::vector<engine::Ref<engine::GameObject>> bones;
        engine::Vec3 lookAtFix{90, 90, 0};
        // The chain from the start bone up its parents to the end bone;
        // empty when the end bone is not an ancestor.
        void Init();
    };

    IKData m_headLook;
    IKData m_tailLook;
    engine::Ref<engine::Renderer> m_dragonMesh;
    engine::Ref<engine::Renderer> m_tongMesh;
    engine::Ref<engine::GameObject> m_jaw;
    float m_openJaw = 0;
    engine::Vec2 m_jawLimits{-3, 70};
    float m_closeEyes = 0;
    float m_blinkRate = 1;
    float m_lastBlinkTime = 0;
    bool m_blink = false;
    float m_blinkWeight = 0;
    engine::Ref<engine::GameObject> m_fire;
    engine::Vec3 m_fireOffset{0, -1, 0};
    float m_fireIntensity = 0;
    float m_fireEmission = 0;
    engine::Ref<engine::Animator> m_animator;

    void BeginScript();
    void SetMotion(const std::string& motion);
    void SetOpenJaw(float v) { m_openJaw = v; }
    void SetFireIntensity(float v) { m_fireIntensity = v; }
    void SetCloseEyes(float v) { m_closeEyes = v; }
    void SetHeadLookAtWeight(float w) { m_headLook.weight = w; }
    void ComputeKinematic(IKData& ik);
    static engine::Quat LimitAngles(engine::Quat q, float angle);
    // The look-at passes of a chain worked out with the transforms' own world
    // reads and writes, bone by bone: what the solve gives for a chain that
    // is not intact, and what it must give bit for bit for one that is.
    static void walk_passes(IKData& ik, const engine::GameObject& target);

    // The dragon's step, after every other step of the frame.
    void late_step() override;
    // Content: bone and part paths below this object ("head_start", "head_end",
    // "head_target", "tail_start", "tail_end", "tail_target", "jaw", "body",
    // "tongue"), "fire_template" (a scene object), "fire_emission", "blink_rate".
    bool load(const nlohmann::json& fields, std::string* error) override;

private:
    void solve(IKData& ik);
    static bool chain_intact(const IKData& ik, const engine::GameObject* target);
    // walk_passes for an intact chain, keeping what the chain's own turns
    // leave alone (world_ its scratch).
    void chain_passes(IKData& ik, const engine::GameObject& target);
    std::vector<engine::Quat> world_;  // scratch of solve()
    std::string head_start_, head_end_, head_target_, tail_start_, tail_end_, tail_target_;
    std::string jaw_, body_, tongue_, fire_template_;
    bool begun_ = false;
};

class AnimatedUVs : public engine::Behaviour {
public:
    ENGINE_CLASS(AnimatedUVs);
    int materialIndex = 0;
    engine::Vec2 uvAnimationRate{1, 0};
    std::string textureName = "_MainTex";
    engine::Vec2 uvOffset{0, 0};
    void late_step() override;
    bool load(const nlohmann::json& fields, std::string* error) override;
};

class Fog : public engine::Behaviour {
public:
    ENGINE_CLASS(Fog);
    engine::Rgba fogColor{0.5f, 0.5f, 0.5f, 1};
    void start() override;
    bool load(const nlohmann::json& fields, std::string* error) override;
};
