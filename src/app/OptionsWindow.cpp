#include "app/OptionsWindow.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace astrolathe {

namespace {
// Room for the widest page: four rows of captions and boxes.
constexpr QSize kPageSize{470, 150};
} // namespace

OptionsWindow::OptionsWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("ImportOptions"));
    setWindowTitle(QStringLiteral("Import Options"));
    m_tabs->setObjectName(QStringLiteral("ImportOptionsTabs"));
    // Screen readers name the tabs and the pages' stack after the window.
    m_tabs->setAccessibleName(windowTitle());
    for (QStackedWidget* pages : m_tabs->findChildren<QStackedWidget*>())
        pages->setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}

QWidget* OptionsWindow::addPage(const QString& name, const QString& title)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    page->setAccessibleName(title);
    page->setMinimumSize(kPageSize);
    m_tabs->addTab(page, title);
    return page;
}

} // namespace astrolathe
