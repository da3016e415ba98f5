// Scene composition: a part mounted more than once with its own overrides,
// parts mounting parts, and the errors of a mount that does not match.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/engine.h"
#include "engine/testing.h"

namespace {

namespace fs = std::filesystem;
// Ends in a slash because the tests append the file name directly. SLOT_SOURCE_DIR has to come
// from the build as a string literal.
const std::string kFixtures = std::string(SLOT_SOURCE_DIR) + "/tests/fixtures/engine/";

// A component that only records its one field, so that a test can tell from label which mount's
// entry reached the object and that its fields were loaded.
struct ComposeProbe : engine::Component {
    std::string label;
    bool load(const nlohmann::json& f, std::string* error) override {
        return engine::Fields(f, error).req("label", label).ok();
    }
};

// Registers the probe class before each test, since a scene can name a class only once it is
// known, and takes the scene out of the shared registry afterwards. Googletest builds a new
// fixture object for each test, so each one gets its own Runtime.
class ComposeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::register_component<ComposeProbe>("compose_probe"); }
    // Runs even when an ASSERT has ended the test early, so a scene registered by one test does
    // not stay in the process-wide registry for the next.
    void TearDown() override { engine::SceneRegistry::instance().remove("Compose_Demo"); }

    // Returns the texts in the order get_all lists them, so comparing against a whole vector
    // checks count and order as well as wording. The object at path must exist: the result of find
    // is used without a check.
    static std::vector<std::string> texts(const std::string& path) {
        std::vector<std::string> out;
        for (auto* t : engine::find(path)->get_all<engine::Text>()) out.push_back(t->text());
        return out;
    }
    engine::Runtime rt;
};

