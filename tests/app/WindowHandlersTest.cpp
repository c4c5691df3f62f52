/*
 * Exercises WindowHandlers, the logic behind the main window's buttons and boxes, against a
 * SettingsModel and files in a scratch folder, with FakePrompts standing in for every dialog and
 * message box. The fake's queued answers (answers, replaceAnswers, reloadAnswer) decide each
 * prompt. Its lists (dialogs, errors, questions, reports, foldersShown) record what the handlers
 * asked or said, and the tests compare those lists. The fixture tests cover captions that follow
 * the buttons, choosing and opening tables, saving, reloading and replacing data descriptions,
 * recent tables and the report each run leaves. Free tests then check the preview's lines, its
 * overlap note and shading, and which ReadMe is preselected beside a table.
 */
#include "FakePrompts.h"

#include "../support/TestSupport.h"

#include "app/PreviewContent.h"
#include "app/WindowHandlers.h"
#include "import/EntryParser.h"
#include "run/Relabelling.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

// Members are built in declaration order, so folder, model, format, prompts and about all exist
// before handlers, which is constructed from them.
class WindowHandlersTest : public ::testing::Test {
protected:
    // Nothing remembered from an earlier test (the last folder, the recent
    // tables): each test program has settings of its own.
    void SetUp() override { QSettings().clear(); }

    // The six coordinate captions in row order, so one joined string shows the whole column at
    // once.
    QStringList coordinateLabels() const
    {
        QStringList texts;
        for (const LabelId id : {label("Lb_RAH"), label("Lb_RAM"), label("Lb_RAS"), label("Lb_DecD"),
                                 label("Lb_DecM"), label("Lb_DecS")})
            texts.append(model.labelText(id));
        return texts;
    }

    QStringList customTableLabels() const
    {
        // Range low, range high and the table title, in the order the expected lists below give
        // them.
        return {model.labelText(label("Lb_CustomColor_RangeLow")),
                model.labelText(label("Lb_CustomColor_RangeHigh")),
                model.labelText(label("Lb_CustomColorTitle"))};
    }

    // Makes `text` the table cat.txt in the scratch folder, named in the input file box.
    void useTable(const QByteArray& text)
    {
        // The box holds only the bare name; the handlers resolve it against their table folder,
        // which is the scratch folder here.
        writeBytes(folder.path(u"cat.txt"_s), text);
        model.setText(setting("Ed_EnterInputFile"), u"cat.txt"_s);
    }

    ScratchFolder folder;
    SettingsModel model;
    NumberFormat format;
    FakePrompts prompts;
    FakeAboutWindow about;
    // The window starts in the scratch folder: a name typed by hand is resolved there.
    WindowHandlers handlers{model, format, prompts, about, TableFolder(folder.path())};
};

TEST_F(WindowHandlersTest, CoordinateRowsFollowTheSystem)
{
    // Before any system button is checked, the RA row reads "Hours/Deg". Each button checked in
    // turn retitles all six rows.
    EXPECT_EQ(coordinateLabels().join(u' '),
              u"RA (Hours/Deg): RA (Min): RA (Sec): Decl (Deg): Decl (Min): Decl (Sec):");
    const std::pair<SettingId, const char16_t*> steps[] = {
        {setting("RB_Gal"), u"GLong (Deg): GLong (Min): GLong (Sec): GLat (Deg): GLat (Min): GLat (Sec):"},
        {setting("RB_Equ_RAH"), u"RA (Hours): RA (Min): RA (Sec): Decl (Deg): Decl(Min): Decl (Sec):"},
        {setting("RB_SuperGal"), u"SGL(Deg): SGL(Min): SGL(Sec): SGB(Deg): SGB(Min): SGB(Sec):"},
        {setting("RB_Equ_RAD"), u"RA (Deg): RA (Min): RA (Sec): Decl (Deg): Decl (Min): Decl (Sec):"},
    };
    for (const auto& [button, labels] : steps) {
        model.setChecked(button, true);
        EXPECT_EQ(coordinateLabels().join(u' '), QString::fromUtf16(labels));
    }
    model.setChecked(setting("RB_Equ_RAD"), false);
    EXPECT_EQ(model.labelText(label("Lb_RAH")), u"RA (Deg):") << "unchecking retitles nothing";
}

