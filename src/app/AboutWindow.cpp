#include "app/AboutWindow.h"

#include "base/Version.h"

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
    // Zero-width spaces let the address wrap after its parts instead of being cut off.
    QString address = QString::fromLatin1(kAddress);
    address.replace(u"//"_s, u"//\u200B"_s).replace(u'.', u".\u200B"_s);
    bigLabel(this, "Label2", address, {34, 160, 329, 97});
    auto* version = new QLabel(u"Version "_s + QString::fromLatin1(kAstrolatheVersion), this);
    version->setObjectName(u"Lb_Version"_s);
    version->setGeometry(34, 266, 329, 20);
    version->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(event);
}

} // namespace astrolathe
