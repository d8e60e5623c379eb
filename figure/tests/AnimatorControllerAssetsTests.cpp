// The shipped animator controllers: their structure, and every name the figures, the play
// mechanics and the presentation drive.
#include "engine/core/Fs.h"
#include "engine/core/Text.h"
#include "testing/FieldAssetData.h"
#include "testing/TableFixture.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using field_assets::Json;
using field_assets::List;
using field_assets::Text;

// The keys double as the list of accepted parameter kinds: ControllerErrors refuses a kind that is
// not a key here, then looks up the condition modes of the others.
const std::map<std::string, std::set<std::string>>& Modes() {
    static const std::map<std::string, std::set<std::string>> modes = {
        {"Trigger", {"If"}},
        {"Bool", {"If", "IfNot"}},
        {"Int", {"Equals", "NotEqual", "Greater", "Less"}},
        {"Float", {"Greater", "Less"}},
    };
    return modes;
}

// What is wrong with a controller: references that do not resolve, parameters used against their
// kind, clips without length, machines without a default, any-state transitions that would fire
// again and again. Empty for a sound controller.
std::vector<std::string> ControllerErrors(const Json& controller) {
    std::vector<std::string> errors;
    if (!controller.is_object()) return {"not a JSON object"};
    std::map<std::string, std::string> parameters;
    for (const Json& p : List(controller, "parameters")) {
        const std::string name = Text(p, "name"), type = Text(p, "type");
        // The order of the tests matters: emplace runs only for a named parameter of a known kind,
        // so the Modes().at() lookup for conditions below cannot throw. A repeated name is
        // reported and keeps its first kind.
        if (name.empty() || !Modes().count(type) || !parameters.emplace(name, type).second)
            errors.push_back("bad parameter " + p.dump());
    }
    std::set<std::string> clips;
    for (const Json& clip : List(controller, "clips")) {
        const std::string name = Text(clip, "name");
        const double length = clip.value("length", 0.0);
        // A missing length reads as 0 and fails. A clip refused for its name or length never
        // enters the set, so states playing it are reported as well.
        if (name.empty() || !(length > 0) || !clips.insert(name).second) errors.push_back("bad clip '" + name + "'");
        // Marks are times within the clip, with a tiny allowance for rounding: in a clip of length
        // 0.5 a mark at 0.5 passes and one at 0.6 is reported.
        if (clip.contains("marks") && clip["marks"].is_object())
            for (const auto& [mark, time] : clip["marks"].items())
                if (!time.is_number() || time.get<double>() < 0 || time.get<double>() > length + 1e-6)
                    errors.push_back("clip '" + name + "': mark " + mark + " outside the clip");
    }
    // One map holds the nodes of all layers, keyed by dotted path starting with the layer name.
    // That is why the loop over it below has to pick out the current layer's own nodes.
    const std::map<std::string, field_assets::Node> paths = field_assets::Paths(controller);
    if (List(controller, "layers").empty()) errors.push_back("no layer");
    for (const Json& layer : List(controller, "layers")) {
        const std::string root = Text(layer, "name"), prefix = root + ".";
        // Targets are written without the layer name: in layer "L" the target "M.go" is looked up
        // as "L.M.go". The first argument only labels the message.
        auto transition = [&](const std::string& where, const Json& t) {
            const std::string to = Text(t, "to");
            if (!paths.count(prefix + to)) errors.push_back(where + ": transition to unknown '" + to + "'");
            for (const Json& c : List(t, "conditions")) {
                auto p = parameters.find(Text(c, "parameter"));
                if (p == parameters.end() || !Modes().at(p->second).count(Text(c, "mode")))
                    errors.push_back(where + ": condition " + c.dump());
            }
            // With neither a condition nor an exit time, nothing in the data says when the
            // transition should happen.
            if (List(t, "conditions").empty() && !t.contains("exitTime"))
                errors.push_back(where + ": transition to '" + to + "' with neither conditions nor an exit time");
        };
        for (const auto& [path, node] : paths) {
            // rfind from position 0 is a starts-with test. The dot in the prefix keeps layer "L"
            // from also claiming the nodes of a layer called "L2".
            if (path != root && path.rfind(prefix, 0) != 0) continue;
            const Json& json = *node.json;
            if (node.machine) {
                // The default must be a direct child, either a state or a nested machine. A name
                // deeper down, or a dotted path, does not count.
                bool found = false;
                for (const char* key : {"states", "machines"})
                    for (const Json& child : List(json, key))
                        found = found || Text(child, "name") == Text(json, "default");
                if (!found) errors.push_back(path + ": default '" + Text(json, "default") + "' is not a child");
                if (!List(json, "anyState").empty() && path != root)
                    errors.push_back(path + ": any-state off the root");
                // One trigger among the conditions is enough; others may stand beside it. A Bool
                // alone stays set after the transition, so it would start the same transition
                // again.
                for (const Json& t : List(json, "anyState")) {
                    bool trigger = false;
                    for (const Json& c : List(t, "conditions"))
                        trigger = trigger || (parameters.count(Text(c, "parameter")) &&
                                              parameters.at(Text(c, "parameter")) == "Trigger");
                    if (!trigger) errors.push_back("any-state transition to '" + Text(t, "to") + "' without a trigger");
                    transition("any state", t);
                }
            } else {
                if (!clips.count(Text(json, "clip")))
                    errors.push_back(path + ": unknown clip '" + Text(json, "clip") + "'");
                // The speed parameter is optional, so an empty name passes; one that is named must
                // be declared as a Float.
                const std::string speed = Text(json, "speedParameter");
                if (!speed.empty() && (!parameters.count(speed) || parameters.at(speed) != "Float"))
                    errors.push_back(path + ": speed parameter '" + speed + "' is not a float");
                for (const Json& t : List(json, "transitions")) transition(path, t);
            }
        }
    }
    return errors;
}

