/*
 * Gives the main window's controls their screen-reader names and caption buddies from a layout
 * list and the widgets made for it, matched by index, so `widgets[i]` must belong to `layout[i]`.
 * The names are built from the text each caption widget shows when called, so nameControls must
 * run again after a caption changes. The scroll-area helper names the area, its viewport and both
 * bars with one shared phrase.
 */
#include "app/ControlNames.h"

#include "app/PreviewContent.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace astrolathe {

namespace {

// Widgets other than labels and group boxes give an empty text, so they add no word to a name.
QString shownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

} // namespace

void setBuddies(const std::vector<ControlSpec>& layout, const std::vector<QWidget*>& widgets)
{
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const std::optional<NamedBy>& namedBy = layout[i].namedBy;
        auto* caption =
            namedBy && namedBy->caption ? qobject_cast<QLabel*>(widgets[*namedBy->caption]) : nullptr;
        // A caption already given a buddy keeps it, so only the first box naming it becomes its
        // buddy.
        if (caption && !caption->buddy())
            caption->setBuddy(widgets[i]);
    }
}

void nameControls(const std::vector<ControlSpec>& layout, const std::vector<QWidget*>& widgets)
{
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const ControlSpec& spec = layout[i];
        QStringList words;
        if (spec.namedBy) {
            const std::optional<std::size_t> caption = spec.namedBy->caption;
            words = QStringList{spec.namedBy->before,
                                caption ? plainCaption(shownText(widgets[*caption])) : QString(),
                                spec.namedBy->after};
        } else if (spec.parent && std::holds_alternative<GroupBox>(layout[*spec.parent].control)) {
            // A radio button in a group box gets the group's title, a colon and its own caption,
            // e.g. "Input Distance Units: parsecs (pc)".
            words = QStringList{plainCaption(shownText(widgets[*spec.parent])) + u':', spec.caption};
        }
        // Empty parts are dropped so the join leaves no stray spaces; a control with no parts
        // keeps whatever name it had.
        words.removeAll(QString());
        if (!words.isEmpty())
            widgets[i]->setAccessibleName(words.join(u' '));
    }
}

void nameScrollArea(QAbstractScrollArea& area, const QString& shows)
{
    area.setAccessibleName(shows);
    area.viewport()->setAccessibleName(shows);
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        const QString name =
            shows + (bar->orientation() == Qt::Horizontal ? QStringLiteral(", scrolled sideways")
                                                          : QStringLiteral(", scrolled up and down"));
        bar->setAccessibleName(name);
        // The scroll area holds each bar in a box of its own.
        bar->parentWidget()->setAccessibleName(name);
    }
}

} // namespace astrolathe
