#pragma once

#include "app/Prompts.h"
#include "convert/NumberFormat.h"
#include "run/Failure.h"
#include "run/ImportRun.h"
#include "run/TableFolder.h"
#include "settings/SettingsModel.h"

#include <QStringList>

#include <functional>

namespace astrolathe {

// The behaviour of the main window, without widgets: what each button does.
// The rows are retitled by the model's change handlers (run/Relabelling.h).
// Every handler reports an error in the error box and leaves the window
// usable; settings changed before the error keep their new values.
class WindowHandlers {
public:
    // `startFolder` is the table's folder until a table is chosen: a name
    // typed into the file box is resolved there.
    WindowHandlers(SettingsModel& model, const NumberFormat& format, Prompts& prompts,
                   AboutWindowControl& about, TableFolder startFolder = TableFolder());

    // "Enter Plain Text Table File": the file dialog (text files first, all
    // files too, in the folder of the last table chosen); the current table's
    // description is saved as on closing, then the chosen table's bare name
    // goes into Ed_EnterInputFile, its folder becomes the table's folder and
    // its data description file is loaded.
    void enterInputFile();

    // Opens the table at `path` as if it had been chosen in the dialog (a file
    // named on the command line or dropped on the window).
    void openTable(const QString& path);

    // Where the table named in Ed_EnterInputFile, its description and the
    // datafile are: the chosen table's folder.
    const TableFolder& tableFolder() const { return m_folder; }

    // Called after a table has been chosen: a table of the same name in
    // another folder leaves Ed_EnterInputFile as it was, yet it is another table.
    void setTableChosenHandler(std::function<void()> handler) { m_tableChosen = std::move(handler); }

    // What the window says of the chosen table beside its settings: that it has
    // no description and whose settings it shows instead, and the ReadMe
    // that lies beside it (empty when none). Empty once the settings are the
    // table's own: after a save, a reload or reading its ReadMe.
    struct TableNote {
        QString text;
        QString readMe;
    };
    const TableNote& tableNote() const { return m_note; }
    // Called after the note changed.
    void setTableNoteHandler(std::function<void()> handler) { m_noteChanged = std::move(handler); }

    // The tables chosen last, most recent first, at most kRecentTables of
    // them, as full paths; remembered across restarts. Tables no longer there
    // are left out.
    static constexpr int kRecentTables = 8;
    QStringList recentTables() const;

    // Called after every run: with what it wrote, or nothing when it failed.
    void setRunHandler(std::function<void(const ImportResult*)> handler) { m_ran = std::move(handler); }

    // What the last run did, in lines a person cannot misread: "Wrote 2040
    // objects to /home/me/ocl/OUT_Galaxy.txt", then what was left out or kept;
    // or "The run stopped at data line 80: nothing was written". Empty before
    // the first run of the chosen table.
    const QStringList& runReport() const { return m_runReport; }

    // Called after a run failed on a data line, with its place, so the preview
    // can show the line.
    void setRunFailedHandler(std::function<void(const FailurePlace&)> handler)
    {
        m_runFailed = std::move(handler);
    }

    // "Read Columns from ReadMe...": a file dialog in the table's folder with
    // its ReadMe preselected, then the column layout filled from the block
    // that describes the table (the user picks one when several remain), and
    // a report of what was mapped and what was left. Nothing is written.
    void readColumnsFromReadMe();

    // Reads the columns from the ReadMe of the table note, without a dialog.
    void readColumnsFromNotedReadMe();

    // "Save Data Description": saves when an input file name is set; a
    // description on disk that this window has neither loaded nor saved is
    // replaced only when the user says so, as on closing.
    void saveDataDescription();

    // "Reload Data Description": reads the description of the table named in
    // Ed_EnterInputFile from disk again. When the settings shown differ from
    // it, the user is asked first; edits are then discarded, nothing is saved.
    void reloadDataDescription();

    // "Open Folder": shows the folder of the datafile written last in the
    // desktop's file manager; empty before a run succeeded.
    const QString& datafileFolder() const { return m_datafileFolder; }
    void openDatafileFolder();

    // "About": shows the About window if hidden, hides it if shown.
    void toggleAbout();

    // "Write Astrolathe Datafile": one import run.
    void start();

    // Closing the window saves the description when an input file name is set;
    // false when that failed, or the user cancelled, and the window stays open.
    // A description on disk that this window has neither loaded nor saved (a
    // name typed by hand) is replaced only when the user says so.
    bool close();

private:
    // Runs a handler; a failure goes to the error box. Returns how it failed.
    std::optional<Failure> guarded(const std::function<void()>& handler);
    void choose(const QString& path);
    // The dialog opens in the folder of the last table chosen, also after a restart.
    QString dialogFolder() const;
    // Writes the description of the table named in Ed_EnterInputFile by the one
    // rule of every path that writes it: nothing without a name, and a
    // description on disk that this window has neither loaded nor saved is
    // replaced only when the user says so.
    enum class SaveOutcome { Saved, Kept, Cancelled, Failed };
    SaveOutcome saveByTheRule();
    // Saves the current table's description before the window closes or
    // another table is chosen; false to stay.
    bool saveBeforeLeaving();
    void readColumnsFrom(const QString& readMe);
    void setNote(TableNote note);
    void remember(const QString& tablePath);

    SettingsModel& m_model;
    const NumberFormat& m_format;
    Prompts& m_prompts;
    AboutWindowControl& m_about;
    TableFolder m_folder;
    std::function<void()> m_tableChosen;
    std::function<void(const FailurePlace&)> m_runFailed;
    std::function<void(const ImportResult*)> m_ran;
    std::function<void()> m_noteChanged;
    // The description this window last loaded or saved, as a full path.
    QString m_knownDescription;
    TableNote m_note;
    QString m_datafileFolder;
    QStringList m_runReport;
};

} // namespace astrolathe
