#include "app/MainWindow.h"

#include "app/ColumnPreview.h"
#include "app/ControlNames.h"
#include "app/OptionsWindow.h"
#include "app/PreviewContent.h"
#include "app/QtPrompts.h"
#include "app/SkyMapWindow.h"
#include "app/TableNoteLabel.h"
#include "app/View3DWindow.h"
#include "app/WindowLayout.h"
#include "convert/CoordinateSystem.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace astrolathe {

namespace {

// A colour box that the mouse wheel changes only while it has the focus:
// otherwise the wheel scrolls the window, as a person scrolling past the
// custom colour table expects.
class FocusedWheelComboBox : public QComboBox {
public:
    explicit FocusedWheelComboBox(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore();
    }
};

// Calls the one of `functions` that takes the alternative a variant holds.
template <typename... Functions> struct Overloaded : Functions... {
    using Functions::operator()...;
};

// Room for the window's title bar and frame, which are not known before it is shown.
constexpr QSize kFrameAllowance(8, 40);
// The smallest the window can be made on a screen too small for the documented size.
constexpr QSize kSmallestSize(400, 300);
const QString kWindowSizeKey = QStringLiteral("window/size");

// A caption keeps its documented place and width: where the system's font is
// wider than the one the layout was drawn for, its letters close up a little
// rather than its end being cut off.
void closeUpToFit(QWidget& widget)
{
    QFont font = widget.font();
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    widget.setFont(font);
    for (int spacing = 99; spacing >= 85 && widget.sizeHint().width() > widget.width(); --spacing) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        widget.setFont(font);
    }
}

bool takesFocus(const Control& control)
{
    return std::holds_alternative<SettingId>(control) || std::holds_alternative<ButtonId>(control);
}

// The widget of a setting's control, whatever its class.
QWidget* widgetOf(const auto& control)
{
    return std::visit([](QWidget* widget) { return widget; }, control);
}

} // namespace

MainWindow::MainWindow(Prompts* prompts, TableFolder startFolder, QWidget* parent)
    : QWidget(parent), m_ownPrompts(prompts ? nullptr : std::make_unique<QtPrompts>(this)),
      m_prompts(prompts ? *prompts : *m_ownPrompts),
      m_handlers(m_model, m_format, m_prompts, *this, std::move(startFolder)), m_about(new AboutWindow(this)),
      m_settingControls(kSettingCount), m_labelWidgets(kLabels.size(), nullptr)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Import From Plain Text Table to Astrolathe Datafile V2"));
    // The places of the controls are fixed in pixels, so the text is too.
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);
    m_options = new OptionsWindow(this);
    m_options->setFont(font);
    createForm();
    createControls();
    m_tableNote = new TableNoteLabel(m_handlers, m_form);
    m_tableNote->setObjectName(QStringLiteral("TableNote"));
    m_tableNote->setGeometry(kTableNoteArea);
    createRunReport();
    createPreview();
    connectButtons();
    createShortcuts();
    nameControls(windowLayout(), m_layoutWidgets);
    setAcceptDrops(true);
    m_model.addSettingObserver([this](SettingId id) {
        showSetting(id);
        showWhatApplies();
    });
    showWhatApplies();
    m_model.addLabelObserver([this](LabelId id) {
        showLabel(id);
        nameControls(windowLayout(), m_layoutWidgets);
    });
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    fitToScreen(screen ? screen->availableGeometry().size() : QSize(kWindowWidth, kWindowHeight));
}

// The controls sit on a form of the documented width, inside a scroll area
// that shows all of it when the window has room and scrolls when it has not.
void MainWindow::createForm()
{
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("Form"));
    m_form->setAccessibleName(QStringLiteral("Import settings"));
    m_form->setFixedSize(kWindowWidth, kFormHeight);
    m_formArea = new QScrollArea(this);
    m_formArea->setObjectName(QStringLiteral("FormScrollArea"));
    m_formArea->setFrameShape(QFrame::NoFrame);
    m_formArea->setFocusPolicy(Qt::NoFocus);
    m_formArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_formArea->setWidget(m_form);
    nameScrollArea(*m_formArea, QStringLiteral("Import settings"));
}

