// Checks the authored scenes' map elements: every placed element is in the
// element registry's list (else nothing sets it up) and has a body; the
// kinds that move or turn have dynamic bodies (a static body ignores
// velocity); a windmill's duration is above 0 (a zero duration makes every
// hit fail with a division by zero); shape ids, from which contact keys are
// made, are unique in a scene. A failure names the scene and the object.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Classes that must carry an id and appear in ElemsInScene. A class left out of both this set and
// kMoving is never collected, so none of the element checks reach it.
const std::set<std::string> kPlaced{"Ground",      "MomingGround", "Thorns",           "MovingThorns",
                                    "Marshmallow", "VertigoArea",  "Windmill",         "PowerGrid",
                                    "Shelter",     "SupplyPoint",  "ScoreSupplyPoint", "CrownRect"};
// Overlaps kPlaced on purpose. ElemLinearMotion stands only here, so it may lack an id, yet its
// body type is still checked.
const std::set<std::string> kMoving{"MomingGround", "MovingThorns", "Windmill", "ElemLinearMotion"};

// The list under the key, by reference (value() would copy it).
const json& Items(const json& object, const char* key)
{
    // Static, because the function returns a reference that must outlive the call.
    static const json kNone = json::array();
    // contains() has to come first: operator[] on a const json may not be used with an absent key.
    return object.contains(key) && object[key].is_array() ? object[key] : kNone;
}

// One collected element. The fields pointer leads into the parsed scene (or to Walk's static empty
// object), so that json must stay alive and unchanged while it is read.
struct Placed {
    std::string path;
    std::string cls;
    const json* fields;
    bool hasBody;
    int bodyType;
};

// Appends what it finds in one object and its children to the caller's containers, so one set of
// them can gather a whole scene. A body counts only for elements on the same object, not for those
// on its parent or children.
void Walk(const json& object, const std::string& parent, std::vector<Placed>& placed, std::map<std::string, int>& ids,
          std::vector<std::string>& shapeIds, std::vector<std::string>& problems)
{
    const std::string path = parent.empty() ? object.value("name", "?") : parent + "/" + object.value("name", "?");
    bool hasBody = false;
    int bodyType = 1;
    // An empty object rather than null, since value() throws on anything but an object; static,
    // since Placed keeps its address after the return.
    static const json kNoFields = json::object();
    // The body is looked for in a pass of its own, because it may stand after the element in the
    // component list.
    for (const json& component : Items(object, "components")) {
        const std::string cls = component.value("class", "");
        const json& fields = component.contains("fields") ? component["fields"] : kNoFields;
        if (cls == "KRBodyComponent") {
            hasBody = true;
            bodyType = fields.value("Type", 1);
        }
        // Tests for the ending "Component". The size guard also prevents a wrap: for "Windmill", 8
        // - 9 wraps to npos, which is just what rfind gives when nothing is found.
        if (cls.size() > 11 && cls.rfind("Component") == cls.size() - 9 && fields.contains("ID"))
            shapeIds.push_back(path + " " + std::to_string(fields["ID"].get<int>()));
    }
    for (const json& component : Items(object, "components")) {
        const std::string cls = component.value("class", "");
        const json& fields = component.contains("fields") ? component["fields"] : kNoFields;
        if (kPlaced.contains(cls) || kMoving.contains(cls)) {
            placed.push_back({path, cls, &fields, hasBody, bodyType});
            // Keeps an index and not a pointer, as a later push_back may move the elements of the
            // vector.
            if (component.contains("id"))
                ids[component["id"].get<std::string>()] = static_cast<int>(placed.size()) - 1;
            else if (kPlaced.contains(cls))
                problems.push_back(path + ": a placed " + cls + " without an id cannot be listed");
        }
    }
    for (const json& child : Items(object, "children"))
        Walk(child, path, placed, ids, shapeIds, problems);
}

// The problems of one scene file's elements, each naming its object.
std::vector<std::string> CheckScene(const json& scene)
{
    std::vector<Placed> placed;
    std::map<std::string, int> ids;
    std::vector<std::string> shapeIds;
    std::vector<std::string> problems;
    std::set<std::string> listed;
    for (const json& object : Items(scene, "objects")) {
        Walk(object, "", placed, ids, shapeIds, problems);
        // The list is read from root objects only; an ElemManager on a child would add nothing to
        // it.
        for (const json& component : Items(object, "components"))
            if (component.value("class", "") == "ElemManager" && component.contains("fields"))
                for (const json& ref : Items(component["fields"], "ElemsInScene"))
                    listed.insert(ref.value("ref", ""));
    }
    // Waits until all objects are walked, since the manager may come before or after the elements
    // it lists. The problems follow the order of the ids, not that of the file.
    for (const auto& [id, index] : ids)
        if (!listed.contains(id))
            problems.push_back(placed[index].path + ": " + placed[index].cls + " is not in ElemsInScene");
    for (const Placed& p : placed) {
        // A CrownRect never needs a body, other kinds only while hasCollision is true, which is
        // also assumed when the field is absent.
        const bool bodiless = p.cls == "CrownRect" || !p.fields->value("hasCollision", true);
        if (!bodiless && !p.hasBody)
            problems.push_back(p.path + ": " + p.cls + " has no KRBodyComponent");
        if (kMoving.contains(p.cls) && p.hasBody && p.bodyType != 1)
            problems.push_back(p.path + ": " + p.cls + " needs a dynamic body (Type 1)");
        if (p.cls == "Windmill" && p.fields->value("duration", 1.0) <= 0.0)
            problems.push_back(p.path + ": a windmill's duration must be above 0");
    }
    // Maps each shape id to the entry that had it first. emplace leaves an existing entry alone,
    // so "Mill 1" followed by "Slide 1" reports Slide as repeating "Mill 1", and a third use would
    // name Mill again.
    std::map<std::string, std::string> seen;
    for (const std::string& entry : shapeIds) {
        // Splits at the last space, because object names may hold spaces but the id after them
        // cannot.
        const std::string id = entry.substr(entry.rfind(' ') + 1);
        if (auto [it, fresh] = seen.emplace(id, entry); !fresh)
            problems.push_back(entry.substr(0, entry.rfind(' ')) + ": shape ID " + id + " repeats " + it->second);
    }
    return problems;
}

