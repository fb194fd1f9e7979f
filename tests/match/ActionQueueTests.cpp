/*
 * Tests the order in which ActionManager starts, updates, drops and stops actions, above all when
 * a finishing action changes the queue from inside an update. Probes write their starts and
 * updates to a shared journal. Each table case queues its probes, runs a set number of updates and
 * compares the journal, the count and the head that is left. A separate test covers the stopping
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/Action.h"

namespace V2 = OrvaneGames::Bocce::V2;

namespace {

using Journal = std::vector<std::string>;

// Records every start and update; a hook may finish it or re-enter the queue, as completions do.
struct Probe : V2::Action {
    Probe(std::string n, Journal& j) : name(std::move(n)), journal(j) {}
    std::string name;
    Journal& journal;
    int updatesBeforeDone = -1;  // -1: never done by itself; 0: done inside OnStart
    std::function<void(V2::ActionManager&)> onDone;
    // Null until OnStart; Finish hands it to onDone, so a probe with a hook must be started before
    // it finishes.
    V2::ActionManager* manager = nullptr;

    void OnStart(V2::ActionManager& m) override {
        Action::OnStart(m);
        manager = &m;
        // Written before Finish, so that entries made by a nested update come after this one.
        journal.push_back(name + ".start");
        if (updatesBeforeDone == 0) Finish();
    }
    void Update() override {
        journal.push_back(name + ".update");
        // Counts down: from 2, the first update leaves 1 and the second finishes. Values of 0 and
        // -1 never finish here.
        if (updatesBeforeDone > 0 && --updatesBeforeDone == 0) Finish();
    }
    void Finish() {
        // Set before the hook runs, so a queue re-entered from the hook already sees this action
        // as done.
        isDone = true;
        if (onDone) onDone(*manager);
    }
};

struct QueueCase {
    const char* name;
    // Queues the actions; gives nothing.
    std::function<void(V2::ActionManager&, Journal&)> setUp;
    int updates;  // ActionManager::Update calls
    Journal expected;
    int remaining;
    const char* head;  // name of the head action left, or null
};

std::shared_ptr<Probe> Make(const char* name, Journal& journal, int updatesBeforeDone = -1) {
    auto probe = std::make_shared<Probe>(name, journal);
    probe->updatesBeforeDone = updatesBeforeDone;
    return probe;
}

// As a game type does on a completion: clear, queue the next action, step the queue at once.
std::function<void(V2::ActionManager&)> StartNext(std::vector<std::shared_ptr<Probe>> next) {
    // The copied list keeps the next actions alive until the completion. The Update below runs
    // nested inside the manager's outer Update.
    return [next](V2::ActionManager& m) {
        m.StopClearAllActions();
        for (const auto& action : next) m.Add(action);
        m.Update();
    };
}

TEST(ActionQueue, ReentrancyCases) {
    const std::vector<QueueCase> cases = {
        {"only the head runs",
         [](V2::ActionManager& m, Journal& j) {
             // The first call starts and updates a, the second only updates it. While a is
             // unfinished b never starts, so both remain.
             m.Add(Make("a", j));
             m.Add(Make("b", j));
         },
         2,
         {"a.start", "a.update", "a.update"},
         2,
         "a"},
        {"a new action is advanced twice in its first call",
         [](V2::ActionManager& m, Journal& j) { m.Add(Make("a", j)); },
         1,
         {"a.start", "a.update"},
         1,
         "a"},
        {"done in OnStart: removed without Update, the next starts in the same call",
         [](V2::ActionManager& m, Journal& j) {
             m.Add(Make("a", j, 0));
             m.Add(Make("b", j));
         },
         1,
         {"a.start", "b.start", "b.update"},
         1,
         "b"},
        {"null and finished actions are dropped",
         [](V2::ActionManager& m, Journal& j) {
             m.Add(nullptr);
             auto done = Make("done", j);
             // Finished before it is queued, so it must leave no entry in the journal, not even a
             // start.
             done->isDone = true;
             m.Add(done);
             m.Add(Make("b", j));
         },
         1,
         {"b.start", "b.update"},
         1,
         "b"},
        {"a completion inside the running head leaves only the new action, advanced three times",
         [](V2::ActionManager& m, Journal& j) {
             // Call 1 starts and updates sym. In call 2 sym finishes, the nested update starts and
             // updates turn, and the outer call then updates turn once more.
             auto sym = Make("sym", j, 2);
             sym->onDone = StartNext({Make("turn", j)});
             m.Add(sym);
         },
         2,
         {"sym.start", "sym.update", "sym.update", "turn.start", "turn.update", "turn.update"},
         1,
         "turn"},
        {"a node removed by a nested clear is not removed again",
         [](V2::ActionManager& m, Journal& j) {
             auto sym = Make("sym", j, 1);
             // The nested update runs quick, which finishes in its start, then starts and updates
             // turn; stale went with the clear. If the outer call then removed a head for sym
             // again, turn would be lost and the count would be 0.
             sym->onDone = StartNext({Make("quick", j, 0), Make("turn", j)});
             m.Add(sym);
             m.Add(Make("stale", j));
         },
         1,
         {"sym.start", "sym.update", "quick.start", "turn.start", "turn.update", "turn.update"},
         1,
         "turn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the manager so that it outlives the queued probes, which hold a
        // reference to it.
        Journal journal;
        V2::ActionManager manager;
        c.setUp(manager, journal);
        for (int i = 0; i < c.updates; ++i) manager.Update();
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(manager.Count(), c.remaining);
        auto* head = dynamic_cast<Probe*>(manager.Head());
        if (c.head) {
            // Ends the test here on null, before the next line reads the name.
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(head->name, c.head);
        } else {
            EXPECT_EQ(head, nullptr);
        }
    }
}

TEST(ActionQueue, StopClearAllActionsStopsEveryActionHeadFirst) {
    // No update is ever run, so this also shows that actions which have not started are stopped.
    struct Stopping : V2::Action {
        Stopping(int i, std::vector<int>& s) : id(i), stops(s) {}
        int id;
        std::vector<int>& stops;
        void Stop() override { stops.push_back(id); }
    };
    std::vector<int> stops;
    V2::ActionManager manager;
    for (int i = 0; i < 3; ++i) manager.Add(std::make_shared<Stopping>(i, stops));
    manager.StopClearAllActions();
    EXPECT_EQ(stops, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(manager.Count(), 0);
}

}  // namespace
