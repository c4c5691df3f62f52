#pragma once

#include "app/AboutWindow.h"
#include "app/Prompts.h"
#include "app/WindowButtons.h"
#include "app/WindowHandlers.h"
#include "convert/NumberFormat.h"
#include "settings/SettingsModel.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace astrolathe {
class ColumnPreview;
class OptionsWindow;
class SkyMapWindow;
class TableNoteLabel;
class View3DWindow;
struct ControlSpec;
} // namespace astrolathe

namespace astrolathe {

// The main window: its widgets are views of the settings model, bound by
// setting and label id, and its buttons, known by id, call the window
// handlers. Qt's own radio exclusivity is off: the model's group rule decides,
// and a group left with none checked shows none checked.
class MainWindow : public QWidget, private AboutWindowControl {
    Q_OBJECT
public:
    // `prompts` replaces the file dialog and the error box; the window's own
    // are used when it is null.
    // `startFolder` is where a name typed into the file box is resolved until a
    // table is chosen.
    explicit MainWindow(Prompts* prompts = nullptr, TableFolder startFolder = TableFolder(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    SettingsModel& model() { return m_model; }

    // Opens a table as if it had been chosen with "Enter Plain Text Table File".
    void openTable(const QString& path) { m_handlers.openTable(path); }

    // Opens at the size it had when it was last closed, at least the
    // documented size, when the screen's available area holds that; else the
    // window fits the area and its controls scroll above the preview. It can
    // be made larger either way.
    void fitToScreen(QSize available);
    AboutWindow& aboutWindow() { return *m_about; }
    ColumnPreview& preview() { return *m_preview; }
    // The sky map of the last successful run; opened by "Sky Map".
    SkyMapWindow& skyMapWindow() { return *m_skyMap; }
    // The 3D view of the last successful run; opened by "3D View".
    View3DWindow& view3DWindow() { return *m_view3D; }
    // The settings added to the documented window; opened by "Import Options...".
    OptionsWindow& optionsWindow() { return *m_options; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The widget that shows a setting, of the class that the setting's kind implies.
    using SettingControl = std::variant<QLineEdit*, QRadioButton*, QCheckBox*, QComboBox*>;

    void createForm();
    void createControls();
    QWidget* createControl(const ControlSpec& spec, QWidget* parent);
    SettingControl createSettingControl(SettingId id, const QString& caption, QWidget* parent);
    std::optional<SettingId> settingShownBy(const QWidget* widget) const;
    void showSetting(SettingId id);
    void showLabel(LabelId id);
    void createShortcuts();
    void connectButtons();
    void createPreview();
    // The report of the last run, under the custom colour table.
    void createRunReport();
    void showRunReport();
    // Controls that apply only to some inputs are enabled only for those.
    void showWhatApplies();
    void fillRecentTables();

    bool isAboutShown() const override;
    void setAboutShown(bool shown) override;

    SettingsModel m_model;
    NumberFormat m_format;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts& m_prompts;
    WindowHandlers m_handlers;
    AboutWindow* m_about;
    QWidget* m_form = nullptr;
    QScrollArea* m_formArea = nullptr;
    TableNoteLabel* m_tableNote = nullptr;
    SkyMapWindow* m_skyMap = nullptr;
    View3DWindow* m_view3D = nullptr;
    OptionsWindow* m_options = nullptr;
    ColumnPreview* m_preview = nullptr;
    QLabel* m_runReport = nullptr;
    std::vector<SettingControl> m_settingControls;
    std::vector<QLabel*> m_labelWidgets;
    // The widget of each control of the layout, by its position.
    std::vector<QWidget*> m_layoutWidgets;
    std::array<QPushButton*, kButtons.size()> m_buttons{};
};

} // namespace astrolathe