TEST_F(WindowHandlersTest, DistanceRowFollowsTheUnit)
{
    // Only the default caption ends in a colon; each unit button puts its unit in parentheses,
    // with z giving Mpc.
    EXPECT_EQ(model.labelText(label("Lb_Dist")), u"Distance:");
    model.setChecked(setting("RB_DistU_z"), true);
    EXPECT_EQ(model.labelText(label("Lb_Dist")), u"Distance (Mpc)");
    model.setChecked(setting("RB_DistU_AU"), true);
    EXPECT_EQ(model.labelText(label("Lb_Dist")), u"Distance (AU)");
    model.setChecked(setting("RB_DistU_ly"), true);
    EXPECT_EQ(model.labelText(label("Lb_Dist")), u"Distance (ly)");
}

TEST_F(WindowHandlersTest, CustomTableKeepsTheTitlesOfTheMethodLastLeft)
{
    const QStringList string1{u"Value"_s, u"Legend Name"_s,
                              u"Enter Color, String1 Value, and Description for Legend:"_s};
    const QStringList floatV{u"Low"_s, u"High"_s, u"Enter Color and Float Value Range:"_s};
    // Default is not a custom method, so checking it after String1 leaves String1's titles in
    // place.
    model.setChecked(setting("RB_CSph_CustomRange_String1"), true);
    EXPECT_EQ(customTableLabels(), string1);
    model.setChecked(setting("RB_CSph_Default"), true);
    EXPECT_EQ(customTableLabels(), string1);
    model.setChecked(setting("RB_CSph_CustomRange_FloatV"), true);
    EXPECT_EQ(customTableLabels(), floatV);
    model.setChecked(setting("RB_CSph_CustomRange_String1"), true);
    EXPECT_EQ(customTableLabels(), string1) << "the handler of the method left runs first";
}

TEST_F(WindowHandlersTest, CancellingTheDialogChangesNothing)
{
    // No answer is queued, so the fake dialog is cancelled; it still records its filter and the
    // folder it opened in.
    handlers.enterInputFile();
    EXPECT_EQ(prompts.dialogs, QStringList{u"Text files (*.txt *.gz);;All files (*) in "_s + folder.path()});
    EXPECT_EQ(model.text(setting("Ed_EnterInputFile")), u"");
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(WindowHandlersTest, AMissingFileIsReportedAndChangesNothing)
{
    model.setText(setting("Ed_EnterInputFile"), u"before.txt"_s);
    // The fake dialog returns a path that was never written.
    prompts.answers.push_back(folder.path(u"missing.txt"_s));
    handlers.enterInputFile();
    EXPECT_EQ(prompts.errors, QStringList{u"File does not exist."_s});
    EXPECT_EQ(model.text(setting("Ed_EnterInputFile")), u"before.txt");
}

TEST_F(WindowHandlersTest, ChoosingATableMakesItsFolderTheTablesAndLoadsItsDescription)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"elsewhere"_s));
    writeBytes(folder.path(u"elsewhere/cat.txt"_s), "x\n");
    QStringList description = freshDescriptionLines();
    description[12] = u"RB_Gal                       true"_s;
    writeBytes(folder.path(u"elsewhere/cat.des"_s), joinedLines(description));

    const QString startedIn = QDir::currentPath();
    // Choosing a table in another folder leaves only the bare name in the box and moves the table
    // folder there.
    prompts.answers.push_back(folder.path(u"elsewhere/cat.txt"_s));
    handlers.enterInputFile();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    EXPECT_EQ(model.text(setting("Ed_EnterInputFile")), u"cat.txt");
    EXPECT_EQ(handlers.tableFolder().path(), folder.path(u"elsewhere"_s));
    EXPECT_EQ(QDir::currentPath(), startedIn) << "the program never changes its current directory";
    EXPECT_TRUE(model.isChecked(setting("RB_Gal")));
    EXPECT_EQ(model.labelText(label("Lb_RAH")), u"GLong (Deg):") << "handlers ran while loading";

    // A run then writes OUT_Galaxy.txt beside the table, not in the folder the handlers started
    // with.
    handlers.start();
    EXPECT_TRUE(QFile::exists(folder.path(u"elsewhere/OUT_Galaxy.txt"_s)));

    // The next dialog opens there, also in a window started later elsewhere.
    WindowHandlers later{model, format, prompts, about, TableFolder(folder.path())};
    later.enterInputFile();
    EXPECT_EQ(prompts.dialogs.last(),
              u"Text files (*.txt *.gz);;All files (*) in "_s + folder.path(u"elsewhere"_s));
}