class AnimatorControllerAssetsTest : public testing_support::TableFixture {
protected:
    // Every controller file under "Player/Animator" by resource path.
    static std::map<std::string, Json> Controllers() {
        std::map<std::string, Json> found;
        for (const std::string& path : ControllerPaths()) found[path] = field_assets::Read(path);
        return found;
    }
    // Paths come from the disk, so a controller added to the folder is checked without touching
    // this test. They are made relative to resources and lose the extension, giving the form
    // field_assets::Read is called with: a file P_R.json directly in the folder becomes
    // "Player/Animator/P_R". generic_string keeps forward slashes on every platform.
    static std::vector<std::string> ControllerPaths() {
        const std::filesystem::path resources = std::filesystem::path(ORV3_SOURCE_DIR) / "resources";
        std::vector<std::string> paths;
        for (const std::string& file : engine::Fs::ListFiles((resources / "Player" / "Animator").string(), true)) {
            std::filesystem::path relative = std::filesystem::path(file).lexically_relative(resources);
            paths.push_back((relative.parent_path() / relative.stem()).generic_string());
        }
        return paths;
    }
};

TEST_F(AnimatorControllerAssetsTest, EveryControllerIsSound) {
    const std::map<std::string, Json> controllers = Controllers();
    // Without a minimum, an empty or moved folder would let the loop below pass having checked
    // nothing.
    ASSERT_GE(controllers.size(), 13u);  // offence, defence, two umpires, directing, eight pitcher motions
    for (const auto& [path, controller] : controllers) {
        ASSERT_FALSE(controller.is_discarded()) << path;
        EXPECT_EQ(ControllerErrors(controller), std::vector<std::string>()) << path;
        // The controller's own name must equal the last part of its path, so renaming a file means
        // changing the name inside it too.
        EXPECT_EQ(Text(controller, "name"), path.substr(path.rfind('/') + 1)) << path;
    }
}

