/*
 * Poses a rigged dragon procedurally on top of whatever pose its bones already hold, and drives a
 * particle fire from the same inputs. BeginScript resolves the content's paths into references and
 * builds the head and tail chains; until it has run, late_step does nothing. Each late_step then
 * solves both chains, sets jaw, tongue and eyelids, places the fire at the head and runs the fire
 * controller by hand. The order inside late_step matters, because the fire reads the solved head
 * before the head gets its extra turn. Two small behaviours at the end scroll a texture and set
 * the fog colour.
 */
#include "games/g01/dragon.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/content.h"
#include "engine/engine.h"

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// An empty path gives an empty reference instead of a search, so a part the content leaves out is
// simply skipped by the callers' tests.
engine::Ref<engine::GameObject> below(engine::GameObject& o, const std::string& path) {
    if (path.empty()) return {};
    return o.find(path);
}

}  // namespace

// ---------------------------------------------------------------- fire -----

bool BravikSoluneController::load(const nlohmann::json& fields, std::string* error) {
    engine::Fields f(fields, error);
    f.opt("max_speed", max_speed_).opt("max_size", max_size_);
    if (!f.ok()) return false;
    // The list is optional: without it no path is stored and FrameUpdate has nothing to drive. A
    // bad entry fails the load, but the paths read before it stay in paths_.
    if (fields.contains("particles")) {
        const auto& p = fields["particles"];
        if (!p.is_array()) {
            if (error) *error = "field \"particles\": expected a list of object paths";
            return false;
        }
        for (const auto& e : p) {
            if (!e.is_string()) {
                if (error) *error = "field \"particles\": expected a list of object paths";
                return false;
            }
            paths_.push_back(e.get<std::string>());
        }
    }
    return true;
}

// Resolves the paths once; a filled list is left as it is, so FrameUpdate may call this too. Paths
// that find no object are passed over.
void BravikSoluneController::start() {
    if (!m_particlesData.empty()) return;
    for (const std::string& p : paths_)
        if (engine::Ref<engine::GameObject> o = object().find(p))
            m_particlesData.push_back({o->get<engine::ParticleSystem>(), max_speed_, max_size_});
}

void BravikSoluneController::FrameUpdate() {
    // DragonController calls this directly on its fire, possibly before the behaviour's own start
    // has run, so the list is filled here on demand.
    if (m_particlesData.empty()) start();
    // The length of the scale vector, not its average: a scale of (1, 1, 1) gives about 1.73.
    const float s = object().transform().lossy_scale().length();
    for (ParticlesData& d : m_particlesData) {
        engine::ParticleSystem* ps = d.ps.get();
        if (!ps) continue;
        if (m_intensity > 0) {
            if (!ps->is_playing()) ps->play();
            // Speed and size follow the square of the intensity, so a weak fire stays small:
            // intensity 0.5 gives a quarter of the maximum, which with max_speed 200 and s 1.73 is
            // a start speed of about 87.
            const float i2 = m_intensity * m_intensity;
            ps->start_speed = i2 * d.maxSpeed * s;
            ps->start_size = i2 * d.maxSize * s;
        } else if (ps->is_playing()) {
            ps->stop();
        }
    }
}

// ---------------------------------------------------------------- dragon ---

void DragonController::IKData::Init() {
    // Walks from the start bone up to the end bone, so bones.front() is the tip and bones.back()
    // the highest bone. Reaching the root without meeting the end bone clears the list, and an
    // empty list makes solve return at once.
    bones.clear();
    engine::GameObject* end = endBone.get();
    for (engine::GameObject* b = startBone.get(); b; b = b->parent()) {
        bones.push_back(b->ref());
        if (b == end) break;
        if (!b->parent()) bones.clear();
    }
    if (!end) bones.clear();
    // Both arrays must stay as long as bones, since solve indexes all three together. solve fills
    // buffer before reading it, but its first run reads lastComputed as set here.
    buffer.assign(bones.size(), engine::Quat{0, 0, 0, 0});
    lastComputed.assign(bones.size(), engine::Quat{0, 0, 0, 0});
}

