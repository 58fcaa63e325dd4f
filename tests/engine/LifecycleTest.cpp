/*
 * Checks the order in which the engine calls the lifecycle hooks of objects as they are created,
 * activated, disabled, destroyed and moved through scene loads. It is a table of cases run by one
 * parameterized test: a case is a list of steps, and after each step the trace must hold exactly
 * the hooks that step caused. Recorder components write the trace. The steps reach the fixture
 * through FrameOf and Add, and find their objects again by name, so no pointers are kept from step
 * to step.
 */
#include "EngineTestSupport.h"

#include "engine/Runtime.h"

#include <functional>

namespace EngineTest {
namespace {

using Engine::Destroy;
using Engine::GameObject;
using Strings = std::vector<std::string>;

// A lifecycle case: steps that act on the engine, each followed by the trace
// it must produce.
struct Step {
    // Takes the base fixture because LifecycleTest is declared further down.
    std::function<void(EngineFixture&)> act;
    Strings expected;
};
struct LifecycleCase {
    std::string name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct. It has to stay in the namespace of LifecycleCase.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleTest : public EngineFixture, public ::testing::WithParamInterface<LifecycleCase> {
public:
    // Public forwarders, so that the free functions used by the table can reach the fixture's
    // helpers.
    void FrameOnce() { Frame(); }
    Recorder* MakeRecorder(const std::string& name, Engine::Transform* parent = nullptr) { return Make(name, parent); }
};

GameObject* Named(const std::string& name)
{
    // Looks at the roots and then below them, and finds inactive objects too. The steps use the
    // result without a null check, so a name must exist at the point where a step asks for it.
    for (GameObject* root : Engine::Runtime::Roots()) {
        if (root->Name() == name)
            return root;
        if (Engine::Transform* t = root->transform()->Find(name))
            return t->gameObject();
    }
    return nullptr;
}

// The cast holds because HooksRunInOrder, which runs the steps, passes itself. The signature
// matches Step::act, so the table can name this function directly as a step.
void FrameOf(EngineFixture& f) { static_cast<LifecycleTest&>(f).FrameOnce(); }

Recorder* Add(EngineFixture& f, const std::string& name, const std::string& parent = "")
{
    Engine::Transform* p = parent.empty() ? nullptr : Named(parent)->transform();
    return static_cast<LifecycleTest&>(f).MakeRecorder(name, p);
}

TEST_P(LifecycleTest, HooksRunInOrder)
{
    const LifecycleCase& c = GetParam();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        c.steps[i].act(*this);
        // Taking the trace also empties it, so an expected list covers one step and an empty list
        // means that no hook ran.
        EXPECT_EQ(TakeTrace(), c.steps[i].expected) << "step " << i;
    }
    EXPECT_TRUE(errors.empty());
}

const std::vector<LifecycleCase> kCases = {
    {"AddedToActiveObject",
     {{[](EngineFixture& f) { Add(f, "a"); }, {"a.Awake", "a.OnEnable"}},
      {FrameOf, {"a.Start"}},
      {FrameOf, {}},
      {[](EngineFixture&) { Destroy(Named("a")); }, {}},
      {FrameOf, {"a.OnDisable", "a.OnDestroy"}}}},
    {"InactiveTemplateObjectWakesAtFirstActivation",
     {{[](EngineFixture& f) {
           GameObject* o = GameObject::Create("t");
           // Switched off before the component is added; on an active object AddComponent would
           // call Awake at once. Awake and Start run once in the object's life, so the second
           // activation brings OnEnable alone.
           o->SetActive(false);
           o->AddComponent<Recorder>();
           FrameOf(f);
       },
       {}},
      {[](EngineFixture&) { Named("t")->SetActive(true); }, {"t.Awake", "t.OnEnable"}},
      {FrameOf, {"t.Start"}},
      {[](EngineFixture&) { Named("t")->SetActive(false); }, {"t.OnDisable"}},
      {[](EngineFixture&) { Named("t")->SetActive(true); }, {"t.OnEnable"}},
      {FrameOf, {}}}},
    {"ChildrenFollowTheirParentDepthFirst",
     {{[](EngineFixture& f) {
           GameObject* root = GameObject::Create("root");
           root->SetActive(false);
           // Nothing wakes under an inactive root, however deep the object is.
           Add(f, "a", "root");
           Add(f, "a1", "a");
           Add(f, "b", "root");
           // Inactive in its own right, so activating root passes over b until it is switched on
           // itself. When root is later destroyed, the objects are already disabled and get
           // OnDestroy without another OnDisable.
           Named("b")->SetActive(false);
       },
       {}},
      {[](EngineFixture&) { Named("root")->SetActive(true); }, {"a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable"}},
      {FrameOf, {"a.Start", "a1.Start"}},
      {[](EngineFixture&) { Named("b")->SetActive(true); }, {"b.Awake", "b.OnEnable"}},
      {[](EngineFixture&) { Named("root")->SetActive(false); }, {"a.OnDisable", "a1.OnDisable", "b.OnDisable"}},
      {[](EngineFixture&) { Destroy(Named("root")); }, {}},
      {FrameOf, {"a.OnDestroy", "a1.OnDestroy", "b.OnDestroy"}}}},
    {"DisabledBehaviourWakesButStartsWhenEnabled",
     {{[](EngineFixture&) {
           GameObject* o = GameObject::Create("d");
           o->SetActive(false);
           // A disabled component on an active object still gets Awake, while OnEnable and Start
           // wait until it is enabled.
           o->AddComponent<Recorder>()->SetEnabled(false);
           o->SetActive(true);
       },
       {"d.Awake"}},
      {FrameOf, {}},
      {[](EngineFixture&) { Named("d")->GetComponent<Recorder>()->SetEnabled(true); }, {"d.OnEnable"}},
      {FrameOf, {"d.Start"}},
      {[](EngineFixture&) { Named("d")->GetComponent<Recorder>()->SetEnabled(false); }, {"d.OnDisable"}},
      {[](EngineFixture&) { Destroy(Named("d")); }, {}},
      {FrameOf, {"d.OnDestroy"}}}},
    {"NeverActiveObjectIsDestroyedWithoutHooks",
     {{[](EngineFixture& f) {
           GameObject* o = GameObject::Create("n");
           o->SetActive(false);
           o->AddComponent<Recorder>();
           // OnDestroy is paired with Awake: an object that never woke goes without any hook.
           Destroy(o);
           FrameOf(f);
       },
       {}}}},
    {"DestroyedBeforeItsFirstFrameNeverStarts",
     {{[](EngineFixture& f) {
           // Add has already run Awake and OnEnable. Destroy takes effect in the frame, which
           // skips Start for an object that is on its way out.
           Destroy(Add(f, "x")->gameObject());
           FrameOf(f);
       },
       {"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}}}},
    {"StartComesBeforeTheFirstUpdateAndLateUpdate",
     {{[](EngineFixture& f) { Add(f, "u")->TraceFrames = true; }, {"u.Awake", "u.OnEnable"}},
      {FrameOf, {"u.Start", "u.Update", "u.LateUpdate"}},
      {FrameOf, {"u.Update", "u.LateUpdate"}}}},
    {"SceneLoadWakesInFileOrderAndFiresLoadedBeforeStart",
     {{[](EngineFixture&) {
           Engine::SceneManager::SceneLoaded().Add(
               [](const Engine::Scene& s, Engine::LoadSceneMode) { Trace().push_back("loaded " + s.name); });
           Engine::SceneManager::SceneUnloaded().Add(
               [](const Engine::Scene& s) { Trace().push_back("unloaded " + s.name); });
           // Outside a frame the load happens inside this call. The second World.Awake has no
           // OnEnable after it, so that component starts out disabled; it gets no Start, and on
           // unload just OnDestroy.
           Engine::SceneManager::LoadScene(0);
       },
       {"unloaded ", "App.Awake", "App.OnEnable", "AppChild.Awake", "AppChild.OnEnable", "World.Awake",
        "World.OnEnable", "World.Awake", "loaded Start"}},
      {FrameOf, {"App.Start", "AppChild.Start", "World.Start"}},
      {[](EngineFixture&) {
           // Keeping App also keeps its child, so neither shows up in the trace of the next load.
           // The old scene is fully torn down and reported as unloaded before the new one wakes.
           Engine::DontDestroyOnLoad(Named("App"));
           Engine::SceneManager::LoadScene("Main");
       },
       {"World.OnDisable", "World.OnDestroy", "World.OnDestroy", "unloaded Start", "Lobby.Awake", "Lobby.OnEnable",
        "loaded Main"}},
      {FrameOf, {"Lobby.Start"}}}},
    {"LoadAskedForInsideAFrameHappensAtItsEnd",
     {{[](EngineFixture& f) {
           Add(f, "old")->TraceFrames = true;
           FrameOf(f);
       },
       {"old.Awake", "old.OnEnable", "old.Start", "old.Update", "old.LateUpdate"}},
      {[](EngineFixture& f) {
           Engine::SceneManager::SceneLoaded().Add(
               [](const Engine::Scene& s, Engine::LoadSceneMode) { Trace().push_back("loaded " + s.name); });
           // Silences old's Update and LateUpdate, which would otherwise appear ahead of the load.
           Named("old")->GetComponent<Recorder>()->TraceFrames = false;
           struct Loader : Engine::Behaviour {
               void Update() override { Engine::SceneManager::LoadScene(1); }
           };
           GameObject::Create("loader")->AddComponent<Loader>();
           FrameOf(f); // the loader's first Update asks for the load
       },
       {"old.OnDisable", "old.OnDestroy", "Lobby.Awake", "Lobby.OnEnable", "loaded Main"}},
      {FrameOf, {"Lobby.Start"}}}},
    {"TemplateWakesInsideInstantiate",
     {{[](EngineFixture& f) {
           Add(f, "holder");
           // Button wakes before Instantiate returns. Shade is inactive in the template and wakes
           // when the next step activates it; it is destroyed before a frame could start it, so
           // its Start is missing from the last list.
           Engine::Instantiate("Templates/Panel", Named("holder")->transform());
       },
       {"holder.Awake", "holder.OnEnable", "Button.Awake", "Button.OnEnable"}},
      {FrameOf, {"holder.Start", "Button.Start"}},
      {[](EngineFixture&) { Named("Panel")->transform()->Find("Shade")->gameObject()->SetActive(true); },
       {"Shade.Awake", "Shade.OnEnable"}},
      {[](EngineFixture&) { Destroy(Named("holder")); }, {}},
      {FrameOf,
       {"holder.OnDisable", "holder.OnDestroy", "Button.OnDisable", "Button.OnDestroy", "Shade.OnDisable",
        "Shade.OnDestroy"}}}},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleTest, ::testing::ValuesIn(kCases),
                         [](const auto& testInfo) { return testInfo.param.name; });

} // namespace
} // namespace EngineTest
