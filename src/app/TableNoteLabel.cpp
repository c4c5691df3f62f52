/*
 * Shows the handlers' note on the table and keeps it current through the handler registered in the
 * constructor. A click on its link has the handlers read the columns of the noted ReadMe.
 */
#include "app/TableNoteLabel.h"

#include <QFileInfo>

namespace astrolathe {

TableNoteLabel::TableNoteLabel(WindowHandlers& handlers, QWidget* parent)
    : QLabel(parent), m_handlers(handlers)
{
    setAccessibleName(QStringLiteral("Note on the table"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Coloured like a tooltip, so that it stands out from the captions around it.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);
    // The link's href is not checked: any activated link reads the noted ReadMe.
    connect(this, &QLabel::linkActivated, this, [this] { m_handlers.readColumnsFromNotedReadMe(); });
    m_handlers.setTableNoteHandler([this] { showNote(); });
    showNote();
}

void TableNoteLabel::showNote()
{
    const WindowHandlers::TableNote& note = m_handlers.tableNote();
    // Escaped because the label renders rich text; the tooltip keeps the plain text.
    QString text = note.text.toHtmlEscaped();
    if (!note.readMe.isEmpty())
        text += QStringLiteral(" <a href=\"readme\">Read the columns from %1</a>")
                    .arg(QFileInfo(note.readMe).fileName().toHtmlEscaped());
    setText(text);
    setToolTip(note.text);
    // An empty note hides the label, even when a ReadMe is set.
    setVisible(!note.text.isEmpty());
}

} // namespace astrolathe
