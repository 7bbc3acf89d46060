/*
 * Runs a preview request whose controller throws, and follows the controller's lifetime and the
 * completion's error.
 */
#include <Platform/Previewing.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Platform;

TEST(Previewing, ARequestKeepsItsControllerAliveAndPassesAFailureOn) {
    struct Failing : PreviewingController {
        void preparePreviewOfFile(const std::filesystem::path&) override {
            throw std::runtime_error("no");
        }
    };
    auto controller = std::make_shared<Failing>();
    const std::weak_ptr<Failing> watched = controller;
    std::vector<std::exception_ptr> completions;
    controller->preparePreviewOfFileAtURL(
        "any", [&](const std::exception_ptr& error) { completions.push_back(error); });
    // From here only the pending request can keep the controller alive.
    controller.reset();
    EXPECT_FALSE(watched.expired());
    EXPECT_TRUE(completions.empty());

    // The work runs in the event loop: it completes with the exception, then lets the controller
    // go.
    QCoreApplication::processEvents();
    ASSERT_EQ(completions.size(), 1);
    EXPECT_TRUE(completions.front());
    EXPECT_TRUE(watched.expired());
}
