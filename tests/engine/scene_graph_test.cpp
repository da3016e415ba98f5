#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/testing.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

// Canvas > (ERROR_BOX > error_txt, Panel > error_txt), Hidden (inactive) > Deep
engine::Scene& make_scene(engine::Runtime& rt) {
    engine::Scene& s = rt.scenes().open_empty("graph");
    GameObject& canvas = s.create("Canvas");
    GameObject& box = s.create("ERROR_BOX", &canvas);
    s.create("error_txt", &box).add<engine::Text>();
    GameObject& panel = s.create("Panel", &canvas);
    s.create("error_txt", &panel);
    GameObject& hidden = s.create("Hidden");
    hidden.set_active(false);
    s.create("Deep", &hidden);
    return s;
}

TEST(SceneGraph, FindByNamePathAndIndexIncludingHidden) {
    engine::Runtime rt;
    engine::testing::StrictScope strict;
    engine::Scene& s = make_scene(rt);

    EXPECT_EQ(engine::find("Canvas")->name(), "Canvas");
    EXPECT_EQ(engine::find("Canvas/ERROR_BOX/error_txt")->parent()->name(), "ERROR_BOX");
    EXPECT_EQ(engine::find("Canvas > Panel > error_txt")->parent()->name(), "Panel");
    // A duplicate name found scene-wide is the first in depth-first order.
    EXPECT_EQ(engine::find("error_txt")->parent()->name(), "ERROR_BOX");
    // Hidden objects and their children are found too.
    EXPECT_TRUE(engine::find("Deep"));
    EXPECT_FALSE(engine::find("Deep")->active());
    EXPECT_TRUE(engine::find("Deep")->active_self());
    // Path whose head is a duplicate: tries each head in order.
    s.create("Dup");
    GameObject& dup2 = s.create("Dup");
    s.create("Only", &dup2);
    EXPECT_EQ(engine::find("Dup/Only").get(), dup2.find("Only").get());

    GameObject& canvas = *engine::find("Canvas");
    EXPECT_EQ(canvas.child_count(), 2u);
    EXPECT_EQ(canvas.child(1)->name(), "Panel");
    EXPECT_EQ(canvas.find("ERROR_BOX/error_txt")->path(), "Canvas/ERROR_BOX/error_txt");
    EXPECT_TRUE(engine::strict_failures().empty());
}

TEST(SceneGraph, MissingNamesGiveHarmlessHandlesAndStrictFailures) {
    engine::Runtime rt;
    std::vector<std::string> seen;
    engine::StrictScope strict([&](const std::string& l) { seen.push_back(l); });
    engine::clear_strict_failures();
    engine::LogCapture log;
    make_scene(rt);

    Ref<GameObject> none = engine::find("NoSuchThing");
    EXPECT_FALSE(none);
    none->set_active(false);             // harmless
    none->transform().set_position({1, 2, 3});
    EXPECT_EQ(none->transform().position(), Vec3{});  // a fresh sink each use
    EXPECT_FALSE(none->find("x"));       // no second report from a sink
    none->get<engine::Text>()->set_text("lost");
    EXPECT_EQ(none->get<engine::Text>()->text(), "");

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("NoSuchThing"), std::string::npos);
    EXPECT_NE(seen[0].find("\"graph\""), std::string::npos);
    EXPECT_TRUE(log.contains("NoSuchThing"));

    // Missing child index, path part and component are reported too.
    engine::find("Canvas")->child(7);
    engine::find("Canvas")->find("ERROR_BOX/nope");
    engine::find("Canvas")->get<engine::Button>();
    EXPECT_EQ(engine::strict_failures().size(), 4u);
    // Silent forms report nothing.
    EXPECT_EQ(engine::try_find("NoSuchThing"), nullptr);
    EXPECT_EQ(engine::find("Canvas")->try_get<engine::Button>(), nullptr);
    EXPECT_EQ(engine::strict_failures().size(), 4u);
}