// Runs the same scene twice: first from the loose scene and part files, where each mount's
// overrides are checked, then from a packed bundle, where one nested override is checked again.
TEST_F(ComposeTest, APartMountedTwiceKeepsEachMountsOverrides) {
    engine::testing::StrictScope strict;
    std::string err;
    ASSERT_TRUE(engine::register_scene_file(kFixtures + "compose_scene.json", &err)) << err;
    ASSERT_TRUE(rt.scenes().open_now("compose_demo"));

    // Left: a position, the second text and the image's fill overridden, the
    // caption hidden; the first text keeps the part's value.
    EXPECT_EQ(engine::find("Left/Badge")->transform().local_position(), (engine::Vec3{-10, 0, 0}));
    EXPECT_EQ(texts("Left/Badge"), (std::vector<std::string>{"?", "left sub"}));
    EXPECT_EQ(engine::find("Left/Badge")->get<engine::Image>()->fill_amount(), 0.25f);
    EXPECT_EQ(engine::find("Left/Badge")->get<engine::Image>()->sprite->width, 32);  // the part's sprite table
    EXPECT_FALSE(engine::find("Left/Badge/Caption")->active());

    // Right: the part's values except its first text, and an added class.
    EXPECT_EQ(engine::find("Right/Badge")->transform().local_position(), (engine::Vec3{0, 5, 0}));
    EXPECT_EQ(texts("Right/Badge"), (std::vector<std::string>{"R", "sub"}));
    EXPECT_EQ(engine::find("Right/Badge")->get<engine::Image>()->fill_amount(), 1.0f);
    EXPECT_TRUE(engine::find("Right/Badge/Caption")->active());
    // The cast gives null both when the object has no such class and when the component is of
    // another type, so the one assertion below covers both before label is read.
    auto* probe = dynamic_cast<ComposeProbe*>(engine::find("Right/Badge/Caption")->try_get_class("compose_probe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "right");
    // An added entry with a name and no kind is a child object.
    ASSERT_TRUE(engine::find("Right/Badge/Caption/Tag"));
    EXPECT_EQ(engine::find("Right/Badge/Caption/Tag")->transform().local_position(), (engine::Vec3{0, 1, 0}));
    // Asking for the base class counts components of every kind. Tag was added through the same
    // list but became a child object, so it does not raise the count to 3.
    EXPECT_EQ(engine::find("Right/Badge/Caption")->get_all<engine::Component>().size(), 2u);  // its text and the probe
    // The class added to the right mount must not show up here: both mounts come from one part,
    // and an addition belongs to the mount that wrote it.
    EXPECT_EQ(engine::find("Left/Badge/Caption")->try_get_class("compose_probe"), nullptr);

    // A part that mounts the badge twice, renamed; the scene reaches into the
    // second one through the inner mount.
    EXPECT_EQ(texts("Pair/A/Caption"), (std::vector<std::string>{"caption"}));
    // Only B differs from the part's "caption"; A, checked just above, shows that an override sent
    // through the inner mount does not spill over to its sibling.
    EXPECT_EQ(texts("Pair/B/Caption"), (std::vector<std::string>{"second"}));
    EXPECT_EQ(engine::find("Pair/B")->transform().local_position(), (engine::Vec3{40, 5, 0}));
    // Left, Right and Pair: each mount leaves the part's objects in the tree and adds no root of
    // its own.
    ASSERT_EQ(rt.scenes().current()->roots().size(), 3u);

    // A bundle carries the resolved scene: it opens without the part files.
    const fs::path dir = fs::temp_directory_path() / ("engine_compose_" + std::to_string(::getpid()));
    // The process id in the name keeps test processes running side by side apart. Clearing first
    // drops what an earlier run with the same id may have left; a folder that does not exist is no
    // error here.
    fs::remove_all(dir);
    // Each entry gives a bundle's name, its scene files and the bundles it depends on, of which
    // there are none here.
    ASSERT_TRUE(engine::pack_bundles({{"compose", {kFixtures + "compose_scene.json"}, {}}}, dir.string(), &err))
        << err;
    std::ifstream f(dir / "compose", std::ios::binary);
    // The empty braces build the end-of-stream iterator, so this reads the whole file, and binary
    // mode keeps the bytes as they were written.
    const std::string bytes((std::istreambuf_iterator<char>(f)), {});
    // This searches the whole bundle as plain text, so the fixture files must not use the word
    // "mount" in any name or text that ends up in the resolved scene.
    EXPECT_EQ(bytes.find("mount"), std::string::npos);
    // Without this the scene registered from the file would still be there, and the open below
    // would not prove that the bundle alone is enough.
    engine::SceneRegistry::instance().remove("Compose_Demo");
    ASSERT_TRUE(engine::register_bundle(bytes, "compose", &err)) << err;
    ASSERT_TRUE(rt.scenes().open_now("compose_demo"));
    EXPECT_EQ(texts("Pair/B/Caption"), (std::vector<std::string>{"second"}));
    fs::remove_all(dir);
}

// A reel part mounted once per reel, its cells a part mounted once per cell:
// names numbered per mount, positions stepped per mount from the part's own
// (those of number 1), paths naming the part's objects though "set" renames
// them, and mounts inside added objects.
TEST_F(ComposeTest, ARepeatedMountNumbersAndMovesEachCopy) {
    const fs::path dir = fs::temp_directory_path() / ("engine_repeat_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Creates dir as well as parts below it.
    fs::create_directories(dir / "parts");
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before anything reads it. The same holds for the other files written this way.
    std::ofstream(dir / "parts" / "cell.json") << R"({"part": "cell", "objects": [
        {"name": "CELL1", "position": [0, 1.25, -0.5], "components": [ {"type": "text", "text": "cell"} ]} ]})";
    // The mount says "cell.json", not "parts/cell.json": a mount's path is relative to the file
    // that contains it. The scene below sits one folder higher and therefore writes "parts/".
    std::ofstream(dir / "parts" / "reel.json") << R"({"part": "reel", "objects": [
        {"name": "REEL_1", "position": [-2.01, -1.0, 0], "children": [
          {"mount": "cell.json", "repeat": 3, "set": {"CELL1": {"name": "CELL{n}"}},
           "step": {"CELL1": {"position": [0, -1.25, 0]}}},
          {"name": "Glow"} ]} ]})";
    // A plain repeat of 5 numbers the mounts 1 to 5, while [0, 1] names the first and last number,
    // both included. {n} is replaced by the number itself and {nn} by the number in two digits, so
    // number 0 gives FX_00.
    nlohmann::json scene = nlohmann::json::parse(R"({"scene": "reels", "objects": [
        {"mount": "parts/reel.json", "repeat": 5, "set": {"REEL_1": {"name": "EV_REEL_{n}"}},
         "step": {"REEL_1": {"position": [1.005, 0.4, 0]}}},
        {"mount": "parts/reel.json", "repeat": [0, 1],
         "set": {"REEL_1": {"name": "FX_{nn}"}, "REEL_1/CELL*": {"active": false}},
         "step": {"REEL_1/*": {"position": [0, 0, 1]}, "REEL_1": {"scale": [0, 0.5, 0]}},
         "add": {"REEL_1": [ {"type": "text", "text": "fx {nn}"}, {"mount": "parts/cell.json"} ]}} ]})");
    std::string err;
    // Rewrites scene in place. scene.json is never written to disk here: its path gives the folder
    // that the mounts start from, and dir is the content folder they must stay in.
    ASSERT_TRUE(engine::resolve_content(scene, (dir / "scene.json").string(), dir.string(), &err)) << err;
    fs::remove_all(dir);

    const nlohmann::json& roots = scene["objects"];
    // Five reels from the first mount and two from the second, in the order the scene lists them.
    ASSERT_EQ(roots.size(), 7u);
    // Mount n lies n - 1 steps from the part's own place: the fourth reel is at x = -2.01 + 3 x
    // 1.005 = 1.005 and y = -1.0 + 3 x 0.4 = 0.2.
    const double reel_x[] = {-2.01, -1.005, 0, 1.005, 2.01}, reel_y[] = {-1.0, -0.6, -0.2, 0.2, 0.6};
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(roots[r]["name"], "EV_REEL_" + std::to_string(r + 1));
        // Exactly the number written, not the sum's rounding error
        // (-1.0 + 2 * 0.4 is -0.19999999999999996).
        EXPECT_EQ(roots[r]["position"], nlohmann::json::array({reel_x[r], reel_y[r], 0}));
        const nlohmann::json& cells = roots[r]["children"];
        // Three cells and Glow. The copies take the place of the mount entry, so Glow, written
        // after it, stays last.
        ASSERT_EQ(cells.size(), 4u);
        for (int c = 0; c < 3; ++c) {
            // The cells count by the repeat inside the reel part, not by the reel's own number, so
            // each reel starts again at CELL1.
            EXPECT_EQ(cells[c]["name"], "CELL" + std::to_string(c + 1));
            // Only y is stepped: 1.25, 0 and -1.25, while z keeps the part's -0.5.
            EXPECT_EQ(cells[c]["position"], nlohmann::json::array({0, 1.25 - 1.25 * c, -0.5}));
        }
        EXPECT_EQ(cells[3]["name"], "Glow");
    }
    // Numbers from 0: mount 0 lies one step before the part.
    EXPECT_EQ(roots[5]["name"], "FX_00");
    EXPECT_EQ(roots[6]["name"], "FX_01");
    // The part writes no scale, so the step starts from 1 on each axis. Mount 0 gets y = 1 + (0 -
    // 1) x 0.5 = 0.5, and mount 1 below keeps 1.
    EXPECT_EQ(roots[5]["scale"], nlohmann::json::array({1, 0.5, 1}));
    EXPECT_EQ(roots[6]["scale"], nlohmann::json::array({1, 1, 1}));
    // CELL2 is moved by both repeats. The inner one brings it from y 1.25 to 0, then the outer
    // step adds (0 - 1) x 1 to its z: -0.5 - 1 = -1.5.
    EXPECT_EQ(roots[5]["children"][1]["position"], nlohmann::json::array({0, 0.0, -1.5}));
    // Glow has no position in the part, so its step starts from zero. That it moves at all shows
    // that "*" matches every child the part has, not just the cells.
    EXPECT_EQ(roots[5]["children"][3]["position"], nlohmann::json::array({0, 0, -1}));
    EXPECT_EQ(roots[6]["children"][3]["position"], nlohmann::json::array({0, 0, 0}));
    // A pattern reaches every cell and nothing else.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(roots[5]["children"][c]["active"], false);
    // Tests that the field is absent, not that it is true: an object the pattern misses must stay
    // as the part wrote it.
    EXPECT_FALSE(roots[5]["children"][3].contains("active"));
    // The first mount uses the same part file, so this shows that overrides change a mount's copy
    // and not the part.
    EXPECT_FALSE(roots[0]["children"][0].contains("active"));
    // The number is also filled in inside added entries, not just in the names given by "set".
    EXPECT_EQ(roots[5]["components"][0]["text"], "fx 00");
    EXPECT_EQ(roots[6]["components"][0]["text"], "fx 01");
    // The added mount is resolved: the cell part's root as a fifth child.
    ASSERT_EQ(roots[6]["children"].size(), 5u);
    // The added mount has no "set", so its root keeps the part's name. The reel then has two
    // children called CELL1, and that is accepted.
    EXPECT_EQ(roots[6]["children"][4]["name"], "CELL1");
    EXPECT_EQ(roots[6]["children"][4]["components"][0]["text"], "cell");
}