bool DragonController::load(const nlohmann::json& fields, std::string* error) {
    engine::Fields f(fields, error);
    f.opt("head_start", head_start_).opt("head_end", head_end_).opt("head_target", head_target_);
    f.opt("tail_start", tail_start_).opt("tail_end", tail_end_).opt("tail_target", tail_target_);
    f.opt("jaw", jaw_).opt("body", body_).opt("tongue", tongue_).opt("fire_template", fire_template_);
    f.opt("fire_emission", m_fireEmission).opt("blink_rate", m_blinkRate);
    return f.ok();
}

// Must run before late_step has any effect. Bones and parts are looked up below this object, while
// the targets and the fire template go through engine::find.
void DragonController::BeginScript() {
    engine::GameObject& o = object();
    m_animator = engine::Ref<engine::Animator>{};
    if (engine::Animator* a = o.try_get_in_children<engine::Animator>()) m_animator = a->ref<engine::Animator>();
    m_headLook.startBone = below(o, head_start_);
    m_headLook.endBone = below(o, head_end_);
    m_headLook.target = head_target_.empty() ? engine::Ref<engine::GameObject>{} : engine::find(head_target_);
    m_tailLook.startBone = below(o, tail_start_);
    m_tailLook.endBone = below(o, tail_end_);
    m_tailLook.target = tail_target_.empty() ? engine::Ref<engine::GameObject>{} : engine::find(tail_target_);
    // Init reads startBone and endBone, so it has to follow their lookup; changing either later
    // needs another Init.
    m_headLook.Init();
    m_tailLook.Init();
    m_jaw = below(o, jaw_);
    if (auto b = below(o, body_)) m_dragonMesh = b->get<engine::Renderer>();
    if (auto t = below(o, tongue_)) m_tongMesh = t->get<engine::Renderer>();
    if (!fire_template_.empty())
        if (engine::Ref<engine::GameObject> tpl = engine::find(fire_template_)) m_fire = engine::clone(*tpl, nullptr);
    const float e = clamp01(m_fireEmission);
    if (engine::Renderer* body = m_dragonMesh.get()) {
        // The emission is set before the tongue takes over the body's materials, so that the
        // tongue gets it as well.
        body->material(0).emission = {e, e, e, 1};
        if (engine::Renderer* tongue = m_tongMesh.get()) tongue->materials = body->materials;
    }
    if (engine::Animator* a = m_animator.get()) a->set_bool("Fly", true);
    begun_ = true;
}

void DragonController::SetMotion(const std::string& motion) {
    // Only raises the named flag; "Fly", raised in BeginScript, is not cleared here.
    if (engine::Animator* a = m_animator.get()) a->set_bool(motion, true);
}

// Limits each Euler angle on its own to -angle..angle, so angle must not be negative. Angles are
// first brought into -180..180, as clamping raw values would turn the wrong way: with a limit of
// 30, 350 becomes -10 and stays, while 200 becomes -160 and ends at -30.
engine::Quat DragonController::LimitAngles(engine::Quat q, float angle) {
    engine::Vec3 e = q.to_euler();
    auto limit = [angle](float a) {
        a = std::fmod(a, 360.0f);
        if (a > 180.0f) a -= 360.0f;
        if (a <= -180.0f) a += 360.0f;
        return std::clamp(a, -angle, angle);
    };
    return engine::Quat::euler(limit(e.x), limit(e.y), limit(e.z));
}

void DragonController::ComputeKinematic(IKData& ik) {
    ik.weight = clamp01(ik.weight);
    solve(ik);
}

