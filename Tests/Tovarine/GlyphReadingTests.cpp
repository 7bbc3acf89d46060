/*
 * Checks what reading a GLIF document puts into a glyph and sends to a pen. The fixture hands raw
 * bytes straight to the glyph set, so no file or contents entry is needed, and keeps the resulting
 * glyph and the recorded calls for the test to inspect. Further tests cover malformed input, what
 * is left behind after a failure, and filling a client's own glyph object, which goes through a
 * listed file instead.
 */
#include <Helpers/Failures.h>
#include <Helpers/Outlines.h>
#include <Helpers/Source.h>
#include <Tovarine/GlyphSet.h>

using namespace Tovarine;
using namespace std::literals;

namespace {

struct GlyphReading : testing::Test {
    void readFile(std::string_view file) {
        // Starting from an empty glyph and pen matters for the failure tests: whatever they find
        // afterwards came from this read and not from an earlier one.
        glyph = {};
        pen = {};
        GlyphSet(source / "glyphs/", UFOFormatVersion::version3)
            .readGlyph(bytesOf(file), glyph, pen);
    }

    // Gives back the fixture's own glyph, so a reference kept from one read changes with the next.
    const Glyph& read(std::string_view content) {
        readFile(Xml::element("glyph", content));
        return glyph;
    }

    Source source;
    Glyph glyph;
    RecordingPen pen;
};

struct MockGlyph : FSGlyph {
    MOCK_METHOD(double, width, (), (const, override));
    MOCK_METHOD(void, setWidth, (double), (override));
    MOCK_METHOD(double, height, (), (const, override));
    MOCK_METHOD(void, setHeight, (double), (override));
    MOCK_METHOD(std::vector<std::uint32_t>, unicodes, (), (const, override));
    MOCK_METHOD(void, setUnicodes, (std::vector<std::uint32_t>), (override));
    MOCK_METHOD(std::string, note, (), (const, override));
    MOCK_METHOD(void, setNote, (std::string), (override));
    MOCK_METHOD(Bytes, lib, (), (const, override));
    MOCK_METHOD(void, setLib, (Bytes), (override));
    MOCK_METHOD(Dictionary, image, (), (const, override));
    MOCK_METHOD(void, setImage, (Dictionary), (override));
    MOCK_METHOD(std::vector<Dictionary>, guidelines, (), (const, override));
    MOCK_METHOD(void, setGuidelines, (std::vector<Dictionary>), (override));
    MOCK_METHOD(std::vector<Dictionary>, anchors, (), (const, override));
    MOCK_METHOD(void, setAnchors, (std::vector<Dictionary>), (override));
};

} // namespace

TEST_F(GlyphReading, FillsTheRecord) {
    // The root's name and format number are not checked. The lone <guideline/> has no attributes
    // and adds no entry, and height, note and image are left unset even though the file gives
    // them.
    readFile(R"(<?xml version="1.0" encoding="UTF-8"?>
        <anything format="9">
          <advance width="512.5" height="700"/>
          <unicode hex="1f600"/> <unicode hex="+0041"/>
          <?advance not an element?>
          <note>unread</note> <image fileName="unread.png"/> <unknown/>
          <guideline x="10" name="stem"/> <guideline/>
          <anchor name="1" y="-2.5"/>
          <lib>
            <dict> <key>a&amp;b&#13;</key> <string> </string> </dict>
          </lib>
        </anything>)");
    EXPECT_EQ(glyph.width, 512.5);
    EXPECT_EQ(glyph.unicodes, (std::vector<char32_t>{0x1F600, 0x41}));
    EXPECT_EQ(glyph.guidelines, (std::vector{Dictionary{{"x", 10.0}, {"name", "stem"}}}));
    // Attribute text that parses as a number is stored as one, so even the name "1" becomes 1.0.
    EXPECT_EQ(glyph.anchors, (std::vector{Dictionary{{"name", 1.0}, {"y", -2.5}}}));
    // The lib is kept as XML text. Blanks between elements go, but the blank inside <string> is
    // content and stays, and the escapes survive.
    EXPECT_EQ(textOf(glyph.lib.value()), "<dict><key>a&amp;b&#13;</key><string> </string></dict>");
    EXPECT_FALSE(glyph.height || glyph.note || glyph.image);
}

TEST_F(GlyphReading, TellsAbsentFromEmpty) {
    EXPECT_FALSE(read("").unicodes);
    EXPECT_FALSE(read("\n  ").unicodes);
    read("<!-- a node -->");
    // Any node other than blank text inside the root, even a comment, makes these three lists
    // present though empty. A root with no such node leaves them absent.
    EXPECT_TRUE(glyph.unicodes && glyph.guidelines && glyph.anchors);
    EXPECT_FALSE(glyph.width);

    // A missing width counts as 0, but one that is not a number leaves the field unset.
    EXPECT_EQ(read("<advance/>").width, 0);
    EXPECT_FALSE(read("<advance width='abc'/>").width);
    EXPECT_FALSE(read("<advance width=''/>").width);
    // Only the first node inside <lib> is considered, and here that is a comment.
    EXPECT_FALSE(read("<lib><!-- first --><dict/></lib>").lib);
}