// A ring seats mount k of N at from + sweep x k / N degrees around its
// centre, counting from the first mount whatever its number, and a step of
// the position moves every seat alike.
TEST_F(ComposeTest, ARingSeatsEachCopyAroundItsCentre) {
    const fs::path dir = fs::temp_directory_path() / ("engine_ring_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "parts");
    // The position of 9s appears in none of the expected results, which shows that a ring replaces
    // the part's own position instead of adding to it.
    std::ofstream(dir / "parts" / "item.json") << R"({"part": "item", "objects": [
        {"name": "ITEM0", "position": [9, 9, 9], "children": [ {"name": "Lid", "position": [0, 0.5, 0]} ]} ]})";
    // The first mount gives every ring field. The second gives only the radius, so it rests on the
    // defaults, and it adds a step to show that ring and step work together.
    nlohmann::json scene = nlohmann::json::parse(R"({"scene": "ring", "objects": [
        {"mount": "parts/item.json", "repeat": [0, 3], "set": {"ITEM0": {"name": "ITEM{n}"}},
         "ring": {"ITEM0": {"center": [1, 2, 3], "radius": 2, "from": 90, "sweep": -360}}},
        {"mount": "parts/item.json", "repeat": 2, "set": {"ITEM0": {"name": "DOT{n}"}},
         "ring": {"ITEM0": {"radius": 1}}, "step": {"ITEM0": {"position": [0, 0, 1]}}} ]})");
    std::string err;
    ASSERT_TRUE(engine::resolve_content(scene, (dir / "scene.json").string(), dir.string(), &err)) << err;
    fs::remove_all(dir);

    const nlohmann::json& roots = scene["objects"];
    ASSERT_EQ(roots.size(), 6u);
    // Clockwise from the top: top, right, bottom, left.
    const nlohmann::json at[] = {{1, 4, 3}, {3, 2, 3}, {1, 0, 3}, {-1, 2, 3}};
    // The numbers start at 0 here, so k is both the seat and the number in the name. Seat 1 of 4
    // lies at 90 - 360 x 1 / 4 = 0 degrees, which is x = 1 + 2 = 3 with y at the centre's 2.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(roots[k]["name"], "ITEM" + std::to_string(k));
        EXPECT_EQ(roots[k]["position"], at[k]) << k;
        EXPECT_EQ(roots[k]["children"][0]["position"], nlohmann::json::array({0, 0.5, 0})) << "children keep theirs";
    }
    // With the defaults the centre is the origin and seat 0 lies at 0 degrees. This is mount
    // number 1, so the step adds nothing yet.
    EXPECT_EQ(roots[4]["position"], nlohmann::json::array({1, 0, 0}));
    // Seat 1 of 2 lies at 180 degrees, and number 2 is one step along z. The comparison is exact,
    // although the sine of 180 degrees computed in doubles is about 1.2e-16, so the resolver must
    // not let such a remainder through.
    EXPECT_EQ(roots[5]["position"], nlohmann::json::array({-1, 0, 1}));
}

