/*
 * Exercises InstInstance: requests the pool cannot serve go into a queue that engine ticks work
 * through, and recycled objects go to the pool for later requests for the same address.
 * FakePipeline supplies the templates, counts loads and can hold them pending, while the manual
 * clock decides how much real time a frame has used. InstInstance is reached through static calls,
 * so the fixture calls Init before a test and Shutdown after it. Log messages at error level or
 * above are collected in errors.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/assets/AssetsTestKit.h"
#include "game/assets/IInstantiated.h"
#include "game/assets/InstInstance.h"

using namespace engine;
using game::InstInstance;
using assetstest::RunUntilDone;

namespace {
struct Marker : Component {};

struct Hook : Component, game::IInstantiated {
    int recycled = 0;
    void Recycle() override { ++recycled; }
};

struct InstantiatorTest : ::testing::Test {
    assetstest::ClockedEngine ce;
    Engine& e = ce.e;
    std::shared_ptr<assetstest::FakePipeline> pipeline = std::make_shared<assetstest::FakePipeline>();
    std::vector<std::string> errors;
    // Declared after errors, which its callback writes to, so it is destroyed before that vector.
    log::Capture capture{[this](spdlog::level::level_enum l, const std::string& m) {
        if (l >= spdlog::level::err) errors.push_back(m);
    }};

    InstantiatorTest() {
        pipeline->Add("Fx", [](GameObject& g) { g.AddComponent<Hook>(); });
        pipeline->Add("Grid", [](GameObject& g) { g.AddComponent<Marker>(); });
        // With -1 the starts in a frame are limited by real time; a positive value such as the 2
        // used further down fixes their number.
        InstInstance::Init(-1, pipeline);
    }
    // Runs while the engine and pipeline members still exist; they are destroyed after this body.
    ~InstantiatorTest() override { InstInstance::Shutdown(); }

    // A finished instantiation of `address` (its result may be empty).
    Ref<GameObject> Make(const std::string& address, glm::vec3 at = glm::vec3(0.0f)) {
        auto task = InstInstance::Instantiate<GameObject>(address, at);
        // A timeout is recorded as a failure and gives an empty Ref, so Result() is not read from
        // an unfinished task.
        EXPECT_TRUE(RunUntilDone(e, task)) << address;
        return task.IsDone() ? task.Result() : Ref<GameObject>();
    }
};
}  // namespace

TEST_F(InstantiatorTest, CreatesACopyNamedAfterItsAddressAtTheGivenPlace) {
    GameObject* parent = GameObject::Create("panel");
    parent->transform().SetPosition({10, 0, 0});
    std::vector<std::string> loaded;
    InstInstance::RegisterLoadedEvent([&](const std::string& a, GameObject&) { loaded.push_back(a); });
    auto task = InstInstance::Instantiate<Marker>("Grid", glm::vec3(1, 2, 3), &parent->transform());
    EXPECT_FALSE(task.IsDone());  // queued until the driver's next frame
    ASSERT_TRUE(RunUntilDone(e, task));
    Ref<Marker> grid = task.Result();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->gameObject().name(), "Grid");
    EXPECT_EQ(grid->transform().parent(), &parent->transform());
    // The parent sits at x = 10, so treating {1, 2, 3} as local would put the copy at x = 11.
    EXPECT_NEAR(grid->transform().position().x, 1.0f, 1e-5);  // a world position, also under a parent
    EXPECT_EQ(loaded, std::vector<std::string>{"Grid"});
}

TEST_F(InstantiatorTest, NothingIsMadeForAnEmptyUnknownOrWrongTypedAddress) {
    EXPECT_FALSE(Make(""));
    EXPECT_FALSE(Make("Nowhere"));
    // "Fx" exists but its copies carry Hook, not Marker, so the task finishes with an empty Ref.
    auto wrongType = InstInstance::Instantiate<Marker>("Fx");
    ASSERT_TRUE(RunUntilDone(e, wrongType));
    EXPECT_FALSE(wrongType.Result());
}

TEST_F(InstantiatorTest, ARecycledObjectIsHandedOutAgainAtTheNewPosition) {
    Ref<GameObject> fx = Make("Fx", {1, 1, 1});
    ASSERT_TRUE(fx);
    // Recycling calls the hook, deactivates the object and parks it at x = 9999 without destroying
    // it, so fx stays valid.
    InstInstance::Recycle(fx.Get());
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(fx->GetComponent<Hook>()->recycled, 1);
    EXPECT_FLOAT_EQ(fx->transform().position().x, 9999.0f);

    auto again = InstInstance::Instantiate<Hook>("Fx", glm::vec3(5, 0, 0));
    ASSERT_TRUE(again.IsDone());  // from the pool, within the frame's budget: no wait
    Ref<Hook> hook = again.Result();
    ASSERT_TRUE(hook);
    EXPECT_EQ(&hook->gameObject(), fx.Get());
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_FLOAT_EQ(fx->transform().position().x, 5.0f);
    EXPECT_EQ(pipeline->loads, 1);
}

TEST_F(InstantiatorTest, RecyclingTwicePoolsOnce) {
    Ref<GameObject> fx = Make("Fx");
    InstInstance::Recycle(fx.Get());
    InstInstance::Recycle(fx.Get()->GetComponent<Hook>());  // the same object, through its component
    game::InstPool& pool = InstInstance::Get().instPool();
    // The second Recycle must not file the id again; otherwise the same object could be handed to
    // two callers.
    EXPECT_EQ(pool.count(), 1);
    EXPECT_EQ(pool.IdsOf("Fx").size(), 1u);
    EXPECT_EQ(Make("Fx"), fx);
    Ref<GameObject> second = Make("Fx");
    ASSERT_TRUE(second);
    EXPECT_NE(second, fx);  // the pool had only one to give
}

TEST_F(InstantiatorTest, AtCapacityTheLeastRecentlyPooledIsDestroyedAndUnfiled) {
    InstInstance::Get().instPool().SetLruCapacity(2);
    Ref<GameObject> a = Make("Fx"), b = Make("Fx"), c = Make("Grid");
    InstInstance::Recycle(a.Get());
    InstInstance::Recycle(b.Get());
    // The third object exceeds the capacity of 2, so a, pooled first, is destroyed. A Ref turns
    // false once its object is gone.
    InstInstance::Recycle(c.Get());
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_TRUE(c);
    game::InstPool& pool = InstInstance::Get().instPool();
    // The list per address must follow the eviction: a's id left under "Fx" would point at a
    // destroyed object.
    EXPECT_EQ(pool.IdsOf("Fx"), std::deque<int>{b->InstanceId()});
    EXPECT_EQ(pool.IdsOf("Grid"), std::deque<int>{c->InstanceId()});
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Make("Fx"), b);
}

TEST_F(InstantiatorTest, ClearDestroysEveryPooledObject) {
    Ref<GameObject> a = Make("Fx"), b = Make("Grid");
    InstInstance::Recycle(a.Get());
    InstInstance::Recycle(b.Get());
    InstInstance::Get().instPool().Clear();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(InstInstance::Get().instPool().count(), 0);
    EXPECT_TRUE(InstInstance::Get().instPool().IdsOf("Fx").empty());
}

TEST_F(InstantiatorTest, ClearByStepEmptiesThePoolAFewAtATime) {
    std::vector<Ref<GameObject>> objs = {Make("Fx"), Make("Fx"), Make("Fx")};
    for (auto& o : objs) InstInstance::Recycle(o.Get());
    game::InstPool& pool = InstInstance::Get().instPool();
    // The result tells whether the pool is now empty: 3 - 2 leaves one, so false; the second call
    // takes the last and returns true.
    EXPECT_FALSE(pool.ClearByStep(2));
    EXPECT_FALSE(objs[0]);
    EXPECT_FALSE(objs[1]);
    EXPECT_TRUE(objs[2]);
    EXPECT_TRUE(pool.ClearByStep(2));
    // The progress lines are logged at error level or above, which is why the capture holds them.
    EXPECT_EQ(errors, (std::vector<std::string>{"ClearByStep remains:1", "ClearByStep remains:0"}));
}

TEST_F(InstantiatorTest, AnObjectRenamedBeforeRecyclingIsNotServedForItsAddress) {
    Ref<GameObject> fx = Make("Fx");
    // A pooled object is filed under its current name, so after renaming it no longer answers for
    // "Fx".
    fx->SetName("Renamed");
    InstInstance::Recycle(fx.Get());
    Ref<GameObject> fresh = Make("Fx");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, fx);
}

TEST_F(InstantiatorTest, ADestroyedPooledObjectIsSkipped) {
    Ref<GameObject> a = Make("Fx"), b = Make("Fx");
    InstInstance::Recycle(a.Get());
    InstInstance::Recycle(b.Get());
    // Destroyed directly, not through the pool, so the next request has to pass over a and give b.
    Destroy(a.Get());
    EXPECT_EQ(Make("Fx"), b);
}

TEST_F(InstantiatorTest, CloseCancelsEveryQueuedCaller) {
    std::vector<Task<Ref<GameObject>>> waiting;
    // No tick runs here, so all three requests are still queued and no load has begun when Close
    // is called.
    for (int i = 0; i < 3; ++i) waiting.push_back(InstInstance::Instantiate<GameObject>("Fx"));
    EXPECT_EQ(InstInstance::Get().queued(), 3u);
    InstInstance::Close();
    EXPECT_EQ(InstInstance::Get().queued(), 0u);
    for (auto& t : waiting) {
        ASSERT_TRUE(RunUntilDone(e, t));
        EXPECT_THROW(t.Result(), OperationCanceled);
    }
    EXPECT_EQ(pipeline->loads, 0);
    EXPECT_TRUE(Make("Fx"));  // the library goes on working after a Close
}

TEST_F(InstantiatorTest, ALoadThatFinishesAfterCloseCreatesNothing) {
    pipeline->immediate = false;
    pipeline->honourCancel = false;  // a back end that cannot stop its load
    auto task = InstInstance::Instantiate<GameObject>("Fx");
    e.Tick(0.0f);  // started: loading
    ASSERT_EQ(pipeline->pendingCount(), 1u);
    // Taken while the load is pending, so a copy made by the late completion would raise the
    // count.
    const size_t before = e.liveObjectCount();
    int created = 0;
    InstInstance::RegisterLoadedEvent([&](const std::string&, GameObject&) { ++created; });
    InstInstance::Close();
    pipeline->FinishPending();
    // Gives the late completion frames in which a copy could wrongly appear.
    for (int i = 0; i < 3; ++i) e.Tick(0.0f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), OperationCanceled);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(e.liveObjectCount(), before);
}

TEST_F(InstantiatorTest, StartingStopsForTheFrameOnceTheRealTimeBudgetIsSpent) {
    // Every copy costs 0.2 s of real time; the budget is 0.5 s a frame.
    pipeline->Add("Heavy", [this](GameObject&) { ce.clock->Advance(0.2); });
    ASSERT_TRUE(Make("Heavy"));  // the template is now kept, so copies are made at once
    std::vector<Task<Ref<GameObject>>> tasks;
    for (int i = 0; i < 5; ++i) tasks.push_back(InstInstance::Instantiate<GameObject>("Heavy"));
    auto done = [&] { return std::count_if(tasks.begin(), tasks.end(), [](auto& t) { return t.IsDone(); }); };
    e.Tick(0.0f);  // starts three: 0, 0.2 and 0.4 s in; at 0.6 s it stops
    EXPECT_EQ(InstInstance::Get().queued(), 2u);
    // The budget starts afresh, and the remaining two cost 0.4 s together, so both start.
    e.Tick(0.0f);
    EXPECT_EQ(InstInstance::Get().queued(), 0u);
    e.Tick(0.0f);
    EXPECT_EQ(done(), 5);
}

TEST_F(InstantiatorTest, AFixedPeakLoadStartsThatManyPerFrame) {
    // Replaces the fixture's setting with two starts a frame, so five queued requests shrink to 3,
    // then 1.
    InstInstance::Init(2, pipeline);
    for (int i = 0; i < 5; ++i) InstInstance::Instantiate<GameObject>("Fx").Forget();
    e.Tick(0.0f);
    EXPECT_EQ(InstInstance::Get().queued(), 3u);
    e.Tick(0.0f);
    EXPECT_EQ(InstInstance::Get().queued(), 1u);
}

TEST_F(InstantiatorTest, APoolHandOutPastTheBudgetCostsAFrame) {
    Ref<GameObject> fx = Make("Fx");
    InstInstance::Recycle(fx.Get());
    ce.clock->Advance(0.1);  // more than 0.0625 s since this frame's processing began
    auto task = InstInstance::Instantiate<GameObject>("Fx");
    EXPECT_FALSE(task.IsDone());
    EXPECT_TRUE(fx->activeSelf());  // handed out already; the caller resumes next frame
    // A zero-length tick is enough: the caller waits for a frame, not for time to pass.
    e.Tick(0.0f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), fx);
}

TEST_F(InstantiatorTest, FixedStepServesEvenPooledObjectsThroughTheQueue) {
    Ref<GameObject> fx = Make("Fx");
    InstInstance::Recycle(fx.Get());
    // Without this, a pooled object inside the budget is returned within the call; fixed step
    // makes the request wait its turn.
    InstInstance::Get().SetFixedStep(true);
    auto task = InstInstance::Instantiate<GameObject>("Fx");
    EXPECT_FALSE(task.IsDone());
    ASSERT_TRUE(RunUntilDone(e, task));
    EXPECT_EQ(task.Result(), fx);
}

TEST_F(InstantiatorTest, SeveralAddressesAtOnceKeepTheirOrder) {
    // An unknown address leaves an empty Ref in its own slot, so results still line up with the
    // addresses by index.
    auto task = InstInstance::Instantiate<GameObject>(std::vector<std::string>{"Grid", "Nowhere", "Fx"});
    ASSERT_TRUE(RunUntilDone(e, task));
    auto results = task.Result();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0]->name(), "Grid");
    EXPECT_FALSE(results[1]);
    EXPECT_EQ(results[2]->name(), "Fx");
}

TEST_F(InstantiatorTest, PreloadTellsWhetherEveryTemplateExists) {
    auto all = InstInstance::Preload({"Fx", "Grid"});
    ASSERT_TRUE(RunUntilDone(e, all));
    EXPECT_TRUE(all.Result());
    auto some = InstInstance::Preload({"Fx", "Nowhere"});
    ASSERT_TRUE(RunUntilDone(e, some));
    EXPECT_FALSE(some.Result());
    // Three loads: Fx and Grid, then Nowhere, since a failed load is counted too.
    EXPECT_EQ(pipeline->loads, 3);  // Fx was kept from the first preload
}

TEST_F(InstantiatorTest, ASequenceIsRecycledInOrder) {
    auto task = InstInstance::Instantiate<Hook>(std::vector<std::string>{"Fx", "Fx"});
    ASSERT_TRUE(RunUntilDone(e, task));
    std::vector<Hook*> hooks;
    for (auto& h : task.Result()) hooks.push_back(h.Get());
    InstInstance::Recycle(hooks);
    EXPECT_EQ(hooks[0]->recycled, 1);
    EXPECT_EQ(hooks[1]->recycled, 1);
    // Ids are filed in recycling order, oldest first, so this also shows that the vector was
    // walked from the front.
    EXPECT_EQ(InstInstance::Get().instPool().IdsOf("Fx"),
              (std::deque<int>{hooks[0]->gameObject().InstanceId(), hooks[1]->gameObject().InstanceId()}));
}
