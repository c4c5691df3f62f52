#pragma once

#include <QWidget>

class QTabWidget;

namespace astrolathe {

// "Import Options": the settings added to the documented window, a tab per
// group, in a window of its own (non-modal, like the sky map). Its controls
// are the main window's, bound to the same model.
class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    explicit OptionsWindow(QWidget* parent = nullptr);

    // A new tab with this title; the controls of the group go on the page returned.
    QWidget* addPage(const QString& name, const QString& title);

private:
    QTabWidget* m_tabs;
};

} // namespace astrolathe
