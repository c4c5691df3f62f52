#include "app/SkyMapWindow.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace astrolathe {

SkyMapWindow::SkyMapWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SkyMapWindow"));
    setWindowTitle(QStringLiteral("Sky Map"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    setMinimumSize(480, 270);
    resize(1200, 675);
}

void SkyMapWindow::showRun(const SkyData& data)
{
    m_picture.emplace(data);
    m_lastRunFailed = false;
    update();
}

void SkyMapWindow::showFailedRun()
{
    m_lastRunFailed = true;
    update();
}

QString SkyMapWindow::statusText() const
{
    if (!m_picture)
        return m_lastRunFailed ? QStringLiteral("No datafile written yet: the last run failed.")
                               : QStringLiteral("No datafile written yet.");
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
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = tooltipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace astrolathe
