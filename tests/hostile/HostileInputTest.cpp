// Whatever file a person feeds the program ends in a clear message, with no
// crash, no hang and no file lost: an existing datafile and description stay
// byte for byte as they were. The big cases run in a child process, whose
// time and peak memory are printed; the permission cases run in a child that
// has dropped to the user "nobody" (root may write anywhere).

#include "../support/BatchSupport.h"

#include "base/Error.h"
#include "run/ImportRun.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

// The content that a run would replace; comparing it byte for byte after a failed run shows that
// the datafile was never touched.
const QByteArray kOldDatafile = "the datafile of an earlier run\r\n";

// The time limits are those of an optimised build; AddressSanitizer's checks
// (in CI's unoptimised build) make every run several times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSlowdown = 10;
#else
// Multiplies every time limit below.
constexpr int kSlowdown = 1;
#endif

// The fresh description with the table's name and no lines to skip.
QByteArray tableDescription(int skip = 0)
{
    // Indices 5 and 7 are the sixth and eighth lines of the description, the input file's name and
    // the lines to skip.
    QStringList lines = freshDescriptionLines();
    lines[5] = u"Ed_EnterInputFile            table.txt"_s;
    lines[7] = u"Ed_LinesToSkip               "_s + QString::number(skip);
    return joinedLines(lines);
}

// A folder with table.txt holding `table`, its description and an earlier datafile.
struct Scene {
    // Writes exactly three files, which is the count that expectNothingLost checks.
    explicit Scene(const QByteArray& table, const QByteArray& description = tableDescription())
        : description(description)
    {
        writeBytes(folder.path(u"table.txt"_s), table);
        writeBytes(folder.path(u"table.des"_s), this->description);
        writeBytes(folder.path(u"OUT_Galaxy.txt"_s), kOldDatafile);
    }

    void expectNothingLost() const
    {
        EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), kOldDatafile);
        EXPECT_EQ(readBytes(folder.path(u"table.des"_s)), description);
        // QDir::Hidden makes dot-files count too, so a temporary left beside the table raises the
        // count above 3.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
            << "no temporary file left";
    }

    BatchResult run(QStringList args = {}) const
    {
        // args is taken by value, so appending the table path never changes the caller's list.
        return runBatchCapturing(args << folder.path(u"table.txt"_s));
    }

    ScratchFolder folder;
    QByteArray description;
};

// Only the first line of stderr is compared with this. section() drops the '\n', so it is added
// back before the comparison.
const QString kNoMapping =
    u"No mapping for the Unicode character exists in the target multi-byte code page.\n"_s;

QByteArray pseudoRandomBytes(int count, std::uint32_t seed)
{
    QByteArray bytes(count, '\0');
    for (char& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        // The top byte of each state is used, giving the same bytes for the same seed.
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

TEST(HostileTable, BinaryLatin1AndBrokenUtf16AreEncodingErrors)
{
    // The length is passed explicitly because the text holds NULs. After the FF FE mark come 7
    // bytes, an odd count, so the final "c" is half a UTF-16 unit.
    QByteArray oddUtf16("\xFF\xFE"
                        "a\0b\0\n\0c",
                        9);
    // A high surrogate followed by "B": UTF-16 that has lost half a character.
    const QByteArray unpairedSurrogate("\xFF\xFE"
                                       "A\0\x00\xD8"
                                       "B\0\n\0",
                                       10);
    for (const QByteArray& table :
         {pseudoRandomBytes(65536, 7), QByteArray("Vega \xE9toile 0.03\n"), oddUtf16, unpairedSurrogate}) {
        const Scene scene(table);
        const BatchResult result = scene.run();
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.err.section(u'\n', 0, 0) + u'\n', kNoMapping);
        EXPECT_TRUE(result.err.contains(u"The file must be saved as UTF-8 or UTF-16"_s));
        scene.expectNothingLost();
    }
}

TEST(HostileTable, NulCharactersAreText)
{
    // The bytes are N G C NUL 2 2 4 blank 4 NUL 7. Columns 1 to 7 are "NGC\0224" and columns 9 to
    // 11 are "4\07", which is not a number.
    const Scene scene(QByteArray("NGC\0"
                                 "224 4\0"
                                 "7\n",
                                 12));
    BatchResult result = scene.run({u"--set"_s, u"Ed_Name_Start=1"_s, u"--set"_s, u"Ed_Name_End=7"_s,
                                    u"--set"_s, u"Ed_Dist_Start=9"_s, u"--set"_s, u"Ed_Dist_End=11"_s});
    EXPECT_EQ(result.code, 1);
    // On the terminal the NUL is shown escaped.
    EXPECT_EQ(result.err.section(u'\n', 0, 0), u"'4\\x007' is not a valid floating point value."_s);
    scene.expectNothingLost();

    // Without the distance columns the NUL stays inside the name. The expected 38 bytes are "Name"
    // padded to 29, then 7 name bytes and CR LF.
    result = scene.run({u"--set"_s, u"Ed_Name_Start=1"_s, u"--set"_s, u"Ed_Name_End=7"_s});
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(readBytes(scene.folder.path(u"OUT_Galaxy.txt"_s))
                    .contains(QByteArray("Name                         NGC\0"
                                         "224\r\n",
                                         38)));
}

// Runs `body` in a child process; its exit code, wall time and peak memory.
struct ChildRun {
    int code = -1;
    double seconds = 0;
    long peakKiB = 0;
};

ChildRun inChild(const std::function<int()>& body, bool asNobody = false)
{
    // Flushing before fork keeps buffered output from being written twice, once by each process.
    std::fflush(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        // The group is set before the user, since after setuid the process may no longer change
        // its group. Exit code 99 marks a failed drop.
        if (asNobody) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                _exit(99);
        }
        // _exit skips the parent's static destructors and atexit handlers, which the forked copy
        // must not run.
        _exit(body());
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the child's resource usage. On Linux ru_maxrss is counted in KiB.
    wait4(pid, &status, 0, &usage);
    // A child killed by a signal reports 128 plus the signal number, as shells do.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), timer.elapsed() / 1000.0,
            usage.ru_maxrss};
}