void MainWindow::fitToScreen(QSize available)
{
    const QSize room = available - kFrameAllowance;
    const QSize documented(kWindowWidth, kWindowHeight);
    const bool roomy = room.width() >= kWindowWidth && room.height() >= kWindowHeight;
    setMinimumSize(roomy ? documented : kSmallestSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize remembered = QSettings().value(kWindowSizeKey).toSize();
    const QSize wanted = remembered.isValid() ? remembered.expandedTo(documented) : documented;
    resize(wanted.boundedTo(room).expandedTo(minimumSize()));
}

// The controls keep their places at the top left; the preview below them
// takes every pixel of height they do not need, and never less than its
// documented height, so that on a small screen the controls scroll above it.
void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int barHeight = m_formArea->horizontalScrollBar()->sizeHint().height();
    const int barWidth = m_formArea->verticalScrollBar()->sizeHint().width();
    const int leastPreviewBand = kWindowHeight - kFormHeight;
    const bool upAndDown = height() - leastPreviewBand < kFormHeight;
    const bool sideways = width() < kWindowWidth + (upAndDown ? barWidth : 0);
    const int formHeight = std::min(kFormHeight + (sideways ? barHeight : 0), height() - leastPreviewBand);
    m_formArea->setGeometry(0, 0, width(), formHeight);
    const int left = kPreviewBand.left();
    const int bottom = kWindowHeight - kPreviewBand.bottom() - 1;
    m_preview->setGeometry(left, formHeight, width() - 2 * left, height() - formHeight - bottom);
}

// The status labels show long data lines: a text too long for its label ends
// in an ellipsis, and the label's tooltip holds all of it.
void MainWindow::showLabel(LabelId id)
{
    QLabel* label = m_labelWidgets[id.index];
    const QString& text = m_model.labelText(id);
    if (std::find(kStatusLabels.begin(), kStatusLabels.end(), id) == kStatusLabels.end()) {
        label->setText(text);
        closeUpToFit(*label);
        return;
    }
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    const std::vector<ControlSpec>& layout = windowLayout();
    if (const QStringList faults = bindingFaults(layout); !faults.isEmpty())
        qFatal("The window's layout does not bind its controls: %s", qPrintable(faults.join(u"; ")));
    QWidget* previousInTabOrder = nullptr;
    for (const ControlSpec& spec : layout) {
        QWidget* widget = createControl(spec, spec.parent ? m_layoutWidgets[*spec.parent] : m_form);
        widget->setObjectName(controlName(spec.control));
        // A page begins the tab order of its own window; the tab widget places it.
        if (std::holds_alternative<OptionsPage>(spec.control)) {
            previousInTabOrder = nullptr;
            m_layoutWidgets.push_back(widget);
            continue;
        }
        widget->setGeometry(spec.geometry);
        // Captions may reach over a neighbouring group box's border; they stay readable above it.
        if (!std::holds_alternative<GroupBox>(spec.control))
            widget->raise();
        if (std::holds_alternative<CaptionLabel>(spec.control) || qobject_cast<QAbstractButton*>(widget))
            closeUpToFit(*widget);
        if (takesFocus(spec.control)) {
            if (previousInTabOrder)
                setTabOrder(previousInTabOrder, widget);
            previousInTabOrder = widget;
        }
        m_layoutWidgets.push_back(widget);
    }
    setBuddies(layout, m_layoutWidgets);
    for (int i = 0; i < static_cast<int>(kSettingCount); ++i)
        showSetting(SettingId{i});
    for (int i = 0; i < static_cast<int>(kLabels.size()); ++i)
        showLabel(LabelId{i});
}

QWidget* MainWindow::createControl(const ControlSpec& spec, QWidget* parent)
{
    return std::visit(
        Overloaded{
            [&](SettingId id) {
                m_settingControls[id.index] = createSettingControl(id, spec.caption, parent);
                return widgetOf(m_settingControls[id.index]);
            },
            [&](LabelId id) -> QWidget* { return m_labelWidgets[id.index] = new QLabel(parent); },
            [&](ButtonId id) -> QWidget* {
                auto* button = new QPushButton(spec.caption, parent);
                // Enter presses the focused button, as Space does.
                button->setAutoDefault(true);
                return m_buttons[id.index] = button;
            },
            [&](const CaptionLabel&) -> QWidget* { return new QLabel(spec.caption, parent); },
            [&](const GroupBox&) -> QWidget* { return new QGroupBox(spec.caption, parent); },
            [&](const OptionsPage& page) -> QWidget* { return m_options->addPage(page.name, spec.caption); },
        },
        spec.control);
}

