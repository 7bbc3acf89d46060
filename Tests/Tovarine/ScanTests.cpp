/*
 * Exercises the lookups a glyph set makes across its .glif files: code points, component
 * references and the character mapping a reader derives. The fixture keeps a source on disk that a
 * test fills first. Most checks then open a new reader, so they see the files as they stand at
 * that moment. Malformed glyph files yield what precedes the error, while missing files and
 * unlisted names are failures.
 */
#include <Helpers/Failures.h>
#include <Helpers/Source.h>
#include <Tovarine/UFOReader.h>

using namespace Tovarine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using Xml::component;

namespace {

using CodePoints = std::vector<std::int64_t>;

struct Scans : testing::Test {
    GlyphSet open() const { return UFOReader(source.path()).glyphSet(); }

    // Replaces the file of a glyph that setGlyphs has just listed, so the order of the two calls
    // matters. The text goes in unwrapped, which lets a case be empty or broken. at() throws when
    // "a" is absent, so a file without code points must still produce an entry.
    CodePoints unicodesOf(std::string_view file) const {
        source.setGlyphs({{"a", ""}});
        source.write("glyphs/a.glif", file);
        return open().unicodes().at("a");
    }

    Source source;
};

} // namespace

TEST_F(Scans, CodePointsAreTakenWhereverAndWhateverTheyAre) {
    // "41" and "0041" are both 0x41 and count once; "zz" and a missing hex are skipped, yet -1 and
    // the surrogate 0xD800 are kept. Scanning ends at the first XML error: after </wrong> the 42
    // is not reached. In the last case &#60; turns into "<", so expanding e yields a real element.
    const std::vector<std::pair<const char*, CodePoints>> cases{
        {"", {}},
        {"<g><unicode hex='41'/><unicode hex='0041'/><unicode hex='zz'/><unicode/></g>", {0x41}},
        {"<g><outline/><lib><unicode\nhex='-1'/></lib><unicode hex='D800'/></g>", {-1, 0xD800}},
        {"<g><unicodes hex='1'/><!-- <unicode hex='2'/> --><unicode a='>' hex='3'/></g>", {3}},
        {"<g><unicode hex='41'/><unicode hex='42", {0x41}},
        {"<g><unicode hex='41'/></wrong><unicode hex='42'/></g>", {0x41}},
        {"<unicode hex='41'/>", {0x41}},
        {"<!DOCTYPE g [<!ENTITY e \"&#60;unicode hex='41'/>\">]><g>&e;</g>", {0x41}},
    };
    for (const auto& [file, codePoints] : cases) {
        EXPECT_EQ(unicodesOf(file), codePoints) << file;
    }
    // The view counts 16-bit units, hence the doubled length in bytes. The byte order is the
    // machine's own, and the leading mark tells the parser which.
    const std::u16string_view utf16 = u"\uFEFF<g><unicode hex='41'/></g>";
    EXPECT_THAT(unicodesOf({reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2}),
                ElementsAre(0x41));
}

TEST_F(Scans, EntitiesAreBoundedAndNeverExternal) {
    const auto document = [](const std::string& declarations) {
        return "<!DOCTYPE g [" + declarations + "]><g>&e0;<unicode hex='41'/></g>";
    };
    // Each entity repeats the next one, and the last is plain text: tower(2, 3) makes e0 expand to
    // nine copies of "text".
    const auto tower = [](int levels, std::size_t uses) {
        std::ostringstream declarations;
        for (int level = 0; level < levels; ++level) {
            const std::string next = std::string("&e").append(std::to_string(level + 1)) + ";";
            declarations << "<!ENTITY e" << level << " '" << Xml::repeat(next, uses) << "'>";
        }
        declarations << "<!ENTITY e" << levels << " 'text'>";
        return declarations.str();
    };
    // The first tower would expand to 10^30 copies, the second does not grow but nests 200,000
    // deep. Both stop the scan at &e0;, before the element behind it, so the result is empty.
    EXPECT_THAT(unicodesOf(document(tower(30, 10))), IsEmpty());
    EXPECT_THAT(unicodesOf(document(tower(200'000, 1))), IsEmpty());

    source.write("outside.xml", "<unicode hex='42'/>");
    // An external entity is passed over without ending the scan: 0x41 behind it is found, and 0x42
    // from the other file is not.
    EXPECT_THAT(
        unicodesOf(document("<!ENTITY e0 SYSTEM '" + (source / "outside.xml").string() + "'>")),
        ElementsAre(0x41));
}

TEST_F(Scans, ComponentsKeepTheirOrderAndRepeats) {
    // A component without a base adds nothing, and a glyph without components still gets an empty
    // list.
    source.setGlyphs({{"a", Xml::outline(component("c") + Xml::box(0, 0, 1, 1) + "<component/>" +
                                         component("b&amp;") + component("c"))},
                      {"b", component("x") + "<broken"},
                      {"c", component("y")},
                      {"d", ""}});
    EXPECT_EQ(open().componentReferences(),
              (std::map<Name, std::vector<Name>>{
                  {"a", {"c", "b&", "c"}}, {"b", {"x"}}, {"c", {"y"}}, {"d", {}}}));
}

TEST_F(Scans, OnlyTheNamedGlyphsAreRead) {
    source.setGlyphs({{"a", ""}, {"gone", ""}});
    source.remove("glyphs/gone.glif");
    // An empty list of names reads no file, so the missing one does no harm; leaving the argument
    // out reads every listed glyph and fails.
    EXPECT_THAT(open().unicodes(std::vector<Name>{}), IsEmpty());
    EXPECT_THAT(open().unicodes(std::vector<Name>{"a", "a"}), ElementsAre(Key("a")));
    EXPECT_FAILURE(open().unicodes(), failsOnFile("gone.glif"));
    EXPECT_FAILURE(open().componentReferences(std::vector<Name>{"unlisted"}),
                   failsWith(UFOError(UFOError::glyphNameNotFound)));
}

TEST_F(Scans, TheCharacterMappingListsEveryGlyphOfACodePoint) {
    source.setGlyphs({{"A", "<unicode hex='41'/><unicode hex='61'/>"},
                      {"Alpha", "<unicode hex='41'/>"},
                      {"none", ""}});
    const UFOReader reader(source.path());
    EXPECT_EQ(reader.characterMapping(),
              (std::map<std::int64_t, std::vector<Name>>{{0x41, {"A", "Alpha"}}, {0x61, {"A"}}}));
    // The reader has already answered once, so this failure shows that the mapping is built again
    // on each call.
    source.remove("glyphs");
    EXPECT_FAILURE(reader.characterMapping(), failsWith(UFOError(UFOError::notDirectoryPath)));
}
