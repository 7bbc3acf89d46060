/*
 * Covers reading and replacing whole files, and the check that a name is a single path element.
 * Each file test works in its own folder. Reading follows links but accepts only regular files
 * within a size limit, whereas writing replaces the directory entry itself. Listing the folder
 * afterwards shows whether a temporary file was left behind.
 */
#include <Helpers/Failures.h>
#include <Helpers/Folder.h>
#include <Tovarine/Support/Files.h>
#include <Tovarine/Support/Limits.h>

#include <sys/stat.h>

using namespace Tovarine;
using namespace std::literals;
using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(Files, ReadsWholeFilesAndFollowsLinks) {
    const Folder folder;
    folder.write("file", "a\0b"sv);
    folder.write("empty", "");
    fs::create_symlink("file", folder / "link");

    EXPECT_EQ(textOf(readFile(folder / "link")), "a\0b"sv);
    EXPECT_TRUE(readFile(folder / "empty").empty());
}

TEST(Files, ReadsOnlyRegularFilesOfBoundedSize) {
    const Folder folder;
    // Opening a FIFO that has no writer normally blocks, so readFile has to reject this one
    // without waiting.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "device");
    fs::create_symlink("loop", folder / "loop");
    fs::create_directory(folder / "directory");
    folder.write("huge", "");
    // Growing the file by resizing puts it one byte over the limit without writing that much
    // content.
    fs::resize_file(folder / "huge", Limits::fileBytes + 1);

    EXPECT_FAILURE(readFile(folder / "fifo"), failsOnFile("fifo: Not a regular file"));
    EXPECT_FAILURE(readFile(folder / "device"), failsOnFile("device: Not a regular file"));
    EXPECT_FAILURE(readFile(folder / "directory"), failsOnFile("directory: Not a regular file"));
    EXPECT_FAILURE(readFile(folder / "loop"), failsOnFile("loop: Too many levels"));
    EXPECT_FAILURE(readFile(folder / "huge"), failsOnFile("huge: File too large"));
    EXPECT_FAILURE(readFile(folder / "missing"), failsOnFile("missing: No such file"));
}

TEST(Files, ReplacesAFileOfTheLongestNameAndKeepsItsPermissions) {
    const Folder folder;
    // Many file systems allow 255 bytes in a name, so a temporary name formed by lengthening this
    // one would not fit.
    const std::string name(255, 'n');
    ::umask(022);
    // A new file gets 0666 less the umask 022, which is 0644.
    writeFile(folder / name, bytesOf("the first content"));
    EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms{0644});

    // Under the umask a fresh file could not have group write, so 0660 survives only if the
    // replacement takes over the old permissions.
    fs::permissions(folder / name, fs::perms{0660});
    writeFile(folder / name, bytesOf("second"));
    EXPECT_EQ(folder.read(name), "second");
    EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms{0660});
    EXPECT_THAT(folder.list(), ElementsAre(name));
}

TEST(Files, NeverWritesThroughALink) {
    const Folder folder;
    folder.write("outside", "precious");
    fs::create_symlink("outside", folder / "link");
    // The link is replaced by a file of its own, and its former target keeps its content.
    writeFile(folder / "link", bytesOf("new"));
    EXPECT_EQ(folder.read("outside"), "precious");
    EXPECT_EQ(folder.read("link"), "new");
}

TEST(Files, AFailedWriteLeavesNoTemporaryFile) {
    const Folder folder;
    folder.write("directory/file", "");
    EXPECT_FAILURE(writeFile(folder / "directory", {}), failsOnFile("directory: Is a directory"));
    EXPECT_FAILURE(writeFile(folder / "no/file", {}), failsOnFile("no/file: No such file"));
    // The message alone does not tell reading from writing, so the error's access is checked
    // separately.
    EXPECT_FAILURE(writeFile(folder / "directory", {}),
                   testing::Throws<FileError>(
                       testing::Property(&FileError::access, FileError::Access::write)));
    EXPECT_THAT(folder.list(), ElementsAre("directory"));
}

TEST(Files, PlainNamesStayInsideTheirDirectory) {
    for (const std::string_view name : {"a.glif", ".glif", "...", "..a", "a\\b"}) {
        EXPECT_TRUE(isPlainName(name)) << name;
    }
    // The sv suffix keeps the NUL in the last name; as a C string it would end there and merely
    // repeat "..".
    for (const std::string_view name : {""sv, "."sv, ".."sv, "a/b"sv, "/a"sv, "a/"sv, "..\0a"sv}) {
        EXPECT_FALSE(isPlainName(name)) << name;
    }
}
