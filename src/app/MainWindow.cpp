#include "app/MainWindow.h"

#include "app/ColumnPreview.h"
#include "app/PreviewContent.h"
#include "app/QtPrompts.h"
#include "app/SkyMapWindow.h"
#include "app/WindowLayout.h"
#include "import/Fields.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>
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

QWidget* createWidget(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::Button:
        return new QPushButton(spec.caption, parent);
    case ControlKind::Edit:
        return new QLineEdit(parent);
    case ControlKind::Label:
        return new QLabel(spec.caption, parent);
    case ControlKind::Radio: {
        auto* radio = new QRadioButton(spec.caption, parent);
        radio->setAutoExclusive(false);
        return radio;
    }
    case ControlKind::Check:
        return new QCheckBox(spec.caption, parent);
    case ControlKind::Combo: {
        auto* combo = new FocusedWheelComboBox(parent);
        combo->setEditable(false);
        for (std::string_view name : kColorNames)
            combo->addItem(toQString(name));
        return combo;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(spec.caption, parent);
    }
    return nullptr;
}

bool takesFocus(ControlKind kind)
{
    return kind != ControlKind::Label && kind != ControlKind::GroupBox;
}

} // namespace

MainWindow::MainWindow(Prompts* prompts, TableFolder startFolder, QWidget* parent)
    : QWidget(parent), m_ownPrompts(prompts ? nullptr : std::make_unique<QtPrompts>(this)),
      m_prompts(prompts ? *prompts : *m_ownPrompts),
      m_handlers(m_model, m_format, m_prompts, *this, std::move(startFolder)), m_about(new AboutWindow(this)),
      m_settingWidgets(kSettingCount, nullptr), m_labelWidgets(kLabels.size(), nullptr)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Import From Plain Text Table to Astrolathe Datafile V2"));
    // The places of the controls are fixed in pixels, so the text is too.
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);
    // The controls sit on a form of the documented size, inside a scroll area
    // that shows all of it when the screen has room and scrolls when it has not.
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("Form"));
    m_form->setFixedSize(kWindowWidth, kWindowHeight);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("FormScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(m_form);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    createControls();
    createPreview();
    connectButtons();
    createShortcuts();
    setAcceptDrops(true);
    m_model.addSettingObserver([this](SettingId id) { showSetting(id); });
    m_model.addLabelObserver([this](LabelId id) { showLabel(id); });
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    fitToScreen(screen ? screen->availableGeometry().size() : QSize(kWindowWidth, kWindowHeight));
}

void MainWindow::fitToScreen(QSize available)
{
    // Room for the window's title bar and frame, which are not known before it is shown.
    constexpr int kFrameAllowance = 40;
    const QSize room(available.width(), available.height() - kFrameAllowance);
    if (room.width() >= kWindowWidth && room.height() >= kWindowHeight) {
        setFixedSize(kWindowWidth, kWindowHeight);
        return;
    }
    setMinimumSize(200, 150);
    setMaximumSize(kWindowWidth, kWindowHeight);
    resize(std::min(room.width(), kWindowWidth), std::min(room.height(), kWindowHeight));
}

// The status labels show long data lines: a text too long for its label ends
// in an ellipsis, and the label's tooltip holds all of it.
void MainWindow::showLabel(LabelId id)
{
    QLabel* label = m_labelWidgets[id.index];
    const QString& text = m_model.labelText(id);
    if (std::find(kStatusLabels.begin(), kStatusLabels.end(), id) == kStatusLabels.end()) {
        label->setText(text);
        return;
    }
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    QHash<QString, QWidget*> groups;
    QWidget* previousInTabOrder = nullptr;
    for (const ControlSpec& spec : windowLayout()) {
        QWidget* parent = spec.parent.isEmpty() ? m_form : groups.value(spec.parent);
        QWidget* widget = createWidget(spec, parent);
        widget->setObjectName(spec.name);
        widget->setGeometry(spec.geometry);
        if (spec.kind == ControlKind::GroupBox)
            groups.insert(spec.name, widget);
        if (const std::optional<SettingId> id = SettingsModel::findSetting(spec.name))
            bindSetting(widget, *id);
        if (const std::optional<LabelId> id = SettingsModel::findLabel(spec.name)) {
            m_labelWidgets[id->index] = static_cast<QLabel*>(widget);
            showLabel(*id);
        }
        // Enter presses the focused button, as Space does.
        if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setAutoDefault(true);
        // Captions may reach over a neighbouring group box's border; they stay readable above it.
        if (spec.kind != ControlKind::GroupBox)
            widget->raise();
        if (takesFocus(spec.kind)) {
            if (previousInTabOrder)
                setTabOrder(previousInTabOrder, widget);
            previousInTabOrder = widget;
        }
    }
}