MainWindow::SettingControl MainWindow::createSettingControl(SettingId id, const QString& caption,
                                                            QWidget* parent)
{
    switch (definition(id).kind) {
    case SettingKind::Edit: {
        // A line edit takes pasted line breaks; a stored text must never hold
        // one (it would shift every later line of the description).
        auto* edit = new QLineEdit(parent);
        connect(edit, &QLineEdit::textEdited, this, [this, id, edit](const QString& text) {
            QString oneLine = text;
            oneLine.remove(u'\r').remove(u'\n');
            if (oneLine != text) {
                const int removedBeforeCursor =
                    static_cast<int>(text.left(edit->cursorPosition()).count(u'\r') +
                                     text.left(edit->cursorPosition()).count(u'\n'));
                const int cursor = edit->cursorPosition() - removedBeforeCursor;
                edit->setText(oneLine);
                edit->setCursorPosition(cursor);
            }
            m_model.setText(id, oneLine);
        });
        return edit;
    }
    case SettingKind::Radio: {
        auto* radio = new QRadioButton(caption, parent);
        radio->setAutoExclusive(false);
        // A click always means "check this one"; the model then decides what
        // every member of the group shows, also undoing Qt's own toggle.
        connect(radio, &QRadioButton::clicked, this, [this, id] {
            m_model.setChecked(id, true);
            showSetting(id);
        });
        return radio;
    }
    case SettingKind::Check: {
        auto* check = new QCheckBox(caption, parent);
        connect(check, &QCheckBox::toggled, this,
                [this, id](bool checked) { m_model.setChecked(id, checked); });
        return check;
    }
    case SettingKind::Combo: {
        QComboBox* combo = new FocusedWheelComboBox(parent);
        combo->setEditable(false);
        for (std::string_view name : definition(id).choices)
            combo->addItem(toQString(name));
        connect(combo, &QComboBox::activated, this, [this, id](int index) { m_model.setIndex(id, index); });
        return combo;
    }
    }
    Q_UNREACHABLE();
}

std::optional<SettingId> MainWindow::settingShownBy(const QWidget* widget) const
{
    for (int i = 0; i < static_cast<int>(kSettingCount); ++i) {
        if (widget && widgetOf(m_settingControls[i]) == widget)
            return SettingId{i};
    }
    return std::nullopt;
}

void MainWindow::showSetting(SettingId id)
{
    const QSignalBlocker blocker(widgetOf(m_settingControls[id.index]));
    std::visit(Overloaded{
                   [&](QLineEdit* edit) {
                       if (edit->text() != m_model.text(id))
                           edit->setText(m_model.text(id));
                   },
                   [&](QAbstractButton* button) { button->setChecked(m_model.isChecked(id)); },
                   [&](QComboBox* combo) { combo->setCurrentIndex(m_model.index(id)); },
               },
               m_settingControls[id.index]);
}

// Galactic and supergalactic coordinates have no equinox.
void MainWindow::showWhatApplies()
{
    widgetOf(m_settingControls[setting("Ed_Equinox").index])
        ->setEnabled(coordinateSystem(m_model) == CoordinateSystem::Equatorial);
}