// A description on disk that the window never loaded is not replaced unasked.
TEST_F(WindowHandlersTest, ClosingAsksBeforeReplacingADescriptionItNeverLoaded)
{
    QStringList stored = freshDescriptionLines();
    stored[6] = u"Ed_Astrolathe_Title          Stored title"_s;
    const QByteArray storedBytes = joinedLines(stored);
    writeBytes(folder.path(u"cat.des"_s), storedBytes);
    model.setText(setting("Ed_EnterInputFile"), u"cat.txt"_s); // typed by hand

    // One answer is read per question. Cancel makes close fail, and Keep closes without writing.
    // Each question names the file with native separators.
    prompts.replaceAnswers = {Prompts::ReplaceAnswer::Cancel, Prompts::ReplaceAnswer::Keep};
    EXPECT_FALSE(handlers.close()) << "cancel keeps the window open";
    EXPECT_TRUE(handlers.close()) << "don't replace closes";
    EXPECT_EQ(readBytes(folder.path(u"cat.des"_s)), storedBytes);
    EXPECT_EQ(prompts.questions, QStringList(2, QDir::toNativeSeparators(folder.path(u"cat.des"_s))));

    // With the queue empty the fake answers replace and the file is written; from then on the
    // window owns it, so the fourth close asks nothing.
    EXPECT_TRUE(handlers.close()) << "replace";
    EXPECT_NE(readBytes(folder.path(u"cat.des"_s)), storedBytes);
    EXPECT_TRUE(handlers.close());
    EXPECT_EQ(prompts.questions.size(), 3) << "a description the window saved is its own";
}

// "Save Data Description" (Ctrl+S) asks by the rule of closing: a name typed by
// hand that leads to another table's description never overwrites it unasked.
TEST_F(WindowHandlersTest, SavingAsksBeforeReplacingADescriptionItNeverLoaded)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"harris"_s));
    writeBytes(folder.path(u"table1.dat"_s), "x\n");
    writeBytes(folder.path(u"table1.des"_s), joinedLines(freshDescriptionLines()));
    QStringList stored = freshDescriptionLines();
    stored[6] = u"Ed_Astrolathe_Title          Harris"_s;
    const QByteArray storedBytes = joinedLines(stored);
    writeBytes(folder.path(u"harris/catalog.des"_s), storedBytes);
    // Opening table1.dat loads table1.des, so the window owns that one. The name typed next leads
    // to harris/catalog.des, which it never loaded.
    handlers.openTable(folder.path(u"table1.dat"_s));
    model.setText(setting("Ed_EnterInputFile"), u"harris/catalog"_s);

    prompts.replaceAnswers = {Prompts::ReplaceAnswer::Cancel, Prompts::ReplaceAnswer::Keep};
    handlers.saveDataDescription();
    handlers.saveDataDescription();
    EXPECT_EQ(readBytes(folder.path(u"harris/catalog.des"_s)), storedBytes);
    EXPECT_EQ(prompts.questions,
              QStringList(2, QDir::toNativeSeparators(folder.path(u"harris/catalog.des"_s))));

    // The saved title is the model's, left empty by table1's fresh description; saved lines end in
    // CR LF.
    handlers.saveDataDescription(); // nothing queued: replace
    EXPECT_TRUE(
        readBytes(folder.path(u"harris/catalog.des"_s)).contains("Ed_Astrolathe_Title          \r\n"));
    handlers.saveDataDescription();
    EXPECT_EQ(prompts.questions.size(), 3) << "a description the window saved is its own";
    EXPECT_EQ(prompts.errors, QStringList());
}

