#pragma once

#include "app/PreviewContent.h"
#include "settings/SettingsModel.h"

#include <QAbstractScrollArea>
#include <QFont>

#include <optional>

namespace astrolathe {

// A read-only, fixed-width view of the first data lines of the chosen table
// under a two-line column ruler, each field's columns shaded in its own colour
// with a key of the fields above. Clicking a character while a Start or End box
// has, or last had, the focus puts that character's column into the box.
class ColumnPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    ColumnPreview(SettingsModel& model, QWidget* parent = nullptr);

    // Reads the table again: after the input file, its folder or the skip count changed.
    void reload();
    // Repaints with the ranges as they stand.
    void refresh();

    // The Start or End box that a click fills.
    void setTargetBox(std::optional<SettingId> box) { m_target = box; }

    const PreviewLines& content() const { return m_content; }
    const std::vector<ShadedField>& shading() const { return m_shading; }
    // The middle of a column's character in the first data line, in viewport coordinates.
    QPoint pointOfColumn(qint64 column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int dataLineCount() const;
    int lineHeight() const;
    int charWidth() const;
    void updateScrollRange();

    SettingsModel& m_model;
    QFont m_font;
    PreviewLines m_content;
    std::vector<ShadedField> m_shading;
    std::optional<SettingId> m_target;
};

} // namespace astrolathe