std::filesystem::path Assets()
{
    // Without the variable, the assets are sought under the working directory.
    const char* source = std::getenv("QUORVEL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "assets";
}

TEST(SceneContentCheck, TheAuthoredScenesElementsAreSound)
{
    std::ifstream settings(Assets() / "BuildSettings.json");
    ASSERT_TRUE(settings) << "BuildSettings.json";
    const json build = json::parse(settings);
    int maps = 0;
    for (const json& entry : build["scenes"]) {
        const std::filesystem::path file = Assets() / (entry.get<std::string>() + ".json");
        std::ifstream in(file);
        if (!in)
            continue; // scenes of the shell that are not authored yet
        const json scene = json::parse(in);
        // ADD_FAILURE does not end the test, so one run reports the problems of every scene it
        // opens.
        for (const std::string& problem : CheckScene(scene))
            ADD_FAILURE() << file.filename().string() << ": " << problem;
        ++maps;
    }
    // Since absent files are skipped, this floor keeps the test from passing when hardly any scene
    // was found.
    EXPECT_GE(maps, 5);
}

// The element kinds placed in a scene file.
std::set<std::string> KindsOf(const std::string& scene)
{
    // If the file cannot be opened, the parse below throws and the calling test fails.
    std::ifstream in(Assets() / "Scenes" / (scene + ".json"));
    std::vector<Placed> placed;
    std::map<std::string, int> ids;
    std::vector<std::string> shapeIds, problems;
    const json parsed = json::parse(in);
    for (const json& object : Items(parsed, "objects"))
        Walk(object, "", placed, ids, shapeIds, problems);
    std::set<std::string> kinds;
    for (const Placed& p : placed)
        kinds.insert(p.cls);
    return kinds;
}

// Only classes in kPlaced or kMoving can show up in the kinds, so any other name under "lacks"
// would pass without testing anything.
TEST(SceneContentCheck, EachMapHasACharacterOfItsOwn)
{
    struct Row {
        const char* scene;
        std::vector<std::string> has;
        std::vector<std::string> lacks;
    };
    const Row rows[] = {
        {"Map_Grassland", {"MomingGround", "Thorns", "MovingThorns"}, {"Marshmallow", "Windmill", "Shelter"}},
        {"Map_CandyTown", {"Marshmallow", "Windmill", "VertigoArea", "ElemLinearMotion"}, {"Thorns", "Shelter"}},
        {"Map_WindValley", {"Shelter", "PowerGrid", "SupplyPoint", "ScoreSupplyPoint"}, {"Marshmallow", "Thorns"}},
    };
    for (const Row& row : rows) {
        const std::set<std::string> kinds = KindsOf(row.scene);
        for (const std::string& kind : row.has)
            EXPECT_TRUE(kinds.contains(kind)) << row.scene << " lacks " << kind;
        for (const std::string& kind : row.lacks)
            EXPECT_FALSE(kinds.contains(kind)) << row.scene << " has " << kind;
    }
}

TEST(SceneContentCheck, NamesTheFaultsItLooksFor)
{
    // Lost breaks two rules at once, being unlisted and without a body. Slide has no fields, which
    // takes the path through the empty object.
    const json scene = json::parse(R"({"objects": [
        {"name": "ElemManager", "components": [{"class": "ElemManager",
            "fields": {"ElemsInScene": [{"ref": "mill"}, {"ref": "slide"}]}}]},
        {"name": "Mill", "components": [{"class": "KRBodyComponent", "fields": {"Type": 1}},
            {"class": "KRBoxComponent", "fields": {"ID": 1}},
            {"class": "Windmill", "id": "mill", "fields": {"duration": 0}}]},
        {"name": "Slide", "components": [{"class": "KRBodyComponent", "fields": {"Type": 0}},
            {"class": "KRBoxComponent", "fields": {"ID": 1}},
            {"class": "MomingGround", "id": "slide"}]},
        {"name": "Lost", "components": [{"class": "Thorns", "id": "lost"}]}
    ]})");
    const std::vector<std::string> expected{
        "Lost: Thorns is not in ElemsInScene",
        "Mill: a windmill's duration must be above 0",
        "Slide: MomingGround needs a dynamic body (Type 1)",
        "Lost: Thorns has no KRBodyComponent",
        "Slide: shape ID 1 repeats Mill 1",
    };
    std::vector<std::string> found = CheckScene(scene);
    // Multisets ignore the order of the problems but still count them, so one reported twice fails
    // the test.
    std::multiset<std::string> a(found.begin(), found.end()), b(expected.begin(), expected.end());
    EXPECT_EQ(a, b);
}

} // namespace