// "Reload Data Description" reads the description again; settings that differ
// from it are discarded only when the user says so.
TEST_F(WindowHandlersTest, ReloadingAsksBeforeDiscardingEdits)
{
    writeBytes(folder.path(u"cat.txt"_s), "x\n");
    QStringList stored = freshDescriptionLines();
    stored[7] = u"Ed_LinesToSkip               2"_s;
    writeBytes(folder.path(u"cat.des"_s), joinedLines(stored));
    // The model matches the file just loaded, so this reload asks nothing.
    handlers.openTable(folder.path(u"cat.txt"_s));
    handlers.reloadDataDescription();
    EXPECT_EQ(prompts.reloadQuestions, QStringList()) << "nothing to discard";

    model.setText(setting("Ed_LinesToSkip"), u"9"_s);
    // With reloadAnswer false the edit 9 stays; with true the stored 2 comes back. Two questions
    // are recorded and the file is never rewritten.
    prompts.reloadAnswer = false;
    handlers.reloadDataDescription();
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"9");
    prompts.reloadAnswer = true;
    handlers.reloadDataDescription();
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"2");
    EXPECT_EQ(prompts.reloadQuestions, QStringList(2, QDir::toNativeSeparators(folder.path(u"cat.des"_s))));
    EXPECT_EQ(readBytes(folder.path(u"cat.des"_s)), joinedLines(stored)) << "nothing saved";

    // There is no dog.des, so the reload reports that file by its native path.
    model.setText(setting("Ed_EnterInputFile"), u"dog.txt"_s);
    handlers.reloadDataDescription();
    EXPECT_EQ(prompts.errors,
              QStringList{u"There is no data description file \""_s +
                          QDir::toNativeSeparators(folder.path(u"dog.des"_s)) + u"\" to reload."_s});
}

// A table without a description shows the settings of the one before: the note
// says so and offers the ReadMe beside it, which one call reads.
TEST_F(WindowHandlersTest, ATableWithoutDescriptionIsNotedWithItsReadMe)
{
    writeBytes(folder.path(u"table2.dat"_s), "x\n");
    QStringList table2 = freshDescriptionLines();
    table2[5] = u"Ed_EnterInputFile            table2.dat"_s;
    writeBytes(folder.path(u"table2.des"_s), joinedLines(table2));
    writeBytes(folder.path(u"stars.dat"_s), readBytes(dataPath(u"readme/stars.dat"_s)));
    writeBytes(folder.path(u"ReadMe"_s), readBytes(dataPath(u"readme/cds-ReadMe"_s)));
    int changes = 0;
    // The handler counts changes of the note. The open of table2 leaves the note empty, so only
    // the open of stars.dat counts.
    handlers.setTableNoteHandler([&changes] { ++changes; });

    handlers.openTable(folder.path(u"table2.dat"_s));
    EXPECT_EQ(handlers.tableNote().text, QString());
    handlers.openTable(folder.path(u"stars.dat"_s));
    EXPECT_EQ(handlers.tableNote().text,
              u"No description for stars.dat: the settings are those of table2.dat.");
    EXPECT_EQ(handlers.tableNote().readMe, folder.path(u"ReadMe"_s));
    EXPECT_EQ(changes, 1);

    // The ReadMe is already known from the note, so no dialog opens. Its columns set Decl degrees
    // to start at 26, and the note clears.
    handlers.readColumnsFromNotedReadMe();
    EXPECT_EQ(prompts.errors, QStringList());
    EXPECT_EQ(prompts.dialogs, QStringList()) << "no dialog";
    EXPECT_EQ(prompts.reports.size(), 1);
    EXPECT_EQ(model.text(setting("Ed_DecD_Start")), u"26");
    EXPECT_EQ(handlers.tableNote().text, QString()) << "the settings are the ReadMe's now";

    // A new window with an empty box had no table before stars.dat, so the note speaks of the
    // settings shown rather than naming a table.
    WindowHandlers fresh{model, format, prompts, about, TableFolder(folder.path())};
    model.setText(setting("Ed_EnterInputFile"), QString());
    fresh.openTable(folder.path(u"stars.dat"_s));
    EXPECT_EQ(fresh.tableNote().text,
              u"No description for stars.dat: the settings are those shown before it was chosen.");
    // Saving writes a description for stars.dat, so the note clears.
    fresh.saveDataDescription();
    EXPECT_EQ(fresh.tableNote().text, QString()) << "it has one now";
}

