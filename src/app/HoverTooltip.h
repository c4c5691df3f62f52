#pragma once

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace astrolathe {

// Answers a widget's tooltip event with the text `textAt` gives for the
// pointer's place, hiding the tooltip where it gives none. True when the
// event was a tooltip event.
template <typename TextAt> bool showHoverTooltip(QWidget* widget, QEvent* event, TextAt textAt)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = textAt(help->pos());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, widget);
    return true;
}

} // namespace astrolathe
