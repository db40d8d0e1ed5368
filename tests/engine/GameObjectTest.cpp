/*
 * Exercises object lifetime, component lifecycle hooks, component lookup, parent links and the
 * active flag. Each test builds its Engine before creating objects, then steps it with Tick,
 * because some effects come at once (Awake, a handle going empty) and others only in a frame
 * (Start, Update, freeing). Hooks are observed through a probe component that appends to a string
 * journal owned by the test. That journal is declared before the Engine, so it is still alive when
 * the Engine's teardown runs the last hooks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Records the lifecycle hooks it receives, in order, into a shared journal.
class Probe : public Component {
public:
    // The journal is borrowed and must outlive the component. The id prefixes every entry, so a
    // default probe writes "p:Awake", and two probes on one object can be given different ids.
    explicit Probe(std::vector<std::string>* journal, std::string id = "p") : journal_(journal), id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal_->push_back(id_ + ":" + hook); }
    std::vector<std::string>* journal_;
    std::string id_;
};

// Creates one child under its own object on its first Update and keeps the pointer, so later
// frames create nothing more.
class Spawner : public Component {
public:
    void Update() override {
        if (!spawned) spawned = GameObject::Create("child", &transform());
    }
    // Null until the first Update has run; the test reads it after a Tick.
    GameObject* spawned = nullptr;
};

}  // namespace

// Separates the two stages of destruction: handles turn false inside Destroy, while the memory
// stays until the end of the frame.
TEST(GameObject, HandleReadsAbsentTheMomentItsObjectIsDestroyed) {
    std::vector<std::string> journal;
    Engine e;
    GameObject* g = GameObject::Create("a");
    auto* probe = g->AddComponent<Probe>(&journal);
    Ref<GameObject> object(g);
    Ref<Probe> component(probe);
    // The child is never destroyed by name; its handle shows that Destroy reaches down the
    // hierarchy.
    GameObject* child = GameObject::Create("child", &g->transform());
    Ref<GameObject> childRef(child);

    Destroy(g);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(childRef);
    // Still safe to read through the raw pointer until the end of the frame.
    EXPECT_EQ(g->name(), "a");
    // The Tick completes the frame and releases both the object and its child, which brings the
    // live count to 0.
    e.Tick(0.1f);
    EXPECT_EQ(e.liveObjectCount(), 0u);
}

TEST(GameObject, LifecycleRunsInEngineOrder) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still runs hooks
    Engine e;
    GameObject* g = GameObject::Create("a");
    g->AddComponent<Probe>(&j);
    // Awake and OnEnable run inside AddComponent, before any Tick.
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    e.Tick(0.1f);
    e.Tick(0.1f);
    // Turning the object off already gives OnDisable, so the Destroy that follows adds OnDestroy
    // without a second OnDisable.
    g->SetActive(false);
    Destroy(g);
    // Two Ticks give one Start and two Updates, with Start ahead of the first Update. OnDestroy is
    // already recorded although no Tick follows Destroy.
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:Update",
                                           "p:OnDisable", "p:OnDestroy"}));
}

TEST(GameObject, InactiveObjectDefersAwakeUntilActivated) {
    std::vector<std::string> j, k;
    Engine e;
    GameObject* parent = GameObject::Create("parent");
    // With the parent off, the child keeps its own flag on but is inactive in the hierarchy, and
    // it is the hierarchy flag that holds back Awake.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Probe>(&j);
    e.Tick(0.1f);
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // Awake and OnEnable, delayed since AddComponent, run within this call and need no Tick.
    parent->SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    // Destroying an object whose component never woke runs no OnDestroy.
    GameObject* sleeper = GameObject::Create("sleeper");
    // Turned off before the probe is added, so that probe never wakes.
    sleeper->SetActive(false);
    sleeper->AddComponent<Probe>(&k);
    Destroy(sleeper);
    EXPECT_TRUE(k.empty());
}

TEST(GameObject, DisabledComponentGetsNoUpdate) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still runs hooks
    Engine e;
    auto* p = GameObject::Create("a")->AddComponent<Probe>(&j);
    // Disabled before the first Tick, so Start is held back as well as Update: the journal gains
    // OnDisable and nothing else from that frame.
    p->SetEnabled(false);
    e.Tick(0.1f);
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:OnDisable"}));
    p->SetEnabled(true);
    e.Tick(0.1f);
    EXPECT_EQ(j.back(), "p:Update");
}

TEST(GameObject, ObjectsCreatedDuringUpdateStartNextFrame) {
    std::vector<std::string> j;
    Engine e;
    auto* s = GameObject::Create("spawner")->AddComponent<Spawner>();
    e.Tick(0.1f);
    ASSERT_NE(s->spawned, nullptr);
    // The probe is added between the two Ticks, so the second one gives it Start and a single
    // Update.
    s->spawned->AddComponent<Probe>(&j);
    e.Tick(0.1f);
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update"}));
}

TEST(GameObject, FindsComponentsThroughTheHierarchy) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still runs hooks
    Engine e;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &a->transform());
    auto* deep = b->AddComponent<Probe>(&j, "deep");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), deep);
    // The upward search begins at the object itself, so a probe on b is found from b.
    EXPECT_EQ(deep->gameObject().GetComponentInParent<Probe>(), deep);
    // The path is relative to the object searched and names one child per step; a step with no
    // match gives null.
    EXPECT_EQ(root->transform().Find("a/b"), &b->transform());
    EXPECT_EQ(root->transform().Find("a/x"), nullptr);
    // With a off, b is inactive through its ancestor, so the downward search skips it unless true
    // is passed to include inactive objects.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), deep);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 1u);
}

namespace {
// An interface that is not a Component: finding it is a cast across the hierarchy.
class Tagged {
public:
    virtual ~Tagged() = default;
};
// Has two unrelated bases, so the same object can be looked up either as a Probe or as a Tagged.
class TaggedProbe : public Probe, public Tagged {
public:
    using Probe::Probe;
};
}  // namespace

// GetComponent remembers its answers; they must follow every added and destroyed component.
TEST(GameObject, ComponentLookupsFollowAddedAndDestroyedComponents) {
    std::vector<std::string> j;
    Engine e;
    GameObject* g = GameObject::Create("g");
    // Both lookups are made while the object has no components, so a remembered "not found" has to
    // be dropped when one is added.
    EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(g->GetComponent<Tagged>(), nullptr);
    auto* first = g->AddComponent<Probe>(&j, "first");
    auto* second = g->AddComponent<TaggedProbe>(&j, "second");
    // Both components are Probes; the one added first wins.
    EXPECT_EQ(g->GetComponent<Probe>(), first);
    // The Tagged base sits at another address than the Probe base, so the lookup must return a
    // converted pointer. The cast produces the one to compare with.
    EXPECT_EQ(g->GetComponent<Tagged>(), static_cast<Tagged*>(second));
    std::vector<Probe*> probes;
    g->GetComponents(probes);
    EXPECT_EQ(probes, (std::vector<Probe*>{first, second}));
    Destroy(first);
    EXPECT_EQ(g->GetComponent<Probe>(), second);  // before the end of the frame frees it
    e.Tick(0.1f);
    // Asked again after the frame has freed the first probe, to show that no stale answer comes
    // back.
    EXPECT_EQ(g->GetComponent<Probe>(), second);
    Destroy(second);
    EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(g->GetComponent<Tagged>(), nullptr);
    probes.clear();
    g->GetComponents(probes);
    EXPECT_TRUE(probes.empty());
}

TEST(GameObject, ReparentingMovesBetweenRootsAndChildren) {
    Engine e;
    // Root objects are listed by scene, so the test needs a loaded one; its build function is
    // empty to keep the root count at just a and b.
    e.scenes().Register("S", "Assets/Scenes/S.unity", [](Scene&) {});
    auto op = e.scenes().LoadScene("S", LoadSceneMode::Single);
    // The load finishes in this Tick, and op->scene() is read only afterwards.
    e.Tick(0.0f);
    Scene* s = op->scene();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_EQ(s->GetRootGameObjects().size(), 2u);
    b->transform().SetParent(&a->transform());
    EXPECT_EQ(s->GetRootGameObjects(), std::vector<GameObject*>{a});
    EXPECT_EQ(b->scene(), s);
    b->transform().SetParent(nullptr);
    EXPECT_EQ(s->GetRootGameObjects().size(), 2u);
    // A parent cannot become the child of its own descendant.
    b->transform().SetParent(&a->transform());
    // The request is refused without any change: a stays a root, and b stays its child.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
}

// The hierarchy flag is kept, not walked: every change above an object must reach it.
TEST(GameObject, ActiveInHierarchyFollowsAncestorsAndReparenting) {
    std::vector<std::string> j;
    Engine e;
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &middle->transform());
    leaf->AddComponent<Probe>(&j);
    GameObject* other = GameObject::Create("other");
    other->SetActive(false);
    // Created under a parent that is already off, so its flag must be right from birth and not
    // only after a later change.
    GameObject* bornInactive = GameObject::Create("born", &other->transform());
    EXPECT_FALSE(bornInactive->activeInHierarchy());

    struct Step {
        const char* what;
        std::function<void()> act;
        bool middleActive;
        bool leafActive;
    };
    // The steps run in order and each starts from the state the previous one left, so inserting or
    // moving one changes what the later rows expect.
    const std::vector<Step> steps{
        {"root off", [&] { root->SetActive(false); }, false, false},
        {"leaf off under an inactive root", [&] { leaf->SetActive(false); }, false, false},
        {"root on, leaf still off", [&] { root->SetActive(true); }, true, false},
        {"leaf on", [&] { leaf->SetActive(true); }, true, true},
        {"middle moved under an inactive root", [&] { middle->transform().SetParent(&other->transform()); }, false, false},
        {"that root on", [&] { other->SetActive(true); }, true, true},
        {"leaf moved to the top while its old root goes off", [&] {
             leaf->transform().SetParent(nullptr);
             other->SetActive(false);
         }, false, true},
        {"leaf back under the inactive middle", [&] { leaf->transform().SetParent(&middle->transform()); }, false, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(middle->activeInHierarchy(), step.middleActive) << step.what;
        EXPECT_EQ(leaf->activeInHierarchy(), step.leafActive) << step.what;
    }
    // The component heard every change of the flag, each once.
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:OnDisable", "p:OnEnable", "p:OnDisable",
                                           "p:OnEnable", "p:OnDisable"}));
    // By now middle hangs under other, so root is destroyed alone. The pointer can still be read
    // because no Tick has followed.
    Destroy(root);
    EXPECT_FALSE(root->activeInHierarchy());
}