// The preview fills the free band under the status labels. It follows the
// input file, the skip count and every range box; a click in it fills the
// Start or End box that has the focus.
// Three lines of free room under the custom colour table: what the last run
// wrote, left out and kept. A line too long for it ends in "…"; the tooltip
// holds the whole report.
void MainWindow::createRunReport()
{
    m_runReport = new QLabel(m_form);
    m_runReport->setObjectName(QStringLiteral("RunReport"));
    m_runReport->setAccessibleName(QStringLiteral("Report of the last run"));
    m_runReport->setGeometry(770, 515, 358, 51);
    m_runReport->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MainWindow::showRunReport()
{
    const QStringList& report = m_handlers.runReport();
    QStringList shown;
    for (const QString& line : report.mid(0, 3))
        shown.append(m_runReport->fontMetrics().elidedText(line, Qt::ElideRight, m_runReport->width()));
    m_runReport->setText(shown.join(u'\n'));
    m_runReport->setToolTip(shown == report ? QString() : report.join(u'\n'));
}

void MainWindow::createPreview()
{
    m_preview = new ColumnPreview(
        m_model, m_handlers.tableFolder(), [this] { return settingShownBy(QApplication::focusWidget()); },
        this);
    m_preview->setObjectName(QStringLiteral("ColumnPreview"));
    m_preview->setGeometry(kPreviewBand);
    nameScrollArea(*m_preview, QStringLiteral("Column preview"));
    m_preview->setAccessibleDescription(
        QStringLiteral("The first data lines of the table under a ruler of column numbers, the columns of "
                       "each field shaded in its colour. Click a character while a Start or End box has "
                       "the focus to enter its column."));
    m_preview->reload();

    m_model.addSettingObserver([this](SettingId id) {
        if (id == setting("Ed_EnterInputFile") || id == setting("Ed_LinesToSkip"))
            m_preview->reload();
        else if (isRangeBox(id))
            m_preview->refresh();
    });
    m_model.addLabelObserver([this](LabelId) { m_preview->refresh(); });
}

void MainWindow::connectButtons()
{
    const auto onClick = [this](ButtonId id, void (WindowHandlers::*handler)()) {
        connect(m_buttons[id.index], &QPushButton::clicked, this,
                [this, handler] { (m_handlers.*handler)(); });
    };
    onClick(button("Bn_EnterInputFile"), &WindowHandlers::enterInputFile);
    m_handlers.setTableChosenHandler([this] {
        m_preview->reload();
        m_skyMap->clear();
        showRunReport();
    });
    onClick(button("Bn_ReadColumnsFromReadMe"), &WindowHandlers::readColumnsFromReadMe);
    onClick(button("Bn_SaveDataDescription"), &WindowHandlers::saveDataDescription);
    onClick(button("Bn_ReloadDataDescription"), &WindowHandlers::reloadDataDescription);
    onClick(button("Button2"), &WindowHandlers::toggleAbout);
    onClick(button("Bn_START"), &WindowHandlers::start);
    onClick(button("Bn_OpenFolder"), &WindowHandlers::openDatafileFolder);
    m_handlers.setRunFailedHandler([this](const FailurePlace& place) { m_preview->showFailure(place); });
    // The sky map follows every run, also while it is closed, so it opens on the last one.
    m_skyMap = new SkyMapWindow(this);
    m_view3D = new View3DWindow(this);
    m_handlers.setRunHandler([this](const ImportResult* result) {
        if (result) {
            const SkyData data = skyDataOf(*result);
            m_skyMap->showRun(data);
            m_view3D->showRun(data);
        } else {
            m_skyMap->showFailedRun();
            m_view3D->showFailedRun();
        }
        m_buttons[button("Bn_OpenFolder").index]->setEnabled(!m_handlers.datafileFolder().isEmpty());
        showRunReport();
    });
    connect(m_buttons[button("Bn_ImportOptions").index], &QPushButton::clicked, this, [this] {
        m_options->show();
        m_options->raise();
        m_options->activateWindow();
    });
    m_buttons[button("Bn_OpenFolder").index]->setEnabled(false);
    connect(m_buttons[button("Bn_SkyMap").index], &QPushButton::clicked, this, [this] {
        if (!m_skyMap->isVisible()) {
            const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
            if (screen)
                m_skyMap->placeOn(screen->availableGeometry(), frameGeometry().center());
        }
        m_skyMap->show();
        m_skyMap->raise();
        m_skyMap->activateWindow();
    });
    connect(m_buttons[button("Bn_View3D").index], &QPushButton::clicked, this, [this] {
        m_view3D->show();
        m_view3D->raise();
        m_view3D->activateWindow();
    });
    auto* recent = new QMenu(m_buttons[button("Bn_RecentTables").index]);
    recent->setObjectName(QStringLiteral("RecentTablesMenu"));
    connect(recent, &QMenu::aboutToShow, this, &MainWindow::fillRecentTables);
    m_buttons[button("Bn_RecentTables").index]->setMenu(recent);
}

// The last tables, most recent first, each with a number key: the name first,
// then the folder it lies in.
void MainWindow::fillRecentTables()
{
    QMenu* menu = m_buttons[button("Bn_RecentTables").index]->menu();
    menu->clear();
    const QStringList tables = m_handlers.recentTables();
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const QFileInfo table(tables[i]);
        QAction* action = menu->addAction(QStringLiteral("&%1  %2  \u2014  %3")
                                              .arg(QString::number(i + 1), table.fileName(),
                                                   QDir::toNativeSeparators(table.absolutePath())));
        connect(action, &QAction::triggered, this, [this, path = tables[i]] { openTable(path); });
    }
    if (tables.isEmpty())
        menu->addAction(QStringLiteral("No tables chosen yet"))->setEnabled(false);
}

