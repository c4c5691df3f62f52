// The real window under the offscreen platform: real widgets, real clicks and
// key clicks, with the file dialog and the error box replaced.

#include "FakePrompts.h"

#include "../support/TestSupport.h"

#include "app/ColumnPreview.h"
#include "app/ErrorDialog.h"
#include "app/MainWindow.h"
#include "app/OptionsWindow.h"
#include "app/SkyMapWindow.h"
#include "app/WindowLayout.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>

#include <cerrno>

using namespace Qt::StringLiterals;
using namespace astrolathe;
using namespace astrolathe::test;

// Each private slot is one test case on a fresh MainWindow built over FakePrompts. The dialogs
// take their answers from queues, and errors are collected instead of shown.
class MainWindowTest : public QObject {
    Q_OBJECT

public:
    // Before the application starts, whatever locale this program was started
    // in: numbers whose decimal separator is a regional comma (the locale need
    // not be installed, Qt knows its numbers), everything else C.UTF-8. LC_ALL
    // would override the numbers, so it goes.
    static void initMain()
    {
        // QTEST_MAIN calls initMain before the application object exists, so the environment set
        // here is what the system locale is built from.
        qunsetenv("LC_ALL");
        // LANG covers every locale category that is not set on its own.
        qputenv("LANG", "C.UTF-8");
        // Only the numeric category gets a comma decimal separator;
        // numbersUseTheDecimalPointWhateverTheLocale first confirms this through
        // QLocale::system().
        qputenv("LC_NUMERIC", "de_DE.UTF-8");
    }

private:
    // This is a member, so it is constructed before any test slot runs and destroyed after the
    // last.
    IsolatedSettings m_settings;

    // Looks the widget up by object name anywhere below the window. A missing name ends the whole
    // run through qFatal and prints the name, so a renamed control shows at once.
    template <typename T> T* control(MainWindow& window, const char* name)
    {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    // Radio buttons and check boxes answer only on their indicator and text,
    // so the click goes near the left edge.
    void click(MainWindow& window, const char* name)
    {
        QAbstractButton* button = control<QAbstractButton>(window, name);
        // x = 8 lands on the indicator; the empty modifier set means no key is held during the
        // click.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // Walks the focus chain past widgets with Qt::NoFocus, such as labels, to the next widget that
    // can take focus at all. The loop relies on the chain holding at least one such widget.
    static QWidget* nextFocusable(QWidget* widget)
    {
        do
            widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus);
        return widget;
    }

    // Gives the Qt class that the widget of each setting kind must inherit; the empty string after
    // the switch is reached only for a value outside the four cases.
    static const char* classOfKind(SettingKind kind)
    {
        switch (kind) {
        case SettingKind::Edit:
            return "QLineEdit";
        case SettingKind::Radio:
            return "QRadioButton";
        case SettingKind::Check:
            return "QCheckBox";
        case SettingKind::Combo:
            return "QComboBox";
        }
        return "";
    }

    // This reads the label as shown, which for an elided status label can be shorter than the
    // model's text.
    QString text(MainWindow& window, const char* name) { return control<QLabel>(window, name)->text(); }

private slots:
    // QTest calls init before every test function, so each test starts from empty stored settings.
    void init() { QSettings().clear(); } // no folder remembered from an earlier test

    void freshWindowShowsTheDefaults()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        // A 1920x1040 screen has room for the full window, so the exact documented size can be
        // compared.
        window.fitToScreen(QSize(1920, 1040));
        QCOMPARE(window.windowTitle(), u"Import From Plain Text Table to Astrolathe Datafile V2"_s);
        QCOMPARE(window.size(), QSize(1142, 672));
        // The window opens at the documented size and can be made larger, not smaller.
        QCOMPARE(window.minimumSize(), QSize(1142, 672));
        QVERIFY(window.maximumSize().width() > 1142 && window.maximumSize().height() > 672);

        // Every definition must have an enabled widget named after it, and QVERIFY2 reports the
        // name that failed.
        for (const SettingDef& def : kSettings) {
            const QString name = QString::fromLatin1(def.name.data(), def.name.size());
            QWidget* widget = window.findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(name));
            QVERIFY2(widget->isEnabled(), qPrintable(name));
        }
        QCOMPARE(control<QLineEdit>(window, "Ed_LinesToSkip")->text(), u"5"_s);
        QCOMPARE(control<QLineEdit>(window, "Ed_DimensionlessHParameter")->text(), u"0.70"_s);
        QCOMPARE(control<QLineEdit>(window, "Ed_FloatV_Name")->text(), u"Float Value Name"_s);
        QVERIFY(control<QRadioButton>(window, "RB_Equ_RAH")->isChecked());
        QVERIFY(control<QRadioButton>(window, "RB_DistU_ly")->isChecked());
        QVERIFY(control<QRadioButton>(window, "RB_CSph_Default")->isChecked());
        QVERIFY(control<QCheckBox>(window, "ChBx_AddSun")->isChecked());
        QVERIFY(!control<QCheckBox>(window, "ChBx_NamesToLowerCase")->isChecked());
        QCOMPARE(control<QRadioButton>(window, "RB_CSph_FloatV_PurpleHigh")->text(),
                 u"by Float Value, purple (high) - red (low)"_s);
        QCOMPARE(control<QGroupBox>(window, "GBx_ColorSpheres")->title(), u"Color Spheres Method:"_s);
        QCOMPARE(text(window, "Lb_RAH"), u"RA (Hours/Deg):"_s);
        QCOMPARE(text(window, "Lb_ReadStatus"), u"Read Status"_s);
        QCOMPARE(text(window, "Lb_CustomColorTitle"), u"Custom Color Values:"_s);

