// Whole imports through the batch program, one folder per case under
// tests/data/import: table.txt, settings.txt (one NAME=VALUE per line, as
// --set takes them), expected.txt (the datafile, byte for byte),
// labels.txt (the four status labels) and, where the run reports what it
// left out, stderr.txt.

#include "../support/BatchSupport.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

class GoldenImport : public ::testing::TestWithParam<QString> {};

TEST_P(GoldenImport, WritesTheExpectedDatafile)
{
    const QString caseDir = dataPath(u"import/"_s + GetParam());
    ScratchFolder folder;
    writeBytes(folder.path(u"table.txt"_s), readBytes(caseDir + u"/table.txt"_s));

    QStringList args;
    const QString settings = QString::fromUtf8(readBytes(caseDir + u"/settings.txt"_s));
    for (const QString& line : settings.split(u'\n', Qt::SkipEmptyParts))
        args << u"--set"_s << line;
    args << folder.path(u"table.txt"_s);

    const BatchResult result = runBatchCapturing(args);
    const QString expectedErr = QFile::exists(caseDir + u"/stderr.txt"_s)
                                    ? QString::fromUtf8(readBytes(caseDir + u"/stderr.txt"_s))
                                    : QString();
    EXPECT_EQ(result.err.toStdString(), expectedErr.toStdString());
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out.toStdString(),
              QString::fromUtf8(readBytes(caseDir + u"/labels.txt"_s)).toStdString());
    EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)).toStdString(),
              readBytes(caseDir + u"/expected.txt"_s).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoldenImport,
    ::testing::ValuesIn(QDir(dataPath(u"import"_s)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)),
    [](const ::testing::TestParamInfo<QString>& info) {
        return QString(info.param).replace(u'-', u'_').toStdString();
    });

} // namespace
} // namespace astrolathe::test