TEST(SceneGraph, HandlesGoEmptyWhenObjectOrSceneGoes) {
    engine::Runtime rt;
    make_scene(rt);
    Ref<GameObject> box = engine::find("ERROR_BOX");
    Ref<engine::Text> txt = engine::find("Canvas/ERROR_BOX/error_txt")->get<engine::Text>();
    Ref<GameObject> panel = engine::find("Panel");
    ASSERT_TRUE(box && txt && panel);

    engine::destroy(*box);
    EXPECT_FALSE(box);
    EXPECT_FALSE(txt);  // components go with their object
    EXPECT_EQ(engine::find("Canvas")->child_count(), 1u);
    txt->set_text("still harmless");
    rt.run_frame();  // frees the destroyed objects

    rt.scenes().open_empty("next");
    EXPECT_FALSE(panel);
    panel->set_active(true);
}

// Activity is read again after every change that can alter it, however the
// change is made: each step reads every object first, then changes one thing.
TEST(SceneGraph, ActivityFollowsFlagsParentsClonesAndDestruction) {
    engine::Runtime rt;
    engine::Scene& s = rt.scenes().open_empty("activity");
    GameObject& top = s.create("Top");
    GameObject& mid = s.create("Mid", &top);
    GameObject& leaf = s.create("Leaf", &mid);
    GameObject& off = s.create("Off");
    off.set_active(false);
    GameObject& spare = s.create("Spare");
    auto state = [&] {
        return std::string(top.active() ? "T" : "t") + (mid.active() ? "M" : "m") + (leaf.active() ? "L" : "l") +
               (off.active() ? "O" : "o") + (spare.active() ? "S" : "s");
    };
    EXPECT_EQ(state(), "TMLoS");
    top.set_active(false);
    EXPECT_EQ(state(), "tmloS");
    mid.set_active(false);
    top.set_active(true);
    EXPECT_EQ(state(), "TmloS");
    mid.set_active(true);
    EXPECT_EQ(state(), "TMLoS");
    mid.set_parent(&off);  // under an inactive parent
    EXPECT_EQ(state(), "TmloS");
    off.set_active(true);
    EXPECT_EQ(state(), "TMLOS");
    off.set_active(false);
    spare.set_parent(&leaf);  // a root moved deep below
    EXPECT_EQ(state(), "Tmlos");
    mid.set_parent(nullptr);  // back to a root
    EXPECT_EQ(state(), "TMLoS");

    // A clone of an inactive object placed under an active one stays off; a
    // clone of an active one placed under an inactive one is off too.
    Ref<GameObject> c = engine::clone(off, &top);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->active());
    Ref<GameObject> d = engine::clone(leaf, &off);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->active_self());
    EXPECT_FALSE(d->active());
    EXPECT_FALSE(d->find("Spare")->active());
    off.set_active(true);
    EXPECT_TRUE(d->find("Spare")->active());
    engine::destroy(leaf);  // gone objects are never active
    EXPECT_FALSE(leaf.active());
    EXPECT_FALSE(spare.active());
    EXPECT_TRUE(mid.active());
}

TEST(SceneGraph, CloneCopiesComponentsAndChildren) {
    engine::Runtime rt;
    engine::Scene& s = rt.scenes().open_empty("clone");
    GameObject& list = s.create("Content");
    GameObject& b0 = s.create("game_button", &list);
    b0.transform().set_local_position({1, 2, 3});
    b0.transform().set_local_euler({0, 0, 30});
    auto& btn = b0.add<engine::Button>();
    int presses = 0;
    btn.on_press([&] { ++presses; });
    s.create("caption", &b0).add<engine::Text>().set_text("zero");

    Ref<GameObject> c = engine::clone(b0);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name(), "game_button");
    EXPECT_EQ(c->parent(), &list);
    EXPECT_EQ(list.child_count(), 2u);
    EXPECT_EQ(c->transform().local_position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(c->transform().local_euler(), (Vec3{0, 0, 30}));
    EXPECT_EQ(c->find("caption")->get<engine::Text>()->text(), "zero");
    // Handlers bound by code are not copied; each clone gets its own.
    auto* cb = c->try_get<engine::Button>();
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->handler_count(), 0u);
    EXPECT_TRUE(cb->press());
    EXPECT_EQ(presses, 0);
    // The copy's text is its own.
    c->find("caption")->get<engine::Text>()->set_text("one");
    EXPECT_EQ(b0.find("caption")->get<engine::Text>()->text(), "zero");
}