// The import run in a folder; a failure's message goes to `messageFile`.
int importIn(const QString& folder, const QString& messageFile)
{
    // Only the file name and the lines to skip are set. The rest of the model keeps its defaults,
    // and no description is read.
    SettingsModel model;
    model.setText(setting("Ed_EnterInputFile"), u"table.txt"_s);
    model.setText(setting("Ed_LinesToSkip"), u"0"_s);
    try {
        runImport(model, TableFolder(folder), NumberFormat(u'.'));
        return 0;
    } catch (const Error& error) {
        QFile file(messageFile);
        // Error::message() is written without a trailing period or newline, unlike the batch
        // program's stderr lines.
        if (file.open(QIODevice::WriteOnly))
            file.write(error.message().toUtf8());
        return 1;
    }
}

// The batch program in a process of its own, so that its peak memory is its
// own: stdout is dropped, stderr goes to `errFile`. An alarm ends a program
// that hangs, so a hang fails its test instead of stalling the suite.
ChildRun batchProcess(const QStringList& args, const QString& errFile, const char* outFile = "/dev/null")
{
    // After fork the child has its own copy of argv8, so the pointers put into argv stay valid
    // until execv.
    QList<QByteArray> argv8{ASTROLATHE_BATCH_PROGRAM};
    for (const QString& arg : args)
        argv8.append(arg.toLocal8Bit());
    const QByteArray errPath = errFile.toLocal8Bit();
    return inChild([&] {
        std::freopen(outFile, "w", stdout);
        std::freopen(errPath.constData(), "w", stderr);
        std::vector<char*> argv;
        for (QByteArray& arg : argv8)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // A pending alarm stays armed across execv, and SIGALRM's default action ends the program.
        // A hang therefore reports 128 + SIGALRM.
        alarm(10);
        execv(argv[0], argv.data());
        // Reached only when execv fails; 127 is the shell's code for a program that cannot be run.
        return 127;
    });
}

ChildRun batchProcess(const QString& table, const QString& errFile)
{
    // Ed_LinesToSkip=0 makes every line of the table a data line.
    return batchProcess({u"--set"_s, u"Ed_LinesToSkip=0"_s, table}, errFile);
}

// A line is never held past a mebi-character: a 100 MB line stops the run
// there with the file's name and the line number.
TEST(HostileTable, AHundredMegabyteLine)
{
    ScratchFolder folder;
    // 100 << 20 is 104857600 bytes on one line, a hundred times the limit. The peak memory bound
    // below shows that the line is never held whole.
    writeBytes(folder.path(u"table.txt"_s), QByteArray(100 << 20, 'x') + "\n");
    writeBytes(folder.path(u"OUT_Galaxy.txt"_s), kOldDatafile);
    const ChildRun run = batchProcess(folder.path(u"table.txt"_s), folder.path(u"err"_s));
    std::printf("100 MB line: %.2f s, peak %ld MiB\n", run.seconds, run.peakKiB / 1024);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(
        readBytes(folder.path(u"err"_s)),
        "Line 1 of \"" + folder.path(u"table.txt"_s).toUtf8() +
            "\" is longer than 1048576 characters; no line of a table or a description may be longer.\n");
    EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), kOldDatafile);
#ifndef __SANITIZE_ADDRESS__ // AddressSanitizer's shadow memory counts in the peak
    EXPECT_LT(run.peakKiB, 100 * 1024);
