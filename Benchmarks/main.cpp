/*
 * Times a source given on the command line or, without one, generated sources of several sizes
 * that show whether the cost per glyph stays level as a font grows. Either way, all workloads are
 * registered and paired first, and one runAndPrint() then measures them. An exception on the way
 * is printed and gives status 1.
 */
#include <QApplication>

#include <Benchmarks/GeneratedSource.h>
#include <Benchmarks/Workloads.h>

#include <cstdio>

namespace fs = std::filesystem;

namespace {

void compareReading(Figures& figures, const fs::path& source, const std::string& label) {
    // The returned name lets one timing serve in both ratios below without being registered twice.
    const std::string lines = Figures::time("glyphs(large), " + label, largeLines(source));
    figures.compare(lines, Figures::time("bare reads, " + label, readFiles(source, Reads::bare)),
                    "at most 2.0");
    figures.compare(
        lines, Figures::time("checked reads, " + label, readFiles(source, Reads::checked)), "");

    const std::string full = Figures::time("full read, " + label, fullRead(source));
    figures.compare(Figures::time("unicodes, " + label, unicodeScan(source)), full, "below 1");
    figures.compare(Figures::time("componentReferences, " + label, componentScan(source)), full,
                    "below 1");
}

void measureGiven(const fs::path& source) {
    const GeneratedSource empty(0);
    Figures figures;
    compareReading(figures, source, "given source");
    // Both closures refer to variables of the caller or of this function, so they must run before
    // it returns, as runAndPrint() sees to. The empty source shows what starting the program costs
    // by itself.
    figures.compare(Figures::time("snapshot, given source", [&] { runSnapshot(source); }),
                    Figures::time("snapshot, no glyphs", [&] { runSnapshot(empty.path()); }), "");
    figures.runAndPrint();
}

void measureGenerated() {
    const GeneratedSource few(500);
    const GeneratedSource many(5000);
    const GeneratedSource most(65'000);
    // Comes before the workloads are prepared, since they enlarge this process and could raise the
    // child's peak.
    const double peakMemory = runSnapshot(most.path());

    Figures figures;
    compareReading(figures, many.path(), "5,000");
    // The item counts make these times per glyph: a ratio of 1 means that 13 times the glyphs take
    // 13 times as long.
    figures.compare(
        Figures::time("glyphs(large) per glyph, 65,000", largeLines(most.path()), 65'000),
        Figures::time("glyphs(large) per glyph, 5,000", largeLines(many.path()), 5000),
        "at most 1.3");
    figures.compare(Figures::time("writing per glyph, 50,000", newGlyphs(50'000), 50'000),
                    Figures::time("writing per glyph, 5,000", newGlyphs(5000), 5000),
                    "at most 1.3");
    for (const Scrolled scrolled : {Scrolled::toTop, Scrolled::toEnd}) {
        const std::string name =
            scrolled == Scrolled::toTop ? "frame at the top" : "frame at the end";
        // Whole frames are compared here, so the target asks for a nearly constant cost at 130
        // times the glyphs.
        figures.compare(Figures::time(name + ", 65,000", frame(most.path(), scrolled)),
                        Figures::time(name + ", 500", frame(few.path(), scrolled)), "at most 1.5");
    }
    figures.runAndPrint();
    std::printf("\nPeak memory of a snapshot of 65,000 glyphs: %.0f MiB (target: at most 150)\n",
                peakMemory);
}

} // namespace

int main(int argc, char** argv) {
    // Takes its own flags out of argv, so that argv[1] below can only be what is left.
    benchmark::Initialize(&argc, argv);
    // Must be set before the application is constructed, which is when Qt chooses its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    int status = 0;
    try {
        argc > 1 ? measureGiven(argv[1]) : measureGenerated();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = 1;
    }
    // The workloads hold widgets, which must go before the application does.
    benchmark::ClearRegisteredBenchmarks();
    return status;
}
