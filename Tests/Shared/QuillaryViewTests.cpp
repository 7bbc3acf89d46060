/*
 * Opens the whole preview in a window and checks it from outside: by its pixels, its child widgets
 * and the layers that it read. `open` loads the model from a source on disk, puts a recording
 * reader in place and only then makes the view, so that `reads` covers the view's first read as
 * well. Updates after a resize or a change to the model wait for the event loop, which `settle`
 * runs. The box of A is 1000 units wide in the front layer and 200 in the back one, so the width
 * of the ink tells the layer.
 */
#include <Helpers/Pictures.h>
#include <Helpers/Source.h>
#include <Platform/HostingView.h>
#include <Shared/QuillaryView.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <gmock/gmock.h>

using namespace Quillary;
using testing::ElementsAre;
using testing::SizeIs;
using Xml::entry;

namespace {

/// Notes each layer that is opened.
struct WatchedReader : Tovarine::UFOReader {
    using UFOReader::UFOReader;

    Tovarine::GlyphSet glyphSet(const std::optional<Name>& layerName) const override {
        reads.push_back(layerName.value_or("(none)"));
        return UFOReader::glyphSet(layerName);
    }

    mutable std::vector<Name> reads;
};

struct RootView : testing::Test {
    RootView() {
        source.setLayers({{"back", "glyphs.back"}, {"front", "glyphs"}});
        source.setGlyphs({{"A", Xml::boxGlyph(1000, 0, 0, 1000, 600)}});
        source.setGlyphs({{"A", Xml::boxGlyph(1000, 0, 0, 200, 600)}}, "glyphs.back");
    }

    void open(QSize size, const Source& from) {
        // The old view goes before the model and reader that it uses are replaced.
        window.reset();
        ufo = std::make_shared<UFO>(from.path());
        reader = std::make_shared<WatchedReader>(from.path());
        ufo->ufoReader.set(reader);
        window.emplace(std::make_unique<QuillaryView>(ufo));
        window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*window));
        settle();
    }

    void open(QSize size) { open(size, source); }

    void openLongGrid() {
        source.setLib(Xml::listEntry("public.glyphOrder", std::vector<std::string>(500, "A")));
        open({800, 400});
    }

    void resize(QSize size) {
        window->resize(size);
        settle();
    }

    static void settle() {
        // Handling one round of events can post more, which the next round picks up.
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
        }
    }

    // There has to be such a child, as the result is dereferenced at once.
    template <typename Widget>
    Widget& the() {
        return *window->findChild<Widget*>();
    }

    // The root view hands its keyboard focus to the widget that draws, which is how it is found
    // here.
    QWidget& area() { return *window->rootView().focusProxy(); }
    QScrollBar& scrollBar() { return *area().findChild<QScrollBar*>(); }

    QImage drawn() {
        QRect rect = area().geometry();
        // A visible scroll bar is cut off, or it would count as ink.
        rect.setWidth(rect.width() - (scrollBar().isVisible() ? scrollBar().width() : 0));
        return window->grab(rect).toImage();
    }

    void press(Qt::Key key) {
        QTest::keyClick(window->windowHandle(), key);
        settle();
    }

    Source source;
    std::shared_ptr<UFO> ufo;
    std::shared_ptr<WatchedReader> reader;
    // Declared last and so destroyed first, while the model and the source still exist.
    std::optional<Platform::HostingView> window;
};

} // namespace