// The tables chosen last, most recent first, without repeats, at most eight,
// remembered by a window started later.
TEST_F(WindowHandlersTest, RecentTablesAreRemembered)
{
    // After the loop the list runs t10 down to t1. Reopening t5 moves it to the front, so the
    // eight kept are t5, t10, t9, t8, t7, t6, t4 and t3.
    QStringList chosen;
    for (int i = 1; i <= 10; ++i) {
        const QString table = folder.path(u"t%1.txt"_s.arg(i));
        writeBytes(table, "x\n");
        handlers.openTable(table);
        chosen.prepend(table);
    }
    handlers.openTable(folder.path(u"t5.txt"_s));
    chosen.removeAll(folder.path(u"t5.txt"_s));
    chosen.prepend(folder.path(u"t5.txt"_s));
    EXPECT_EQ(handlers.recentTables(), chosen.mid(0, 8));

    // With t9 deleted, a new window lists the other seven, t5, t10, t8, t7, t6, t4 and t3; t2,
    // beyond the first eight, does not return.
    ASSERT_TRUE(QFile::remove(folder.path(u"t9.txt"_s)));
    chosen.removeAll(folder.path(u"t9.txt"_s));
    // This window gets no table folder; its list comes from the settings alone.
    WindowHandlers later{model, format, prompts, about};
    EXPECT_EQ(later.recentTables(), chosen.mid(0, 7)) << "a table no longer there is left out";
}

// "Open Folder" shows the folder of the datafile written last.
TEST_F(WindowHandlersTest, OpenFolderShowsTheDatafilesFolder)
{
    // Before any run there is no datafile folder, and nothing is shown.
    handlers.openDatafileFolder();
    EXPECT_EQ(handlers.datafileFolder(), QString());
    EXPECT_EQ(prompts.foldersShown, QStringList()) << "nothing written yet";
    useTable("Vega\n");
    model.setText(setting("Ed_LinesToSkip"), u"0"_s);
    // The run writes its datafile beside the table, so the scratch folder is the one shown.
    handlers.start();
    ASSERT_EQ(prompts.errors, QStringList());
    handlers.openDatafileFolder();
    EXPECT_EQ(prompts.foldersShown, QStringList{folder.path()});
}

TEST_F(WindowHandlersTest, ClosingAfterChoosingDoesNotAsk)
{
    writeBytes(folder.path(u"cat.txt"_s), "x\n");
    writeBytes(folder.path(u"cat.des"_s), joinedLines(freshDescriptionLines()));
    // Chosen through the dialog, cat.des is loaded and owned, so closing writes the new title
    // without a question.
    prompts.answers.push_back(folder.path(u"cat.txt"_s));
    handlers.enterInputFile();
    model.setText(setting("Ed_Astrolathe_Title"), u"New"_s);
    EXPECT_TRUE(handlers.close());
    EXPECT_EQ(prompts.questions, QStringList());
    EXPECT_TRUE(readBytes(folder.path(u"cat.des"_s)).contains("Ed_Astrolathe_Title          New\r\n"));
}

// A loaded description whose line 6 names another table makes that name the
// table's; that table's own description was never loaded, so it is not
// replaced unasked.
TEST_F(WindowHandlersTest, AStoredNameOfAnotherTableIsAskedAbout)
{
    writeBytes(folder.path(u"cat.txt"_s), "x\n");
    QStringList stored = freshDescriptionLines();
    stored[5] = u"Ed_EnterInputFile            dog.txt"_s;
    writeBytes(folder.path(u"cat.des"_s), joinedLines(stored));
    writeBytes(folder.path(u"dog.des"_s), joinedLines(freshDescriptionLines()));
    prompts.answers.push_back(folder.path(u"cat.txt"_s));
    handlers.enterInputFile();
    EXPECT_EQ(model.text(setting("Ed_EnterInputFile")), u"dog.txt");
    // Closing would write dog.des, which was never loaded. The one question gets Cancel, and the
    // window stays open.
    prompts.replaceAnswers = {Prompts::ReplaceAnswer::Cancel};
    EXPECT_FALSE(handlers.close());
    EXPECT_EQ(prompts.questions.size(), 1);
}

