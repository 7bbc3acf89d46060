/*
 * Runs one parameterised test over tables of spoiled sources. The table functions only collect
 * names, expectations and closures; the large texts are built when a closure is called inside its
 * test. The test writes a sound source, applies the closure, then starts the program once per size
 * in a child process and checks its exit status, the ink in its snapshot and the peak memory of
 * the children.
 */
#include <Helpers/Pictures.h>
#include <Helpers/Program.h>
#include <Helpers/Source.h>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

// Every source here goes through the real program at all three size classes. Each starts as a sound
// font whose glyph "A" is a box, and is then spoiled.

using namespace Xml;
namespace fs = std::filesystem;

namespace {

/// What the preview must show below its header.
enum class Shows { ink, nothing, anything };

struct Hostile {
    std::string name;
    Shows shows;
    std::function<void(const Source&)> spoil;
    long peakMiB = 1024;
};

using Table = std::vector<Hostile>;
using Glyphs = std::map<std::string, std::string>;

const std::string sound = boxGlyph(1000, 0, 0, 1000, 700);

/// Makes `content` the glyph "a", beside the sound "A".
Hostile glyph(std::string name, Shows shows, std::function<std::string()> content) {
    // The content is a function, called only when the case runs, so listing the cases builds no
    // large strings. "A" stays drawable, which is why bad content in "a" can still expect ink.
    return {std::move(name), shows, [content = std::move(content)](const Source& source) {
                source.setGlyphs({{"A", sound}, {"a", content()}});
            }};
}

/// "A", as a box and then a component, above glyphs that each use the next that many times.
void setTower(const Source& source, int levels, std::size_t uses) {
    // Glyph 0 uses 1, 1 uses 2, and so on up to the plain box at the last level. With 40 levels
    // and 2 uses, 42 small files describe 2^40 copies of that box; with 5000 and 1 they form a
    // single chain 5000 deep.
    Glyphs glyphs{{"A", advance("1000") + outline(box(0, 0, 1000, 700) + component("0"))}};
    for (int level = 0; level < levels; ++level) {
        glyphs[std::to_string(level)] = outline(repeat(component(std::to_string(level + 1)), uses));
    }
    glyphs[std::to_string(levels)] = sound;
    source.setGlyphs(glyphs);
    source.setLib(listEntry("public.glyphOrder", {"A"}));
}

void showInEveryClass(const Source& source, const std::vector<std::string>& names) {
    // All three lists go in one call, because setLib rewrites lib.plist and a second call would
    // drop the first list.
    source.setLib(listEntry("corvantide.preview.small", names) +
                  listEntry("corvantide.preview.medium", names) +
                  listEntry("corvantide.preview.large", names));
}

/// A contour that crosses the em, and itself, that many times.
std::string scribble(int pointCount, const std::string& exponent = {}) {
    std::ostringstream points;
    for (int index = 0; index < pointCount; ++index) {
        // The exponent is glued to the digits: index 3 gives "3 -21 line," or, with "e9", "3e9
        // -21e9 line,". Without it x stays within 996 of zero and y within 990.
        points << (index % 2 == 0 ? -1 : 1) * (index % 997) << exponent << ' '
               << (index % 3 == 0 ? -1 : 1) * (index * 7 % 991) << exponent << " line,";
    }
    return contour(points.str());
}

Table components() {
    return {
        {"Cycle", Shows::ink,
         [](const Source& source) {
             // "A" and "a" use each other, and "a" also uses itself, so there is both an indirect
             // and a direct loop.
             source.setGlyphs(
                 {{"A", advance("1000") + outline(box(0, 0, 900, 700) + component("a"))},
                  {"a", outline(component("A") + component("a"))}});
         }},
        {"Chain", Shows::ink, [](const Source& source) { setTower(source, 5000, 1); }},
        {"Doubling", Shows::ink, [](const Source& source) { setTower(source, 40, 2); }},
        glyph("OfAHeavyFile", Shows::ink,
              [] { return outline(repeat(component("a"), 16'000)) + repeat("<x/>", 500'000); }),
        glyph("ScaledPastInfinity", Shows::ink,
              [] { return outline(component("A", "xScale='1e308' yScale='nan'")); }),
    };
}

/// The ways to spoil a file, each applied to every file that the preview reads.
Table files() {
    const auto holding = [](std::function<std::string()> content) {
        return [content = std::move(content)](const Source& source, const char* file) {
            source.write(file, content());
        };
    };
    const std::map<std::string, std::function<void(const Source&, const char*)>> spoilers{
        {"Empty", holding([] { return ""; })},
        {"Truncated", holding([] { return "<?xml version='1.0'?><plist><dict><key>a</ke"; })},
        {"Binary", holding([] {
             // The length is given because the text holds a NUL byte, at which a bare literal
             // would end.
             return repeat({"bplist00\xD1\x01\0<\xFF\xFE", 14}, 99);
         })},
        {"NestedDeep", holding([] {
             return plist(element("lib", repeat("<array>", 200'000) + repeat("</array>", 200'000)));
         })},
        {"NestedDeepDictionaries", holding([] {
             return plist(repeat("<dict><key>k</key>", 200'000) + "<true/>" +
                          repeat("</dict>", 200'000));
         })},
        {"EntityBomb", holding([] {
             std::ostringstream file;
             file << "<!DOCTYPE plist [<!ENTITY a 'ha'>";
             // Each entity is ten of the one before: b stands for 10 times "ha", c for 100, and z
             // for 10^25.
             for (char name = 'b'; name <= 'z'; ++name) {
                 file << "<!ENTITY " << name << " '"
                      << repeat(std::string{'&', static_cast<char>(name - 1), ';'}, 10) << "'>";
             }
             file << "]><plist><anchor name='&z;'>&z;</anchor></plist>";
             return file.str();
         })},
        {"Sparse",
         [](const Source& source, const char* file) {
             // The file must exist before it can be resized. It then claims 1 TiB (2^40 bytes)
             // while taking up hardly any disk.
             source.write(file, "");
             fs::resize_file(source / file, std::uintmax_t{1} << 40);
         }},
        {"Fifo",
         [](const Source& source, const char* file) { ::mkfifo((source / file).c_str(), 0600); }},
        {"Device", [](const Source& source,
                      const char* file) { fs::create_symlink("/dev/zero", source / file); }},
        {"LinkLoop", [](const Source& source,
                        const char* file) { fs::create_symlink(source / file, source / file); }},
    };
    // A broken lib or a broken glyph "a" leaves "A" to be drawn; with any of the others broken
    // there must be no ink.
    const std::vector<std::tuple<const char*, const char*, Shows>> targets{
        {"MetaInfo", "metainfo.plist", Shows::nothing},
        {"LayerList", "layercontents.plist", Shows::nothing},
        {"FontInfo", "fontinfo.plist", Shows::nothing},
        {"Lib", "lib.plist", Shows::ink},
        {"Contents", "glyphs/contents.plist", Shows::nothing},
        {"Glyph", "glyphs/a.glif", Shows::ink}};

    Table table;
    for (const auto& [how, spoiler] : spoilers) {
        for (const auto& [what, file, shows] : targets) {
            // The closure takes copies, since it outlives the map of spoilers.
            table.push_back(
                {how + what, shows, [spoiler = spoiler, file = file](const Source& source) {
                     source.setGlyphs({{"A", sound}, {"a", ""}});
                     // mkfifo and create_symlink fail on a name that exists. Removing a file that
                     // is not there, as with lib.plist here, is no error.
                     source.remove(file);
                     spoiler(source, file);
                 }});
        }
    }
    return table;
}

Table names() {
    const auto named = [](const std::string& name) {
        return [name](const Source& source) {
            // About 4 MB whatever the piece: the two combining marks take 4 bytes in UTF-8 and are
            // repeated 1,000,000 times. The other piece is escaped in the file, so the name reads
            // as tags once parsed.
            const std::string text = repeat(name, 4'000'000 / name.size());
            source.setInfo(entry("familyName", "string", text));
            source.setLayers({{text, "glyphs"}});
        };
    };
    return {
        {"FilesOutside", Shows::nothing,
         [](const Source& source) {
             // A sound glyph, so following a path to it would put ink where none may be.
             source.write("outside.glif", element("glyph", sound));
             source.writePlist(
                 "glyphs/contents.plist",
                 element("dict", entry("A", "string", "../outside.glif") +
                                     entry("a", "string", (source / "outside.glif").string()) +
                                     entry("B", "string", "A.glif&#0;")));
         }},
        {"LayerOutside", Shows::nothing,
         [](const Source& source) {
             // Leads back to the source's own glyphs, so the directory exists and holds a drawable
             // "A"; the missing ink must come from refusing the list.
             const fs::path roundabout = ".." / source.path().filename() / "glyphs";
             source.setLayers({{"same", "glyphs"}, {"same", roundabout}});
         }},
        {"HugeWithMarkup", Shows::ink, named("&lt;img src='/dev/zero'>&lt;h1>\n&amp;")},
        {"HugeOfCombiningMarks", Shows::ink, named("\u0301\u0323")},
        {"ManyLayers", Shows::ink,
         [](const Source& source) {
             source.setLayers(std::vector<std::vector<std::string>>(100'000, {"layer", "glyphs"}));
         }},
    };
}

Table numbers() {
    const std::map<std::string, std::string> values{
        {"NaN", "nan"},        {"Infinite", "inf"},     {"MinusInfinite", "-inf"},
        {"Vast", "1e308"},     {"MinusVast", "-1e308"}, {"Huge", "1e11"},
        {"Negative", "-1000"}, {"Zero", "0"},           {"Tiny", "1e-320"}};
    Table table;
    for (const auto& [name, text] : values) {
        const std::string value = text;
        // An unusable metric counts as absent. A usable one may well put the ink out of sight.
        const bool finite = value != "nan" && !value.ends_with("inf");
        // Enough for this map, where the positive values are just those that begin with 1; a value
        // such as 5 would need another check.
        const bool positive = finite && value.starts_with('1');
        // Here set is a pointer to setInfo or setLib, called on the source of the running case.
        // Zero must still show ink as unitsPerEm, which has to be positive, but may show anything
        // as descender, which need only be finite.
        const auto plistCase = [&](const std::string& what, bool usable, auto set,
                                   const char* key) {
            table.push_back(
                {name + what, usable ? Shows::anything : Shows::ink,
                 [=](const Source& source) { (source.*set)(entry(key, "real", value)); }});
        };
        plistCase("UnitsPerEm", positive, &Source::setInfo, "unitsPerEm");
        plistCase("Descender", finite, &Source::setInfo, "descender");
        plistCase("Size", positive, &Source::setLib, "corvantide.preview.size");

        table.push_back(glyph(name + "Width", finite ? Shows::anything : Shows::ink,
                              [=] { return advance(value) + outline(box(0, 0, 500, 500)); }));
        table.push_back(glyph(name + "Coordinate", Shows::ink, [=] {
            // Puts the value into both control points of a curve and into a corner: "0 0 line, inf
            // 9, 9 inf, 9 9 curve, inf inf line".
            std::ostringstream points;
            points << "0 0 line, " << value << " 9, 9 " << value << ", 9 9 curve, " << value << ' '
                   << value << " line";
            return outline(contour(points.str()));
        }));
    }
    return table;
}

Table bulk() {
    return {
        glyph("Scribble", Shows::ink, [] { return outline(scribble(150'000)); }),
        glyph("VastScribble", Shows::ink, [] { return outline(scribble(150'000, "e9")); }),
        {"ScribblesOnOneSpot", Shows::ink,
         [](const Source& source) {
             // Glyph "a" has no advance width, so its 4,999 copies after "A" share one position.
             source.setGlyphs({{"A", sound}, {"a", outline(scribble(1000))}});
             std::vector<std::string> names(5000, "a");
             names.front() = "A";
             showInEveryClass(source, names);
         }},
        // This one uses up PreviewLimits::points, which alone take 1,024 MiB.
        {"OneHeavyGlyphListedOften", Shows::anything,
         [](const Source& source) {
             source.setGlyphs(
                 {{"A", advance("1") + outline(element("contour", repeat("<p/>", 1'000'000)))}});
             showInEveryClass(source, std::vector<std::string>(100'000, "A"));
         },
         1024 + 512},
        {"DoublingListedOften", Shows::anything,
         [](const Source& source) {
             setTower(source, 40, 2);
             // Must follow setTower, whose own lib.plist with a single "A" it replaces.
             source.setLib(listEntry("public.glyphOrder", std::vector<std::string>(100'000, "A")));
         }},
        {"LargestLib", Shows::ink,
         [](const Source& source) {
             // Eight bytes each, 33,520,000 in all: just under 32 MiB, which is 33,554,432.
             source.setLib(entry("key", "array", repeat("<true/> ", 4'190'000)));
         }},
        {"EndlessList", Shows::ink,
         [](const Source& source) {
             source.setLib(
                 listEntry("public.glyphOrder", std::vector<std::string>(1'000'000, "A")));
         }},
    };
}

class HostileSource : public testing::TestWithParam<Hostile> {};

// GoogleTest wants these names unique within a table and made of letters, digits and underscores.
std::string nameOf(const testing::TestParamInfo<Hostile>& info) {
    return info.param.name;
}

} // namespace

TEST_P(HostileSource, IsPreviewedAtEverySize) {
    const Source source;
    // Comes before the spoiling, as some cases change only the info, the lib or the layers and
    // count on this "A".
    source.setGlyphs({{"A", sound}});
    GetParam().spoil(source);

    const Folder output;
    for (const auto& [size, top] : {std::pair("200x200", 0), {"600x400", 60}, {"900x600", 60}}) {
        SCOPED_TRACE(size);
        const Outcome outcome = runProgram(
            QUILLARY, {"--size", size, "--snapshot", "out.png", source.path()}, output.path());
        // A link to itself cannot be opened, so the program fails and there is no snapshot to
        // check. The other spoilers of that file must end with status 0 and an empty picture.
        if (GetParam().name == "LinkLoopMetaInfo") {
            EXPECT_EQ(outcome.status, 1) << "without that file it is no source";
            continue;
        }
        // Stops the test on failure, since out.png could still be the picture of the previous
        // size.
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        const QImage image(QString::fromStdString(output / "out.png"));
        // Leaves out the header and the 20 columns at the right: at 600x400 this is 580 by 340
        // pixels from (0, 60).
        const QRect ink = inkBounds(image, {0, top, image.width() - 20, image.height() - top});
        if (GetParam().shows != Shows::anything) {
            EXPECT_EQ(ink.isEmpty(), GetParam().shows == Shows::nothing);
        }
    }

#ifndef SANITIZED
    // The peak is that of all this process's runs, those of earlier sources included.
    static long ceiling = 0;
    // Never falls, because the measured peak cannot either: once the case with 1,536 MiB has run,
    // later cases are held to that as well.
    ceiling = std::max(ceiling, GetParam().peakMiB);
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    // Linux gives ru_maxrss in KiB.
    EXPECT_LT(usage.ru_maxrss / 1024, ceiling) << "MiB at the peak";
#endif
}

INSTANTIATE_TEST_SUITE_P(Components, HostileSource, testing::ValuesIn(components()), nameOf);
INSTANTIATE_TEST_SUITE_P(Files, HostileSource, testing::ValuesIn(files()), nameOf);
INSTANTIATE_TEST_SUITE_P(Names, HostileSource, testing::ValuesIn(names()), nameOf);
INSTANTIATE_TEST_SUITE_P(Numbers, HostileSource, testing::ValuesIn(numbers()), nameOf);
INSTANTIATE_TEST_SUITE_P(Bulk, HostileSource, testing::ValuesIn(bulk()), nameOf);