TEST_F(RootView, TheWholeSizeSetsTheClassAndTheAreaSetsTheScale) {
    open({202, 400});
    EXPECT_EQ(area().geometry(), QRect(0, 0, 202, 400));
    // The width decides: 202 / 1010 = 0.2 points per unit, so the ink is 200 by 120. The line
    // spans 100 to 300, with its baseline at 250.
    EXPECT_EQ(inkBounds(drawn()), QRect(1, 130, 200, 120));

    // Medium, though the area alone would be small. Three lines share its height.
    resize({500, 201});
    const int header = area().y();
    EXPECT_GT(header, 0);
    EXPECT_NEAR(inkBounds(drawn()).width(), 1000.0 * (201 - header) / 3060, 1);

    resize({800, 400});
    // A grid at 50 points per em: the cell starts at 375 and its baseline is 50 down, so 30 points
    // of ink start at 20.
    EXPECT_EQ(inkBounds(drawn()), QRect(375, 20, 50, 30));
    EXPECT_FALSE(scrollBar().isVisible());

    resize({800, 200});
    EXPECT_FALSE(the<QLabel>().isVisible());
    EXPECT_EQ(area().geometry(), QRect(0, 0, 800, 200));
    resize({800, 200 + header});
    EXPECT_EQ(inkBounds(drawn()).width(), 50) << "a new class for an area of the same size";
}

TEST_F(RootView, OnlyFormat3HasAPickerBesideTheName) {
    source.setInfo(entry("familyName", "string", "Quill"));
    open({600, 400});
    // The space that parts family and style stays though the style is missing.
    EXPECT_EQ(the<QLabel>().text(), "Quill ");
    EXPECT_LT(inkBounds(window->grab().toImage(), the<QLabel>().geometry()).left(), 30);
    EXPECT_EQ(the<QComboBox>().width(), 150);
    EXPECT_GT(the<QComboBox>().geometry().right(), 570);

    const Source earlier(2);
    earlier.setInfo(entry("familyName", "string", "Quill"));
    open({600, 400}, earlier);
    EXPECT_FALSE(the<QComboBox>().isVisible());
    EXPECT_NEAR(inkBounds(window->grab().toImage()).center().x(), 300, 5);
}

TEST_F(RootView, ARightToLeftNameStartsAtTheLeftInsetToo) {
    for (const char* name : {"\u05D0\u05D1\u05D2", "\u0642\u0644\u0645"}) {
        source.setInfo(entry("familyName", "string", name) + entry("styleName", "string", "Bold"));
        open({600, 400});
        const QRect ink = inkBounds(window->grab().toImage(), the<QLabel>().geometry());
        // Right-to-left text could align to the right edge; here it has to begin at the left.
        EXPECT_NEAR(ink.left(), 14, 5) << name;
    }
}

TEST_F(RootView, ANameIsOneElidedLineOfPlainText) {
    // Once parsed, the name has markup, line breaks and a great length.
    const std::string name = Xml::repeat("&lt;h1>big\n&lt;/h1>", 500);
    open({600, 400});
    // Measured with an ordinary name, since a long one must not change it.
    const int header = area().y();
    source.setInfo(entry("familyName", "string", name));
    source.setLayers({{name, "glyphs"}});
    open({600, 400});

    EXPECT_EQ(the<QLabel>().textFormat(), Qt::PlainText);
    EXPECT_THAT(the<QLabel>().text().toStdString(),
                testing::AllOf(testing::StartsWith("<h1>big </h1>"), testing::EndsWith("\u2026")));
    EXPECT_LT(the<QComboBox>().itemText(0).size(), 100);
    EXPECT_EQ(area().y(), header);
    // Nor may a long text impose a minimum width on the window.
    resize({10, 10});
    EXPECT_EQ(window->size(), QSize(10, 10));
}

TEST_F(RootView, ThePickerSwitchesLayersByMouseAndKeyboard) {
    open({800, 400});
    auto& picker = the<QComboBox>();
    EXPECT_EQ(picker.count(), 2);
    EXPECT_EQ(picker.currentText(), "front");

    QTest::mouseClick(&picker, Qt::LeftButton);
    QAbstractItemView& list = *picker.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    // The list keeps the order of the layers, so `back` is first although `front` was selected.
    const QPoint back = list.visualRect(list.model()->index(0, 0)).center();
    QTest::mouseMove(list.viewport(), back);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, back);
    settle();
    EXPECT_EQ(inkBounds(drawn()).width(), 10);

    window->hide();
    window->show();
    EXPECT_EQ(picker.currentText(), "back") << "the choice lasts as long as the view";

    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(inkBounds(drawn()).width(), 50);
    EXPECT_THAT(reader->reads, ElementsAre("front", "back", "front"));
}

