// Scene composition: "include" lists and mounted parts, resolved into one
// plain scene (objects and asset tables) before the scene is checked, built
// or packed. See content.h for the file format.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr int kMaxNesting = 8;  // parts inside parts (includes and mounts alike)
constexpr int kMaxRepeat = 100;        // mounts of one repeated mount
constexpr size_t kMaxCopied = 100000;  // objects that the repeats of one scene copy
constexpr const char* kTableKeys[] = {"sprites", "audio_clips", "clips"};

// One segment of a JSON pointer: "~" and "/" escaped.
std::string pointer_segment(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

bool plain_relative(const std::string& p) {
    fs::path fp(p);
    if (fp.is_absolute() || p.empty()) return false;
    for (auto& part : fp)
        if (part == "..") return false;
    return true;
}

const char* table_noun(const std::string& key) {
    if (key == "sprites") return "sprite";
    if (key == "audio_clips") return "audio clip";
    return "clip";
}

struct Composer {
    std::string* error;
    bool files_allowed;
    // The scene's merged asset tables, in the order first seen.
    std::map<std::string, json> tables;
    // Where each named table entry came from: key -> name -> (file, entry).
    std::map<std::string, std::map<std::string, std::pair<std::string, json>>> origin;
    // The files being resolved, outermost first (for cycles).
    std::vector<std::string> stack;
    // Objects copied by repeats so far (repeats inside repeats multiply).
    size_t copied = 0;

    static size_t count_objects(const json& list) {
        size_t n = 0;
        if (list.is_array())
            for (auto& o : list)
                if (o.is_object()) n += 1 + (o.contains("children") ? count_objects(o["children"]) : 0);
        return n;
    }

    bool fail(const std::string& file, const std::string& place, const std::string& what) {
        if (error) *error = file + ": " + place + ": " + what;
        return false;
    }

    // Merges the asset tables of one file. A name defined again with the same
    // content is kept once; with other content in another file it is an
    // error naming both files (within one file the later entry wins, as the
    // builder reads it).
    bool merge_tables(json& doc, const std::string& file) {
        for (const char* key : kTableKeys) {
            if (!doc.contains(key)) continue;
            const json& list = doc[key];
            if (!list.is_array()) return fail(file, std::string("/") + key, "expected an array");
            json& out = tables[key];
            if (out.is_null()) out = json::array();
            for (size_t i = 0; i < list.size(); ++i) {
                const json& e = list[i];
                if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                    out.push_back(e);  // the builder refuses it with its place
                    continue;
                }
                const std::string name = e["name"].get<std::string>();
                auto& seen = origin[key];
                auto it = seen.find(name);
                if (it != seen.end()) {
                    if (it->second.second == e) continue;
                    if (it->second.first != file)
                        return fail(file, "/" + std::string(key) + "/" + std::to_string(i),
                                    std::string(table_noun(key)) + " \"" + name + "\" differs from its definition in " +
                                        it->second.first);
                }
                seen[name] = {file, e};
                out.push_back(e);
            }
            doc.erase(key);
        }
        return true;
    }

    // Reads a part file named by `name` (relative to `dir`), refusing cycles.
    std::optional<json> read_part(const std::string& name, const std::string& dir, const std::string& file,
                                  const std::string& place, std::string& path) {
        if (!plain_relative(name)) {
            fail(file, place, "expected a relative file name inside the content folder");
            return std::nullopt;
        }
        if (stack.size() > kMaxNesting) {
            fail(file, place, "parts nest too deep");
            return std::nullopt;
        }
        path = (fs::path(dir) / name).string();
        std::error_code ec;
        const std::string id = fs::weakly_canonical(path, ec).string();
        if (std::find(stack.begin(), stack.end(), id) != stack.end()) {
            std::string road;
            for (auto it = std::find(stack.begin(), stack.end(), id); it != stack.end(); ++it)
                road += fs::path(*it).filename().string() + " -> ";
            fail(file, place, "parts mount each other in a cycle: " + road + fs::path(id).filename().string());
            return std::nullopt;
        }
        auto text = read_whole_file(path);
        if (!text) {
            fail(file, place, "cannot read " + path);
            return std::nullopt;
        }
        auto part = parse_json(*text, path, error);
        if (!part) return std::nullopt;
        if (!part->is_object()) {
            fail(path, "/", "expected an object");
            return std::nullopt;
        }
        if (part->contains("objects") && !(*part)["objects"].is_array()) {
            fail(path, "/objects", "expected an array");
            return std::nullopt;
        }
        stack.push_back(id);
        return part;
    }

    // Resolves one file's includes, mounts and tables: afterwards doc's
    // "objects" is plain content (the included parts' objects first).
    bool resolve(json& doc, const std::string& file, const std::string& dir) {
        json objects = json::array();
        const bool had_objects = doc.contains("include") || doc.contains("objects");
        if (doc.contains("include")) {
            const json inc = doc["include"];
            doc.erase("include");
            if (!files_allowed) return fail(file, "/include", "includes are not allowed here");
            if (!inc.is_array()) return fail(file, "/include", "expected an array of file names");
            for (size_t i = 0; i < inc.size(); ++i) {
                const std::string place = "/include/" + std::to_string(i);
                if (!inc[i].is_string()) return fail(file, place, "expected a relative file name inside the content folder");
                std::string path;
                auto part = read_part(inc[i].get<std::string>(), dir, file, place, path);
                if (!part) return false;
                bool ok = resolve(*part, path, fs::path(path).parent_path().string());
                stack.pop_back();
                if (!ok) return false;
                for (auto& o : (*part)["objects"]) objects.push_back(std::move(o));
            }
        }
        if (!merge_tables(doc, file)) return false;
        if (doc.contains("objects")) {
            json& own = doc["objects"];
            if (!own.is_array()) return fail(file, "/objects", "expected an array");
            if (!mount_all(own, file, dir, "/objects")) return false;
            for (auto& o : own) objects.push_back(std::move(o));
        }
        if (had_objects) doc["objects"] = std::move(objects);
        return true;
    }

    // Replaces each mount of an object list by the mounted part's roots, and
    // resolves the mounts in every "children" list below.
    bool mount_all(json& list, const std::string& file, const std::string& dir, const std::string& place) {
        json out = json::array();
        for (size_t i = 0; i < list.size(); ++i) {
            json& e = list[i];
            const std::string here = place + "/" + std::to_string(i);
            if (e.is_object() && e.contains("mount")) {
                json roots;
                if (!mount(e, file, dir, here, roots)) return false;
                for (auto& r : roots) out.push_back(std::move(r));
                continue;
            }
            if (e.is_object() && e.contains("children") && e["children"].is_array() &&
                !mount_all(e["children"], file, dir, here + "/children"))
                return false;
            out.push_back(std::move(e));
        }
        list = std::move(out);
        return true;
    }

    bool mount(const json& m, const std::string& file, const std::string& dir, const std::string& place,
               json& roots) {
        if (!files_allowed) return fail(file, place, "mounts are not allowed here");
        for (auto& [key, v] : m.items())
            if (key != "mount" && key != "set" && key != "add" && key != "repeat" && key != "step" && key != "ring")
                return fail(file, place + "/" + pointer_segment(key),
                            "unknown field of a mount (expected \"mount\", \"set\", \"add\", \"repeat\", \"step\" "
                            "or \"ring\")");
        if (!m["mount"].is_string())
            return fail(file, place + "/mount", "expected a relative file name inside the content folder");
        // The numbers of the mounts: one unnumbered mount, or FIRST..LAST.
        int first = 0, last = 0;
        const bool repeated = m.contains("repeat");
        if (repeated && !read_repeat(m["repeat"], first, last))
            return fail(file, place + "/repeat",
                        "expected a count from 1 to " + std::to_string(kMaxRepeat) +
                            " or [FIRST, LAST] (0 <= FIRST <= LAST, at most " + std::to_string(kMaxRepeat) +
                            " mounts)");
        if (m.contains("step") && !repeated)
            return fail(file, place + "/step", "a step needs \"repeat\" (the mounts it counts)");
        if (m.contains("ring") && !repeated)
            return fail(file, place + "/ring", "a ring needs \"repeat\" (the mounts it places)");
        std::string path;
        auto part = read_part(m["mount"].get<std::string>(), dir, file, place + "/mount", path);
        if (!part) return false;
        bool ok = true;
        if (!part->contains("part") || !(*part)["part"].is_string())
            ok = fail(path, "/part", "is missing (a mounted file is a part: {\"part\": NAME, \"objects\": [...]})");
        else if (!part->contains("objects"))
            ok = fail(path, "/objects", "is missing");
        else
            ok = resolve(*part, path, fs::path(path).parent_path().string());
        stack.pop_back();
        if (!ok) return false;
        json& part_roots = (*part)["objects"];
        const std::string part_name = m["mount"].get<std::string>();
        roots = json::array();
        if (repeated) {
            copied += size_t(last - first) * count_objects(part_roots);
            if (copied > kMaxCopied)
                return fail(file, place + "/repeat",
                            "repeats copy more than " + std::to_string(kMaxCopied) + " objects into the scene");
        }
        for (int n = first; n <= last; ++n) {
            json copy = n == last ? std::move(part_roots) : part_roots;
            const json edits = repeated ? numbered(m, n) : m;
            const Seat seat{n - 1, n - first, last - first + 1};
            if (!edit_mount(copy, edits, seat, part_name, file, dir, place)) return false;
            for (auto& r : copy) roots.push_back(std::move(r));
        }
        return true;
    }

    static bool read_repeat(const json& r, int& first, int& last) {
        auto small = [](const json& v) {
            return v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 99999;
        };
        if (small(r) && r.get<int>() >= 1 && r.get<int>() <= kMaxRepeat) {
            first = 1;
            last = r.get<int>();
            return true;
        }
        if (!r.is_array() || r.size() != 2 || !small(r[0]) || !small(r[1])) return false;
        first = r[0].get<int>();
        last = r[1].get<int>();
        return first <= last && last - first < kMaxRepeat;
    }

    // A mount's "set", "add" and "step" for mount number n: "{n}" in their
    // strings becomes the number, "{nn}" the number of at least two digits.
    static json numbered(const json& m, int n) {
        const std::string plain = std::to_string(n);
        const std::string two = n < 10 ? "0" + plain : plain;
        std::function<void(json&)> walk = [&](json& v) {
            if (v.is_string()) {
                std::string s = v.get<std::string>();
                for (auto [tag, with] : {std::pair<const char*, const std::string*>{"{nn}", &two}, {"{n}", &plain}})
                    for (size_t at = s.find(tag); at != std::string::npos; at = s.find(tag, at + with->size()))
                        s.replace(at, std::strlen(tag), *with);
                v = s;
            } else if (v.is_structured()) {
                for (auto& e : v) walk(e);
            }
        };
        json out = m;
        for (const char* key : {"set", "add"})
            if (out.contains(key)) walk(out[key]);
        return out;
    }

    // Where one mount of a repeat stands: the steps it is moved by (its
    // number - 1), and its place among the repeat's mounts (from 0) of how
    // many, around a ring.
    struct Seat {
        int steps = 0;
        int place = 0;
        int count = 1;
    };

    // Applies one mount's edits to its copy of the part's roots: "set", then
    // "ring", then "step", then "add". Paths name the part's objects as the
    // part names them: a "name" set takes effect last.
    bool edit_mount(json& roots, const json& m, const Seat& seat, const std::string& part_name, const std::string& file,
                    const std::string& dir, const std::string& place) {
        std::vector<std::pair<std::string, json>> renames;
        // Calls `edit` with each object at each path of m[key] and its value.
        auto each_path = [&](const char* key, auto&& edit) {
            if (!m.contains(key)) return true;
            const json& paths = m[key];
            if (!paths.is_object()) return fail(file, place + "/" + key, "expected an object of object paths");
            for (auto& [obj_path, v] : paths.items()) {
                const std::string p = place + "/" + key + "/" + pointer_segment(obj_path);
                std::vector<json*> objs;
                if (!find(roots, obj_path, part_name, file, p, objs)) return false;
                for (json* obj : objs)
                    if (!edit(*obj, obj_path, v, p)) return false;
            }
            return true;
        };
        const bool ok =
            each_path("set",
                      [&](json& obj, const std::string& obj_path, const json& fields, const std::string& p) {
                          return override_object(obj, fields, obj_path, file, p, renames);
                      }) &&
            each_path("ring",
                      [&](json& obj, const std::string&, const json& circle, const std::string& p) {
                          return seat_on_ring(obj, circle, seat, file, p);
                      }) &&
            each_path("step",
                      [&](json& obj, const std::string&, const json& fields, const std::string& p) {
                          return step_object(obj, fields, seat.steps, file, p);
                      }) &&
            each_path("add", [&](json& obj, const std::string&, const json& entries, const std::string& p) {
                return add_components(obj, entries, file, dir, p);
            });
        if (!ok) return false;
        // Deepest first, so that a renamed object does not hide the path to
        // one below it.
        std::stable_sort(renames.begin(), renames.end(), [](const auto& a, const auto& b) {
            return std::count(a.first.begin(), a.first.end(), '/') > std::count(b.first.begin(), b.first.end(), '/');
        });
        for (auto& [obj_path, name] : renames) {
            std::vector<json*> objs;
            find(roots, obj_path, part_name, file, place, objs);
            for (json* obj : objs) (*obj)["name"] = name;
        }
        return true;
    }

    // A number rounded to millionths (whole numbers stay whole), so that
    // sums and angles give the numbers written.
    static json tidy(double v) {
        const double r = std::round(v * 1e6) / 1e6 + 0.0;
        if (r == std::trunc(r) && std::abs(r) < 1e15) return int64_t(r);
        return r;
    }

    // Places an object on its mount's seat around a ring: {"center": [x, y,
    // z] (0, 0, 0), "radius": r, "from": degrees (0), "sweep": degrees
    // (360)}; mount k of n (from 0) stands at the angle from + sweep x k / n
    // in the x-y plane, 0 degrees along +x and 90 along +y.
    bool seat_on_ring(json& obj, const json& circle, const Seat& seat, const std::string& file,
                      const std::string& place) {
        if (!circle.is_object()) return fail(file, place, "expected an object of ring fields");
        double centre[3] = {0, 0, 0}, radius = -1, from = 0, sweep = 360;
        for (auto& [key, v] : circle.items()) {
            const std::string p = place + "/" + pointer_segment(key);
            if (key == "center") {
                if (!v.is_array() || v.size() != 3 || !std::all_of(v.begin(), v.end(), [](const json& x) {
                        return x.is_number();
                    }))
                    return fail(file, p, "expected three numbers");
                for (size_t i = 0; i < 3; ++i) centre[i] = v[i].get<double>();
            } else if (key == "radius" || key == "from" || key == "sweep") {
                if (!v.is_number() || !std::isfinite(v.get<double>()) || std::abs(v.get<double>()) > 1e9)
                    return fail(file, p, "expected a number");
                (key == "radius" ? radius : key == "from" ? from : sweep) = v.get<double>();
            } else {
                return fail(file, p, "unknown field of a ring (expected \"center\", \"radius\", \"from\" or \"sweep\")");
            }
        }
        if (radius < 0) return fail(file, place + "/radius", "expected a number of 0 or more");
        constexpr double kPi = 3.14159265358979323846;
        const double a = (from + sweep * seat.place / seat.count) * kPi / 180.0;
        obj["position"] = json::array(
            {tidy(centre[0] + radius * std::cos(a)), tidy(centre[1] + radius * std::sin(a)), tidy(centre[2])});
        return true;
    }

    // Moves an object by `index` steps (index may be negative): a position,
    // rotation or scale of three numbers, the part's or the set value (when it
    // has none, 0, 0, 0 and a scale 1, 1, 1). Whole numbers stay whole; others
    // are rounded to millionths, so 0.4 steps from -1.0 give -0.6 and -0.2,
    // not -0.19999999999999996.
    bool step_object(json& obj, const json& fields, int index, const std::string& file, const std::string& place) {
        if (!fields.is_object()) return fail(file, place, "expected an object of fields");
        auto three = [](const json& v) {
            return v.is_array() && v.size() == 3 &&
                   std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_number(); });
        };
        for (auto& [key, step] : fields.items()) {
            const std::string p = place + "/" + pointer_segment(key);
            if (key != "position" && key != "rotation" && key != "scale")
                return fail(file, p, "cannot be stepped (expected \"position\", \"rotation\" or \"scale\")");
            if (!three(step)) return fail(file, p, "expected three numbers");
            if (!obj.contains(key)) obj[key] = key == "scale" ? json::array({1, 1, 1}) : json::array({0, 0, 0});
            json& base = obj[key];
            if (!three(base)) return fail(file, p, "the object's \"" + key + "\" is not three numbers");
            if (index == 0) continue;
            for (size_t i = 0; i < 3; ++i) {
                if (base[i].is_number_integer() && step[i].is_number_integer()) {
                    base[i] = base[i].get<int64_t>() + index * step[i].get<int64_t>();
                } else {
                    const double v = base[i].get<double>() + index * step[i].get<double>();
                    base[i] = std::round(v * 1e6) / 1e6 + 0.0;
                }
            }
        }
        return true;
    }

    bool add_components(json& obj, const json& entries, const std::string& file, const std::string& dir,
                        const std::string& place) {
        if (!entries.is_array()) return fail(file, place, "expected an array of components");
        // A component names its "type" or "class"; an object (a "name"
        // without either) or a mount is added as a child.
        auto is_child = [](const json& c) {
            return c.is_object() && ((c.contains("name") && c["name"].is_string() && !c.contains("type") &&
                                      !c.contains("class")) ||
                                     c.contains("mount"));
        };
        for (size_t i = 0; i < entries.size(); ++i) {
            const json& c = entries[i];
            if (is_child(c)) continue;
            if (!c.is_object() ||
                !((c.contains("type") && c["type"].is_string()) || (c.contains("class") && c["class"].is_string())))
                return fail(file, place + "/" + std::to_string(i), "field \"type\" (or \"class\") is missing");
        }
        json components = json::array(), children = json::array();
        for (auto& c : entries) (is_child(c) ? children : components).push_back(c);
        // Added objects are content of the mounting file: their mounts are
        // resolved from its folder.
        if (!mount_all(children, file, dir, place)) return false;
        for (auto [key, list] : {std::pair<const char*, json*>{"components", &components}, {"children", &children}}) {
            json& to = obj[key];
            if (to.is_null()) to = json::array();
            if (!to.is_array()) return fail(file, place, std::string("the object's \"") + key + "\" is not an array");
            for (auto& c : *list) to.push_back(std::move(c));
        }
        return true;
    }

    // Whether a name matches a path segment with "*" (any run of characters),
    // in time linear in their lengths' product.
    static bool glob_match(std::string_view pat, std::string_view name) {
        size_t p = 0, n = 0, star = std::string_view::npos, from = 0;
        while (n < name.size()) {
            if (p < pat.size() && pat[p] == '*') {
                star = p++;
                from = n;
            } else if (p < pat.size() && pat[p] == name[n]) {
                ++p;
                ++n;
            } else if (star != std::string_view::npos) {
                p = star + 1;
                n = ++from;
            } else {
                return false;
            }
        }
        while (p < pat.size() && pat[p] == '*') ++p;
        return p == pat.size();
    }

    // The objects at "Root/child/…" among a part's roots: the first object of
    // each name, as the engine's path look-up finds it, or every object whose
    // name matches a segment with "*".
    bool find(json& roots, const std::string& obj_path, const std::string& part_name, const std::string& file,
              const std::string& place, std::vector<json*>& out) {
        std::vector<json*> lists{&roots};
        std::string walked;
        size_t start = 0;
        while (true) {
            const size_t slash = obj_path.find('/', start);
            const std::string seg = obj_path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (seg.empty()) return fail(file, place, "bad object path \"" + obj_path + "\"");
            const bool glob = seg.find('*') != std::string::npos;
            out.clear();
            for (json* list : lists) {
                const size_t before = out.size();
                if (list && list->is_array())
                    for (auto& o : *list) {
                        if (!o.is_object() || !o.contains("name") || !o["name"].is_string()) continue;
                        if (!glob_match(seg, o["name"].get<std::string>())) continue;
                        out.push_back(&o);
                        if (!glob) break;
                    }
                if (out.size() > before) continue;
                const std::string what = glob ? "matching \"" + seg + "\"" : "\"" + seg + "\"";
                return fail(file, place,
                            walked.empty()
                                ? "part " + part_name + " has no root object " + what
                                : "object \"" + walked + "\" of part " + part_name + " has no child " + what);
            }
            walked += (walked.empty() ? "" : "/") + seg;
            if (slash == std::string::npos) return true;
            start = slash + 1;
            lists.clear();
            for (json* o : out) lists.push_back(o->contains("children") ? &(*o)["children"] : nullptr);
        }
    }

    bool override_object(json& obj, const json& fields, const std::string& obj_path, const std::string& file,
                         const std::string& place, std::vector<std::pair<std::string, json>>& renames) {
        if (!fields.is_object()) return fail(file, place, "expected an object of fields");
        for (auto& [key, v] : fields.items()) {
            const std::string p = place + "/" + pointer_segment(key);
            if (key == "components") {
                if (!v.is_object()) return fail(file, p, "expected an object of component selectors");
                for (auto& [sel, cf] : v.items())
                    if (!override_component(obj, sel, cf, obj_path, file, p + "/" + pointer_segment(sel))) return false;
            } else if (key == "name") {
                renames.emplace_back(obj_path, v);
            } else if (key == "active" || key == "position" || key == "rotation" || key == "scale") {
                obj[key] = v;
            } else {
                return fail(file, p,
                            "cannot be set (expected \"name\", \"active\", \"position\", \"rotation\", \"scale\" or "
                            "\"components\")");
            }
        }
        return true;
    }

    // Merges fields over the component picked by "kind" or "kind#N" (the Nth
    // component of that type or class, from 0).
    bool override_component(json& obj, const std::string& sel, const json& fields, const std::string& obj_path,
                            const std::string& file, const std::string& place) {
        std::string kind = sel;
        size_t nth = 0;
        if (size_t hash = sel.find('#'); hash != std::string::npos) {
            kind = sel.substr(0, hash);
            const std::string n = sel.substr(hash + 1);
            if (n.empty() || n.size() > 4 || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
                kind.clear();
            else
                nth = std::stoul(n);
        }
        if (kind.empty()) return fail(file, place, "bad component selector (expected TYPE, CLASS, or either with #N)");
        if (!fields.is_object()) return fail(file, place, "expected an object of fields");
        json* entry = nullptr;
        size_t seen = 0;
        if (obj.contains("components") && obj["components"].is_array())
            for (auto& c : obj["components"]) {
                const bool match = c.is_object() && ((c.contains("type") && c["type"] == kind) ||
                                                     (c.contains("class") && c["class"] == kind));
                if (match && seen++ == nth) {
                    entry = &c;
                    break;
                }
            }
        if (!entry) return fail(file, place, "object \"" + obj_path + "\" has no component \"" + sel + "\"");
        for (auto& [key, v] : fields.items()) {
            const std::string p = place + "/" + pointer_segment(key);
            if (key == "type" || key == "class") return fail(file, p, "the kind of a component cannot be set");
            if (key != "enabled" && !entry->contains(key))
                return fail(file, p,
                            "the part's component has no field \"" + key + "\" (write it in the part to set it here)");
            (*entry)[key] = v;
        }
        return true;
    }
};

}  // namespace

std::optional<std::string> read_whole_file(const std::string& path, size_t max_bytes, std::string* why) {
    auto refuse = [&](const std::string& reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // Without O_NONBLOCK the open of a pipe would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refuse(std::strerror(errno));
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return refuse("not a regular file");
    if (static_cast<uintmax_t>(st.st_size) > max_bytes)
        return refuse("larger than " + std::to_string(max_bytes) + " bytes");
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(std::strerror(errno));
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (out.size() + static_cast<size_t>(n) > max_bytes)
            return refuse("larger than " + std::to_string(max_bytes) + " bytes");
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

bool resolve_content(json& scene, const std::string& source, const std::string& content_dir, std::string* error) {
    if (!scene.is_object()) return true;
    Composer c{error, !content_dir.empty(), {}, {}, {}, 0};
    std::error_code ec;
    c.stack.push_back(fs::weakly_canonical(source, ec).string());
    if (!c.resolve(scene, source, content_dir)) return false;
    for (const char* key : kTableKeys)
        if (c.tables.count(key)) scene[key] = std::move(c.tables[key]);
    return true;
}

}  // namespace engine
