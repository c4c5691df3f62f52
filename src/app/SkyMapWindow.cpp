/*
 * Shows the sky map of the last successful run in a window of its own. showRun, showFailedRun and
 * clear set m_picture and m_lastRunFailed. Each then calls describe to refresh the description for
 * screen readers and update to repaint. statusText is derived from those two members alone.
 * Painting and hover tooltips go to the SkyMap when there is one.
 */
#include "app/SkyMapWindow.h"

#include "app/HoverTooltip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace astrolathe {

namespace {

// The picture's own size, as the batch program draws it at 1600 x 900, and
// the smallest at which its summary stays readable.
constexpr QSize kLargest(1200, 675);
constexpr QSize kSmallest(400, 300);
// Room for the title bar and the frame.
constexpr QSize kFrameAllowance(8, 40);

} // namespace

SkyMapWindow::SkyMapWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SkyMapWindow"));
    setWindowTitle(QStringLiteral("Sky Map"));
    // Closing this window does not count toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    setMinimumSize(kSmallest);
    resize(kLargest);
    setAccessibleName(QStringLiteral("Sky Map"));
    describe();
}

void SkyMapWindow::placeOn(const QRect& available, QPoint center)
{
    // The room is the area less the frame, scaled to 16:9 within both that room and kLargest. For
    // an area of 1000 x 700, the room is 992 x 660 and the window 992 x 558.
    const QSize room = (available.size() - kFrameAllowance).expandedTo(kSmallest);
    resize(kLargest.scaled(room.boundedTo(kLargest), Qt::KeepAspectRatio).expandedTo(kSmallest));
    // The right and bottom edges are clamped before the left and top. A frame larger than the area
    // therefore keeps its top-left corner inside it.
    QRect frame(QPoint(), size() + kFrameAllowance);
    frame.moveCenter(center);
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    move(frame.topLeft());
}

void SkyMapWindow::showRun(const SkyData& data)
{
    m_picture.emplace(data);
    // A new picture clears the earlier failure.
    m_lastRunFailed = false;
    describe();
    update();
}

void SkyMapWindow::clear()
{
    m_picture.reset();
    m_lastRunFailed = false;
    describe();
    update();
}

void SkyMapWindow::showFailedRun()
{
    // Keeps the last picture; only the status changes.
    m_lastRunFailed = true;
    describe();
    update();
}

void SkyMapWindow::describe()
{
    QStringList parts;
    if (m_picture)
        parts.append(
            QStringLiteral("An all-sky map of the %1 objects of the last datafile written, each a dot "
                           "in its colour, with their distances and colours counted beside it.")
                .arg(m_picture->summary().objects));
    parts.append(statusText());
    // An empty status is removed, so the description does not end in a stray space.
    parts.removeAll(QString());
    setAccessibleDescription(parts.join(u' '));
}

QString SkyMapWindow::statusText() const
{
    if (!m_picture)
        return m_lastRunFailed ? QStringLiteral("No datafile written yet: the last run failed.")
                               : QStringLiteral("No datafile written yet.");
    // With a picture and no failure the status is empty, so the picture is painted without a
    // message.
    return m_lastRunFailed
               ? QStringLiteral("The last run failed; the map shows the datafile written before it.")
               : QString();
}

void SkyMapWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture) {
        m_picture->paint(painter, rect(), statusText());
        return;
    }
    // With no picture, only the status is drawn, centred on a plain fill.
    painter.fillRect(rect(), QColor(0x0d, 0x15, 0x26));
    painter.setPen(QColor(0xdd, 0xe3, 0xee));
    painter.drawText(rect(), Qt::AlignCenter, statusText());
}

QString SkyMapWindow::tooltipAt(QPoint point) const
{
    if (!m_picture)
        return {};
    const std::optional<std::size_t> object = m_picture->objectAt(rect(), point);
    return object ? m_picture->describe(*object) : QString();
}

bool SkyMapWindow::event(QEvent* event)
{
    // Tooltip events that showHoverTooltip handles stop here; every other event goes on to
    // QWidget.
    if (showHoverTooltip(this, event, [this](QPoint at) { return tooltipAt(at); }))
        return true;
    return QWidget::event(event);
}

} // namespace astrolathe