        QComboBox* combo = control<QComboBox>(window, "CBx_CustomColor17");
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->count(), 20);
        QCOMPARE(combo->itemText(0), u"none"_s);
        QCOMPARE(combo->itemText(19), u"Dark Gray"_s);
        QCOMPARE(combo->currentIndex(), 0);
        // Colour rows are 24 pixels apart from y 105, so row 17 is at 105 + 16 * 24 = 489. That is
        // the same y theWindowGrowsAndThePreviewTakesTheRoom documents for Ed_CustomColor17_High.
        QCOMPARE(combo->geometry(), QRect(770, 105 + 24 * 16, 130, 22));
        QCOMPARE(control<QPushButton>(window, "Bn_START")->geometry(), QRect(16, 463, 465, 35));
    }

    // Every setting, every label of the model and every button has exactly one
    // control, of the class its kind implies; a layout that breaks this is named.
    void everySettingLabelAndButtonIsBoundOnce()
    {
        // The shipped layout must yield no faults at all; a copy of it is then broken in three
        // ways to check each message.
        QCOMPARE(bindingFaults(windowLayout()).join(u"; "), QString());
        // Removing the only spec of a setting and of a button should each give "has no control". A
        // second spec for Lb_RAH should give "has 2 controls".
        std::vector<ControlSpec> broken = windowLayout();
        std::erase_if(broken, [](const ControlSpec& spec) {
            const auto* id = std::get_if<SettingId>(&spec.control);
            return id && *id == setting("Ed_HubbleConstant");
        });
        std::erase_if(broken, [](const ControlSpec& spec) {
            const auto* id = std::get_if<ButtonId>(&spec.control);
            return id && *id == button("Bn_SkyMap");
        });
        broken.push_back({label("Lb_RAH"), {}, std::nullopt, {}});
        // Comparing whole lists checks the three messages and their order together.
        QCOMPARE(bindingFaults(broken),
                 (QStringList{u"Ed_HubbleConstant has no control"_s, u"Lb_RAH has 2 controls"_s,
                              u"Bn_SkyMap has no control"_s}));

        FakePrompts prompts;
        MainWindow window(&prompts);
        // The names whose widgets are not exactly one of the expected class.
        QStringList misbound;
        // Looking up by name catches a missing widget (none found) and a duplicated name (two or
        // more); inherits also accepts subclasses of the class.
        const auto expectOne = [&window, &misbound](std::string_view name, const char* className) {
            const QList<QWidget*> widgets = window.findChildren<QWidget*>(toQString(name));
            if (widgets.size() != 1 || !widgets.front()->inherits(className))
                misbound += toQString(name);
        };
        for (const SettingDef& def : kSettings)
            expectOne(def.name, classOfKind(def.kind));
        for (const LabelDef& def : kLabels)
            expectOne(def.name, "QLabel");
        for (std::string_view name : kButtons)
            expectOne(name, "QPushButton");
        QCOMPARE(misbound.join(u", "), QString());
    }

    void radioClicksFollowTheGroupRuleAndRetitle()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        // This click checks RB_Gal, and the model's group rule unchecks RB_Equ_RAH; the RA caption
        // follows the checked button.
        click(window, "RB_Gal");
        QVERIFY(control<QRadioButton>(window, "RB_Gal")->isChecked());
        QVERIFY(!control<QRadioButton>(window, "RB_Equ_RAH")->isChecked());
        QVERIFY(window.model().isChecked(setting("RB_Gal")));
        QCOMPARE(text(window, "Lb_RAH"), u"GLong (Deg):"_s);

        click(window, "RB_Gal"); // a second click keeps it checked
        QVERIFY(control<QRadioButton>(window, "RB_Gal")->isChecked());

        // Going back to RA hours restores the declination captions, and the distance-unit group is
        // not touched by this change.
        click(window, "RB_Equ_RAH");
        QCOMPARE(text(window, "Lb_DecM"), u"Decl(Min):"_s);
        QVERIFY2(control<QRadioButton>(window, "RB_DistU_ly")->isChecked(), "other groups stay");

        click(window, "RB_DistU_z");
        QCOMPARE(text(window, "Lb_Dist"), u"Distance (Mpc)"_s);
        click(window, "RB_CSph_CustomRange_String1");
        click(window, "RB_CSph_Default");
        QCOMPARE(text(window, "Lb_CustomColor_RangeLow"), u"Value"_s);
        QCOMPARE(text(window, "Lb_CustomColor_RangeHigh"), u"Legend Name"_s);
    }

    void typingGoesIntoTheModelAndTheModelShowsAtOnce()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        QLineEdit* skip = control<QLineEdit>(window, "Ed_LinesToSkip");
        // Selecting all first makes the typed text replace the default 5 instead of adding to it.
        skip->selectAll();
        QTest::keyClicks(skip, u"12"_s);
        QCOMPARE(window.model().text(setting("Ed_LinesToSkip")), u"12"_s);
        // Without a selection the x is appended to the box's current 0, so the model holds "0x".
        QTest::keyClicks(control<QLineEdit>(window, "Ed_RAH_End"), u"x"_s);
        QCOMPARE(window.model().text(setting("Ed_RAH_End")), u"0x"_s); // any text is accepted

        click(window, "ChBx_AddSun");
        QVERIFY(!window.model().isChecked(setting("ChBx_AddSun")));

        // Unchecking in the model leaves the whole group unchecked. The window's three buttons
        // must all show that, not keep one checked.
        window.model().setChecked(setting("RB_CSph_Default"), false);
        for (const char* name : {"RB_CSph_Default", "RB_CSph_SpectraType", "RB_CSph_CustomRange_String1"})
            QVERIFY2(!control<QRadioButton>(window, name)->isChecked(), name);
        // The model's index drives the combo box, which then shows entry 13 of the colour names.
        window.model().setIndex(setting("CBx_CustomColor02"), 13);
        QCOMPARE(control<QComboBox>(window, "CBx_CustomColor02")->currentText(), u"Purple"_s);
        window.model().setText(setting("Ed_Astrolathe_Title"), u"Scene"_s);
        QCOMPARE(control<QLineEdit>(window, "Ed_Astrolathe_Title")->text(), u"Scene"_s);
    }

    void chooseTableRunAndSave()
    {
        ScratchFolder folder;
        // The file has a header line and one data line; the skip count of 1 typed below leaves
        // only the data line.
        writeBytes(folder.path(u"cat.txt"_s), "header\nNGC 224 1.5\n");
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();

        prompts.answers.push_back(folder.path(u"cat.txt"_s));
        // The dialog answers with a full path, but the box shows only the file name.
        click(window, "Bn_EnterInputFile");
        QCOMPARE(control<QLineEdit>(window, "Ed_EnterInputFile")->text(), u"cat.txt"_s);

        QLineEdit* skip = control<QLineEdit>(window, "Ed_LinesToSkip");
        skip->selectAll();
        QTest::keyClicks(skip, u"1"_s);
        click(window, "Bn_START");
        QCOMPARE(prompts.errors, QStringList());
        QCOMPARE(text(window, "Lb_NumGalaxiesRead"), u"Number of Data Lines Read = 1"_s);
        QCOMPARE(text(window, "Lb_FirstDataLineRead"), u"First Data Line = NGC 224 1.5"_s);
        QCOMPARE(text(window, "Lb_ReadStatus"), u"Read Status Last Input Item: Name OK"_s);
        // The run writes OUT_Galaxy.txt beside the table with CRLF line ends, as the searched
        // bytes show.
        QVERIFY(readBytes(folder.path(u"OUT_Galaxy.txt"_s)).contains("Name                         N\r\n"));

        // Saving writes cat.des beside the table, holding the skip count typed above.
        click(window, "Bn_SaveDataDescription");
        QVERIFY(readBytes(folder.path(u"cat.des"_s)).contains("Ed_LinesToSkip               1\r\n"));
    }

    // The desktop entry hands a file to the window; it opens as if chosen.
    void aTableGivenAtStartIsChosen()
    {
        ScratchFolder folder;
        const QString table = folder.path(u"stars.dat"_s);
        writeBytes(table, "Vega\n");
        // freshDescriptionLines gives the lines of a default description; entries 5 and 7 are
        // replaced with the table name and a skip count of 0.
        QStringList description = freshDescriptionLines();
        description[5] = u"Ed_EnterInputFile            stars.dat"_s;
        description[7] = u"Ed_LinesToSkip               0"_s;
        writeBytes(folder.path(u"stars.des"_s), joinedLines(description));
        FakePrompts prompts;
        MainWindow window(&prompts);
        // Opening the table reads stars.des beside it, so the 0 from the description replaces the
        // default 5, and no dialog is opened.
        window.openTable(table);
        QCOMPARE(prompts.errors, QStringList());
        QCOMPARE(prompts.dialogs, QStringList());
        QCOMPARE(control<QLineEdit>(window, "Ed_EnterInputFile")->text(), u"stars.dat"_s);
        QCOMPARE(control<QLineEdit>(window, "Ed_LinesToSkip")->text(), u"0"_s);
        // With nothing skipped, the preview's only line is the table's only line.
        QCOMPARE(window.preview().content().lines, QStringList{u"Vega"_s});
    }

    // A stored text never holds a line break: pasted lines are joined.
    void pastedLineBreaksAreRemoved()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        QLineEdit* title = control<QLineEdit>(window, "Ed_Astrolathe_Title");
        title->setFocus();
        // The clipboard text holds a CRLF and a trailing LF; both breaks are dropped, not turned
        // into spaces.
        QGuiApplication::clipboard()->setText(u"Open\r\nclusters\n"_s);
        QTest::keySequence(title, QKeySequence::Paste);
        QCOMPARE(window.model().text(setting("Ed_Astrolathe_Title")), u"Openclusters"_s);
        QCOMPARE(title->text(), u"Openclusters"_s);
    }

    // The tests run with a German LC_NUMERIC (initMain), whose decimal separator
    // is a comma: the window reads and writes "." all the same, from the start.
    void numbersUseTheDecimalPointWhateverTheLocale()
    {
        // This guards the setup: if initMain's environment had no effect, the check further down
        // would pass without testing anything.
        QCOMPARE(QLocale::system().decimalPoint(), u","_s);
        ScratchFolder folder;
        writeBytes(folder.path(u"cat.txt"_s), "A 33.2\n");
        FakePrompts prompts;
        // The window is given the scratch folder as its TableFolder, and the table name set below
        // is a bare file name.
        MainWindow window(&prompts, TableFolder(folder.path()));
        window.model().setText(setting("Ed_EnterInputFile"), u"cat.txt"_s);
        window.model().setText(setting("Ed_LinesToSkip"), u"0"_s);
        // Distance is read from columns 3 to 6 of "A 33.2", that is 33.2, with the h option on.
        // The expected 47.43 equals 33.2 / 0.70 rounded to two places, written with a point.
        window.model().setText(setting("Ed_Dist_Start"), u"3"_s);
        window.model().setText(setting("Ed_Dist_End"), u"6"_s);
        window.model().setChecked(setting("ChBx_DimensionlessHParameter"), true);
        click(window, "Bn_START");
        QCOMPARE(prompts.errors, QStringList());
        QVERIFY(
            readBytes(folder.path(u"OUT_Galaxy.txt"_s)).contains("Distance ( ly)               47.43\r\n"));
    }

    void errorsGoToTheErrorBoxAndTheWindowStaysUsable()
    {
        ScratchFolder folder;
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        // The dialog answers with a path that does not exist, and the error comes as soon as the
        // file is chosen, before any run.
        prompts.answers.push_back(folder.path(u"nothing.txt"_s));
        click(window, "Bn_EnterInputFile");
        QCOMPARE(prompts.errors, QStringList{u"File does not exist."_s});

        // The typed name goes after whatever the box holds, so the error is checked only at its
        // start and its end.
        QTest::keyClicks(control<QLineEdit>(window, "Ed_EnterInputFile"), u"typed.txt"_s);
        click(window, "Bn_START");
        QCOMPARE(prompts.errors.size(), 2);
        QVERIFY(prompts.errors[1].startsWith(u"Cannot open file \""_s));
        // The end carries the system's own message for ENOENT, so the wording does not have to be
        // written out here.
        QVERIFY(prompts.errors[1].endsWith(u"typed.txt\". "_s + qt_error_string(ENOENT) + u'.'));
        // A failed run leaves the count label at its start text, without "= n".
        QCOMPARE(text(window, "Lb_NumGalaxiesRead"), u"Number of Data Lines Read"_s);
    }

    void closingSavesAndAFailedSaveKeepsTheWindowOpen()
    {
        ScratchFolder folder;
        FakePrompts prompts;
        MainWindow window(&prompts, TableFolder(folder.path()));
        window.show();
        QTest::keyClicks(control<QLineEdit>(window, "Ed_EnterInputFile"), u"cat.txt"_s);
        // A folder named cat.des makes writing the description file fail, so the save on closing
        // fails.
        QVERIFY(QDir().mkdir(folder.path(u"cat.des"_s)));
        // close() returns false when the close is refused, which is how a failed save keeps the
        // window open.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(prompts.errors.size(), 1);

        // With the folder gone the save succeeds, the window closes and the description file
        // exists.
        QVERIFY(QDir().rmdir(folder.path(u"cat.des"_s)));
        QVERIFY(window.close());
        QVERIFY(QFile::exists(folder.path(u"cat.des"_s)));
    }

    void aboutButtonTogglesTheAboutWindow()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        AboutWindow& about = window.aboutWindow();
        QVERIFY(!about.isVisible());
        // Button2 opens the about window; the second click further down hides it again.
        click(window, "Button2");
        QVERIFY(about.isVisible());
        QVERIFY2(window.isEnabled(), "modeless");
        QCOMPARE(about.windowTitle(), u"About"_s);
        QCOMPARE(about.size(), QSize(400, 300));
        // Equal minimum and maximum sizes mean the about window cannot be resized.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        // The title bar has no close, system menu or minimise and maximise buttons; Escape hides
        // the window, as shortcutsAndEnter shows.
        QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(about.findChild<QLabel*>(u"Label1"_s)->text(),
                 u"Astrolathe Plain Text Table Import Utility"_s);
        // The label may hold zero-width spaces between characters, and remove() strips them before
        // the comparison.
        QCOMPARE(about.findChild<QLabel*>(u"Label2"_s)->text().remove(QChar(0x200B)),
                 u"https://astrolathe.example.org"_s);
        QVERIFY(about.findChild<QLabel*>(u"Label1"_s)->font().bold());
        // The address on one line, the licence and the example's catalogue credited.
        QLabel* address = about.findChild<QLabel*>(u"Label2"_s);
        QCOMPARE(address->geometry(), QRect(34, 160, 329, 97));
        QVERIFY(address->font().bold());
        QVERIFY(!address->wordWrap());
        // The address must fit the label's contents in one line, without wrapping.
        QVERIFY(address->fontMetrics().horizontalAdvance(address->text()) <= address->contentsRect().width());
        QCOMPARE(about.findChild<QLabel*>(u"Label1"_s)->font().pixelSize(), 30);
        QCOMPARE(about.findChild<QLabel*>(u"Lb_Licence"_s)->text(),
                 u"Free software under the licence GPL-3.0-or-later"_s);
        QCOMPARE(about.findChild<QLabel*>(u"Lb_ExampleCredit"_s)->text(),
                 u"Example data: Pancino et al. 2010, A&A 511, A56"_s);
        click(window, "Button2");
        QVERIFY(!about.isVisible());
    }

    void previewShadesWhatTheImportCuts()
    {
        ScratchFolder folder;
        writeBytes(folder.path(u"cat.txt"_s), "header\nNGC 224  00 42 44.3\n\tM 31\n");
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        ColumnPreview& preview = window.preview();
        // Before a table is chosen the preview has no lines, only a note saying what to do.
        QVERIFY(preview.content().lines.isEmpty());
        QVERIFY(preview.content().note.startsWith(u"Choose a table"_s));

        // A skip count of 0 makes the header the first preview line, and typing 1 later moves the
        // preview down one line.
        window.model().setText(setting("Ed_LinesToSkip"), u"0"_s);
        prompts.answers.push_back(folder.path(u"cat.txt"_s));
        click(window, "Bn_EnterInputFile");
        QVERIFY(!preview.content().lines.isEmpty()); // as many as fit
        QCOMPARE(preview.content().lines.front(), u"header"_s);
        QLineEdit* skip = control<QLineEdit>(window, "Ed_LinesToSkip");
        skip->selectAll();
        QTest::keyClicks(skip, u"1"_s);
        QCOMPARE(preview.content().lines.front(), u"NGC 224  00 42 44.3"_s);

        // The name is always cut: with its boxes at 0 it is the first character.
        QCOMPARE(preview.shading().size(), 1u);
        QCOMPARE(preview.shading()[0].first, 1);
        QCOMPARE(preview.shading()[0].last, 1);

        // RA minutes in columns 13 to 14 add a second shaded field, numbered 3.
        QLineEdit* start = control<QLineEdit>(window, "Ed_RAM_Start");
        start->selectAll();
        QTest::keyClicks(start, u"13"_s);
        QLineEdit* end = control<QLineEdit>(window, "Ed_RAM_End");
        end->selectAll();
        QTest::keyClicks(end, u"14"_s);
        QCOMPARE(preview.shading().size(), 2u);
        QCOMPARE(preview.shading()[1].field, 3);
        QCOMPARE(preview.shading()[1].first, 13);
        QCOMPARE(preview.shading()[1].last, 14);
        // In "NGC 224  00 42 44.3" the 0-based characters 12 and 13 are "42", the same place as
        // 1-based columns 13 and 14.
        QCOMPARE(preview.content().lines.front().mid(12, 2), u"42"_s);

        QTest::keyClicks(end, u"x"_s); // "14x" is no integer: the field is not shaded, and nothing fails
        // With the RA end unreadable, only the name field stays shaded.
        QCOMPARE(preview.shading().size(), 1u);
        QVERIFY(prompts.errors.isEmpty());

        // Appending x makes the table name cat.txtx, which cannot be opened, so the preview
        // empties and its note carries the error.
        control<QLineEdit>(window, "Ed_EnterInputFile")->setFocus();
        QTest::keyClicks(control<QLineEdit>(window, "Ed_EnterInputFile"), u"x"_s);
        QVERIFY(preview.content().lines.isEmpty());
        QVERIFY(preview.content().note.startsWith(u"Cannot open file"_s));
    }

    void clickingAColumnFillsOnlyTheFocusedBox()
    {
        ScratchFolder folder;
        writeBytes(folder.path(u"cat.txt"_s), "NGC 224  00 42 44.3\n");
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        window.activateWindow();
        // The window has to be active before clicks can move keyboard focus between its boxes.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.model().setText(setting("Ed_LinesToSkip"), u"0"_s);
        prompts.answers.push_back(folder.path(u"cat.txt"_s));
        click(window, "Bn_EnterInputFile");

        QLineEdit* end = control<QLineEdit>(window, "Ed_Name_End");
        // Clicking the End box gives it focus, which a column click needs in order to fill it.
        QTest::mouseClick(end, Qt::LeftButton);
        QVERIFY(end->hasFocus());
        ColumnPreview& preview = window.preview();
        // pointOfColumn(7) gives where column 7 is drawn in the preview's viewport.
        QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, preview.pointOfColumn(7));
        QCOMPARE(end->text(), u"7"_s);
        QCOMPARE(window.model().text(setting("Ed_Name_End")), u"7"_s);
        QVERIFY2(end->hasFocus(), "the box keeps the focus");
        QCOMPARE(preview.shading()[0].last, 8); // Start 0 moves to 1, the count of 8 stays: as cut does

        // Only a box that has the focus now takes a column: not the one that had it last.
        QLineEdit* title = control<QLineEdit>(window, "Ed_Astrolathe_Title");
        QTest::mouseClick(title, Qt::LeftButton);
        QVERIFY(title->hasFocus());
        // The title box is not a column box, so a column click while it has the focus changes
        // neither it nor the name end.
        QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, preview.pointOfColumn(3));
        QCOMPARE(window.model().text(setting("Ed_Name_End")), u"7"_s);
        QCOMPARE(title->text(), QString());
    }

    void tabOrderRunsDownTheColumns()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        // The reading order: the top strip, then the columns from the left,
        // with the run button under the left two.
        const std::pair<const char*, const char*> steps[] = {
            {"Bn_EnterInputFile", "Ed_EnterInputFile"},
            {"Ed_Astrolathe_Title", "Bn_SaveDataDescription"},
            {"Bn_SaveDataDescription", "Button2"},
            {"Button2", "RB_Equ_RAH"},
            {"RB_SuperGal", "Ed_RAH_Start"},
            {"Ed_RAH_Start", "Ed_RAH_End"},
            {"Ed_RAH_End", "Ed_RAM_Start"},
            {"Ed_DecS_End", "Ed_Name_Start"},
            {"RB_DistU_z", "RB_DistU_mas"},
            {"Ed_Dist_End", "Bn_START"},
            {"Bn_START", "Ed_SpectraType_Start"},
            {"Ed_LinesToSkip", "Bn_ReadColumnsFromReadMe"},
            {"ChBx_AddSun", "Bn_SkyMap"},
            {"Bn_SkyMap", "Bn_ImportOptions"},
            {"Bn_ImportOptions", "CBx_CustomColor01"},
            {"Ed_CustomColor01_High", "CBx_CustomColor02"},
        };
        // Each pair says which focusable widget comes after another; the pairs are samples along
        // the chain, not its full order.
        for (const auto& [from, to] : steps)
            QCOMPARE(nextFocusable(control<QWidget>(window, from)), control<QWidget>(window, to));
    }

    // A screen smaller than the window: the window fits it and the form scrolls
    // to every control.
    void aSmallScreenScrollsTheForm()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        // An 800x500 screen is smaller than the 1142x672 window, so the window shrinks to 460 rows
        // at most, 40 fewer than the screen.
        window.fitToScreen(QSize(800, 500));
        window.show();
        QVERIFY(window.width() <= 800);
        QVERIFY(window.height() <= 460);
        auto* area = window.findChild<QScrollArea*>(u"FormScrollArea"_s);
        // Both scroll bars have a range, so the form is larger than the area in both directions.
        QVERIFY(area->horizontalScrollBar()->maximum() > 0);
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        // This box sits at 1012, 489 in the full window; scrolling it into view shows that the far
        // part of the form can still be reached.
        area->ensureWidgetVisible(control<QWidget>(window, "Ed_CustomColor17_High"));
        QVERIFY(control<QWidget>(window, "Ed_CustomColor17_High")->visibleRegion().isEmpty() == false);
        // The preview stays in view under the scrolling controls, at its documented height.
        QCOMPARE(window.preview().height(), kPreviewBand.height());
        // The preview's last row is at height - 8, which leaves 7 pixels below it even while the
        // form scrolls.
        QCOMPARE(window.preview().geometry().bottom(), window.height() - 8);

        // On a large screen the window goes back to its documented size.
        window.fitToScreen(QSize(1920, 1040));
        QCOMPARE(window.size(), QSize(1142, 672));
    }

    void shortcutsAndEnter()
    {
        ScratchFolder folder;
        writeBytes(folder.path(u"cat.txt"_s), "Vega\n");
        FakePrompts prompts;
        MainWindow window(&prompts, TableFolder(folder.path()));
        window.fitToScreen(QSize(1920, 1040));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.model().setText(setting("Ed_EnterInputFile"), u"cat.txt"_s);
        window.model().setText(setting("Ed_LinesToSkip"), u"0"_s);

        // Ctrl+S saves cat.des, Ctrl+Return runs the import, and Ctrl+O opens the dialog once; the
        // empty answer queue cancels it.
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(folder.path(u"cat.des"_s)));
        QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(text(window, "Lb_NumGalaxiesRead"), u"Number of Data Lines Read = 1"_s);
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(prompts.dialogs.size(), 1);

        // The output is removed so that its coming back shows the Enter key ran the import.
        QVERIFY(QFile::remove(folder.path(u"OUT_Galaxy.txt"_s)));
        QPushButton* start = control<QPushButton>(window, "Bn_START");
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Return);
        QVERIFY2(QFile::exists(folder.path(u"OUT_Galaxy.txt"_s)), "Enter pressed the focused button");

        click(window, "Button2");
        QVERIFY(window.aboutWindow().isVisible());
        // Escape sent to the about window hides it.
        QTest::keyClick(&window.aboutWindow(), Qt::Key_Escape);
        QVERIFY(!window.aboutWindow().isVisible());
    }

    // The window can be made larger: the documented controls keep their places,
    // the preview takes every extra pixel, and the size is remembered.
    void theWindowGrowsAndThePreviewTakesTheRoom()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.fitToScreen(QSize(1920, 1040));
        window.show();
        // At the documented size the preview fills kPreviewBand exactly.
        QCOMPARE(window.preview().geometry(), kPreviewBand);
        // mapTo gives a control's place in window coordinates, through the scroll area and the
        // group boxes around it.
        const auto placeOf = [this, &window](const char* name) {
            return control<QWidget>(window, name)->mapTo(&window, QPoint(0, 0));
        };
        const std::pair<const char*, QPoint> documented[] = {{"Bn_EnterInputFile", {16, 8}},
                                                             {"Bn_START", {16, 463}},
                                                             {"Button2", {1036, 5}},
                                                             {"Ed_CustomColor17_High", {1012, 489}},
                                                             {"Lb_ReadStatus", {14, 547}}};
        for (const auto& [name, place] : documented)
            QCOMPARE(placeOf(name), place);

        // At 1400x900 the preview keeps x 14 and y 570 and grows to 1400 - 28 = 1372 by 900 - 570
        // - 7 = 323. That leaves 14 pixels at each side and 7 below, and the documented controls
        // stay where they were.
        window.resize(1400, 900);
        QCOMPARE(window.preview().geometry(), QRect(14, 570, 1400 - 28, 900 - 570 - 7));
        for (const auto& [name, place] : documented)
            QCOMPARE(placeOf(name), place);
        // A successful close stores the size, and the next window reads it back.
        QVERIFY(window.close());

        MainWindow later(&prompts);
        later.fitToScreen(QSize(1920, 1040));
        // The remembered 1400x900 fits a 1920x1040 screen, so it is used as it is.
        QCOMPARE(later.size(), QSize(1400, 900));
        later.fitToScreen(QSize(1366, 768)); // a smaller screen: as large as it has room for
        // 1366x768 cannot hold 900 rows, so the window takes 1358x728: 8 fewer columns and 40
        // fewer rows than the screen.
        QCOMPARE(later.size(), QSize(1366 - 8, 768 - 40));
    }

    // Every caption, check box, radio button and button shows its whole text,
    // also after every relabelling (run with QT_SCALE_FACTOR 1.5 and 2 too).
    void everyCaptionIsShownWhole()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.fitToScreen(QSize(1920, 1040));
        window.show();
        click(window, "Bn_ImportOptions"); // its captions too
        const auto cutShort = [&window] {
            QStringList names;
            for (QWidget* widget : window.findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(&window))
                    continue;
                int needed = 0;
                if (auto* label = qobject_cast<QLabel*>(widget)) {
                    // Labels in kStatusLabels shorten their text with an ellipsis and wrapping
                    // labels break it into lines, so neither kind can be cut short.
                    const bool elided =
                        std::any_of(kStatusLabels.begin(), kStatusLabels.end(), [label](LabelId id) {
                            return label->objectName() == toQString(kLabels[id.index].name);
                        });
                    if (label->wordWrap() || elided)
                        continue;
                    // A label's sizeHint is the width its whole text needs on one line.
                    needed = label->sizeHint().width();
                } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                           button && !button->text().isEmpty()) {
                    needed = button->sizeHint().width();
                } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                    // A group box is taken to need its title's width plus 16 pixels.
                    needed = group->fontMetrics().horizontalAdvance(group->title()) + 16;
                }
                // A widget cut short is listed as name (width of needed), so a failure shows by
                // how much it is too narrow.
                if (needed > widget->width())
                    names += u"%1 (%2 of %3)"_s.arg(widget->objectName()).arg(widget->width()).arg(needed);
            }
            return names.join(u", ");
        };
        QCOMPARE(cutShort(), QString());
        // Each of these clicks relabels captions elsewhere in the window, so the check is repeated
        // after every one.
        for (const char* relabel :
             {"RB_Equ_RAD", "RB_Gal", "RB_SuperGal", "RB_Equ_RAH", "RB_DistU_z", "RB_DistU_AU",
              "RB_DistU_mas", "RB_CSph_CustomRange_FloatV", "RB_CSph_CustomRange_String1"}) {
            click(window, relabel);
            QCOMPARE(cutShort(), QString());
        }
    }

    // A screen reader finds a name on every widget of the window, made from
    // the captions, which stay as documented.
    void everyControlHasAName()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        // On the small screen the scroll bars appear, and they are widgets that need names too.
        window.fitToScreen(QSize(800, 500)); // scroll bars too
        window.show();
        click(window, "Bn_ImportOptions"); // its controls too
        QStringList unnamed;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            // A widget counts as named when its accessibility interface gives a non-empty Name,
            // whether that comes from its text, a buddy label or accessibleName.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            if (widget->isVisibleTo(&window) &&
                (!accessible || accessible->text(QAccessible::Name).isEmpty()))
                unnamed +=
                    widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className());
        }
        QCOMPARE(unnamed.join(u", "), QString());

        // nameOf reads accessibleName, the name set on the widget itself.
        const auto nameOf = [this, &window](const char* name) {
            return control<QWidget>(window, name)->accessibleName();
        };
        const std::pair<const char*, const char16_t*> names[] = {
            {"Ed_RAM_Start", u"RA (Min) Start"},
            {"Ed_Dist_End", u"Distance End"},
            {"Ed_Name_Start", u"Name Start"},
            {"Ed_CustomColor03_Low", u"Custom colour 3 Low"},
            {"CBx_CustomColor03", u"Custom colour 3"},
            {"RB_DistU_pc", u"Input Distance Units: parsecs (pc)"},
            {"RB_CSph_Default", u"Color Spheres Method: Default"},
            {"Ed_LinesToSkip", u"Number of First Lines To Skip"},
            {"Ed_DimensionlessHParameter", u"h value"},
            {"Ed_EnterInputFile", u"Table file name"},
            {"Bn_RecentTables", u"Recent Tables"},
            {"Ed_Equinox", u"Equinox of equatorial positions"},
        };
        for (const auto& [name, expected] : names)
            QCOMPARE(nameOf(name), QString::fromUtf16(expected));
        // The buddy link ties the caption to the box it labels.
        QCOMPARE(control<QLabel>(window, "Lb_LinesToSkip")->buddy(),
                 control<QWidget>(window, "Ed_LinesToSkip"));
        QCOMPARE(text(window, "Lb_LinesToSkip"), u"Number of First Lines To Skip:"_s);

        // After relabelling, the names follow the new captions: the RA box becomes GLong, and the
        // custom low box becomes Value.
        click(window, "RB_Gal");
        click(window, "RB_CSph_CustomRange_String1");
        QCOMPARE(nameOf("Ed_RAH_Start"), u"GLong (Deg) Start"_s);
        QCOMPARE(nameOf("Ed_CustomColor03_Low"), u"Custom colour 3 Value"_s);
        QVERIFY(!window.preview().accessibleDescription().isEmpty());
        QCOMPARE(window.skyMapWindow().accessibleName(), u"Sky Map"_s);
        QCOMPARE(window.skyMapWindow().accessibleDescription(), u"No datafile written yet."_s);
    }

    // Ctrl+S on a table name typed by hand whose description the window never
    // loaded asks before replacing it.
    void saveAsksBeforeReplacingAnotherTablesDescription()
    {
        ScratchFolder folder;
        writeBytes(folder.path(u"lsbg.dat"_s), "x\n");
        writeBytes(folder.path(u"catalog.des"_s), "stored\r\n");
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.openTable(folder.path(u"lsbg.dat"_s));
        QLineEdit* file = control<QLineEdit>(window, "Ed_EnterInputFile");
        file->selectAll();
        QTest::keyClicks(file, u"catalog"_s);
        // Return commits the typed name catalog, so the save now aims at catalog.des, whose
        // description was never loaded.
        QTest::keyClick(file, Qt::Key_Return);
        // The queued answer is Keep, so the stored file must stay byte for byte as it was.
        prompts.replaceAnswers = {Prompts::ReplaceAnswer::Keep};
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        // The question shows the path with native separators, exactly once.
        QCOMPARE(prompts.questions, QStringList{QDir::toNativeSeparators(folder.path(u"catalog.des"_s))});
        QCOMPARE(readBytes(folder.path(u"catalog.des"_s)), QByteArray("stored\r\n"));
    }

    // The added buttons: their shortcuts are in their tooltips; Reload reads
    // the description again, the recent tables reopen, Open Folder follows a run.
    void theAddedButtonsAndTheirShortcuts()
    {
        ScratchFolder folder;
        writeBytes(folder.path(u"a.txt"_s), "Vega\n");
        writeBytes(folder.path(u"b.txt"_s), "Deneb\n");
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.fitToScreen(QSize(1920, 1040));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Each button's tooltip must end with its shortcut in brackets.
        const std::pair<const char*, const char16_t*> tips[] = {
            {"Bn_EnterInputFile", u"(Ctrl+O)"},      {"Bn_ReadColumnsFromReadMe", u"(Ctrl+R)"},
            {"Bn_SaveDataDescription", u"(Ctrl+S)"}, {"Bn_ReloadDataDescription", u"(F5)"},
            {"Bn_START", u"(Ctrl+Return)"},          {"Bn_SkyMap", u"(Ctrl+M)"},
            {"Bn_RecentTables", u"(Ctrl+Shift+O)"}};
        for (const auto& [name, keys] : tips)
            QVERIFY2(control<QWidget>(window, name)->toolTip().endsWith(QString::fromUtf16(keys)), name);

        window.model().setText(setting("Ed_LinesToSkip"), u"0"_s);
        window.openTable(folder.path(u"a.txt"_s));
        window.openTable(folder.path(u"b.txt"_s));
        QMenu* recent = control<QPushButton>(window, "Bn_RecentTables")->menu();
        // Emitting aboutToShow by hand stands in for opening the menu, after which it lists the
        // two tables opened.
        emit recent->aboutToShow();
        QCOMPARE(recent->actions().size(), 2);
        // The second entry is the older table, a.txt, with &2 as its mnemonic.
        QVERIFY(recent->actions()[1]->text().startsWith(u"&2  a.txt  "_s));
        recent->actions()[1]->trigger();
        QCOMPARE(window.model().text(setting("Ed_EnterInputFile")), u"a.txt"_s);

        // Ctrl+R opens the dialog in the table's folder; no answer is queued, so it is cancelled.
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(prompts.dialogs, QStringList{u"All files (*) in "_s + folder.path()});
        QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(window.skyMapWindow().isVisible());
        // F5 asks first, and reloadAnswer says yes, then reads a.des back, so the 3 gives way to
        // the stored 0.
        window.model().setText(setting("Ed_LinesToSkip"), u"3"_s);
        QTest::keyClick(&window, Qt::Key_F5);
        QCOMPARE(window.model().text(setting("Ed_LinesToSkip")), u"0"_s); // a.des was saved on leaving it
        QCOMPARE(prompts.reloadQuestions.size(), 1);

        QPushButton* openFolder = control<QPushButton>(window, "Bn_OpenFolder");
        // Open Folder stays disabled until a run has succeeded.
        QVERIFY(!openFolder->isEnabled());
        click(window, "Bn_START");
        QVERIFY(openFolder->isEnabled());
        click(window, "Bn_OpenFolder");
        QCOMPARE(prompts.foldersShown, QStringList{folder.path()});
    }

    // A table without a description says whose settings it shows, and one
    // click reads the columns of the ReadMe beside it.
    void aTableWithoutDescriptionOffersItsReadMe()
    {
        ScratchFolder folder;
        // The ReadMe and the table are copied from the test data into the scratch folder. The
        // example table2.dat gets its own description.
        writeBytes(folder.path(u"ReadMe"_s), readBytes(dataPath(u"readme/cds-ReadMe"_s)));
        writeBytes(folder.path(u"stars.dat"_s), readBytes(dataPath(u"readme/stars.dat"_s)));
        writeBytes(folder.path(u"table2.dat"_s), "x\n");
        QStringList description = freshDescriptionLines();
        description[5] = u"Ed_EnterInputFile            table2.dat"_s;
        writeBytes(folder.path(u"table2.des"_s), joinedLines(description));
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        QLabel* note = control<QLabel>(window, "TableNote");
        window.openTable(folder.path(u"table2.dat"_s));
        // table2.dat has a description, so no note shows. stars.dat has none and keeps
        // table2.dat's settings, which the note's tooltip says.
        QVERIFY(!note->isVisible());
        window.openTable(folder.path(u"stars.dat"_s));
        QVERIFY(note->isVisible());
        QCOMPARE(note->toolTip(), u"No description for stars.dat: the settings are those of table2.dat."_s);
        QVERIFY(note->text().contains(u">Read the columns from ReadMe</a>"_s));
        // Emitting linkActivated with the link's target stands in for clicking the link in the
        // note.
        emit note->linkActivated(u"readme"_s);
        QCOMPARE(prompts.reports.size(), 1);
        // The ReadMe's columns are now in the boxes, and the same 26 is checked in
        // readColumnsFromTheReadMe.
        QCOMPARE(control<QLineEdit>(window, "Ed_DecD_Start")->text(), u"26"_s);
        QVERIFY(!note->isVisible());
    }

    // The sky map opens inside the screen at every scale, at the picture's shape.
    void theSkyMapFitsTheScreen()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        SkyMapWindow& sky = window.skyMapWindow();
        // The four available areas run from a large desktop down to a small one.
        for (const QRect available : {QRect(0, 0, 1920, 1040), QRect(0, 0, 1067, 667), QRect(0, 0, 800, 500),
                                      QRect(0, 0, 683, 384)}) {
            sky.placeOn(available, available.center());
            // The map may be at most 1200 wide and must keep 8 columns and 40 rows of margin. It
            // is 16:9 within rounding, e.g. 1200 * 9 = 10800 = 675 * 16, and it lies inside the
            // area with its margins.
            QVERIFY(sky.width() <= 1200 && sky.width() <= available.width() - 8);
            QVERIFY(sky.height() <= available.height() - 40);
            QVERIFY(std::abs(sky.width() * 9 - sky.height() * 16) <= 16);
            QVERIFY(available.contains(QRect(sky.pos(), sky.size() + QSize(8, 40))));
        }
        // Centred on a point near the corner, the map is moved back inside the area and keeps its
        // full 1200x675 size.
        sky.placeOn(QRect(0, 0, 1920, 1040), QPoint(1900, 1000)); // centred on a window near the corner
        QCOMPARE(sky.size(), QSize(1200, 675));
        QVERIFY(QRect(0, 0, 1920, 1040).contains(QRect(sky.pos(), sky.size() + QSize(8, 40))));
    }

    // The wheel over a colour box changes it only while it has the focus.
    void theWheelChangesOnlyAFocusedColourBox()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* combo = control<QComboBox>(window, "CBx_CustomColor05");
        QVERIFY(!combo->hasFocus());
        // An angle delta of (0, -120) is one notch of the wheel downwards, which moves a combo box
        // to the next entry.
        QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        // Without focus the wheel leaves the index at 0, so scrolling the form over a box does not
        // change its colour.
        QCOMPARE(combo->currentIndex(), 0);
        combo->setFocus();
        QApplication::sendEvent(combo, &wheel);
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(window.model().index(setting("CBx_CustomColor05")), 1);
    }

    // The preview: 200 lines of a long table, a failing line scrolled into view,
    // overlapping fields named.
    void thePreviewShowsLongTablesFailuresAndOverlaps()
    {
        ScratchFolder folder;
        QByteArray table;
        for (int i = 1; i <= 300; ++i)
            table += "Star " + QByteArray::number(i).rightJustified(3, '0') + " " +
                     (i == 150 ? "x.5" : "1.5") + "\n";
        writeBytes(folder.path(u"cat.txt"_s), table);
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        window.model().setText(setting("Ed_LinesToSkip"), u"0"_s);
        window.openTable(folder.path(u"cat.txt"_s));
        ColumnPreview& preview = window.preview();
        // Only the first 200 lines are loaded, and the view starts at the top.
        QCOMPARE(preview.content().lines.size(), 200);
        QCOMPARE(preview.firstShownLine(), 0);

        // Name covers columns 1 to 8 ("Star 001"), and Float Value covers 10 to 12 ("1.5").
        window.model().setText(setting("Ed_Name_Start"), u"1"_s);
        window.model().setText(setting("Ed_Name_End"), u"8"_s);
        window.model().setText(setting("Ed_FloatV_Start"), u"10"_s);
        window.model().setText(setting("Ed_FloatV_End"), u"12"_s);
        click(window, "Bn_START");
        QCOMPARE(prompts.errors, QStringList{u"'x.5' is not a valid floating point value."_s});
        QVERIFY(preview.firstShownLine() <= 149);
        QVERIFY(preview.firstShownLine() + 3 > 149);

        // Other Names at 6 to 10 overlaps Name (1 to 8) in columns 6 to 8 and Float Value (10 to
        // 12) in column 10.
        window.model().setText(setting("Ed_OtherNames_Start"), u"6"_s);
        window.model().setText(setting("Ed_OtherNames_End"), u"10"_s);
        QCOMPARE(
            preview.overlapText(),
            u"Overlap: Name and Other Names share columns 6 to 8; Other Names and Float Value share column 10"_s);
    }

    // A failing line far down a long table brings the lines around it, never
    // every line up to it; a line too long for the preview says so.
    void thePreviewLoadsABoundedWindowAroundAFailure()
    {
        ScratchFolder folder;
        QByteArray table;
        for (int i = 1; i <= 3000; ++i)
            table += "Star " + QByteArray::number(i).rightJustified(4, '0') + " " +
                     (i == 2900 ? "x.5" : "1.5") +
                     (i == 2 ? QByteArray(kPreviewLineLength, ' ') + "tail" : QByteArray()) + "\n";
        writeBytes(folder.path(u"cat.txt"_s), table);
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        window.model().setText(setting("Ed_LinesToSkip"), u"0"_s);
        window.openTable(folder.path(u"cat.txt"_s));
        ColumnPreview& preview = window.preview();
        QCOMPARE(preview.content().lines[1].size(), kPreviewLineLength);
        QCOMPARE(preview.content().length[1], kPreviewLineLength + 17); // "Star 0002 1.5", blanks, "tail"

        window.model().setText(setting("Ed_Name_Start"), u"1"_s);
        window.model().setText(setting("Ed_Name_End"), u"9"_s);
        window.model().setText(setting("Ed_FloatV_Start"), u"11"_s);
        window.model().setText(setting("Ed_FloatV_End"), u"13"_s);
        click(window, "Bn_START");
        QCOMPARE(prompts.errors, QStringList{u"'x.5' is not a valid floating point value."_s});
        QCOMPARE(preview.content().lines.size(), ColumnPreview::kPreviewLines);
        QCOMPARE(preview.content().first, 2899 - ColumnPreview::kPreviewLines / 2);
        QCOMPARE(preview.content().lines[ColumnPreview::kPreviewLines / 2], u"Star 2900 x.5"_s);
        QVERIFY(preview.firstShownLine() <= 2899);
        QVERIFY(preview.firstShownLine() + 3 > 2899);
    }

    // A status line too long for its label ends in an ellipsis; the tooltip and
    // the model keep the whole text.
    void longStatusLinesAreElided()
    {
        ScratchFolder folder;
        // The 300 x characters make the first data line far wider than its label.
        const QByteArray line = "NGC 224 " + QByteArray(300, 'x');
        writeBytes(folder.path(u"cat.txt"_s), line + "\n");
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.model().setText(setting("Ed_LinesToSkip"), u"0"_s);
        window.openTable(folder.path(u"cat.txt"_s));
        click(window, "Bn_START");
        const QString full = u"First Data Line = "_s + QString::fromLatin1(line);
        QCOMPARE(window.model().labelText(label("Lb_FirstDataLineRead")), full);
        QLabel* shown = control<QLabel>(window, "Lb_FirstDataLineRead");
        // U+2026 is the ellipsis character.
        QVERIFY(shown->text().endsWith(u'\u2026'));
        QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) <= shown->width());
        QCOMPARE(shown->toolTip(), full);
        QCOMPARE(text(window, "Lb_NumGalaxiesRead"), u"Number of Data Lines Read = 1"_s);
        // A label whose text fits gets no tooltip.
        QCOMPARE(control<QLabel>(window, "Lb_NumGalaxiesRead")->toolTip(), QString());
    }

    // The details of a failure: fixed width, no wrapping, wide enough for the
    // quoted line, in a dialog that can be resized.
    void theErrorBoxShowsDetailsInAFixedFont()
    {
        // A message with a 120-character line, and a row of six blanks and four carets that marks
        // columns 7 to 10.
        const QString details =
            u"Data line 2 (line 4 of the file), field \"Float Value\", columns 7 to 10:\n"_s +
            QString(120, u'a') + u"\n      ^^^^"_s;
        ErrorDialog dialog(u"'1.2x' is not a valid floating point value."_s, details);
        dialog.show();
        auto* box = dialog.findChild<QPlainTextEdit*>(u"ErrorDetails"_s);
        QVERIFY(box);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
        // The system's fixed-width family, whose characters all advance alike
        // (a machine's monospaced font need not call itself fixed pitch).
        QCOMPARE(box->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        const QFontMetricsF metrics(box->font());
        QString uneven;
        // Every character except a line break must advance as far as the caret does, so the carets
        // line up under their columns.
        for (const QChar c : details)
            if (c != u'\n' && metrics.horizontalAdvance(c) != metrics.horizontalAdvance(u'^'))
                uneven += c;
        QCOMPARE(uneven, QString());
        // The viewport must be at least as wide as the 120 a's.
        QVERIFY(box->viewport()->width() >= QFontMetrics(box->font()).horizontalAdvance(QString(120, u'a')));
        QVERIFY(dialog.isSizeGripEnabled());
        QCOMPARE(dialog.findChild<QLabel*>(u"ErrorText"_s)->text(),
                 u"'1.2x' is not a valid floating point value."_s);
    }

    void aDroppedFileOpens()
    {
        ScratchFolder folder;
        writeBytes(folder.path(u"stars.cat"_s), "Vega\n");
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(folder.path(u"stars.cat"_s))});
        // The drop carries one local file URL, which is how a file dragged from the desktop
        // arrives.
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the window's own handler: QApplication delivers drops only
        // from a drag it runs itself.
        static_cast<QObject&>(window).event(&drop);
        QCOMPARE(prompts.errors, QStringList());
        // The model holds only the file name, as after choosing the file in the dialog.
        QCOMPARE(window.model().text(setting("Ed_EnterInputFile")), u"stars.cat"_s);
    }

    // "Read Columns from ReadMe...": the dialog opens on the table's ReadMe,
    // the layout is filled, the report shown and the preview follows.
    void readColumnsFromTheReadMe()
    {
        ScratchFolder folder;
        writeBytes(folder.path(u"ReadMe"_s), readBytes(dataPath(u"readme/cds-ReadMe"_s)));
        writeBytes(folder.path(u"stars.dat"_s), readBytes(dataPath(u"readme/stars.dat"_s)));
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        // Before a table is chosen, the button only reports an error and opens no dialog.
        click(window, "Bn_ReadColumnsFromReadMe");
        QCOMPARE(prompts.errors,
                 QStringList{
                     u"Choose the table first: its ReadMe is read for the table named in the first box."_s});

        window.openTable(folder.path(u"stars.dat"_s));
        prompts.answers.push_back(folder.path(u"ReadMe"_s));
        click(window, "Bn_ReadColumnsFromReadMe");
        // The dialog starts at the ReadMe beside the table, with a filter for all files.
        QCOMPARE(prompts.dialogs.last(), u"All files (*) in "_s + folder.path(u"ReadMe"_s));
        QCOMPARE(prompts.reports.size(), 1);
        // The report names the ReadMe column that fills Distance, bytes 56 to 61 in parsecs. The
        // unit also checks RB_DistU_pc and relabels the distance caption.
        QVERIFY(prompts.reports.front().contains(u"Distance <- Dist (bytes 56-61, pc)"_s));
        QCOMPARE(control<QLineEdit>(window, "Ed_DecD_Start")->text(), u"26"_s);
        QVERIFY(control<QRadioButton>(window, "RB_DistU_pc")->isChecked());
        QCOMPARE(text(window, "Lb_Dist"), u"Distance (pc)"_s);
        QCOMPARE(window.preview().content().lines.size(), 2);
        // The Distance field is shaded over columns 56 to 61, the bytes the ReadMe named.
        QVERIFY(std::any_of(window.preview().shading().begin(), window.preview().shading().end(),
                            [](const ShadedField& f) { return f.first == 56 && f.last == 61; }));
        QVERIFY2(!QFile::exists(folder.path(u"stars.des"_s)), "nothing written");
    }

    // "Sky Map": before the first run it says so; it follows every successful
    // run and keeps the last picture when a run fails.
    void theSkyMapFollowsTheRuns()
    {
        ScratchFolder folder;
        // In "Vega  18 36 +38 47" the ranges below cut the name to 5, RA hours at 7-8 and minutes
        // at 10-11. Dec degrees with sign fall at 13-15 and minutes at 17-18.
        writeBytes(folder.path(u"cat.txt"_s), "Vega  18 36 +38 47\nRigel 05 14 -08 12\n");
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        click(window, "Bn_SkyMap");
        SkyMapWindow& sky = window.skyMapWindow();
        QVERIFY(sky.isVisible());
        QVERIFY(sky.isWindow());
        QVERIFY(sky.minimumSize() != sky.maximumSize());
        QCOMPARE(sky.statusText(), u"No datafile written yet."_s);

        window.model().setText(setting("Ed_LinesToSkip"), u"0"_s);
        window.openTable(folder.path(u"cat.txt"_s));
        // Each pair sets one range box through the model, before the run.
        const std::pair<SettingId, const char16_t*> ranges[] = {
            {setting("Ed_Name_End"), u"5"},  {setting("Ed_RAH_Start"), u"7"},
            {setting("Ed_RAH_End"), u"8"},   {setting("Ed_RAM_Start"), u"10"},
            {setting("Ed_RAM_End"), u"11"},  {setting("Ed_DecD_Start"), u"13"},
            {setting("Ed_DecD_End"), u"15"}, {setting("Ed_DecM_Start"), u"17"},
            {setting("Ed_DecM_End"), u"18"}};
        for (const auto& [id, text] : ranges)
            window.model().setText(id, QString::fromUtf16(text));
        click(window, "Bn_START");
        QCOMPARE(prompts.errors, QStringList());
        QVERIFY(sky.picture());
        QCOMPARE(sky.picture()->data().objects.size(), 2u);
        QCOMPARE(window.findChild<QLabel*>(u"RunReport"_s)->text(),
                 u"Wrote 2 objects to "_s + QDir::toNativeSeparators(folder.path(u"OUT_Galaxy.txt"_s)));
        QCOMPARE(sky.statusText(), QString());
        const QRectF ellipse = SkyMap::ellipseRect(sky.rect());
        const SkyObject& vega = sky.picture()->data().objects.front();
        // Vega's 18h36m is 18 + 36/60 = 18.6 h, and +38°47' is 38 + 47/60 = 38.7833°, the values
        // its tooltip shows.
        QCOMPARE(sky.tooltipAt(SkyMap::pixelOf(ellipse, vega.longitude, vega.latitude).toPoint()),
                 u"Vega\nRA 18.6000 h, Dec 38.7833°\nDistance 0.00 ly\nColour Default"_s);
        // A point at the corner, where no object is drawn, gives an empty tooltip.
        QCOMPARE(sky.tooltipAt(QPoint(2, 2)), QString());

        // An x in the RA end makes the next run fail. The map keeps the two objects of the last
        // datafile and says why.
        window.model().setText(setting("Ed_RAH_End"), u"x"_s);
        click(window, "Bn_START");
        QCOMPARE(prompts.errors.size(), 1);
        QCOMPARE(sky.picture()->data().objects.size(), 2u);
        QCOMPARE(sky.statusText(), u"The last run failed; the map shows the datafile written before it."_s);
    }

    // "Import Options...": the added settings in a window of their own, bound
    // to the same model; the equinox box applies to equatorial input only.
    void theImportOptionsWindowEditsTheModel()
    {
        FakePrompts prompts;
        MainWindow window(&prompts);
        window.show();
        OptionsWindow& options = window.optionsWindow();
        QVERIFY(!options.isVisible());
        click(window, "Bn_ImportOptions");
        QVERIFY(options.isVisible());
        QVERIFY(options.isWindow());

        // The options window works on the same model as the main window, so a click there shows in
        // model() at once.
        auto* skip = options.findChild<QCheckBox*>(u"ChBx_SkipBlankNumbers"_s);
        QVERIFY(skip);
        QCOMPARE(skip->text(), u"Leave out objects with a blank value"_s);
        skip->click();
        QVERIFY(window.model().isChecked(setting("ChBx_SkipBlankNumbers")));
        auto* equinox = options.findChild<QLineEdit*>(u"Ed_Equinox"_s);
        QCOMPARE(equinox->text(), u"J2000"_s);
        QTest::keyClicks(equinox, u"x"_s);
        QCOMPARE(window.model().text(setting("Ed_Equinox")), u"J2000x"_s);
        window.model().setText(setting("Ed_DefaultDistance"), u"100"_s);
        QCOMPARE(options.findChild<QLineEdit*>(u"Ed_DefaultDistance"_s)->text(), u"100"_s);

        // Checking galactic input disables the equinox box, and checking equatorial degrees
        // enables it again; only the model's radio state drives this.
        QVERIFY(equinox->isEnabled());
        window.model().setChecked(setting("RB_Gal"), true);
        QVERIFY(!equinox->isEnabled());
        window.model().setChecked(setting("RB_Equ_RAD"), true);
        QVERIFY(equinox->isEnabled());
    }
};

// QTEST_MAIN creates the application, calls initMain first, and runs every private slot.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
