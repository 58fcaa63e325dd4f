/*
 * Turns JSON text into a checked controller. Parse sends a root with a "controller" key to
 * ParseOverride, which loads the base and applies the clip replacements. Otherwise it reads
 * parameters and states first, builds a temporary controller from them, and resolves the names in
 * the transitions against that. Faults are thrown as runtime_error, with a running description in
 * `what` that says which entry is wrong. Animator relies on these checks: its conditions name
 * existing parameters, its targets exist and its state lengths are above 0.
 */
#include "engine/AnimatorController.h"

#include "engine/AnimatorOverrideController.h"
#include "engine/Debug.h"
#include "engine/JsonReading.h"
#include "engine/Resources.h"

#include <set>
#include <stdexcept>

namespace Engine {
namespace {
using nlohmann::json;

AnimatorParameter::Type TypeOf(const std::string& name, const std::string& what)
{
    if (name == "float")
        return AnimatorParameter::Type::Float;
    if (name == "int")
        return AnimatorParameter::Type::Int;
    if (name == "bool")
        return AnimatorParameter::Type::Bool;
    if (name == "trigger")
        return AnimatorParameter::Type::Trigger;
    throw std::runtime_error(what + ": unknown type \"" + name + "\" (float, int, bool or trigger)");
}

// Spellings must match exactly, including case; `what` only serves as the start of the error
// message.
AnimatorCondition::Mode ModeOf(const std::string& name, const std::string& what)
{
    static const std::pair<const char*, AnimatorCondition::Mode> modes[] = {
        {"trigger", AnimatorCondition::Mode::Trigger},  {"if", AnimatorCondition::Mode::If},
        {"ifNot", AnimatorCondition::Mode::IfNot},      {"greater", AnimatorCondition::Mode::Greater},
        {"less", AnimatorCondition::Mode::Less},        {"equals", AnimatorCondition::Mode::Equals},
        {"notEqual", AnimatorCondition::Mode::NotEqual}};
    for (const auto& [text, mode] : modes)
        if (name == text)
            return mode;
    throw std::runtime_error(what + ": unknown mode \"" + name + "\"");
}

// A missing key counts as an empty list, while a key with any other kind of value, null included,
// throws. The result refers into root or to the static list, so root must outlive its use.
const json& List(const json& root, const char* key)
{
    static const json empty = json::array();
    auto it = root.find(key);
    if (it == root.end())
        return empty;
    if (!it->is_array())
        throw std::runtime_error(std::string("\"") + key + "\" must be a list");
    return *it;
}

std::vector<AnimatorParameter> ReadParameters(const json& root)
{
    std::vector<AnimatorParameter> parameters;
    std::set<std::string> names;
    for (const json& j : List(root, "parameters")) {
        // Until the name is read, the entry is known by its zero-based position; after that,
        // messages use the name.
        std::string what = "parameter " + std::to_string(parameters.size());
        JsonReading::Object(j, what);
        JsonReading::OnlyKeys(j, {"name", "type", "default"}, what);
        AnimatorParameter p;
        p.name = JsonReading::String(j, "name", what, {}, true);
        what = "parameter \"" + p.name + "\"";
        p.type = TypeOf(JsonReading::String(j, "type", what, "trigger"), what);
        // Defaults are kept as floats, so true becomes 1 and false 0; anything other than a
        // boolean has to pass as a number.
        if (j.contains("default"))
            p.defaultValue = j["default"].is_boolean() ? (j["default"].get<bool>() ? 1.0f : 0.0f)
                                                       : JsonReading::Number(j, "default", what, 0.0f);
        // Animator keeps values by name, so two parameters with one name would share a single
        // value.
        if (!names.insert(p.name).second)
            throw std::runtime_error(what + " is listed twice");
        parameters.push_back(p);
    }
    return parameters;
}

std::vector<AnimatorState> ReadStates(const json& root)
{
    std::vector<AnimatorState> states;
    std::set<std::string> names;
    for (const json& j : List(root, "states")) {
        std::string what = "state " + std::to_string(states.size());
        JsonReading::Object(j, what);
        JsonReading::OnlyKeys(j, {"name", "clip", "length", "loop"}, what);
        AnimatorState s;
        s.name = JsonReading::String(j, "name", what, {}, true);
        what = "state \"" + s.name + "\"";
        s.clip = JsonReading::String(j, "clip", what, s.name);
        s.length = JsonReading::Number(j, "length", what, 1.0f);
        s.loop = JsonReading::Bool(j, "loop", what, true);
        // Animator::NormalizedTime divides by the length, so zero must not get through.
        if (s.length <= 0.0f)
            throw std::runtime_error(what + ": the length must be above 0");
        // FindState returns the first match, so a second state of the same name could never be
        // reached.
        if (!names.insert(s.name).second)
            throw std::runtime_error(what + " is listed twice");
        states.push_back(s);
    }
    // Parse takes the first state as the fallback default, which needs a list that isn't empty.
    if (states.empty())
        throw std::runtime_error("a controller needs at least one state");
    return states;
}

// shape holds the parameters and states already read, without transitions; it is used only to look
// up names.
std::vector<AnimatorTransition> ReadTransitions(const json& root, const AnimatorController& shape)
{
    std::vector<AnimatorTransition> transitions;
    for (const json& j : List(root, "transitions")) {
        std::string what = "transition " + std::to_string(transitions.size());
        JsonReading::Object(j, what);
        JsonReading::OnlyKeys(j, {"name", "from", "to", "conditions", "exitTime"}, what);
        AnimatorTransition t;
        t.from = JsonReading::String(j, "from", what, "*");
        t.to = JsonReading::String(j, "to", what, {}, true);
        // The "*" is kept until this fallback name is built: with no "from" and "to" as "Hit", the
        // name is "Any->Hit". Then from is emptied, which is the form Animator tests for any
        // state.
        t.name = JsonReading::String(j, "name", what, (t.from == "*" ? "Any" : t.from) + "->" + t.to);
        what = "transition \"" + t.name + "\"";
        if (t.from == "*")
            t.from.clear();
        if (!t.from.empty() && shape.FindState(t.from) == nullptr)
            throw std::runtime_error(what + ": no state \"" + t.from + "\"");
        if (shape.FindState(t.to) == nullptr)
            throw std::runtime_error(what + ": no state \"" + t.to + "\"");
        // The key's presence alone turns the exit time on, so an exitTime of 0 still counts as
        // one.
        if (j.contains("exitTime")) {
            t.hasExitTime = true;
            t.exitTime = JsonReading::Number(j, "exitTime", what, 1.0f);
        }
        for (const json& c : List(j, "conditions")) {
            JsonReading::Object(c, what + " condition");
            JsonReading::OnlyKeys(c, {"parameter", "mode", "value"}, what + " condition");
            AnimatorCondition condition;
            condition.parameter = JsonReading::String(c, "parameter", what + " condition", {}, true);
            const AnimatorParameter* p = shape.FindParameter(condition.parameter);
            if (p == nullptr)
                throw std::runtime_error(what + ": no parameter \"" + condition.parameter + "\"");
            // The default mode follows the parameter's type. A condition that names only a float
            // or int parameter gets "greater" with threshold 0, so it holds for 0.5 but not for 0.
            std::string fallback = p->type == AnimatorParameter::Type::Trigger ? "trigger"
                                   : p->type == AnimatorParameter::Type::Bool  ? "if"
                                                                               : "greater";
            condition.mode = ModeOf(JsonReading::String(c, "mode", what + " condition", fallback), what);
            condition.threshold = JsonReading::Number(c, "value", what + " condition", 0.0f);
            bool isTrigger = p->type == AnimatorParameter::Type::Trigger;
            // Throws when exactly one of the two is true. A trigger tested with another mode would
            // not be reset when the transition is taken, and a bool tested as a trigger would be
            // switched off by it.
            if (isTrigger != (condition.mode == AnimatorCondition::Mode::Trigger))
                throw std::runtime_error(what + ": mode \"trigger\" goes with trigger parameters only");
            t.conditions.push_back(condition);
        }
        // An empty condition list holds trivially, so without an exit time the transition would
        // fire as soon as it was tested.
        if (t.conditions.empty() && !t.hasExitTime)
            throw std::runtime_error(what + ": needs conditions or an exit time");
        transitions.push_back(std::move(t));
    }
    return transitions;
}

std::shared_ptr<AnimatorController> ParseOverride(const json& root, const std::string& path)
{
    JsonReading::OnlyKeys(root, {"format", "controller", "clips"}, "the override controller");
    std::string basePath = JsonReading::String(root, "controller", "the override controller", {}, true);
    // The base is needed before the clips are read, since each key is checked against its states.
    auto base = Resources::Load<AnimatorController>(basePath);
    if (!base)
        throw std::runtime_error("no controller at \"" + basePath + "\"");
    std::map<std::string, AnimatorOverrideController::Override> overrides;
    if (root.contains("clips")) {
        JsonReading::Object(root["clips"], "\"clips\"");
        for (const auto& [key, value] : root["clips"].items()) {
            std::string what = "override \"" + key + "\"";
            bool known = false;
            // A key may be a clip or a state name. The override controller passes over keys that
            // match nothing, so a misspelt one has to be caught here.
            for (const AnimatorState& s : base->States())
                known = known || s.clip == key || s.name == key;
            if (!known)
                throw std::runtime_error(what + ": " + basePath + " has no clip or state of that name");
            AnimatorOverrideController::Override o;
            // A plain string replaces the clip and leaves o.length at -1, which keeps the base's
            // length. An object can give both, as in {"clip": "runB", "length": 0.5}.
            if (value.is_string()) {
                o.clip = value.get<std::string>();
            } else {
                JsonReading::Object(value, what);
                JsonReading::OnlyKeys(value, {"clip", "length"}, what);
                o.clip = JsonReading::String(value, "clip", what, {}, true);
                o.length = JsonReading::Number(value, "length", what, -1.0f);
                // Checked only when the key is present, because the fallback of -1 is itself below
                // 0 and means that no length was given.
                if (value.contains("length") && o.length <= 0.0f)
                    throw std::runtime_error(what + ": the length must be above 0");
            }
            overrides.emplace(key, o);
        }
    }
    return std::make_shared<AnimatorOverrideController>(path, base, overrides);
}
} // namespace

// Checks nothing itself; names and lengths are verified by the reading functions above.
AnimatorController::AnimatorController(std::string path, std::vector<AnimatorParameter> parameters,
                                       std::vector<AnimatorState> states, std::vector<AnimatorTransition> transitions,
                                       std::string defaultState)
    : Asset(std::move(path)),
      parameters_(std::move(parameters)),
      states_(std::move(states)),
      transitions_(std::move(transitions)),
      defaultState_(std::move(defaultState))
{
}

// Returns null when there is no match. The pointer leads into states_, so it lasts no longer than
// this controller; Animator holds one as its current state.
const AnimatorState* AnimatorController::FindState(const std::string& name) const
{
    for (const AnimatorState& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

// A linear search like FindState, with the same lifetime for the pointer it returns.
const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const
{
    for (const AnimatorParameter& p : parameters_)
        if (p.name == name)
            return &p;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& path)
{
    json root = JsonReading::Parse(text);
    JsonReading::Object(root, "the file");
    // A file without "format" is read as format 1.
    if (root.value("format", 1) != 1)
        throw std::runtime_error("unknown format " + root["format"].dump());
    // Decided before the key check below, because an override file has its own set of allowed
    // keys.
    if (root.contains("controller"))
        return ParseOverride(root, path);
    JsonReading::OnlyKeys(root, {"format", "parameters", "states", "transitions", "defaultState"}, "the file");
    auto states = ReadStates(root);
    // Copied out before states is moved into shape on the next statement. Without the key, the
    // first state listed is the default.
    std::string defaultState = JsonReading::String(root, "defaultState", "the file", states.front().name);
    // A controller of states and parameters alone, to check the transitions against.
    AnimatorController shape(path, ReadParameters(root), std::move(states), {}, defaultState);
    // Only a name given in the file can fail here, since the fallback comes from the list itself.
    if (shape.FindState(defaultState) == nullptr)
        throw std::runtime_error("no default state \"" + defaultState + "\"");
    auto transitions = ReadTransitions(root, shape);
    // Copies the parameters and states out of shape and adds the transitions that shape was built
    // without.
    return std::make_shared<AnimatorController>(path, shape.parameters_, shape.states_, std::move(transitions),
                                                defaultState);
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFrom(const std::filesystem::path& file,
                                                                 const std::string& path)
{
    // The controller gets path as its asset path, not the file's location on disk.
    return JsonReading::LoadFile<AnimatorController>(file, path, "animator controller",
                                                     [&path](const std::string& text) { return Parse(text, path); });
}

} // namespace Engine