#endif
}

// The run counts every line to say how many there are, in bounded memory.
TEST(HostileTable, TenMillionEmptyLinesAreCountedAndStopTheRun)
{
    ScratchFolder folder;
    // Every empty line counts as a data line, so the message states all 10000000 of them.
    writeBytes(folder.path(u"table.txt"_s), QByteArray(10'000'000, '\n'));
    writeBytes(folder.path(u"OUT_Galaxy.txt"_s), kOldDatafile);
    const ChildRun run = inChild([&] { return importIn(folder.path(), folder.path(u"message"_s)); });
    std::printf("10 million empty lines: %.2f s, peak %ld MiB\n", run.seconds, run.peakKiB / 1024);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(
        readBytes(folder.path(u"message"_s)),
        "The table has 10000000 data lines after the skipped lines; at most 5800 objects fit in a "
        "datafile. Choose which to keep under 'Objects to keep' (Import Options), or narrow the ranges");
    EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), kOldDatafile);
    EXPECT_LT(run.seconds, 5.0 * kSlowdown);
#ifndef __SANITIZE_ADDRESS__ // AddressSanitizer's shadow memory counts in the peak
    EXPECT_LT(run.peakKiB, 64 * 1024) << "the file is never held whole";
#endif
}

TEST(HostileDescription, GarbageStopsTheLoadingWithItsMessage)
{
    // Random bytes as the description stop the loading at its first line, and the message gives a
    // byte offset.
    const Scene binary("A 1\n", pseudoRandomBytes(4096, 11));
    BatchResult result = binary.run();
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err.section(u'\n', 0, 0) + u'\n', kNoMapping);
    EXPECT_TRUE(result.err.contains(u"Line 1 of \"table.des\", byte "_s)) << result.err.toStdString();
    binary.expectNothingLost();

    QByteArray text;
    for (int i = 0; i < 200; ++i)
        text += "some words of a letter, not a description " + QByteArray::number(i) + "\r\n";
    const Scene words("A 1\n", text);
    result = words.run();
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, u"' description 90' is not a valid integer value.\n"_s);
    words.expectNothingLost();
}

TEST(HostileDescription, AMillionLinesAreReadOnlyAsFarAsLine142)
{
    // One line is skipped, so "header" is skipped and "A 1" is the single data line.
    QByteArray description = tableDescription(1);
    description += QByteArray("an extra line after the last one\r\n").repeated(1'000'000);
    const Scene scene("header\nA 1\n", description);
    QElapsedTimer timer;
    timer.start();
    const BatchResult result = scene.run();
    std::printf("description of a million lines: loaded and run in %.3f s\n", timer.elapsed() / 1000.0);
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith(u"Number of Data Lines Read = 1\n"));
    // Loading within 2 s shows that the million extra lines are not all read.
    EXPECT_LT(timer.elapsed(), 2000 * kSlowdown);
}

TEST(HostileDescription, IndexLinesFarOutOfRange)
{
    QByteArray description = tableDescription();
    // 2147483647 and -99 still fit in an int. Only 99999999999 fails to parse, so that is the
    // message even though CustomColor01 comes first.
    description.replace("CBx_CustomColor01            0", "CBx_CustomColor01            2147483647");
    description.replace("CBx_CustomColor02            0", "CBx_CustomColor02            -99");
    description.replace("CBx_CustomColor03            0", "CBx_CustomColor03            99999999999");
    const Scene scene("A 1\n", description);
    const BatchResult result = scene.run();
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err, u"'99999999999' is not a valid integer value.\n"_s);
    scene.expectNothingLost();
}

TEST(HostileFiles, NonAsciiNamesWithBlanks)
{
    ScratchFolder folder;
    // The folder has blanks, an apostrophe and characters outside Latin-1.
    const QString where = folder.path(u"Ciel d'\u00e9t\u00e9 \u2605"_s);
    ASSERT_TRUE(QDir().mkpath(where));
    const QString table = where + u"/\u00e9toiles du nord.txt"_s;
    writeBytes(table, "Deneb\n");
    const BatchResult result = runBatchCapturing({u"--save-des"_s, u"--set"_s, u"Ed_LinesToSkip=0"_s, table});
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(readBytes(where + u"/OUT_Galaxy.txt"_s).contains("Name                         D\r\n"));
    // The name is stored as UTF-8: é is C3 A9.
    EXPECT_TRUE(readBytes(where + u"/\u00e9toiles du nord.des"_s)
                    .contains("Ed_EnterInputFile            \xC3\xA9toiles du nord.txt\r\n"));
}