// Choosing another table saves the current one's description first, by the
// rule of closing; when that fails, the choice is abandoned.
TEST_F(WindowHandlersTest, ChoosingAnotherTableSavesTheCurrentOneFirst)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"b"_s));
    writeBytes(folder.path(u"a.txt"_s), "x\n");
    writeBytes(folder.path(u"b/b.txt"_s), "y\n");
    prompts.answers = {folder.path(u"a.txt"_s), folder.path(u"b/b.txt"_s)};
    // a.txt has no description, so the 7 is the window's own setting; choosing b.txt saves it to
    // a.des first.
    handlers.enterInputFile();
    model.setText(setting("Ed_LinesToSkip"), u"7"_s);
    handlers.enterInputFile();
    EXPECT_EQ(prompts.errors, QStringList());
    EXPECT_TRUE(readBytes(folder.path(u"a.des"_s)).contains("Ed_LinesToSkip               7\r\n"));
    EXPECT_EQ(model.text(setting("Ed_EnterInputFile")), u"b.txt");

    // A folder named b.des stands where the description would go. Saving fails with one error, and
    // the box keeps b.txt.
    ASSERT_TRUE(QDir(folder.path(u"b"_s)).mkdir(u"b.des"_s)); // cannot be saved
    prompts.answers = {folder.path(u"a.txt"_s)};
    handlers.enterInputFile();
    EXPECT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors.value(0).startsWith(u"Cannot create file"_s));
    EXPECT_EQ(model.text(setting("Ed_EnterInputFile")), u"b.txt") << "the choice is abandoned";
}

TEST_F(WindowHandlersTest, ChoosingATableWithoutDescriptionChangesOnlyTheFileName)
{
    writeBytes(folder.path(u"dog.txt"_s), "x\n");
    model.setText(setting("Ed_LinesToSkip"), u"3"_s);
    prompts.answers.push_back(folder.path(u"dog.txt"_s));
    handlers.enterInputFile();
    EXPECT_EQ(model.text(setting("Ed_EnterInputFile")), u"dog.txt");
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"3");
}

TEST_F(WindowHandlersTest, SavingNeedsAFileName)
{
    // With an empty name there is nothing to save: close succeeds and the folder holds no files.
    handlers.saveDataDescription();
    EXPECT_TRUE(handlers.close());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    model.setText(setting("Ed_EnterInputFile"), u" "_s);
    handlers.saveDataDescription();
    EXPECT_TRUE(QFile::exists(folder.path(u" .des"_s))) << "any text counts, blanks too";
}

TEST_F(WindowHandlersTest, AFailedSaveOnCloseKeepsTheWindowOpen)
{
    // A folder in place of cat.des makes the save on close fail, and the message ends with the
    // system's text for EISDIR. Once the name is cleared there is nothing to save, and close
    // succeeds.
    ASSERT_TRUE(QDir().mkdir(folder.path(u"cat.des"_s)));
    model.setText(setting("Ed_EnterInputFile"), u"cat.txt"_s);
    EXPECT_FALSE(handlers.close());
    EXPECT_EQ(prompts.errors,
              QStringList{u"Cannot create file \""_s + QDir::toNativeSeparators(folder.path(u"cat.des"_s)) +
                          u"\". "_s + qt_error_string(EISDIR) + u'.'});
    model.setText(setting("Ed_EnterInputFile"), QString());
    EXPECT_TRUE(handlers.close());
}

TEST_F(WindowHandlersTest, RunErrorsGoToTheErrorBoxWithTheirFullStop)
{
    useTable("x\n");
    // "five" in the skip box fails the run. The error ends with a full stop, and the details name
    // the box by its caption.
    model.setText(setting("Ed_LinesToSkip"), u"five"_s);
    handlers.start();
    EXPECT_EQ(prompts.errors, QStringList{u"'five' is not a valid integer value."_s});
    EXPECT_EQ(prompts.errorDetails,
              QStringList{u"The box \"Number of First Lines To Skip:\" holds 'five'"_s});
}

TEST_F(WindowHandlersTest, AFailureOnADataLineNamesItsPlaceInTheDetails)
{
    useTable("Name  Mag\n----  ---\nVega  0.03\nDeneb 1.2x\n");
    model.setText(setting("Ed_LinesToSkip"), u"2"_s);
    model.setText(setting("Ed_FloatV_Start"), u"7"_s);
    model.setText(setting("Ed_FloatV_End"), u"10"_s);
    handlers.start();
    EXPECT_EQ(prompts.errors, QStringList{u"'1.2x' is not a valid floating point value."_s});
    EXPECT_EQ(prompts.errorDetails,
              QStringList{u"Data line 2 (line 4 of the file), field \"Float Value\", columns 7 "
                          u"to 10:\nDeneb 1.2x\n      ^^^^"_s});
}

