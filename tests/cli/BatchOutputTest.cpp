// The files the batch program writes: the datafile (beside the table, or
// --output FILE) and the pictures, checked before anything is written.

#include "../support/BatchSupport.h"

#include "cli/Batch.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

// Draws fixed pictures, so a test sees what was written where; `whileDrawing`
// runs as the 3D view is drawn, after the checks and before anything is written.
class FixedPictures : public Pictures {
public:
    QByteArray skyMapPng(const ImportResult&) override { return "PNG"; }
    QByteArray view3DPng(const ImportResult&) override
    {
        if (whileDrawing)
            whileDrawing();
        return "3D PNG";
    }
    std::function<void()> whileDrawing;
};

class BatchOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeBytes(folder.path(u"t.txt"_s), "A 10\n");
        writeBytes(folder.path(u"OUT_Galaxy.txt"_s), "old datafile");
    }
    BatchResult run(QStringList args)
    {
        args = QStringList{u"--set"_s, u"Ed_LinesToSkip=0"_s} + args + QStringList{folder.path(u"t.txt"_s)};
        return runBatchCapturing(args, pictures);
    }
    ScratchFolder folder;
    FixedPictures pictures;
};

TEST_F(BatchOutput, OutputNamesTheDatafile)
{
    const BatchResult result =
        run({u"--output"_s, folder.path(u"table2.out"_s), u"--sky-map"_s, folder.path(u"map.png"_s)});
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(readBytes(folder.path(u"table2.out"_s)).startsWith("##########"));
    EXPECT_EQ(readBytes(folder.path(u"map.png"_s)), "PNG");
    EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), "old datafile");
}

// A target that is a file the run reads, another target, or no name at all
// is a usage error; nothing is written.
TEST_F(BatchOutput, ATargetOnAnotherFileOfTheRunIsAUsageError)
{
    writeBytes(folder.path(u"other.des"_s), joinedLines(freshDescriptionLines()));
    const QString table = folder.path(u"t.txt"_s);
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{u"--sky-map"_s, u""_s}, u"--sky-map needs a file name"_s},
        {{u"--sky-map"_s, table},
         u"--sky-map "_s + table + u" would replace "_s + table + u", which the run reads"_s},
        {{u"--output"_s, folder.path(u"t.des"_s)},
         u"--output "_s + folder.path(u"t.des"_s) + u" would replace "_s + folder.path(u"t.des"_s) +
             u", which the run reads"_s},
        {{u"--des"_s, folder.path(u"other.des"_s), u"--sky-map"_s, folder.path(u"other.des"_s)},
         u"--sky-map "_s + folder.path(u"other.des"_s) + u" would replace "_s + folder.path(u"other.des"_s) +
             u", which the run reads"_s},
        {{u"--sky-map"_s, folder.path(u"OUT_Galaxy.txt"_s)},
         u"--sky-map "_s + folder.path(u"OUT_Galaxy.txt"_s) + u" would replace the datafile"_s},
        {{u"--output"_s, folder.path(u"a.txt"_s), u"--sky-map"_s, folder.path(u"a.txt"_s)},
         u"--sky-map "_s + folder.path(u"a.txt"_s) + u" would replace --output"_s},
        {{u"--view-3d"_s, u""_s}, u"--view-3d needs a file name"_s},
        {{u"--view-3d"_s, table},
         u"--view-3d "_s + table + u" would replace "_s + table + u", which the run reads"_s},
        {{u"--sky-map"_s, folder.path(u"a.png"_s), u"--view-3d"_s, folder.path(u"a.png"_s)},
         u"--view-3d "_s + folder.path(u"a.png"_s) + u" would replace --sky-map"_s},
    };
    for (const auto& c : cases) {
        const BatchResult result = run(c.args);
        EXPECT_EQ(result.code, 2) << c.message.toStdString();
        EXPECT_EQ(result.err,
                  u"astrolathe-import: "_s + c.message + u"\nTry 'astrolathe-import --help'.\n"_s);
        EXPECT_EQ(result.out, u"");
    }
    EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), "old datafile");
    EXPECT_EQ(readBytes(folder.path(u"t.txt"_s)), "A 10\n");
}

// A target that cannot be written fails before the datafile is replaced.
TEST_F(BatchOutput, ATargetThatCannotBeWrittenFailsBeforeAnythingIsWritten)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"folder.png"_s));
    const struct {
        QString target;
        QString reason;
    } cases[] = {
        {folder.path(u"missing/map.png"_s), qt_error_string(ENOENT)},
        {folder.path(u"folder.png"_s), qt_error_string(EISDIR)},
        {u"/dev/full"_s, u"Not a regular file: it is a character device"_s},
    };
    for (const auto& c : cases) {
        const BatchResult result = run({u"--save-des"_s, u"--sky-map"_s, c.target});
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.err.section(u'\n', 0, 0), u"Cannot create file \""_s +
                                                       QDir::toNativeSeparators(c.target) + u"\". "_s +
                                                       c.reason + u'.');
        EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), "old datafile");
        EXPECT_FALSE(QFile::exists(folder.path(u"t.des"_s))) << "not even the description";
    }
}

// The datafile first, then the sky map, then the 3D view.
TEST_F(BatchOutput, BothPicturesAfterTheDatafile)
{
    const BatchResult result =
        run({u"--sky-map"_s, folder.path(u"map.png"_s), u"--view-3d"_s, folder.path(u"view.png"_s)});
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(readBytes(folder.path(u"OUT_Galaxy.txt"_s)).startsWith("##########"));
    EXPECT_EQ(readBytes(folder.path(u"map.png"_s)), "PNG");
    EXPECT_EQ(readBytes(folder.path(u"view.png"_s)), "3D PNG");
}

// The 3D view's folder goes away after the checks: the datafile and the sky
// map are written, and the failure says so.
TEST_F(BatchOutput, AFailureBeforeTheLastPictureSaysWhatWasWritten)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"pictures"_s));
    const QString view = folder.path(u"pictures/view.png"_s);
    pictures.whileDrawing = [this] { QDir(folder.path(u"pictures"_s)).removeRecursively(); };
    const BatchResult result = run({u"--sky-map"_s, folder.path(u"map.png"_s), u"--view-3d"_s, view});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(
        result.err,
        u"Cannot create file \"%1\". %2.\nWritten before the failure: %3, %4; nothing after it.\n"_s.arg(
            view, qt_error_string(ENOENT), folder.path(u"OUT_Galaxy.txt"_s), folder.path(u"map.png"_s)));
    EXPECT_EQ(readBytes(folder.path(u"map.png"_s)), "PNG");
    EXPECT_FALSE(QFile::exists(view));
}

// Text from files reaches a terminal with its control characters escaped; a
// file or a pipe gets the labels byte for byte.
TEST_F(BatchOutput, TheLabelsAreEscapedOnlyForATerminal)
{
    writeBytes(folder.path(u"t.txt"_s), "A\x1b[31mred\n");
    const QStringList args{u"--set"_s, u"Ed_LinesToSkip=0"_s, folder.path(u"t.txt"_s)};
    for (const bool terminal : {false, true}) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        EXPECT_EQ(runBatch(args, outStream, errStream, pictures, terminal), 0);
        EXPECT_EQ(out.section(u'\n', 1, 1),
                  terminal ? u"First Data Line = A\\x1b[31mred"_s : u"First Data Line = A\x1b[31mred"_s);
    }
}

} // namespace
} // namespace astrolathe::test