TEST(HostileFiles, AFolderNamedLikeTheDatafile)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"table.txt"_s), "A\n");
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"OUT_Galaxy.txt"_s));
    const BatchResult result =
        runBatchCapturing({u"--set"_s, u"Ed_LinesToSkip=0"_s, folder.path(u"table.txt"_s)});
    // The batch program ends its message with ".\n" after the system's text.
    EXPECT_EQ(result.err, u"Cannot create file \""_s + folder.path(u"OUT_Galaxy.txt"_s) + u"\". "_s +
                              qt_error_string(EISDIR) + u".\n"_s);
}

// Root may write anywhere, so the permission cases run in a child that has
// dropped to the user "nobody" when the tests run as root.
class PermissionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only a root run needs "nobody". Otherwise the files already belong to the user running
        // the tests.
        if (geteuid() == 0 && !getpwnam("nobody"))
            GTEST_SKIP() << "no user \"nobody\" to run as";
        // The process id keeps concurrent runs apart, and removeRecursively clears anything left
        // by an earlier run.
        root = QDir::tempPath() + u"/astrolathe-permissions-"_s + QString::number(getpid());
        tables = root + u"/tables"_s;
        QDir(root).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(tables));
        writeBytes(tables + u"/table.txt"_s, "A\n");
        writeBytes(tables + u"/OUT_Galaxy.txt"_s, kOldDatafile);
        // The files are given to "nobody", who acts as their owner in the child, so only the
        // permission bits stop the writes.
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            for (const QString& path :
                 {root, tables, tables + u"/table.txt"_s, tables + u"/OUT_Galaxy.txt"_s})
                ASSERT_EQ(chown(path.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }
    }

    void TearDown() override
    {
        if (!tables.isEmpty())
            chmod(tables.toLocal8Bit().constData(), 0755);
        QDir(root).removeRecursively();
    }

    QString messageOfRun(const std::function<int()>& body)
    {
        // The message file lies in root, outside tables, so the listing of tables shows only what
        // the run left there.
        const ChildRun run = inChild(body, geteuid() == 0);
        EXPECT_EQ(run.code, 1);
        return QString::fromUtf8(readBytes(root + u"/message"_s));
    }

    QString datafilePath() const { return tables + u"/OUT_Galaxy.txt"_s; }

    QString root;
    QString tables;
};

TEST_F(PermissionTest, AFolderWithoutWritePermission)
{
    chmod(tables.toLocal8Bit().constData(), 0555);
    EXPECT_EQ(messageOfRun([this] { return importIn(tables, root + u"/message"_s); }),
              u"Cannot create file \""_s + datafilePath() + u"\". "_s + qt_error_string(EACCES));
    EXPECT_EQ(readBytes(datafilePath()), kOldDatafile);
    // The two files are the table and the old datafile; no temporary was left.
    EXPECT_EQ(QDir(tables).entryList(QDir::Files).size(), 2) << "nothing written beside the table";

    // --save-des must create table.des beside the table and fails on the folder's permissions.
    EXPECT_EQ(messageOfRun([this] {
                  const BatchResult saved = runBatchCapturing({u"--save-des"_s, tables + u"/table.txt"_s});
                  writeBytes(root + u"/message"_s, saved.err.toUtf8());
                  return saved.code;
              }),
              u"Cannot create file \""_s + tables + u"/table.des\". "_s + qt_error_string(EACCES) + u".\n"_s);
    EXPECT_FALSE(QFile::exists(tables + u"/table.des"_s));
}

TEST_F(PermissionTest, AReadOnlyDatafile)
{
    chmod(datafilePath().toLocal8Bit().constData(), 0444);
    EXPECT_EQ(messageOfRun([this] { return importIn(tables, root + u"/message"_s); }),
              u"Cannot create file \""_s + datafilePath() + u"\". "_s + qt_error_string(EACCES));
    EXPECT_EQ(readBytes(datafilePath()), kOldDatafile);
}

// A datafile of some 330 kB for the full-disk cases.
QByteArray thousandLines()
{
    return QByteArray("Vega\n").repeated(1000);
}