TEST(SceneGraph, WorldTransformsAndEulerOrder) {
    engine::Runtime rt;
    engine::Scene& s = rt.scenes().open_empty("xf");
    GameObject& p = s.create("P");
    p.transform().set_local_position({10, 0, 0});
    p.transform().set_local_scale({2, 2, 2});
    p.transform().set_local_euler({0, 90, 0});
    GameObject& c = s.create("C", &p);
    c.transform().set_local_position({0, 0, 1});
    Vec3 w = c.transform().position();
    EXPECT_NEAR(w.x, 12, 1e-5);
    EXPECT_NEAR(w.y, 0, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    c.transform().set_position({10, 4, 0});
    EXPECT_NEAR(c.transform().local_position().y, 2, 1e-5);
    // Z first, then X, then Y.
    engine::Quat q = engine::Quat::euler(90, 90, 0);
    Vec3 v = q * Vec3{0, 0, 1};
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, -1, 1e-5);
    engine::Quat qz = engine::Quat::euler(0, 90, 90);
    Vec3 u = qz * Vec3{1, 0, 0};  // Z turns x to y, then Y leaves y alone
    EXPECT_NEAR(u.y, 1, 1e-5);
    Vec3 e = engine::Quat::euler(-16, 35, 0).to_euler();
    EXPECT_NEAR(e.x, 344, 1e-3);
    EXPECT_NEAR(e.y, 35, 1e-3);
    // Positions read back exactly as written.
    c.transform().set_local_position({0.251f, -0.795f, 0});
    EXPECT_EQ(c.transform().local_position().x, 0.251f);
    // Moving toward a point lands exactly on it.
    EXPECT_EQ(engine::move_towards({0, 0, 0}, {0.3f, 0, 0}, 0.5f), (Vec3{0.3f, 0, 0}));
}

}  // namespace

namespace destroy_hook {

// Writes its name to a shared list when it is told that it goes, with the
// number of children its object still has at that moment.
struct Goes : engine::Component {
    std::vector<std::string>* seen = nullptr;
    std::string name;
    bool destroy_again = false;
    void on_destroy() override {
        seen->push_back(name + "/" + std::to_string(object().child_count()));
        if (destroy_again) engine::destroy(object());
        // Look-ups still work, in the middle of a scene change or at the end
        // of the run.
        (void)engine::scenes().current_name();
        (void)engine::try_find("root");
    }
};

Goes& add(GameObject& obj, std::vector<std::string>& seen, std::string name) {
    Goes& g = obj.add<Goes>();
    g.seen = &seen;
    g.name = std::move(name);
    return g;
}

}  // namespace destroy_hook

TEST(SceneGraph, ComponentsAreToldOnceWhenTheirObjectParentOrSceneGoes) {
    using destroy_hook::add;
    std::vector<std::string> seen;  // outlives the run: the kept object is told at its end
    engine::Runtime rt;
    {
        engine::Scene& s = rt.scenes().open_empty("hooks");
        GameObject& root = s.create("root");
        add(root, seen, "root");
        GameObject& child = s.create("child", &root);
        add(child, seen, "child");
        add(s.create("other"), seen, "other").destroy_again = true;
        GameObject& kept = s.create("kept");
        add(kept, seen, "kept");
        rt.scenes().keep(kept);

        // A parent takes its children along; each is told once, with the
        // tree still in place.
        engine::destroy(root);
        EXPECT_EQ(seen, (std::vector<std::string>{"root/1", "child/0"}));
        engine::destroy(child);
        EXPECT_EQ(seen.size(), 2u);
    }
    // A scene change tells what the scene held (a hook that destroys its
    // own object again does no harm), not what is kept across scenes.
    seen.clear();
    rt.scenes().open_empty("next");
    EXPECT_EQ(seen, std::vector<std::string>{"other/0"});
    rt.run_frame();

    // A detached object tells its components when it is deleted.
    seen.clear();
    {
        GameObject loose("loose");
        add(loose, seen, "loose");
    }
    EXPECT_EQ(seen, std::vector<std::string>{"loose/0"});
}

TEST(SceneGraph, PersistentObjectsAreToldAtTheEndOfTheRun) {
    std::vector<std::string> seen;
    {
        engine::Runtime rt;
        GameObject& kept = rt.scenes().open_empty("a").create("kept");
        destroy_hook::add(kept, seen, "kept");
        rt.scenes().keep(kept);
    }
    EXPECT_EQ(seen, std::vector<std::string>{"kept/0"});
}