// Each case writes its own small content folder, registers the scene from it and expects a refusal
// that names the right file, the place in it and the reason.
TEST_F(ComposeTest, AMountThatDoesNotMatchIsRefusedWithFileAndPlace) {
    // The cases depend on this shape: one root, a single text component, and a Caption without
    // children. The selector "text#1" counts from 0 and so asks for a second text that is not
    // there.
    const std::string badge = R"({"part": "badge", "sprites": [ {"name": "bg", "size": [32, 32]} ],
        "objects": [ {"name": "Badge", "components": [ {"type": "text", "text": "?"} ],
                      "children": [ {"name": "Caption"} ]} ]})";
    struct Case {
        const char* name;
        std::string scene;                           // the "objects" list of scene.json
        std::map<std::string, std::string> parts;    // more files under parts/
        const char* file;                            // the file the message names first
        // Searched for anywhere in the message, so a case may give just the telling piece of it.
        const char* expect;
    };
    // Wraps the given fields in a list with one badge mount, which is why the places in the
    // messages start at /objects/0. The comma is already written, so rest must hold at least one
    // field.
    auto mount = [](const std::string& rest) { return R"([ {"mount": "parts/badge.json", )" + rest + "} ]"; };
    // Places are written as JSON pointers, where a slash inside a key becomes ~1: the key
    // "Badge/Title" shows up as Badge~1Title. On the limits: [0, 100] is refused because it means
    // 101 mounts, one more than allowed. The nested repeats of 100 are each within that limit, but
    // together they would make 100 x 100 x 100 = 1000000 copies, so the total of 100000 has to
    // stop them.
    const Case cases[] = {
        {"no such root", mount(R"("set": {"Panel": {"active": false}})"), {}, "scene.json",
         "/objects/0/set/Panel: part parts/badge.json has no root object \"Panel\""},
        {"no such child", mount(R"("set": {"Badge/Title": {"active": false}})"), {}, "scene.json",
         "/objects/0/set/Badge~1Title: object \"Badge\" of part parts/badge.json has no child \"Title\""},
        {"empty path segment", mount(R"("add": {"Badge//Caption": []})"), {}, "scene.json",
         "bad object path \"Badge//Caption\""},
        {"object field that cannot be set", mount(R"("set": {"Badge": {"colour": [1, 0, 0]}})"), {}, "scene.json",
         "/objects/0/set/Badge/colour: cannot be set"},
        {"selector without such a component", mount(R"("set": {"Badge": {"components": {"text#1": {"text": "x"}}}})"),
         {}, "scene.json", "/objects/0/set/Badge/components/text#1: object \"Badge\" has no component \"text#1\""},
        {"malformed selector", mount(R"("set": {"Badge": {"components": {"text#x": {"text": "x"}}}})"), {},
         "scene.json", "bad component selector"},
        {"field the part does not write", mount(R"("set": {"Badge": {"components": {"text": {"txt": "x"}}}})"), {},
         "scene.json", "/components/text/txt: the part's component has no field \"txt\""},
        {"kind changed", mount(R"("set": {"Badge": {"components": {"text": {"type": "image"}}}})"), {}, "scene.json",
         "the kind of a component cannot be set"},
        {"added entry without a kind", mount(R"("add": {"Badge": [ {"text": "x"} ]})"), {}, "scene.json",
         "/objects/0/add/Badge/0: field \"type\" (or \"class\") is missing"},
        {"misspelt mount field", mount(R"("sets": {})"), {}, "scene.json", "/objects/0/sets: unknown field of a mount"},
        {"missing part file", R"([ {"mount": "parts/none.json"} ])", {}, "scene.json",
         "/objects/0/mount: cannot read"},
        {"path out of the content folder", R"([ {"mount": "../badge.json"} ])", {}, "scene.json",
         "expected a relative file name inside the content folder"},
        {"file that is not a part", R"([ {"mount": "parts/plain.json"} ])", {{"plain.json", R"({"objects": []})"}},
         "parts/plain.json", "/part: is missing"},
        {"cycle", R"([ {"name": "Root", "children": [ {"mount": "parts/a.json"} ]} ])",
         {{"a.json", R"({"part": "a", "objects": [ {"mount": "b.json"} ]})"},
          {"b.json", R"({"part": "b", "objects": [ {"name": "B", "children": [ {"mount": "a.json"} ]} ]})"}},
         "parts/b.json", "/objects/0/children/0/mount: parts mount each other in a cycle: a.json -> b.json -> a.json"},
        {"repeat of no mounts", mount(R"("repeat": 0)"), {}, "scene.json",
         "/objects/0/repeat: expected a count from 1 to 100 or [FIRST, LAST]"},
        {"repeat range backwards", mount(R"("repeat": [3, 1])"), {}, "scene.json",
         "/objects/0/repeat: expected a count"},
        {"repeat range too long", mount(R"("repeat": [0, 100])"), {}, "scene.json",
         "/objects/0/repeat: expected a count"},
        {"step without repeat", mount(R"("step": {"Badge": {"position": [1, 0, 0]}})"), {}, "scene.json",
         "/objects/0/step: a step needs \"repeat\""},
        {"step of a field that does not move", mount(R"("repeat": 2, "step": {"Badge": {"active": [1, 0, 0]}})"), {},
         "scene.json", "/objects/0/step/Badge/active: cannot be stepped"},
        {"step that is not three numbers", mount(R"("repeat": 2, "step": {"Badge": {"position": [1, 0]}})"), {},
         "scene.json", "/objects/0/step/Badge/position: expected three numbers"},
        {"ring without repeat", mount(R"("ring": {"Badge": {"radius": 1}})"), {}, "scene.json",
         "/objects/0/ring: a ring needs \"repeat\""},
        {"ring without a radius", mount(R"("repeat": 2, "ring": {"Badge": {"from": 90}})"), {}, "scene.json",
         "/objects/0/ring/Badge/radius: expected a number of 0 or more"},
        {"ring of a negative radius", mount(R"("repeat": 2, "ring": {"Badge": {"radius": -1}})"), {}, "scene.json",
         "/objects/0/ring/Badge/radius: expected a number of 0 or more"},
        {"ring centre that is not three numbers", mount(R"("repeat": 2, "ring": {"Badge": {"radius": 1, "center": [0]}})"),
         {}, "scene.json", "/objects/0/ring/Badge/center: expected three numbers"},
        {"ring angle that is not a number", mount(R"("repeat": 2, "ring": {"Badge": {"radius": 1, "sweep": "all"}})"),
         {}, "scene.json", "/objects/0/ring/Badge/sweep: expected a number"},
        {"misspelt ring field", mount(R"("repeat": 2, "ring": {"Badge": {"radius": 1, "centre": [0, 0, 0]}})"), {},
         "scene.json", "/objects/0/ring/Badge/centre: unknown field of a ring"},
        {"stepped value that is not three numbers", R"([ {"mount": "parts/odd.json", "repeat": 2,
                                                          "step": {"Odd": {"scale": [1, 0, 0]}}} ])",
         {{"odd.json", R"({"part": "odd", "objects": [ {"name": "Odd", "scale": "big"} ]})"}}, "scene.json",
         "/objects/0/step/Odd/scale: the object's \"scale\" is not three numbers"},
        {"every child of an object without children", mount(R"("set": {"Badge/Caption/*": {"active": false}})"), {},
         "scene.json",
         "/objects/0/set/Badge~1Caption~1*: object \"Badge/Caption\" of part parts/badge.json has no child "
         "matching \"*\""},
        {"pattern that matches no root", mount(R"("set": {"Reel*": {"active": false}})"), {}, "scene.json",
         "part parts/badge.json has no root object matching \"Reel*\""},
        {"repeats inside repeats that copy too much", R"([ {"mount": "parts/r1.json", "repeat": 100} ])",
         {{"r1.json", R"({"part": "r1", "objects": [ {"mount": "r2.json", "repeat": 100} ]})"},
          {"r2.json", R"({"part": "r2", "objects": [ {"mount": "badge.json", "repeat": 100} ]})"}},
         "scene.json", "/objects/0/repeat: repeats copy more than 100000 objects into the scene"},
        {"sprite defined twice differently", R"([ {"mount": "parts/badge.json"}, {"mount": "parts/other.json"} ])",
         {{"other.json", R"({"part": "o", "sprites": [ {"name": "bg", "size": [64, 64]} ], "objects": []})"}},
         "parts/other.json", "/sprites/0: sprite \"bg\" differs from its definition in "},
    };
    const fs::path dir = fs::temp_directory_path() / ("engine_mount_bad_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty folder, so that a part file of an earlier case cannot
        // satisfy or disturb a later one.
        fs::remove_all(dir);
        fs::create_directories(dir / "parts");
        std::ofstream(dir / "parts" / "badge.json") << badge;
        // The map's keys are bare file names, which land next to badge.json in parts.
        for (const auto& [name, text] : c.parts) std::ofstream(dir / "parts" / name) << text;
        std::ofstream(dir / "scene.json") << R"({"scene": "bad_mount", "objects": )" + c.scene + "}";
        std::string err;
        EXPECT_FALSE(engine::register_scene_file((dir / "scene.json").string(), &err));
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the file. An error inside a part must name that part, as in the cycle case,
        // where parts/b.json holds the mount that closes the loop.
        EXPECT_EQ(err.rfind((dir / c.file).string() + ": ", 0), 0u) << err;
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
    }
    fs::remove_all(dir);

    // Scene text without a folder, and bundles, cannot name part files.
    std::string err;
    // "x.json" only labels the text in messages; no such file is written, so there is no folder to
    // look for parts in.
    EXPECT_FALSE(engine::parse_scene_text(R"({"scene": "x", "objects": [ {"mount": "parts/badge.json"} ]})", "x.json",
                                          &err));
    EXPECT_NE(err.find("x.json: /objects/0: mounts are not allowed here"), std::string::npos) << err;
    // A bundle's scenes have to arrive already resolved, as pack_bundles writes them, so a mount
    // left in one is an error and is not looked up.
    EXPECT_FALSE(engine::register_bundle(
        R"({"bundle": "b", "scenes": [ {"scene": "x", "objects": [ {"mount": "parts/badge.json"} ]} ]})", "b", &err));
    EXPECT_NE(err.find("/objects/0: mounts must be resolved before building"), std::string::npos) << err;
}

}  // namespace