namespace {

// Compares bytes, not values: 0.0 and -0.0 count as different, so a cached result is reused only
// for exactly the same input.
bool same_bits(engine::Vec3 a, engine::Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// The chain is intact when every bone is alive and each is the child of the
// next, and the target hangs below none of them: then nothing the passes turn
// moves the target or anything above the chain, and the passes can keep what
// the chain's own turns leave alone instead of walking the whole hierarchy
// again for every bone. The sums are the same ones in the same order as the
// transform's own, so the results are bit for bit those of the plain walk.
bool DragonController::chain_intact(const IKData& ik, const engine::GameObject* target) {
    const size_t n = ik.bones.size();
    for (size_t k = 0; k < n; ++k) {
        const engine::GameObject* b = ik.bones[k].get();
        if (!b || (k + 1 < n && b->parent() != ik.bones[k + 1].get())) return false;
    }
    // The walk starts at the target itself, so a target that is one of the bones also fails the
    // test.
    for (const engine::GameObject* o = target; o; o = o->parent())
        for (size_t k = 0; k < n; ++k)
            if (o == ik.bones[k].get()) return false;
    return true;
}

void DragonController::walk_passes(IKData& ik, const engine::GameObject& target) {
    const size_t n = ik.bones.size();
    const engine::Quat fix = engine::Quat::euler(ik.lookAtFix);
    for (int pass = 0; pass < 10; ++pass) {
        // b tells how well the bone just turned met its aim, 1 being fully. The tip turns all the
        // way, and each bone above makes up part of what the limit cut off: a tip left 60 degrees
        // short gives b = cos 30 = 0.87, so the next bone goes 0.13 of the way to its own aim.
        // Turning it moves the bones below, hence the repeated passes.
        float b = 1;
        for (size_t k = 0; k < n; ++k) {
            engine::Transform& t = ik.bones[k]->transform();
            const engine::Quat r0 = t.rotation();
            const engine::Quat r1 =
                engine::Quat::look_rotation(target.transform().position() - t.position()) * fix;
            t.set_rotation(k > 0 ? engine::nlerp(r0, r1, 1 - b) : r1);
            // The limit applies to the rotation relative to the parent, so the world rotation is
            // written first and read back as a local one.
            t.set_local_rotation(LimitAngles(t.local_rotation(), ik.boneAngleLimit));
            b = clamp01(r1.dot(t.rotation()));
        }
    }
}

void DragonController::chain_passes(IKData& ik, const engine::GameObject& target) {
    const size_t n = ik.bones.size();
    const engine::Quat fix = engine::Quat::euler(ik.lookAtFix);
    const engine::Vec3 aim = target.transform().position();
    // Above the chain: the top bone's parent, fixed for the whole solve.
    const engine::GameObject* above = ik.bones[n - 1]->parent();
    const engine::Quat above_rotation = above ? above->transform().rotation() : engine::Quat{};
    engine::Vec3 above_in{}, above_out{};
    bool above_known = false;
    auto through_above = [&](engine::Vec3 v) {
        // With no parent above the chain the point is already in world space. Otherwise the last
        // point and its result are kept, and the same point twice in a row is transformed once.
        if (!above) return v;
        if (!above_known || !same_bits(v, above_in)) {
            above_in = v;
            above_out = above->transform().transform_point(v);
            above_known = true;
        }
        return above_out;
    };
    // The top bone's place: its parent and its own offset stay put.
    const engine::Vec3 top_position =
        above ? above->transform().transform_point(ik.bones[n - 1]->transform().local_position())
              : ik.bones[n - 1]->transform().local_position();
    // world[k]: bone k's world rotation as the pass begins; a bone's
    // parent is turned only after it in a pass.
    world_.resize(n);
    for (int pass = 0; pass < 10; ++pass) {
        // Runs from the top bone down, because each world rotation needs its parent's. The test
        // before the decrement lets the unsigned k reach 0 without wrapping.
        for (size_t k = n; k-- > 0;) {
            const engine::Quat local = ik.bones[k]->transform().local_rotation();
            if (k + 1 < n) world_[k] = world_[k + 1] * local;
            else world_[k] = above ? above_rotation * local : local;
        }
        bool moved = false;
        float b = 1;
        for (size_t k = 0; k < n; ++k) {
            engine::Transform& t = ik.bones[k]->transform();
            const engine::Quat before = t.local_rotation();
            const bool has_parent = k + 1 < n || above;
            const engine::Quat parent_rotation = k + 1 < n ? world_[k + 1] : above_rotation;
            // The bone's world position: its own offset carried up the chain.
            engine::Vec3 at = t.local_position();
            // Scale, rotation and offset are applied in that order at each bone above, which are
            // all still unturned in this pass. The result is in the space of the top bone's
            // parent, and through_above takes it to the world.
            for (size_t j = k + 1; j < n; ++j) {
                const engine::Transform& u = ik.bones[j]->transform();
                at = u.local_rotation() * at.scaled(u.local_scale()) + u.local_position();
            }
            at = k + 1 < n ? through_above(at) : top_position;
            const engine::Quat r0 = world_[k];
            const engine::Quat r1 = engine::Quat::look_rotation(aim - at) * fix;
            const engine::Quat r = k > 0 ? engine::nlerp(r0, r1, 1 - b) : r1;
            // Takes the place of set_rotation in walk_passes. Even a mathematically equal rewrite
            // could change the last bits and break the match between the two.
            t.set_local_rotation(has_parent ? (parent_rotation.inverse() * r).normalized() : r);
            t.set_local_rotation(LimitAngles(t.local_rotation(), ik.boneAngleLimit));
            b = clamp01(r1.dot(has_parent ? parent_rotation * t.local_rotation() : t.local_rotation()));
            const engine::Quat after = t.local_rotation();
            moved = moved || std::memcmp(&before, &after, sizeof before) != 0;
        }
        // A pass is a function of the bones' rotations alone: one that
        // left them all as they were leaves them so every time after.
        if (!moved) break;
    }
}

void DragonController::solve(IKData& ik) {
    const size_t n = ik.bones.size();
    if (n == 0) return;
    // Saves the incoming pose before the passes overwrite it, for the blend by weight below: a
    // weight of 0.25 keeps three quarters of it.
    for (size_t k = 0; k < n; ++k) ik.buffer[k] = ik.bones[k]->transform().local_rotation();
    const engine::GameObject* target = ik.target.get();
    if (ik.weight > 0 && target) {
        if (chain_intact(ik, target))
            chain_passes(ik, *target);
        else
            walk_passes(ik, *target);
        for (size_t k = 0; k < n; ++k) {
            engine::Transform& t = ik.bones[k]->transform();
            t.set_local_rotation(engine::nlerp(ik.buffer[k], t.local_rotation(), ik.weight));
        }
    }
    // Smoothing runs even with weight 0 or no target, so a released chain eases back to the
    // incoming pose instead of jumping. It starts from lastComputed, since the bones may have been
    // posed anew since the last frame. At speed 3 and a frame of 1/60 s, step is 0.05.
    const float step = engine::clock().delta() * ik.speed;
    for (size_t k = 0; k < n; ++k) {
        engine::Transform& t = ik.bones[k]->transform();
        const engine::Quat q = engine::nlerp(ik.lastComputed[k], t.local_rotation(), step);
        t.set_local_rotation(q);
        ik.lastComputed[k] = q;
    }
}

void DragonController::late_step() {
    if (!begun_) return;
    ComputeKinematic(m_headLook);
    ComputeKinematic(m_tailLook);
    m_openJaw = clamp01(m_openJaw);
    m_fireIntensity = clamp01(m_fireIntensity);
    const float o = std::max(m_openJaw, m_fireIntensity);

    if (engine::GameObject* jaw = m_jaw.get()) {
        // At 0 the jaw keeps the rotation it already has. With limits -3 and 70, o = 0.5 gives
        // 33.5 degrees.
        if (o > 0) {
            const float a = m_jawLimits.x + o * (m_jawLimits.y - m_jawLimits.x);
            jaw->transform().set_local_rotation(engine::Quat::euler(-180, a, 0));
        }
        const engine::Quat closed = engine::Quat::euler(-180, m_jawLimits.x, 0);
        const engine::Quat open = engine::Quat::euler(-180, m_jawLimits.y, 0);
        const float full = engine::angle_between(open, closed);
        // Measures the jaw as it really stands, so an opening that came from elsewhere moves the
        // tongue too. Half open with fire intensity 0.25 gives 50 * 0.75 = 37.5.
        const float now = engine::angle_between(jaw->transform().local_rotation(), closed);
        if (engine::Renderer* tongue = m_tongMesh.get())
            tongue->set_blend_shape_weight(0, full > 0 ? now / full * 100.0f * (1 - m_fireIntensity) : 0.0f);
    }

    if (m_closeEyes < 0) m_closeEyes = 0;
    float eyes;
    // A forced closing bypasses the blink, whose weight and timer stay untouched until m_closeEyes
    // is back at 0.
    if (m_closeEyes > 0) {
        eyes = std::min(m_closeEyes, 1.0f) * 100.0f;
    } else {
        const float dt = engine::clock().delta();
        const float now = float(engine::clock().time());
        // m_blinkRate is a waiting time, not a frequency: larger values blink less often. The
        // random part is drawn again on each frame of the wait.
        if (!m_blink && now - m_lastBlinkTime > m_blinkRate * 0.8f + m_blinkRate * 0.2f * engine::Random::Value())
            m_blink = true;
        if (m_blink) {
            // Closing takes about 1/8 s and opening about 1/3 s. The next wait counts from the
            // moment the eyes are fully shut.
            m_blinkWeight += dt * 8;
            if (m_blinkWeight >= 1) {
                m_blinkWeight = 1;
                m_blink = false;
                m_lastBlinkTime = now;
            }
        } else {
            m_blinkWeight = std::max(0.0f, m_blinkWeight - dt * 3);
        }
        eyes = m_blinkWeight * 100.0f;
    }
    if (engine::Renderer* body = m_dragonMesh.get()) body->set_blend_shape_weight(0, eyes);

    if (!m_headLook.bones.empty()) {
        engine::Transform& head = m_headLook.bones.front()->transform();
        if (engine::GameObject* fire = m_fire.get()) {
            // Copied before the extra turn below, so the fire does not follow that turn.
            fire->transform().set_position(head.position());
            fire->transform().set_rotation(head.rotation() *
                                           engine::Quat::euler(m_headLook.lookAtFix.x + 90, m_headLook.lookAtFix.y, 0));
        }
        // Up to 30 degrees at o = 1. It comes after solve has stored lastComputed, so the turn
        // does not enter the value the next smoothing starts from.
        head.set_local_rotation(head.local_rotation() *
                                engine::nlerp(engine::Quat::identity(), engine::Quat::euler(0, -30, 0), o));
    }
    if (engine::GameObject* fire = m_fire.get()) {
        // Scale and intensity must be set before FrameUpdate, which reads both; this way the
        // particles match this frame's values.
        fire->transform().set_local_scale(object().transform().local_scale());
        if (BravikSoluneController* c = fire->try_get<BravikSoluneController>()) {
            c->m_intensity = m_fireIntensity;
            c->FrameUpdate();
        }
    }
}

// ---------------------------------------------------------------- scripts --

bool AnimatedUVs::load(const nlohmann::json& fields, std::string* error) {
    engine::Fields f(fields, error);
    f.opt("material_index", materialIndex).opt("rate", uvAnimationRate).opt("texture", textureName);
    return f.ok();
}

void AnimatedUVs::late_step() {
    const float dt = engine::clock().delta();
    // The offset advances even while the renderer is missing or disabled, so the texture reappears
    // where it would have been.
    uvOffset = {uvOffset.x + uvAnimationRate.x * dt, uvOffset.y + uvAnimationRate.y * dt};
    engine::Renderer* r = object().try_get<engine::Renderer>();
    if (r && r->enabled()) r->material(size_t(std::max(0, materialIndex))).set_texture_offset(textureName, uvOffset);
}

bool Fog::load(const nlohmann::json& fields, std::string* error) {
    engine::Fields f(fields, error);
    f.opt("color", fogColor);
    return f.ok();
}

void Fog::start() {
    // Applied once at start: a later change of fogColor has no effect by itself, and without a
    // current scene nothing is set.
    if (engine::Scene* s = engine::scenes().current()) s->fog.color = fogColor;
}