// After every run one report a person cannot misread; another table starts without it.
TEST_F(WindowHandlersTest, EveryRunLeavesAReportThatChoosingAnotherTableClears)
{
    // Deneb leaves columns 7 to 9 blank. Without SkipBlankNumbers the run stops there and writes
    // nothing; with it checked, Vega and Rigel are written and Deneb is left out.
    useTable("Vega 25\nDeneb\nRigel 264\n");
    model.setText(setting("Ed_LinesToSkip"), u"0"_s);
    model.setText(setting("Ed_Dist_Start"), u"7"_s);
    model.setText(setting("Ed_Dist_End"), u"9"_s);
    EXPECT_EQ(handlers.runReport(), QStringList());
    handlers.start();
    EXPECT_EQ(handlers.runReport(), QStringList{u"The run stopped at data line 2: nothing was written"_s});

    model.setChecked(setting("ChBx_SkipBlankNumbers"), true);
    handlers.start();
    EXPECT_EQ(
        handlers.runReport(),
        (QStringList{u"Wrote 2 objects to "_s + QDir::toNativeSeparators(folder.path(u"OUT_Galaxy.txt"_s)),
                     u"Left out 1 object with a blank Distance (data line 2)"_s}));

    writeBytes(folder.path(u"other.txt"_s), "x\n");
    // Opening another table clears the report.
    handlers.openTable(folder.path(u"other.txt"_s));
    EXPECT_EQ(handlers.runReport(), QStringList());
}

TEST_F(WindowHandlersTest, AboutToggles)
{
    // Each call flips the fake About window between shown and hidden.
    handlers.toggleAbout();
    EXPECT_TRUE(about.shown);
    handlers.toggleAbout();
    EXPECT_FALSE(about.shown);
}

} // namespace
} // namespace astrolathe::test

namespace astrolathe::test {
namespace {

// The preview keeps a bounded part of the table: its lines cut to
// kPreviewLineLength characters with their whole lengths, from any data line on.
TEST(PreviewLines, AreBoundedWhateverTheTable)
{
    ScratchFolder folder;
    QByteArray table = "header\n";
    for (int i = 1; i <= 300; ++i)
        table += i == 2 ? QByteArray(1'000'000, 'x') + "\n" : "line " + QByteArray::number(i) + "\n";
    writeBytes(folder.path(u"cat.txt"_s), table);
    SettingsModel model;
    model.setText(setting("Ed_EnterInputFile"), u"cat.txt"_s);
    model.setText(setting("Ed_LinesToSkip"), u"1"_s);

    // The first three data lines from index 0. The long one is cut to kPreviewLineLength
    // characters, while length keeps its whole 1,000,000.
    const PreviewLines start = readPreviewLines(model, TableFolder(folder.path()), 0, 3);
    EXPECT_EQ(start.lines, (QStringList{u"line 1"_s, QString(kPreviewLineLength, u'x'), u"line 3"_s}));
    EXPECT_EQ(start.length, (std::vector<qsizetype>{6, 1'000'000, 6}));
    EXPECT_EQ(start.first, 0);

    const PreviewLines later = readPreviewLines(model, TableFolder(folder.path()), 249, 200);
    EXPECT_EQ(later.first, 249);
    EXPECT_EQ(later.lines.size(), 51);
    EXPECT_EQ(later.lines.front(), u"line 250");
    EXPECT_EQ(later.lines.back(), u"line 300");
    EXPECT_EQ(later.note, QString());

    // Index 300 is past the last data line, so there are no lines and the note says so.
    const PreviewLines past = readPreviewLines(model, TableFolder(folder.path()), 300, 200);
    EXPECT_EQ(past.lines, QStringList());
    EXPECT_EQ(past.note, u"No data lines after the skipped lines.");
}

// The overlap note reads as a sentence: the rows' captions without their colons.
TEST(PreviewOverlaps, AreNamedByTheCaptionsAsWords)
{
    SettingsModel model;
    // installRelabelling makes the captions follow RB_Gal, which the second note relies on.
    installRelabelling(model);
    // Decl degrees take columns 26 to 30 and String 1 takes 28 to 33, so they share 28 to 30.
    model.setText(setting("Ed_DecD_Start"), u"26"_s);
    model.setText(setting("Ed_DecD_End"), u"30"_s);
    model.setText(setting("Ed_String1_Start"), u"28"_s);
    model.setText(setting("Ed_String1_End"), u"33"_s);
    EXPECT_EQ(overlapNote(model, overlaps(shadedFields(model))),
              u"Overlap: Decl (Deg) and String 1 share columns 28 to 30");
    model.setChecked(setting("RB_Gal"), true);
    EXPECT_EQ(overlapNote(model, overlaps(shadedFields(model))),
              u"Overlap: GLat (Deg) and String 1 share columns 28 to 30");
    // The trailing " =" is dropped, but parentheses stay.
    EXPECT_EQ(plainCaption(u"h value ="_s), u"h value");
    EXPECT_EQ(plainCaption(u"Distance (Mpc)"_s), u"Distance (Mpc)");
}

// The preview shades exactly what the import cuts, for every kind of range.
TEST(PreviewShading, CoversWhatCutTakes)
{
    const QString line = u"0123456789abc"_s;
    // Every start and end from -3 to 16 over a 13-character line, which covers reversed, empty,
    // negative and overlong ranges.
    for (int start = -3; start <= 16; ++start) {
        for (int end = -3; end <= 16; ++end) {
            SettingsModel model;
            model.setText(setting("Ed_Name_Start"), QString::number(start));
            model.setText(setting("Ed_Name_End"), QString::number(end));
            model.setText(setting("Ed_String1_Start"), QString::number(start));
            model.setText(setting("Ed_String1_End"), QString::number(end));
            QString shadedName;
            QString shadedString1;
            for (const ShadedField& shaded : shadedFields(model)) {
                // Shaded ranges are 1-based and inclusive, and field 0 is the name: first 3 and
                // last 5 give mid(2, 3), which is "234".
                const QString part = line.mid(shaded.first - 1, shaded.last - shaded.first + 1);
                (shaded.field == 0 ? shadedName : shadedString1) = part;
            }
            EXPECT_EQ(shadedName, cut(line, start, end - start + 1)) << start << ".." << end;
            // Name shading matches cut for every pair. String 1 is shaded only when start is above
            // 0 and end lies beyond it, and not at all otherwise.
            const bool on = start > 0 && end > start;
            EXPECT_EQ(shadedString1, on ? cut(line, start, end - start + 1) : QString())
                << start << ".." << end;
        }
    }
}

} // namespace
} // namespace astrolathe::test

