/*
 * Builds the error or report box top to bottom: an icon chosen by kind beside a wrapped,
 * selectable message, then a details box only when details are given, then an OK button that
 * accepts. The details box is read-only, unwrapped and fixed-width, and its least size is worked
 * out from the details text.
 */
#include "app/ErrorDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace astrolathe {

namespace {
// The details quote at most 200 characters of a line, and the ellipses.
constexpr int kWidestDetailsLine = 204;
} // namespace

ErrorDialog::ErrorDialog(const QString& text, const QString& details, QWidget* parent, Kind kind)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ErrorDialog"));
    setWindowTitle(QStringLiteral("Error"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    auto* messageRow = new QHBoxLayout;
    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    const QStyle::StandardPixmap pixmap =
        kind == Kind::Error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation;
    icon->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);
    messageRow->addWidget(icon);
    auto* message = new QLabel(text, this);
    message->setObjectName(QStringLiteral("ErrorText"));
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    messageRow->addWidget(message, 1);
    layout->addLayout(messageRow);

    // Empty details leave out the box, so only the message and OK remain.
    if (!details.isEmpty()) {
        auto* box = new QPlainTextEdit(details, this);
        box->setObjectName(QStringLiteral("ErrorDetails"));
        box->setReadOnly(true);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        const QFontMetrics metrics(box->font());
        qsizetype widest = 0;
        for (const QString& line : details.split(u'\n'))
            widest = std::max(widest, line.size());
        // The widest line counts toward the width only up to 204 characters; longer lines scroll
        // sideways.
        const int columns = static_cast<int>(std::min<qsizetype>(widest, kWidestDetailsLine));
        // The width is two more zeros than that column count, plus the vertical bar and 16 pixels,
        // capped at 1000 pixels: a widest line of 50 characters measures 52 zeros.
        box->setMinimumWidth(std::min(metrics.horizontalAdvance(QString(columns + 2, u'0')) +
                                          box->verticalScrollBar()->sizeHint().width() + 16,
                                      1000));
        // Lines are the newline count plus one, capped at 12 for errors and 24 for reports. The
        // height allows one line more, plus the horizontal bar and 12 pixels: three newlines give
        // 4 lines, so 5 line spacings.
        const int lines =
            static_cast<int>(std::min<qsizetype>(details.count(u'\n') + 1, kind == Kind::Error ? 12 : 24));
        box->setMinimumHeight(metrics.lineSpacing() * (lines + 1) +
                              box->horizontalScrollBar()->sizeHint().height() + 12);
        layout->addWidget(box, 1);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // OK closes the dialog as accepted; there is no other button.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace astrolathe