void MainWindow::bindSetting(QWidget* widget, SettingId id)
{
    m_settingWidgets[id.index] = widget;
    switch (definition(id).kind) {
    case SettingKind::Edit: {
        // A line edit takes pasted line breaks; a stored text must never hold
        // one (it would shift every later line of the description).
        auto* edit = static_cast<QLineEdit*>(widget);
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
        break;
    }
    case SettingKind::Radio:
        // A click always means "check this one"; the model then decides what
        // every member of the group shows, also undoing Qt's own toggle.
        connect(static_cast<QRadioButton*>(widget), &QRadioButton::clicked, this, [this, id] {
            m_model.setChecked(id, true);
            showSetting(id);
        });
        break;
    case SettingKind::Check:
        connect(static_cast<QCheckBox*>(widget), &QCheckBox::toggled, this,
                [this, id](bool checked) { m_model.setChecked(id, checked); });
        break;
    case SettingKind::Combo:
        connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this,
                [this, id](int index) { m_model.setIndex(id, index); });
        break;
    }
    showSetting(id);
}

void MainWindow::showSetting(SettingId id)
{
    QWidget* widget = m_settingWidgets[id.index];
    const QSignalBlocker blocker(widget);
    switch (definition(id).kind) {
    case SettingKind::Edit: {
        auto* edit = static_cast<QLineEdit*>(widget);
        if (edit->text() != m_model.text(id))
            edit->setText(m_model.text(id));
        break;
    }
    case SettingKind::Radio:
    case SettingKind::Check:
        static_cast<QAbstractButton*>(widget)->setChecked(m_model.isChecked(id));
        break;
    case SettingKind::Combo:
        static_cast<QComboBox*>(widget)->setCurrentIndex(m_model.index(id));
        break;
    }
}

// The preview fills the free band under the status labels. It follows the
// input file, the skip count and every range box; a click in it fills the
// Start or End box that has, or last had, the focus.
void MainWindow::createPreview()
{
    m_preview = new ColumnPreview(m_model, m_handlers.tableFolder(), m_form);
    m_preview->setObjectName(QStringLiteral("ColumnPreview"));
    m_preview->setGeometry(kPreviewBand);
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
    const auto onClick = [this](const char* name, void (WindowHandlers::*handler)()) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, handler] { (m_handlers.*handler)(); });
    };
    onClick("Bn_EnterInputFile", &WindowHandlers::enterInputFile);
    m_handlers.setTableChosenHandler([this] { m_preview->reload(); });
    onClick("Bn_ReadColumnsFromReadMe", &WindowHandlers::readColumnsFromReadMe);
    onClick("Bn_SaveDataDescription", &WindowHandlers::saveDataDescription);
    onClick("Button2", &WindowHandlers::toggleAbout);
    onClick("Bn_START", &WindowHandlers::start);
    m_handlers.setRunFailedHandler([this](const FailurePlace& place) { m_preview->showFailure(place); });
    // The sky map follows every run, also while it is closed, so it opens on the last one.
    m_skyMap = new SkyMapWindow(this);
    m_handlers.setRunHandler([this](const ImportResult* result) {
        if (result)
            m_skyMap->showRun(skyDataOf(*result));
        else
            m_skyMap->showFailedRun();
    });
    connect(findChild<QPushButton*>(QStringLiteral("Bn_SkyMap")), &QPushButton::clicked, this, [this] {
        m_skyMap->show();
        m_skyMap->raise();
        m_skyMap->activateWindow();
    });
}

void MainWindow::createShortcuts()
{
    const auto shortcut = [this](QKeySequence keys, void (WindowHandlers::*handler)()) {
        auto* action = new QShortcut(keys, this);
        action->setContext(Qt::WindowShortcut);
        connect(action, &QShortcut::activated, this, [this, handler] { (m_handlers.*handler)(); });
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &WindowHandlers::enterInputFile);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &WindowHandlers::saveDataDescription);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), &WindowHandlers::start);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), &WindowHandlers::start);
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
    m_about->hide();
    m_skyMap->hide();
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
