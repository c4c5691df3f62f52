// The batch program's description steps: TABLE's own description, --des FILE
// (relative to where the program started) after it, --set after both, and
// --save-des before the import.

#include "../support/BatchSupport.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

// The batch program resolves the files it is given from where it was started:
// these tests start it in their scratch folder, and go back afterwards.
class StartedIn {
public:
    // Saves the current folder before switching, and the destructor puts it back, so a failed
    // assertion still restores it. Copying is deleted so the restore happens only once.
    explicit StartedIn(const QString& folder) : m_previous(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~StartedIn() { QDir::setCurrent(m_previous); }
    StartedIn(const StartedIn&) = delete;
    StartedIn& operator=(const StartedIn&) = delete;

private:
    QString m_previous;
};

// Takes the fresh description lines, replaces the eighth (index 7) and joins them back into file
// bytes. Tests can then vary one line and compare whole files.
QByteArray descriptionWith(const QString& line8)
{
    QStringList lines = freshDescriptionLines();
    lines[7] = line8;
    return joinedLines(lines);
}

TEST(BatchDescription, LoadsTheTablesOwnThenTheGivenOneThenTheSettings)
{
    ScratchFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"tables"_s));
    // Four data lines, so the count shows which skip won: skip 1 gives 3, skip 2 gives 2, skip 0
    // gives 4.
    writeBytes(folder.path(u"tables/cat.txt"_s), "1\n2\n3\n4\n");
    writeBytes(folder.path(u"tables/cat.des"_s), descriptionWith(u"Ed_LinesToSkip               1"_s));
    writeBytes(folder.path(u"other.des"_s), descriptionWith(u"Ed_LinesToSkip               2"_s));
    // From here on, relative paths such as other.des and tables/cat.txt resolve inside the scratch
    // folder.
    const StartedIn startedIn(folder.path());

    EXPECT_EQ(runBatchCapturing({u"tables/cat.txt"_s}).out.section(u'\n', 0, 0),
              u"Number of Data Lines Read = 3");
    EXPECT_EQ(QDir::currentPath(), folder.path()) << "the program never changes its current directory";
    // --des loads other.des after the table's own cat.des, so its skip of 2 wins.
    EXPECT_EQ(runBatchCapturing({u"--des"_s, u"other.des"_s, u"tables/cat.txt"_s}).out.section(u'\n', 0, 0),
              u"Number of Data Lines Read = 2");
    // --set applies after both descriptions, so skip 0 reads all four lines.
    EXPECT_EQ(runBatchCapturing(
                  {u"--des"_s, u"other.des"_s, u"--set"_s, u"Ed_LinesToSkip=0"_s, u"tables/cat.txt"_s})
                  .out.section(u'\n', 0, 0),
              u"Number of Data Lines Read = 4");
    EXPECT_EQ(readBytes(folder.path(u"tables/cat.des"_s)),
              descriptionWith(u"Ed_LinesToSkip               1"_s))
        << "nothing saved without --save-des";
}

TEST(BatchDescription, SaveDesWritesTheDescriptionBesideTheTable)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"cat.txt"_s), "1\n");
    // The table path is absolute, so no change of folder is needed; the description lands beside
    // the table as cat.des.
    const BatchResult result =
        runBatchCapturing({u"--save-des"_s, u"--set"_s, u"Ed_LinesToSkip=0"_s, folder.path(u"cat.txt"_s)});
    EXPECT_EQ(result.code, 0);
    // The saved bytes equal a fresh description with only the skip line changed, so --set is
    // applied before saving.
    EXPECT_EQ(readBytes(folder.path(u"cat.des"_s)), descriptionWith(u"Ed_LinesToSkip               0"_s));
}

TEST(BatchDescription, AMissingGivenDescriptionFailsBeforeTheImport)
{
    ScratchFolder folder;
    writeBytes(folder.path(u"cat.txt"_s), "1\n");
    const StartedIn startedIn(folder.path());
    // The given description is opened before the table, so the run stops with code 1, prints no
    // count labels and writes no datafile.
    const BatchResult result = runBatchCapturing({u"--des"_s, u"nope.des"_s, u"cat.txt"_s});
    EXPECT_EQ(result.code, 1);
    // The system's reason is followed by the full stop that the error output adds.
    EXPECT_EQ(result.err, u"Cannot open file \""_s + QDir::toNativeSeparators(folder.path(u"nope.des"_s)) +
                              u"\". "_s + qt_error_string(ENOENT) + u".\n"_s);
    EXPECT_EQ(result.out, u"");
    EXPECT_FALSE(QFile::exists(folder.path(u"OUT_Galaxy.txt"_s)));
}

// A description is data that arrives with a table: a stored table name with a
// folder part never leads the program out of the table's folder.
TEST(BatchDescription, AStoredNameOutsideTheFolderIsIgnoredAndSaid)
{
    // Each stored name reaches outside the table's folder in a different way: up into the victim
    // folder, an absolute path, a backslash separator, and the parent folder itself.
    for (const QString& stored : {u"../victim/secret.txt"_s, u"/etc/passwd"_s, u"sub\\x.txt"_s, u".."_s}) {
        // A new scratch folder for each name keeps the runs apart.
        ScratchFolder folder;
        ASSERT_TRUE(QDir(folder.path()).mkpath(u"tables"_s));
        ASSERT_TRUE(QDir(folder.path()).mkpath(u"victim"_s));
        writeBytes(folder.path(u"victim/secret.txt"_s), "secret\n");
        writeBytes(folder.path(u"tables/t.txt"_s), "x\n");
        // The fresh description names cat.txt; replace puts the stored name in its place.
        writeBytes(folder.path(u"tables/t.des"_s),
                   descriptionWith(u"Ed_LinesToSkip               0"_s)
                       .replace("Ed_EnterInputFile            cat.txt",
                                (u"Ed_EnterInputFile            "_s + stored).toUtf8()));
        const BatchResult result = runBatchCapturing({u"--save-des"_s, folder.path(u"tables/t.txt"_s)});
        // The run still succeeds. The stored name is dropped with a note on stderr, and t.txt, the
        // table given on the command line, is read, as its first data line x shows.
        EXPECT_EQ(result.code, 0) << stored.toStdString();
        EXPECT_EQ(
            result.err,
            u"Note: The description names the table \""_s + stored +
                u"\", which is not in the table's folder; that name was ignored and \"t.txt\" kept\n"_s);
        EXPECT_EQ(result.out.section(u'\n', 1, 1), u"First Data Line = x");
        // Nothing was written into the victim folder, and the saved description names t.txt again.
        EXPECT_EQ(QDir(folder.path(u"victim"_s)).entryList(QDir::Files), QStringList{u"secret.txt"_s});
        EXPECT_TRUE(
            readBytes(folder.path(u"tables/t.des"_s)).contains("Ed_EnterInputFile            t.txt\r\n"));
    }
}

} // namespace
} // namespace astrolathe::test