#include "app/ReadMeChoice.h"

namespace astrolathe::test {
namespace {

// The ReadMe preselected for a table: what catalogue folders really hold.
TEST(ReadMeChoice, PrefersTheNamesCatalogueFoldersUse)
{
    // parallaxes.txt is given these lines so that it is recognised as MRT by its content rather
    // than by its extension.
    const QByteArray mrt = readBytes(dataPath(u"readme/mrt-parallaxes.txt"_s));
    const struct {
        const char* name;
        QStringList files; // the table is the first
        QString expected;  // empty: none
    } cases[] = {
        {"ReadMe", {u"table.dat"_s, u"ReadMe"_s, u"notes.txt"_s}, u"ReadMe"_s},
        {"lower case with extension", {u"table.dat"_s, u"readme.txt"_s}, u"readme.txt"_s},
        {"catalogue suffix", {u"table.dat"_s, u"ReadMe_IV24"_s}, u"ReadMe_IV24"_s},
        {"per table", {u"table2.dat"_s, u"ReadMeTable2.txt"_s}, u"ReadMeTable2.txt"_s},
        {"the shortest first", {u"t.dat"_s, u"README.txt"_s, u"ReadMe"_s, u"ReadMe_IV24"_s}, u"ReadMe"_s},
        {"none", {u"table.dat"_s, u"notes.txt"_s, u"my-readme"_s}, QString()},
        {"an .mrt is its own", {u"table.mrt"_s, u"ReadMe"_s}, u"table.mrt"_s},
        {"an MRT by its lines", {u"parallaxes.txt"_s, u"ReadMe"_s}, u"parallaxes.txt"_s},
    };
    // Each case gets a scratch folder of its own, so files of one case cannot affect the next.
    // readMeFor returns a full path or an empty string.
    for (const auto& c : cases) {
        ScratchFolder folder;
        for (const QString& file : c.files)
            writeBytes(folder.path(file), file == u"parallaxes.txt" ? mrt : QByteArray("x\n"));
        EXPECT_EQ(readMeFor(folder.path(c.files.front())),
                  c.expected.isEmpty() ? QString() : folder.path(c.expected))
            << c.name;
    }
}

} // namespace
} // namespace astrolathe::test