TEST(FullDisk, ASmallFileSystemFillsUp)
{
    ScratchFolder folder;
    const QString disk = folder.path(u"disk"_s);
    ASSERT_TRUE(QDir().mkdir(disk));
    // Mounting needs root; without it the test is skipped.
    if (mount("tmpfs", disk.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    // The run changes into the mount, so it runs in a child: this process never
    // holds the mount busy, and the mount goes whatever the test finds.
    const auto unmount = [&disk] { return umount(disk.toLocal8Bit().constData()) == 0; };
    // If an ASSERT or an exception leaves early, the guard still unmounts.
    auto unmountOnThrow = qScopeGuard(unmount);
    writeBytes(disk + u"/table.txt"_s, thousandLines());
    writeBytes(disk + u"/OUT_Galaxy.txt"_s, kOldDatafile);
    const ChildRun run = inChild([&] { return importIn(disk, folder.path(u"message"_s)); });
    // The datafile and the listing are read before unmounting, since afterwards the path shows the
    // empty mount point.
    const QByteArray datafile = readBytes(disk + u"/OUT_Galaxy.txt"_s);
    const QStringList files = QDir(disk).entryList(QDir::Files | QDir::Hidden);
    // The guard is dismissed so that the explicit unmount's result can be checked.
    unmountOnThrow.dismiss();
    EXPECT_TRUE(unmount()) << "the small file system could not be unmounted: " << std::strerror(errno);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(QString::fromUtf8(readBytes(folder.path(u"message"_s))),
              u"Stream write error: "_s + qt_error_string(ENOSPC));
    EXPECT_EQ(datafile, kOldDatafile);
    EXPECT_EQ(files, (QStringList{u"OUT_Galaxy.txt"_s, u"table.txt"_s})) << "no partial or temporary file";
}

TEST(FullDisk, AFileSizeLimitStopsTheWrite)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"table.txt"_s), thousandLines());
    writeBytes(folder.path(u"OUT_Galaxy.txt"_s), kOldDatafile);
    const ChildRun run = inChild([&] {
        // Ignoring SIGXFSZ turns a write past the limit into an EFBIG error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        return importIn(folder.path(), folder.path(u"message"_s));
    });
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(QString::fromUtf8(readBytes(folder.path(u"message"_s))),
              u"Stream write error: "_s + qt_error_string(EFBIG));
    EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), kOldDatafile);
    // A message file is written here, so three files stand for the table, the old datafile and the
    // message.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "table, datafile, message";
}

// Special files in every role: each run ends at once with a message, reads
// nothing from them and replaces none of them.
class SpecialFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeBytes(path(u"table.txt"_s), "A 1\n");
        writeBytes(path(u"OUT_Galaxy.txt"_s), kOldDatafile);
    }

    QString path(const QString& name) const { return folder.path(name); }

    void makeFifo(const QString& name) const
    {
        // Opening a FIFO for reading blocks until a writer appears, so any read of one would stall
        // the run.
        ASSERT_EQ(mkfifo(path(name).toLocal8Bit().constData(), 0644), 0) << std::strerror(errno);
    }

    void makeLink(const QString& name, const QString& target) const
    {
        ASSERT_EQ(symlink(target.toLocal8Bit().constData(), path(name).toLocal8Bit().constData()), 0);
    }

    // The batch program's first line on stderr; it must end within a second
    // (of an optimised build).
    QString firstErrorLine(const QStringList& args) const
    {
        // The time limit, and the batch program's own alarm, show that no special file was opened
        // for reading.
        const ChildRun run = batchProcess(args, path(u"err"_s));
        EXPECT_EQ(run.code, 1);
        EXPECT_LT(run.seconds, 1.0 * kSlowdown);
        return QString::fromUtf8(readBytes(path(u"err"_s))).section(u'\n', 0, 0);
    }

    QString cannot(const char* verb, const QString& name, const char* kind) const
    {
        // An absolute name is quoted as given; any other name is joined to the scratch folder.
        return QStringLiteral("Cannot %1 file \"%2\". Not a regular file: it is %3.")
            .arg(QLatin1StringView(verb), name.startsWith(u'/') ? name : path(name), QLatin1StringView(kind));
    }

    ScratchFolder folder;
};

constexpr const char* kFifo = "a FIFO";

TEST_F(SpecialFileTest, AFifoInEveryRoleEndsAtOnce)
{
    makeFifo(u"pipe"_s);
    const QString table = path(u"table.txt"_s);
    // The FIFO is offered in turn as the table, through --des, and as Ed_EnterInputFile.
    EXPECT_EQ(firstErrorLine({path(u"pipe"_s)}), cannot("open", u"pipe"_s, kFifo)) << "as TABLE";
    EXPECT_EQ(firstErrorLine({u"--des"_s, path(u"pipe"_s), table}), cannot("open", u"pipe"_s, kFifo));
    EXPECT_EQ(firstErrorLine({u"--set"_s, u"Ed_EnterInputFile=pipe"_s, table}),
              cannot("open", u"pipe"_s, kFifo));
    makeFifo(u"other.des"_s);
    // The description to be created for other.txt is a FIFO, so "create" is refused.
    EXPECT_EQ(firstErrorLine({u"--set"_s, u"Ed_EnterInputFile=other.txt"_s, u"--save-des"_s, table}),
              cannot("create", u"other.des"_s, kFifo));
    makeFifo(u"table.des"_s);
    EXPECT_EQ(firstErrorLine({table}), cannot("open", u"table.des"_s, kFifo))
        << "the table's own description";
    // Removed so that the next run reaches the datafile role.
    ASSERT_TRUE(QFile::remove(path(u"table.des"_s)));

    ASSERT_TRUE(QFile::remove(path(u"OUT_Galaxy.txt"_s)));
    makeFifo(u"OUT_Galaxy.txt"_s);
    EXPECT_EQ(firstErrorLine({u"--set"_s, u"Ed_LinesToSkip=0"_s, table}),
              cannot("create", u"OUT_Galaxy.txt"_s, kFifo));
    // The refused datafile is still a FIFO and was not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(path(u"OUT_Galaxy.txt"_s)).isFile() == false) << "the FIFO is still a FIFO";
}

