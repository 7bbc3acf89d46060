/*
 * Each function that returns a workload does its preparation when it is called and hands the
 * result to a closure, so only what the closure does is timed. The reading workloads go from plain
 * system calls on a recorded list of files up to whole layers, so that the library's share can be
 * told from the system's. runSnapshot() stands apart: it starts the program itself and returns a
 * memory figure.
 */
#include <Platform/HostingView.h>
#include <Shared/QuillaryView.h>
#include <Tovarine/QuartzPen.h>
#include <Tovarine/UFOWriter.h>

#include <Benchmarks/GeneratedSource.h>
#include <Benchmarks/Workloads.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <list>

using namespace Tovarine;
using Quillary::PreviewSize;
using Quillary::UFO;
namespace fs = std::filesystem;

namespace {

/// Notes each file that is read.
struct WatchedGlyphSet : GlyphSet {
    explicit WatchedGlyphSet(GlyphSet layer) : GlyphSet(std::move(layer)) {}

    Bytes glif(const Name& glyphName) const override {
        // Noted after the read, so a read that throws leaves no entry, while a glyph read twice is
        // listed twice.
        Bytes file = GlyphSet::glif(glyphName);
        files.push_back(dirURL() / *contents().find(glyphName));
        return file;
    }

    mutable std::vector<std::string> files;
};

void readIntoPath(const GlyphSet& layer, const Name& glyphName) {
    QuartzPen pen(layer);
    try {
        layer.readGlyph(glyphName, pen);
    } catch (const Error&) {
        // The preview goes on too.
    }
}

} // namespace

Workload readFiles(const fs::path& source, Reads reads) {
    const WatchedGlyphSet layer(UFOReader(source).glyphSet());
    // The contents file is no glyph, so glif() cannot note it.
    layer.files.push_back(layer.dirURL() / "contents.plist");
    for (const UFO::GlyphLine& line : UFO(source).glyphs(PreviewSize::large, {})) {
        for (const UFO::Glyph& glyph : line) {
            readIntoPath(layer, glyph.name);
        }
    }
    return [files = layer.files, reads] {
        // Made on the first call and then kept, so later passes do not pay for it. One read()
        // takes at most these 16 MiB.
        static Bytes buffer(std::size_t{16} << 20);
        for (const std::string& file : files) {
            const int descriptor = ::open(file.c_str(), O_RDONLY);
            if (reads == Reads::checked) {
                struct stat status;
                ::fstat(descriptor, &status);
            }
            benchmark::DoNotOptimize(::read(descriptor, buffer.data(), buffer.size()));
            ::close(descriptor);
        }
    };
}

Workload largeLines(const fs::path& source) {
    // The source is opened once, outside the timing, and copies of the workload share it.
    return [ufo = std::make_shared<UFO>(source)] { ufo->glyphs(PreviewSize::large, {}); };
}

Workload fullRead(const fs::path& source) {
    return [layer = UFOReader(source).glyphSet()] {
        for (const auto& [glyphName, fileName] : layer.contents()) {
            readIntoPath(layer, glyphName);
        }
    };
}

Workload unicodeScan(const fs::path& source) {
    return [layer = UFOReader(source).glyphSet()] { layer.unicodes(); };
}

Workload componentScan(const fs::path& source) {
    return [layer = UFOReader(source).glyphSet()] { layer.componentReferences(); };
}

Workload newGlyphs(int glyphCount) {
    return [glyphCount] {
        // Kept to the end: for a while after files are removed, ext4 is slow to make new ones.
        static std::list<Folder> folders;
        const UFOWriter writer(folders.emplace_back() / "New.ufo", UFOFormatVersion::version3, "");
        GlyphSet layer = writer.glyphSet();
        for (int glyph = 0; glyph < glyphCount; ++glyph) {
            layer.writeGlyph(generatedName(glyph), Glyph{.width = 600},
                             [glyph](PointPen& pen) { drawGenerated(glyph, pen); });
        }
        layer.writeContents();
    };
}

Workload frame(const fs::path& source, Scrolled scrolled) {
    const auto view = std::make_shared<Platform::HostingView>(
        std::make_unique<Quillary::QuillaryView>(std::make_shared<UFO>(source)));
    view->resize(900, 600);
    view->show();
    const auto image = std::make_shared<QImage>(view->size(), QImage::Format_RGB32);
    // Holding both pointers keeps the view and the image alive as long as any copy of the
    // workload.
    Workload paint = [view, image] { view->render(image.get()); };

    // The first frame is painted here, untimed, and before the scroll bar's range is read.
    paint();
    // Relies on the root view having a focus proxy with a scroll bar somewhere below it.
    auto* const scrollBar = view->rootView().focusProxy()->findChild<QScrollBar*>();
    scrollBar->setValue(scrolled == Scrolled::toEnd ? scrollBar->maximum() : 0);
    return paint;
}

double runSnapshot(const fs::path& source) {
    // Four arguments in five places: the last stays null, which ends the list for posix_spawn().
    const std::array<const char*, 5> arguments{QUILLARY, "--snapshot", "/dev/null", source.c_str()};
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    // wait4() gives the usage of this one child, and is reached only if the start succeeded. The
    // status is nonzero for a failing exit and for a death by signal alike.
    if (::posix_spawn(&child, QUILLARY, nullptr, nullptr, const_cast<char**>(arguments.data()),
                      environ) != 0 ||
        ::wait4(child, &status, 0, &usage) != child || status != 0) {
        throw std::runtime_error("quillary --snapshot failed");
    }
    // Linux counts ru_maxrss in KiB, so 153,600 becomes 150.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}