TEST_F(AnimatorControllerAssetsTest, TheCheckFindsBrokenReferences) {
    // A small controller: the trigger Go leads from any state to M.go, which returns to M.idle at
    // its exit time. No transition uses the Bool On; it is there for the case that swaps the
    // trigger for it.
    const Json sound = Json::parse(R"({"name": "C",
        "parameters": [{"name": "Go", "type": "Trigger", "default": 0},
                       {"name": "On", "type": "Bool", "default": false}],
        "clips": [{"name": "idle", "length": 1.0, "loop": true}, {"name": "go", "length": 0.5, "loop": false}],
        "layers": [{"name": "L", "weight": 1, "ikPass": false, "machine": {"default": "M",
            "states": [],
            "anyState": [{"to": "M.go", "conditions": [{"parameter": "Go", "mode": "If", "threshold": 0}]}],
            "machines": [{"name": "M", "default": "idle", "machines": [], "states": [
                {"name": "idle", "clip": "idle"},
                {"name": "go", "clip": "go", "transitions": [{"to": "M.idle", "exitTime": 1.0}]}]}]}}]})");
    // The unchanged sample has to be free of errors first, otherwise an error found below might
    // come from the sample and not from the planted fault.
    ASSERT_EQ(ControllerErrors(sound), std::vector<std::string>());
    struct Case {
        const char* fault;
        // Array positions count from 0, so "/layers/0/machine/machines/0/states/1" is the state
        // "go". Reordering the sample shifts these pointers.
        const char* pointer;  // JSON pointer of the value replaced
        Json value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"transition to an unknown state", "/layers/0/machine/machines/0/states/1/transitions/0/to", "M.run",
         "unknown 'M.run'"},
        {"condition on an unknown parameter", "/layers/0/machine/anyState/0/conditions/0/parameter", "Stop",
         "condition"},
        {"a mode the kind does not have", "/layers/0/machine/anyState/0/conditions/0/mode", "Equals", "condition"},
        {"a state playing an unknown clip", "/layers/0/machine/machines/0/states/0/clip", "walk", "unknown clip"},
        {"a clip without length", "/clips/1/length", 0, "bad clip"},
        {"a default that is no child", "/layers/0/machine/machines/0/default", "wait", "is not a child"},
        {"an any-state transition without a trigger", "/layers/0/machine/anyState/0/conditions/0/parameter", "On",
         "without a trigger"},
        {"a transition that can never be timed", "/layers/0/machine/machines/0/states/1/transitions/0",
         Json::parse(R"({"to": "M.idle"})"), "neither conditions nor an exit time"},
    };
    for (const Case& c : cases) {
        Json broken = sound;
        // Each case changes a fresh copy, so faults do not add up. Indexing by pointer creates a
        // missing key instead of failing, so a mistyped pointer leaves the intended value sound.
        broken[Json::json_pointer(c.pointer)] = c.value;
        bool found = false;
        // One fault may cause several errors, so any match will do: the unknown parameter "Stop"
        // fails as a condition and also leaves the any-state transition without a trigger.
        for (const std::string& error : ControllerErrors(broken))
            found = found || error.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.fault;
    }
}

// The second section of the generated listing: status, kind, owner, name and the folder of the code that looks it up.
struct NamedEntry {
    // The owner is a template path for templates, objects and components, and a controller's
    // resource path otherwise. The form of the name depends on the kind: "name:type" for a
    // parameter, "object:type" for a component, "type@path" for a behaviour.
    std::string status, kind, owner, name, part;
};

// Reading starts after the section title and nothing ends it, so later rows with five fields would
// be taken too. The column header row and blank lines are skipped.
std::vector<NamedEntry> NamedEntries() {
    std::vector<NamedEntry> entries;
    bool inSection = false;
    const std::string listing =
        engine::Fs::ReadAllText(std::string(ORV3_SOURCE_DIR) + "/tools/field_assets_listing.txt");
    for (const std::string& line : engine::Split(listing, '\n')) {
        if (line == "== Looked up by the game code") {
            inSection = true;
            continue;
        }
        if (!inSection || line.empty() || line.rfind("status\t", 0) == 0) continue;
        std::vector<std::string> f = engine::Split(line, '\t');
        // Rows without exactly five tab-separated fields are dropped silently; the minimum count
        // in the test below catches a change of format that loses most of them.
        if (f.size() == 5) entries.push_back({f[0], f[1], f[2], f[3], f[4]});
    }
    return entries;
}