TEST_F(SpecialFileTest, DevicesAreNeverRead)
{
    const QString table = path(u"table.txt"_s);
    const QString zero = u"/dev/zero"_s;
    // Reading /dev/zero would never end, and a failure to refuse it would show as a timeout.
    const QString device = cannot("open", zero, "a character device");
    EXPECT_EQ(firstErrorLine({zero}), device);
    EXPECT_EQ(firstErrorLine({u"--des"_s, zero, table}), device);
    EXPECT_EQ(firstErrorLine({u"--set"_s, u"Ed_EnterInputFile=/dev/zero"_s, table}), device);
    EXPECT_EQ(readBytes(path(u"OUT_Galaxy.txt"_s)), kOldDatafile);

    // Named on line 6 of the table's own description: a name outside the
    // table's folder is ignored, so the device is not even opened.
    QStringList description = freshDescriptionLines();
    description[5] = u"Ed_EnterInputFile            /dev/zero"_s;
    description[7] = u"Ed_LinesToSkip               0"_s;
    writeBytes(path(u"table.des"_s), joinedLines(description));
    const ChildRun run = batchProcess({table}, path(u"err"_s));
    // The run succeeds with a note, using table.txt in place of the name on that line.
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(readBytes(path(u"err"_s)).startsWith("Note: The description names the table \"/dev/zero\""));
    EXPECT_TRUE(readBytes(path(u"OUT_Galaxy.txt"_s)).contains("Name                         A\r\n"));
}

// A link stays a link: a regular target (or one not there yet) is replaced,
// anything else is refused and left as it was.
TEST_F(SpecialFileTest, LinksAreFollowedToRegularFilesOnly)
{
    const QString table = path(u"table.txt"_s);
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"elsewhere"_s));
    ASSERT_TRUE(QFile::remove(path(u"OUT_Galaxy.txt"_s)));
    // The datafile link has an absolute target, while the description link's target is relative to
    // the link's own folder.
    makeLink(u"OUT_Galaxy.txt"_s, path(u"elsewhere/datafile.txt"_s));
    makeLink(u"table.des"_s, u"elsewhere/description.des"_s);
    writeBytes(path(u"elsewhere/description.des"_s), tableDescription());
    const BatchResult result =
        runBatchCapturing({u"--save-des"_s, u"--set"_s, u"Ed_Astrolathe_Title=T"_s, table});
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    // After saving, both names are still links, and their targets hold the new content.
    EXPECT_TRUE(QFileInfo(path(u"OUT_Galaxy.txt"_s)).isSymLink());
    EXPECT_TRUE(readBytes(path(u"elsewhere/datafile.txt"_s)).contains("Title                        T\r\n"));
    EXPECT_TRUE(QFileInfo(path(u"table.des"_s)).isSymLink());
    EXPECT_TRUE(
        readBytes(path(u"elsewhere/description.des"_s)).contains("Ed_Astrolathe_Title          T\r\n"));

    for (const QString& name : {u"OUT_Galaxy.txt"_s, u"table.des"_s})
        ASSERT_TRUE(QFile::remove(path(name)));
    makeFifo(u"elsewhere/pipe"_s);
    makeLink(u"OUT_Galaxy.txt"_s, path(u"elsewhere/pipe"_s));
    EXPECT_EQ(firstErrorLine({u"--set"_s, u"Ed_LinesToSkip=0"_s, table}),
              cannot("create", u"OUT_Galaxy.txt"_s, kFifo));
    ASSERT_TRUE(QFile::remove(path(u"OUT_Galaxy.txt"_s)));
    // A link to a folder is refused with the system's EISDIR text.
    makeLink(u"OUT_Galaxy.txt"_s, path(u"elsewhere"_s));
    EXPECT_EQ(firstErrorLine({u"--set"_s, u"Ed_LinesToSkip=0"_s, table}),
              u"Cannot create file \""_s + path(u"OUT_Galaxy.txt"_s) + u"\". "_s + qt_error_string(EISDIR) +
                  u'.');
    EXPECT_TRUE(QFileInfo(path(u"elsewhere/pipe"_s)).exists() &&
                !QFileInfo(path(u"elsewhere/pipe"_s)).isFile());
}

