#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "engine/testing.h"
#include "games/g01/dragon.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

// The look-at chain worked out with the transforms' own world reads and
// writes (the controller's plain passes), weighted and stepped as a solve
// does: what the controller's solve must give bit for bit, however it gets
// there.
void reference_solve(DragonController::IKData& ik) {
    const size_t n = ik.bones.size();
    for (size_t k = 0; k < n; ++k) ik.buffer[k] = ik.bones[k]->transform().local_rotation();
    ik.weight = std::clamp(ik.weight, 0.0f, 1.0f);
    GameObject* target = ik.target.get();
    if (ik.weight > 0 && target) {
        DragonController::walk_passes(ik, *target);
        for (size_t k = 0; k < n; ++k) {
            engine::Transform& t = ik.bones[k]->transform();
            t.set_local_rotation(engine::nlerp(ik.buffer[k], t.local_rotation(), ik.weight));
        }
    }
    const float step = engine::clock().delta() * ik.speed;
    for (size_t k = 0; k < n; ++k) {
        engine::Transform& t = ik.bones[k]->transform();
        const Quat q = engine::nlerp(ik.lastComputed[k], t.local_rotation(), step);
        t.set_local_rotation(q);
        ik.lastComputed[k] = q;
    }
}

bool same_bits(Quat a, Quat b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// World > Body (turned, scaled) > Spine > Neck > Head, with the target a
// root of its own or, with target_in_chain, a child of the neck.
struct Rig {
    GameObject* body;
    GameObject* head;
    GameObject* neck;
    GameObject* spine;
    GameObject* target;
    DragonController::IKData ik;

    Rig(engine::Scene& s, bool target_in_chain, float weight) {
        GameObject& world = s.create("World");
        world.transform().set_local_position({1, -2, 3});
        world.transform().set_local_euler({10, 20, 30});
        body = &s.create("Body", &world);
        body->transform().set_local_position({0.5f, 4, -1});
        body->transform().set_local_euler({-15, 70, 5});
        body->transform().set_local_scale({2, 1.5f, 0.75f});
        spine = &s.create("Spine", body);
        spine->transform().set_local_position({0, 1, 0.25f});
        spine->transform().set_local_euler({5, -10, 0});
        neck = &s.create("Neck", spine);
        neck->transform().set_local_position({0, 0.8f, 0.4f});
        head = &s.create("Head", neck);
        head->transform().set_local_position({0.1f, 0.6f, 0.3f});
        head->transform().set_local_euler({0, 0, 12});
        target = &s.create("Target", target_in_chain ? neck : nullptr);
        ik.startBone = head->ref();
        ik.endBone = spine->ref();
        ik.target = target->ref();
        ik.weight = weight;
        ik.Init();
    }
};

TEST(DragonIK, ChainFollowsItsTargetExactlyAsTheTransformsWorkItOut) {
    // (target below a bone of the chain, weight)
    const struct {
        bool target_in_chain;
        float weight;
    } cases[] = {{false, 1}, {false, 0.4f}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "target in chain " << c.target_in_chain << ", weight " << c.weight);
        engine::Runtime rt;
        engine::testing::StrictScope strict;
        engine::Scene& s = rt.scenes().open_empty("dragon");
        Rig solved(s, c.target_in_chain, c.weight);
        Rig expected(s, c.target_in_chain, c.weight);
        ASSERT_EQ(solved.ik.bones.size(), 3u);
        DragonController& dragon = solved.body->add<DragonController>();
        for (int frame = 0; frame < 40; ++frame) {
            // The target sweeps round the head, then stands still so that
            // the chain settles on it.
            const float a = frame < 25 ? float(frame) * 0.35f : 25 * 0.35f;
            const Vec3 at{3 * std::cos(a), 2 + std::sin(a * 0.7f), 4 * std::sin(a)};
            solved.target->transform().set_local_position(at);
            expected.target->transform().set_local_position(at);
            rt.run_frame();
            dragon.ComputeKinematic(solved.ik);
            reference_solve(expected.ik);
            for (size_t k = 0; k < 3; ++k) {
                const Quat got = solved.ik.bones[k]->transform().local_rotation();
                const Quat want = expected.ik.bones[k]->transform().local_rotation();
                ASSERT_TRUE(same_bits(got, want)) << "frame " << frame << ", bone " << k;
            }
        }
    }
}

}  // namespace
