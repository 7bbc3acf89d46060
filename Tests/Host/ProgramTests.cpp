/*
 * Runs the built program as a user at a shell would and checks the exit status, the messages and
 * the picture written. The fixture's folder is the working directory of the runs, so relative
 * names such as out.png land there and snapshot() reads them back. Status 2 stands for bad usage
 * and 1 for a run that failed.
 */
#include <Helpers/Pictures.h>
#include <Helpers/Program.h>
#include <Helpers/Source.h>

#include <gmock/gmock.h>

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

struct Program : testing::Test {
    Outcome run(const std::vector<std::string>& arguments,
                const QStringList& variables = {}) const {
        return runProgram(QUILLARY, arguments, folder.path(), variables);
    }

    QImage snapshot() const { return QImage(QString::fromStdString(folder / "out.png")); }

    // The expression must match the whole error text, which holds it to one line with one newline
    // at the end.
    static void expectFailure(const Outcome& outcome, int status, const std::string& mention) {
        EXPECT_EQ(outcome.status, status) << mention;
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("quillary: [^\n]+\n"));
        EXPECT_THAT(outcome.errors, HasSubstr(mention));
    }

    Folder folder;
};

} // namespace

TEST_F(Program, SnapshotsTheSampleAtEverySizeClass) {
    // An empty text leaves --size out and so expects the default of 900x600.
    for (const auto& [text, size] : std::map<std::string, QSize>{
             {"256x160", {256, 160}}, {"640x240", {640, 240}}, {"", {900, 600}}}) {
        const Outcome outcome = text.empty()
                                    ? run({"--snapshot", "out.png", SAMPLE})
                                    : run({SAMPLE, "--size", text, "--snapshot", "out.png"});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.output + outcome.errors, "");
        ASSERT_EQ(snapshot().size(), size);
        EXPECT_FALSE(snapshot().hasAlphaChannel());
        const QRect belowHeader(0, 60, size.width(), size.height() - 60);
        EXPECT_GT(inkBounds(snapshot(), belowHeader).width(), size.width() / 2) << text;
    }
}

TEST_F(Program, DrawsASourceOfAnyNameExactlyAndLeavesItAlone) {
    const Source source;
    source.setGlyphs({{"A", Xml::boxGlyph(1000, 0, 0, 1000, 600)}});
    const std::string name = "\u00C9t\u00E9 %s.ufo";
    fs::create_directory_symlink(source.path(), folder / name);
    const auto modificationTimes = [&] {
        std::map<fs::path, fs::file_time_type> times;
        for (const fs::directory_entry& item : fs::recursive_directory_iterator(source.path())) {
            times[item.path()] = item.last_write_time();
        }
        return times;
    };
    const auto before = modificationTimes();

    // The slash at the end and Qt's scale factor must leave no trace in the log or the picture.
    const Outcome outcome =
        run({"--size", "202x400", "--snapshot", "out.png", name + "/"},
            {"LC_ALL=C.UTF-8", "QT_SCALE_FACTOR=2", "QT_LOGGING_RULES=Quillary.*.debug=true"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "Quillary.PreviewProvider: Previewing : " + name + "\n");
    // 1000 by 600 units at 0.2 pixels each give 200 by 120, which leaves one of the 202 columns
    // free on either side.
    EXPECT_EQ(inkBounds(snapshot()), QRect(1, 130, 200, 120));
    // The paths are the keys, so an added or removed file shows up as well as a changed one.
    EXPECT_EQ(modificationTimes(), before);
}

TEST_F(Program, WritesTheSnapshotUnderExactlyTheNameGiven) {
    // Through a shell, since QProcess cannot pass bytes that are not UTF-8.
    const std::string script = R"sh("$0" --snapshot "$(printf ':caf\351.png')" "$1")sh";
    // The shell sees the program as $0 and the sample as $1. Octal 351 is the byte E9, which alone
    // is not UTF-8.
    EXPECT_EQ(runProgram("sh", {"-c", script, QUILLARY, SAMPLE}, folder.path()).status, 0);
    EXPECT_THAT(folder.list(), testing::ElementsAre(":caf\xE9.png"));
}

TEST_F(Program, AnswersHelpAndVersion) {
    EXPECT_THAT(run({"--help"}).output, HasSubstr("--snapshot"));
    EXPECT_THAT(run({"--version"}).output, testing::MatchesRegex("quillary [0-9.]+\n"));
}

TEST_F(Program, BadUsageIsOneLineAndStatus2) {
    expectFailure(run({}), 2, "no source");
    expectFailure(run({"", SAMPLE}), 2, "empty");
    expectFailure(run({SAMPLE, SAMPLE}), 2, "one source");
    // Qt applications accept this option by default; here it must be refused by name.
    expectFailure(run({"-platform", SAMPLE}), 2, "-platform");
    expectFailure(run({SAMPLE, "--snapshot"}), 2, "needs a value");
    // In turn: no height, zero, negative, no number, a third part, a fraction, too large, and too
    // large for a 32-bit integer.
    for (const char* size :
         {"900", "0x1", "1x-1", "x", "1x2x3", "1.5x2", "99999x1", "1x99999999999"}) {
        expectFailure(run({"--size", size, SAMPLE}), 2, size);
    }
}

TEST_F(Program, AFailureIsOneLineAndStatus1) {
    expectFailure(run({"no\nsuch.ufo"}), 1, "not a UFO source");
    expectFailure(run({SAMPLE "/metainfo.plist"}), 1, "not a UFO source");
    expectFailure(run({SAMPLE}), 1, "display");
    // runProgram sets this after unsetting DISPLAY, so the program tries a named display instead
    // of finding none.
    expectFailure(run({SAMPLE}, {"DISPLAY=:4242"}), 1, "display");
    expectFailure(run({"--snapshot", "no/out.png", SAMPLE}), 1, "cannot write no/out.png");
    // /dev/full opens, but writing to it fails for lack of space. A tiny picture may fit into a
    // buffer and fail only when that is flushed.
    for (const char* size : {"1x1", "900x600"}) {
        expectFailure(run({"--size", size, "--snapshot", "/dev/full", SAMPLE}), 1, "No space");
    }

    const Source layerless;
    layerless.setLayers({});
    expectFailure(run({"--snapshot", "out.png", layerless.path()}), 1, "defaultLayerNotDefined");

    fs::create_directory(folder / "bin");
    fs::copy_file(QUILLARY, folder / "bin/alone");
    expectFailure(
        runProgram(folder / "bin/alone", {"--snapshot", "out.png", SAMPLE}, folder.path()), 1,
        "cannot load the extension");
    // Neither of the last two failures may leave a picture behind.
    EXPECT_TRUE(snapshot().isNull());
}
