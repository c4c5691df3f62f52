#pragma once

#include "app/Prompts.h"
#include "convert/NumberFormat.h"
#include "run/Failure.h"
#include "run/ImportRun.h"
#include "run/TableFolder.h"
#include "settings/SettingsModel.h"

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

    // Called after every run: with what it wrote, or nothing when it failed.
    void setRunHandler(std::function<void(const ImportResult*)> handler) { m_ran = std::move(handler); }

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

    // "Save Data Description": saves when an input file name is set.
    void saveDataDescription();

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
    void save();
    // Saves the current table's description before the window closes or
    // another table is chosen, by the rule of close(); false to stay.
    bool saveBeforeLeaving();

    SettingsModel& m_model;
    const NumberFormat& m_format;
    Prompts& m_prompts;
    AboutWindowControl& m_about;
    TableFolder m_folder;
    std::function<void()> m_tableChosen;
    std::function<void(const FailurePlace&)> m_runFailed;
    std::function<void(const ImportResult*)> m_ran;
    // The description this window last loaded or saved, as a full path.
    QString m_knownDescription;
};

} // namespace astrolathe
