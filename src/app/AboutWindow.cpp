#include "app/AboutWindow.h"

#include "base/Version.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace astrolathe {

namespace {

QLabel* bigLabel(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(30);
    label->setFont(font);
    return label;
}

// A line of small print under the title, centred.
void smallLine(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(34, y, 329, 14);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

// An address is read as one piece: it stays on one line, in the label's bold
// font made only as much smaller as that needs.
void keepOnOneLine(QLabel* label)
{
    label->setWordWrap(false);
    QFont font = label->font();
    while (font.pixelSize() > 8 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(400, 300);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Three lines of the title need a little more than 97 pixels at this size.
    bigLabel(this, "Label1", QStringLiteral("Astrolathe Plain Text Table Import Utility"),
             {35, 40, 329, 112});
    keepOnOneLine(bigLabel(this, "Label2", QString::fromLatin1(kAddress), {34, 160, 329, 97}));
    smallLine(this, "Lb_Version", u"Version "_s + QString::fromLatin1(kAstrolatheVersion), 257);
    smallLine(this, "Lb_Licence", u"Free software under the licence GPL-3.0-or-later"_s, 271);
    // The bundled example's catalogue, as its authors ask to be cited.
    smallLine(this, "Lb_ExampleCredit", u"Example data: Pancino et al. 2010, A&A 511, A56"_s, 285);
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(event);
}

} // namespace astrolathe