// Each shortcut presses its button, and the button's tooltip names it.
void MainWindow::createShortcuts()
{
    struct ButtonShortcut {
        ButtonId id;
        QKeyCombination keys;
        const char* tip;
    };
    static constexpr ButtonShortcut kShortcuts[] = {
        {button("Bn_EnterInputFile"), Qt::CTRL | Qt::Key_O, "Choose a table and load its description"},
        {button("Bn_RecentTables"), Qt::CTRL | Qt::SHIFT | Qt::Key_O, "Recent tables"},
        {button("Bn_ReadColumnsFromReadMe"), Qt::CTRL | Qt::Key_R,
         "Fill the column layout from the table's ReadMe"},
        {button("Bn_SaveDataDescription"), Qt::CTRL | Qt::Key_S, "Save the settings beside the table"},
        {button("Bn_ReloadDataDescription"), Qt::Key_F5, "Read the table's saved settings again"},
        {button("Bn_START"), Qt::CTRL | Qt::Key_Return, "Write OUT_Galaxy.txt beside the table"},
        {button("Bn_SkyMap"), Qt::CTRL | Qt::Key_M, "Show the objects of the last run on the sky"},
        {button("Bn_View3D"), Qt::CTRL | Qt::Key_D, "Show the objects of the last run in space"},
    };
    for (const ButtonShortcut& shortcut : kShortcuts) {
        QPushButton* target = m_buttons[shortcut.id.index];
        target->setToolTip(
            QStringLiteral("%1 (%2)").arg(QString::fromLatin1(shortcut.tip),
                                          QKeySequence(shortcut.keys).toString(QKeySequence::NativeText)));
        auto* keys = new QShortcut(QKeySequence(shortcut.keys), this);
        keys->setContext(Qt::WindowShortcut);
        connect(keys, &QShortcut::activated, target, [target] {
            if (!target->isEnabled())
                return;
            if (target->menu())
                target->showMenu();
            else
                target->click();
        });
    }
    // The keypad's Enter writes the datafile too.
    auto* enter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), this);
    connect(enter, &QShortcut::activated, m_buttons[button("Bn_START").index], &QPushButton::click);
    m_buttons[button("Bn_OpenFolder").index]->setToolTip(
        QStringLiteral("Show the folder of the datafile written last"));
}

// A table dropped from a file manager opens as if it had been chosen.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    openTable(urls.front().toLocalFile());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_handlers.close()) {
        event->ignore();
        return;
    }
    QSettings().setValue(kWindowSizeKey, isMaximized() || isFullScreen() ? normalGeometry().size() : size());
    m_about->hide();
    m_skyMap->hide();
    m_view3D->hide();
    m_options->hide();
    event->accept();
}

bool MainWindow::isAboutShown() const
{
    return m_about->isVisible();
}

void MainWindow::setAboutShown(bool shown)
{
    if (shown) {
        m_about->move(frameGeometry().center() - m_about->rect().center());
        m_about->show();
    } else {
        m_about->hide();
    }
}

} // namespace astrolathe