// Whether the data holds the entry, looked up in the resource files themselves.
bool Holds(const NamedEntry& e, std::map<std::string, Json>& cache) {
    // Parses each file once per cache. References into a std::map survive later insertions, so the
    // template list can still be walked while this loads another file.
    auto file = [&cache](const std::string& path) -> const Json& {
        auto it = cache.find(path);
        if (it == cache.end()) it = cache.emplace(path, field_assets::Read(path)).first;
        return it->second;
    };
    // The template list maps the owner path to a data file, and that file must itself hold a JSON
    // object; being listed is not enough.
    if (e.kind == "template") {
        for (const Json& t : List(file("ObjectData/Templates"), "templates"))
            if (Text(t, "path") == e.owner) return file(Text(t, "data")).is_object();
        return false;
    }
    if (e.kind == "object" || e.kind == "component") {
        std::string data;
        for (const Json& t : List(file("ObjectData/Templates"), "templates"))
            if (Text(t, "path") == e.owner) data = Text(t, "data");
        const auto objects = field_assets::Objects(file(data));
        if (e.kind == "object") return objects.count(e.name) > 0;
        // Splits at the last colon: "A/B:T" is component T on object "A/B".
        const size_t colon = e.name.rfind(':');
        auto it = objects.find(e.name.substr(0, colon));
        return it != objects.end() && field_assets::Component(*it->second, e.name.substr(colon + 1));
    }
    const Json& controller = file(e.owner);
    if (controller.is_discarded()) return false;
    if (e.kind == "controller") return !List(controller, "layers").empty();
    if (e.kind == "parameter") {
        // Splits at the first colon: "Go:Trigger" needs a parameter Go whose type is exactly
        // Trigger.
        const size_t colon = e.name.find(':');
        const Json* p = field_assets::Named(List(controller, "parameters"), e.name.substr(0, colon));
        return p && Text(*p, "type") == e.name.substr(colon + 1);
    }
    if (e.kind == "clip") return field_assets::Named(List(controller, "clips"), e.name) != nullptr;
    const auto paths = field_assets::Paths(controller);
    if (e.kind == "state" || e.kind == "machine") {
        auto it = paths.find(e.name);
        // The path must exist and be of the right sort: a "state" entry whose path leads to a
        // machine fails, and the other way round.
        return it != paths.end() && it->second.machine == (e.kind == "machine");
    }
    if (e.kind == "behaviour") {
        const size_t at = e.name.find('@');
        const std::string type = e.name.substr(0, at), where = e.name.substr(at + 1);
        for (const auto& [path, node] : paths)
            if (where.empty() || path == where)
                for (const Json& b : List(*node.json, "behaviours"))
                    if (Text(b, "type") == type) return true;
        return false;
    }
    // A kind not handled above counts as not held, so a new kind in the listing fails the test
    // until it gets a branch here.
    return false;
}

// The status column is only what the listing recorded when it was generated. Holds looks again in
// the resource files, so a listing that has gone stale against the data fails too.
TEST_F(AnimatorControllerAssetsTest, EveryNameTheGameDrivesIsInTheData) {
    const std::vector<NamedEntry> entries = NamedEntries();
    ASSERT_GT(entries.size(), 1000u);
    std::map<std::string, Json> cache;
    for (const NamedEntry& e : entries) {
        EXPECT_EQ(e.status, "ok") << e.kind << " " << e.owner << " " << e.name << " (" << e.part << ")";
        EXPECT_TRUE(Holds(e, cache)) << e.kind << " " << e.owner << " " << e.name << " (" << e.part << ")";
    }
}

TEST_F(AnimatorControllerAssetsTest, TheListNamesWhatTheMechanicsForceAndFind) {
    // Names played or looked up directly, so a list that lost them is caught.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"state", "DEFENDER.CATCHER.C_WAIT.HD_wait"},
        {"state", "DEFENDER.PITCHER.P_WAIT.P_wait_1"},
        {"state", "DEFENDER.PITCHER.P_THROW.P_throw_2"},
        {"state", "DEFENDER.DEFENSE.ERROR.JUGGLE"},
        {"state", "DEFENDER.CATCHER.C_DEFENSE.HD_defense_ready_1"},
        {"state", "ATTACKER.RUNNER.RUN_ACTION.RUN_WAIT"},
        {"state", "ATTACKER.BATTER.NORMAL.SWING.LEFT.StrikeZone_Center.miss_swing_out"},
        {"state", "ATTACKER.RUNNER.RUN_ACTION.RUN_END.BASE_4.NORMAL.normal"},
        {"state", "JUDGEMENT.Process.CH_basic"},
        {"state", "JUDGEMENT.Process.JD_basic"},
        {"clip", "Pitcher_Right_Overhand_WindUpPosition_Throw"},
        {"clip", "Directing_Motion"},
        {"object", "Root_Dummy/Bip001 Pelvis"},
        {"object", "Eff_Trail_1"},
        {"template", "Player/Model/PlayerCommon"},
    };
    const std::vector<NamedEntry> entries = NamedEntries();
    for (const auto& [kind, name] : expected) {
        bool found = false;
        // Template entries are identified by their owner path, the other kinds here by name, so
        // either may match. The kind must match as well, but which controller or template owns the
        // name is not checked.
        for (const NamedEntry& e : entries) found = found || (e.kind == kind && (e.name == name || e.owner == name));
        EXPECT_TRUE(found) << kind << " " << name;
    }
}

} // namespace
