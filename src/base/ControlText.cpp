/*
 * Rewrites control characters other than tab as backslash-x hex escapes; text that has none comes
 * back as an unchanged copy.
 */
#include "base/ControlText.h"

#include <QStringList>

namespace astrolathe {

namespace {

bool isEscaped(QChar c)
{
    return c != u'\t' && c.category() == QChar::Other_Control;
}

} // namespace

QString escapeControls(QStringView text)
{
    if (std::none_of(text.begin(), text.end(), isEscaped))
        return text.toString();
    QString shown;
    shown.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (isEscaped(c))
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            shown += c;
    }
    return shown;
}

QString escapeControlsInLines(QStringView text)
{
    QStringList lines;
    // Each line is escaped on its own, so the joining line feeds stay while a carriage return
    // inside a line becomes "\x0d".
    for (const QStringView line : text.tokenize(u'\n'))
        lines.append(escapeControls(line));
    return lines.join(u'\n');
}

} // namespace astrolathe