TEST_F(RootView, OpeningAndEachBurstOfResizesReadTheLayerOnce) {
    openLongGrid();
    EXPECT_THAT(reader->reads, ElementsAre("front"));
    // No events are handled between the nine resizes, so they end in a single read.
    for (int width = 200; width <= 1000; width += 100) {
        window->resize(width, 500);
    }
    settle();
    EXPECT_THAT(reader->reads, SizeIs(2));
}

TEST_F(RootView, TheGridScrollsWithoutReading) {
    openLongGrid();
    ASSERT_TRUE(scrollBar().isVisible());
    press(Qt::Key_Down);
    EXPECT_EQ(scrollBar().value(), scrollBar().singleStep());
    press(Qt::Key_Home);
    press(Qt::Key_PageDown);
    EXPECT_EQ(scrollBar().value(), area().height());

    QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&area(), &wheel);
    const int afterWheel = scrollBar().value();
    EXPECT_GT(afterWheel, area().height());
    // Near the bottom of the bar, below the handle, so the click moves it on.
    QTest::mouseClick(&scrollBar(), Qt::LeftButton, {}, {5, scrollBar().height() - 40});
    EXPECT_GT(scrollBar().value(), afterWheel);

    // The last baseline lies a quarter of an em, 12.5 points, above the end.
    press(Qt::Key_End);
    EXPECT_NEAR(inkBounds(drawn()).bottom() + 1, area().height() - 12.5, 1.5);
    EXPECT_THAT(reader->reads, SizeIs(1));
}

TEST_F(RootView, TheScrollPositionOutlastsResizing) {
    openLongGrid();
    scrollBar().setValue(700);
    // The middle size is medium: there the bar is hidden, yet the position has to come through.
    for (const QSize size : {QSize(900, 500), QSize(500, 400), QSize(750, 300)}) {
        resize(size);
        EXPECT_EQ(scrollBar().isVisible(), size.width() > 700);
    }
    EXPECT_EQ(scrollBar().value(), 700);
}

TEST_F(RootView, FollowsTheFieldsThatItRead) {
    open({800, 400});
    // The picker keeps its chosen layer when the default goes, and follows it from index 1 to 2.
    // None of these three changes causes a new read.
    ufo->defaultLayer.set({});
    ufo->name.set("Renamed");
    ufo->layers.modify([](auto& layers) { layers.insert(layers.begin(), {"new", "glyphs.new"}); });
    settle();
    EXPECT_EQ(the<QLabel>().text(), "Renamed");
    EXPECT_EQ(the<QComboBox>().currentIndex(), 2);
    EXPECT_THAT(reader->reads, SizeIs(1));

    // Both changes come before the events are handled, so they share one read. At 100 points per
    // em the ink is twice as wide.
    ufo->lib.set(Tovarine::Dictionary{{"corvantide.preview.size", 100}});
    ufo->info.set({});
    settle();
    EXPECT_THAT(reader->reads, SizeIs(2));
    EXPECT_EQ(inkBounds(drawn()).width(), 100);
}

TEST_F(RootView, DrawsInThePalettesColours) {
    open({200, 200});
    QPalette dark;
    dark.setColor(QPalette::Base, Qt::darkBlue);
    dark.setColor(QPalette::Text, Qt::yellow);
    window->setPalette(dark);
    // The middle lies inside the glyph's box, and row 2 above it.
    EXPECT_EQ(drawn().pixelColor(100, 100), Qt::yellow);
    EXPECT_EQ(drawn().pixelColor(100, 2), Qt::darkBlue);
}