TEST_F(GlyphReading, DrivesThePen) {
    // Missing or unreadable coordinates become 0. Type and smooth are matched exactly, so "Curve"
    // gives an off-curve point and "true" is not smooth. A contour whose only node is one point is
    // skipped, yet a comment beside the point is enough for it to be drawn. Component values that
    // are missing or unreadable fall back to the identity transformation.
    const std::vector<std::pair<std::string, const char*>> cases{
        {Xml::contour("1 2 move, 3 4 line, 5 6, 7 8 curve, 9 0 qcurve"),
         "[(1,2 move)(3,4 line)(5,6 offcurve)(7,8 curve)(9,0 qcurve)]"},
        {"<contour identifier='c'><point smooth='yes' name='n' identifier='p' type='line'/>"
         "<other x='abc' y='1e2' type='Curve' smooth='true' xx='9'/></contour>",
         "[(0,0 line smooth name=n)(0,100 offcurve)]"},
        {"<contour>\n <point x='1'/>\n </contour>", ""},
        {"<contour><point x='1'/><!-- a second node --></contour>", "[(1,0 offcurve)]"},
        {"<contour/><contour>\n</contour>", "[][]"},
        {"<component/><unknown/><?contour?>", "{ 1 0 0 1 0 0}"},
        {Xml::component("a",
                        "yOffset='7' xOffset='6' yScale='5' yxScale='4' xyScale='3' xScale='2'"),
         "{a 2 3 4 5 6 7}"},
        {Xml::component("a", "xScale='abc' xOffset='abc' identifier='i'") + "<contour/>",
         "{a 1 0 0 1 0 0}[]"},
    };
    for (const auto& [outline, calls] : cases) {
        read(Xml::outline(outline));
        EXPECT_EQ(pen.calls(), calls) << outline;
    }
}

TEST_F(GlyphReading, ReadsOtherEncodings) {
    const std::u16string_view utf16 = u"\uFEFF<glyph><advance width='7'/></glyph>";
    // The length is in bytes, two for each UTF-16 unit. The units are in the machine's own byte
    // order, which the leading mark tells the reader.
    readFile({reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2});
    EXPECT_EQ(glyph.width, 7);
    readFile("<?xml version='1.0' encoding='ISO-8859-1'?><g><anchor name='\xE9'/></g>");
    EXPECT_EQ(glyph.anchors, (std::vector{Dictionary{{"name", "\u00E9"}}}));
}

TEST_F(GlyphReading, RefusesASecondOfASingleElement) {
    // Notes and images are counted too, although their content is not stored.
    const std::vector<std::pair<const char*, GlifError::Case>> cases{
        {"<outline/>", GlifError::moreThanOneOutline},
        {"<advance/>", GlifError::moreThanOneAdvance},
        {"<image/>", GlifError::moreThanOneImage},
        {"<note/>", GlifError::moreThanOneNote},
        {"<lib/>", GlifError::moreThanOneLib}};
    for (const auto& test : cases) {
        EXPECT_FAILURE(read(Xml::repeat(test.first, 2)), failsWith(GlifError(test.second)));
    }
}

TEST_F(GlyphReading, RefusesABadOrRepeatedCodePoint) {
    // Code points are compared by value, so 0041 repeats 41. D800 is a surrogate and 110000 lies
    // past the last code point, 10FFFF. 100000042 would shrink to 42 if it were cut to 32 bits, so
    // overflow has to be detected.
    for (const std::string hex : {"hex='0041'", "hex='D800'", "hex='110000'", "hex='-1'",
                                  "hex='0x42'", "hex='100000042'", "hex=''", ""}) {
        EXPECT_FAILURE(read("<unicode hex='41'/><unicode " + hex + "/>"),
                       failsWith(GlifError(GlifError::illegalUnicodeValue)))
            << hex;
    }
}

TEST_F(GlyphReading, KeepsWhatCameBeforeAFailure) {
    EXPECT_THROW(read("<unicode hex='41'/><advance width='5'/><lib><dict/></lib>"
                      "<outline><contour/></outline><advance width='6'/>"),
                 GlifError);
    EXPECT_EQ(glyph.width, 5);
    EXPECT_TRUE(glyph.lib);
    // Width and lib are stored as their elements are met, but the code points are handed over only
    // at the end, which the second <advance> prevents.
    EXPECT_FALSE(glyph.unicodes);
    EXPECT_EQ(pen.calls(), "[]");

    // XML errors differ from GLIF errors: the whole text must parse before anything is stored or
    // drawn, so even the complete <advance> in the last file leaves no trace.
    for (const char* file : {"", "junk", "<glyph><advance width='5'/><outline><contour/>"}) {
        EXPECT_THROW(readFile(file), XmlError) << file;
        EXPECT_FALSE(glyph.width);
        EXPECT_EQ(pen.calls(), "");
    }
}

TEST_F(GlyphReading, FillsAClientsGlyphInOrderAndOnlyOnSuccess) {
    source.setGlyphs(
        {{"good", "<anchor x='1'/><lib><dict/></lib><unicode hex='41'/><advance width='5'/>"},
         {"bad", "<advance width='5'/><unicode/>"}});
    const GlyphSet glyphSet(source / "glyphs/", UFOFormatVersion::version3);
    NullPen nullPen;
    testing::StrictMock<MockGlyph> client;
    // A strict mock fails on calls nobody expects, so this also shows that no setter runs for a
    // bad glyph, not even for the width that precedes the fault.
    EXPECT_THROW(glyphSet.readGlyph("bad", client, nullPen), GlifError);

    // The setters follow a fixed order rather than the file's, where the anchor comes first and
    // the advance last. Guidelines are set to an empty list although the file has none, while
    // height, note and image are not set at all.
    const testing::InSequence inOrder;
    EXPECT_CALL(client, setWidth(5));
    EXPECT_CALL(client, setUnicodes(testing::ElementsAre(0x41)));
    EXPECT_CALL(client, setLib(bytesOf("<dict/>")));
    EXPECT_CALL(client, setGuidelines(testing::IsEmpty()));
    EXPECT_CALL(client, setAnchors(testing::SizeIs(1)));
    glyphSet.readGlyph("good", client, nullPen);
}
