/*
 * Checks when an observer's callback runs after changes to the values that a tracked build read.
 */
#include <Platform/Observation.h>

#include <gtest/gtest.h>

using namespace Platform;

namespace {

struct Observation : testing::Test {
    Observed<int> first;
    Observed<int> second;
    int changes = 0;
    Observer observer{[this] { ++changes; }};
};

} // namespace

TEST_F(Observation, TellsOnceOfAChangeToWhatWasRead) {
    observer.track([&] { first.get(); });
    second.get();
    second.set(1);
    // No change, as the value is 0 already.
    first.set(0);
    EXPECT_EQ(changes, 0);
    first.set(1);
    first.set(2);
    EXPECT_EQ(changes, 1);

    observer.track([&] { first.get(); });
    // `modify` tells even when the value stays the same.
    first.modify([](int&) {});
    EXPECT_EQ(changes, 2);
}

TEST_F(Observation, DependenciesEndWithTheNextBuildOrTheObserver) {
    observer.track([&] { first.get(); });
    observer.track([&] {
        // This observer dies with the statement, and its dependency on `first` too.
        Observer([] { FAIL(); }).track([&] { first.get(); });
        second.get();
    });
    first.set(1);
    EXPECT_EQ(changes, 0);
    second.set(1);
    EXPECT_EQ(changes, 1);
}
