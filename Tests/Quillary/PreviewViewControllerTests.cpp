/*
 * Drives preview requests through the event loop and inspects what they leave behind: the hosting
 * views inside the controller's view, its current model and the logged messages. The fixture
 * catches the log for the length of a test and offers two sources, one with a drawable glyph and
 * one without layers.
 */
#include <Helpers/Pictures.h>
#include <Helpers/Source.h>
#include <Platform/HostingView.h>
#include <Quillary/PreviewViewController.h>
#include <Shared/QuillaryView.h>

#include <QCoreApplication>

#include <gmock/gmock.h>

using namespace Quillary;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Global because Qt takes a plain function pointer as its handler, so the lambda below can capture
// nothing.
std::vector<std::string> messages;

struct Controller : testing::Test {
    Controller() {
        messages.clear();
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                  const QString& text) {
            if (context.category == std::string_view("Quillary.PreviewProvider")) {
                const char* const level = type == QtCriticalMsg ? "error " : "other ";
                messages.push_back((type == QtDebugMsg ? "debug " : level) + text.toStdString());
            }
        });
        drawn.setGlyphs({{"A", Xml::boxGlyph(500, 0, 0, 500, 500)}});
        layerless.setLayers({});
    }

    ~Controller() override {
        // The handler and the filter rules belong to the whole process and would otherwise reach
        // into later tests.
        qInstallMessageHandler(nullptr);
        QLoggingCategory::setFilterRules({});
    }

    /// Makes a request, which must complete later, once, and without an error.
    void request(const std::filesystem::path& url) {
        int completions = 0;
        controller->preparePreviewOfFileAtURL(url, [&](const std::exception_ptr& error) {
            EXPECT_FALSE(error);
            ++completions;
            // Taken inside the completion, so that a view installed only afterwards would be
            // missed.
            viewsAtCompletion = hostingViews();
        });
        EXPECT_EQ(completions, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(completions, 1);
    }

    QList<QWidget*> hostingViews() const {
        // Direct children only, since a hosting view has a child widget of its own.
        return controller->view().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }

    QRect ink() const {
        controller->view().resize(210, 120);
        controller->view().show();
        return inkBounds(controller->view().grab().toImage());
    }

    std::shared_ptr<PreviewViewController> controller = std::make_shared<PreviewViewController>();
    QList<QWidget*> viewsAtCompletion;
    Source drawn;
    Source layerless;
};

} // namespace

TEST_F(Controller, InstallsAViewOfTheModelBeforeCompleting) {
    EXPECT_FALSE(controller->currentUFO());
    request(drawn.path());
    ASSERT_THAT(viewsAtCompletion, SizeIs(1));
    QWidget& root = dynamic_cast<Platform::HostingView&>(*viewsAtCompletion[0]).rootView();
    EXPECT_EQ(dynamic_cast<QuillaryView&>(root).ufo(), controller->currentUFO());
    EXPECT_FALSE(ink().isEmpty());
    EXPECT_THAT(messages, IsEmpty()) << "debug is off until it is enabled";
}

TEST_F(Controller, OnlyLogsASourceWithoutADefaultLayer) {
    QLoggingCategory::setFilterRules("Quillary.PreviewProvider.debug=true");
    // The added separator leaves the path without a file name, yet the log has to show the
    // directory's.
    request(layerless.path() / "");
    EXPECT_THAT(
        messages,
        ElementsAre(
            "debug Previewing : " + layerless.path().filename().string(),
            "error Error preparing preview : Tovarine.UFOError 13 (defaultLayerNotDefined)"));
    EXPECT_THAT(hostingViews(), IsEmpty());
    EXPECT_FALSE(controller->currentUFO());
}

TEST_F(Controller, AFailedRequestLeavesTheEarlierPreview) {
    request(drawn.path());
    const std::shared_ptr<UFO> first = controller->currentUFO();
    request(layerless.path());
    EXPECT_EQ(controller->currentUFO(), first);
    EXPECT_THAT(hostingViews(), SizeIs(1));
}

TEST_F(Controller, ALaterPreviewCoversTheEarlierEvenIfItIsEmpty) {
    request(drawn.path());
    const std::weak_ptr<UFO> first = controller->currentUFO();
    EXPECT_FALSE(ink().isEmpty());

    // Nothing was written at this path. It loads as an empty model, with no error logged.
    request(drawn / "unreadable");
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_NE(controller->currentUFO(), first.lock());
    // No longer the current model, it lives on with the view that was covered; the test itself
    // holds only a weak reference.
    EXPECT_FALSE(first.expired());
    EXPECT_TRUE(ink().isEmpty());
    ASSERT_THAT(hostingViews(), SizeIs(2));
    for (const QWidget* view : hostingViews()) {
        // `ink` gave the controller's view this size, and both views must fill it.
        EXPECT_EQ(view->geometry(), QRect(0, 0, 210, 120));
    }
}