// A link to a device node: a node of its own in the scratch folder (root may
// make one), never a system device, since a fault would replace it.
TEST_F(SpecialFileTest, ALinkToADeviceLeavesTheDevice)
{
    const QString node = path(u"null-device"_s);
    // Making a device node needs root; without it the test is skipped.
    if (mknod(node.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here (needs root)";
    ASSERT_TRUE(QFile::remove(path(u"OUT_Galaxy.txt"_s)));
    makeLink(u"OUT_Galaxy.txt"_s, node);
    EXPECT_EQ(firstErrorLine({u"--set"_s, u"Ed_LinesToSkip=0"_s, path(u"table.txt"_s)}),
              cannot("create", u"OUT_Galaxy.txt"_s, "a character device"));
    struct stat info {};
    ASSERT_EQ(stat(node.toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device node is still a device";
}

// A link that leads round in a circle is refused and stays as it was (left to
// itself, saving would replace the link with a file).
TEST_F(SpecialFileTest, ALinkLoopIsRefused)
{
    ASSERT_TRUE(QFile::remove(path(u"OUT_Galaxy.txt"_s)));
    // The two links point at each other, so resolving either fails with ELOOP.
    makeLink(u"OUT_Galaxy.txt"_s, u"loop"_s);
    makeLink(u"loop"_s, u"OUT_Galaxy.txt"_s);
    EXPECT_EQ(firstErrorLine({u"--set"_s, u"Ed_LinesToSkip=0"_s, path(u"table.txt"_s)}),
              u"Cannot create file \""_s + path(u"OUT_Galaxy.txt"_s) + u"\". "_s + qt_error_string(ELOOP) +
                  u'.');
    EXPECT_EQ(QFileInfo(path(u"OUT_Galaxy.txt"_s)).symLinkTarget(), path(u"loop"_s));
}

// A file that exists but cannot be reached is not "File does not exist.".
TEST_F(SpecialFileTest, ATableThatCannotBeReachedSaysWhy)
{
    // A missing file and a folder give the same message.
    EXPECT_EQ(firstErrorLine({path(u"no-such-table.txt"_s)}), u"File does not exist.");
    EXPECT_EQ(firstErrorLine({folder.path()}), u"File does not exist.") << "a folder";
    // A 300-character component is longer than a name may be, so opening fails with ENAMETOOLONG.
    const QString longName = path(QString(300, u'x'));
    EXPECT_EQ(firstErrorLine({longName}),
              u"Cannot open file \""_s + longName + u"\". "_s + qt_error_string(ENAMETOOLONG) + u'.');
}

// Sparse files of 32 GiB without a line break, as table and as description:
// reading stops at the first line too long, in little memory.
TEST_F(SpecialFileTest, HugeFilesWithoutLineBreaks)
{
    const std::pair<QString, const char16_t*> files[] = {
        {u"table.txt"_s, u"1048576 characters; no line of a table or a description"},
        {u"table.des"_s, u"65536 characters; no line of a description"}};
    for (const auto& [name, limit] : files) {
        QFile huge(path(name));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // qint64(32) << 30 is 32 GiB, with no data blocks written.
        if (!huge.resize(qint64(32) << 30))
            GTEST_SKIP() << "no sparse files here";
        huge.close();
        const ChildRun run = batchProcess(path(u"table.txt"_s), path(u"err"_s));
        std::printf("32 GiB sparse %s: %.2f s, peak %ld MiB\n", qPrintable(name), run.seconds,
                    run.peakKiB / 1024);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(QString::fromUtf8(readBytes(path(u"err"_s))),
                  u"Line 1 of \""_s + path(name) + u"\" is longer than "_s + QString::fromUtf16(limit) +
                      u" may be longer.\n"_s);
#ifndef __SANITIZE_ADDRESS__
        EXPECT_LT(run.peakKiB, 100 * 1024);
#endif
        EXPECT_EQ(readBytes(path(u"OUT_Galaxy.txt"_s)), kOldDatafile);
        // The huge file is emptied, and table.txt is written again, so that the next round starts
        // from a normal table.
        ASSERT_TRUE(huge.resize(0));
        writeBytes(path(u"table.txt"_s), "A 1\n");
    }
}

TEST_F(SpecialFileTest, ATableNameWithALineBreakIsRefused)
{
    const QString table = path(u"two\nlines.txt"_s);
    writeBytes(table, "A 1\n");
    EXPECT_EQ(
        firstErrorLine({table}),
        u"The file name \"two\\nlines.txt\" contains a line break, which its description and its datafile "
        u"cannot hold; rename the file."_s);
    // The four files are table.txt, OUT_Galaxy.txt, the new table and the err file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 4)
        << "nothing written: table, datafile, the two";
}

TEST(HostileOutput, StandardOutputThatCannotBeWrittenIsAFailure)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"table.txt"_s), "A\n");
    // Each write to /dev/full fails, so standard output cannot be written.
    const ChildRun run = batchProcess({folder.path(u"table.txt"_s)}, folder.path(u"err"_s), "/dev/full");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(readBytes(folder.path(u"err"_s)), "Cannot write to standard output.\n");
}

// ReadMes made to be slow or big: each ends in under 2 s and 200 MiB, with
// the mapping or with the message of its limit, and writes nothing else.
struct HostileReadMe {
    const char* name;
    // Builds the ReadMe's content when the test runs, not at static initialisation.
    std::function<QByteArray()> readMe;
    // The table's file name, passed after the ReadMe.
    QString table;
    // The expected exit code.
    int code;
    // The expected first line of stderr.
    QString firstLine;
};

const QByteArray kHeading = "Byte-by-byte Description of file: t.dat\n";

const QString kTooLarge =
    u"The ReadMe is larger than 32 MB or longer than 4194304 lines, more than any catalogue's "
    u"ReadMe; it is not read."_s;

// 30000 RA fields make one block. Then 2000 "*" patterns in a single heading are tried against a
// 44-character table name. Then 2500 lines of 1000 "1 "s form a block. 10000000 empty lines pass
// 4194304 lines in only about 10 MB. Finally 524288 lines of 78 bytes, about 40.9 MB, pass the
// size limit while under the line limit.
const HostileReadMe kHostileReadMes[] = {
    {"ThirtyThousandRightAscensionSets",
     [] {
         QByteArray text = kHeading;
         for (int i = 0; i < 30'000; ++i)
             text +=
                 QStringLiteral(" %1-%2 I2 h RA%3h Hours\n").arg(2 * i + 1).arg(2 * i + 2).arg(i).toUtf8();
         return text;
     },
     u"t.dat"_s, 0, u"ReadMe: block of t.dat (line 1)"_s},
    {"TwoThousandPatternsOfManyStars",
     [] {
         QByteArray text = "Byte-by-byte Description of file:";
         for (int i = 0; i < 2000; ++i)
             text += " ********************t*t*t";
         return text + "\n 1- 5 A5 --- Name Name\n";
     },
     u"t"_s.repeated(40) + u".tab"_s, 0,
     u"ReadMe: no heading names "_s + u"t"_s.repeated(40) + u".tab; the only block, for "_s +
         (u"********************t*t*t "_s.repeated(2000).chopped(1)) + u", was taken"_s},
    {"RowsOfOnesInABlock",
     [] {
         return kHeading + " 1- 5 A5 --- Name Name\n" +
                QByteArray("1 ").repeated(1000).append('\n').repeated(2500);
     },
     u"t.dat"_s, 0, u"ReadMe: block of t.dat (line 1)"_s},
    {"TenMegabytesOfEmptyLines",
     [] { return QByteArray(10'000'000, '\n') + kHeading + " 1- 5 A5 --- Name N\n"; }, u"t.dat"_s, 1,
     kTooLarge},
    {"FortyMegabytes",
     [] {
         return kHeading + " 1- 5 A5 --- Name N\n" +
                QByteArray("Prose about the catalogue, its history and its many columns, again and again.\n")
                    .repeated(512 * 1024);
     },
     u"t.dat"_s, 1, kTooLarge},
};

class HostileReadMeTest : public testing::TestWithParam<HostileReadMe> {};

TEST_P(HostileReadMeTest, EndsQuicklyInLittleMemory)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"ReadMe"_s), GetParam().readMe());
    writeBytes(folder.path(GetParam().table), "Alpha\n");
    const ChildRun run = batchProcess(
        {u"--readme"_s, folder.path(u"ReadMe"_s), folder.path(GetParam().table)}, folder.path(u"err"_s));
    std::printf("%s: %.2f s, peak %ld MiB\n", GetParam().name, run.seconds, run.peakKiB / 1024);
    EXPECT_EQ(run.code, GetParam().code);
    // Only the first line of stderr is compared.
    EXPECT_EQ(QString::fromUtf8(readBytes(folder.path(u"err"_s))).section(u'\n', 0, 0), GetParam().firstLine);
    EXPECT_LT(run.seconds, 2.0 * kSlowdown);
#ifndef __SANITIZE_ADDRESS__ // AddressSanitizer's shadow memory counts in the peak
    EXPECT_LT(run.peakKiB, 200 * 1024);
#endif
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileReadMeTest, testing::ValuesIn(kHostileReadMes),
                         [](const testing::TestParamInfo<HostileReadMe>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace astrolathe::test
