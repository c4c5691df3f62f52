#pragma once

#include "app/PreviewContent.h"
#include "base/Error.h"
#include "settings/SettingsModel.h"

#include <QAbstractScrollArea>
#include <QFont>

#include <functional>
#include <optional>

namespace astrolathe {

// A read-only, fixed-width view of the first 200 data lines of the chosen
// table (scrolling both ways) under a column ruler of hundreds, tens and
// units, each field's columns shaded in its own colour with a key of the
// fields above. Fields that cut the same columns are hatched and named in a
// note. Clicking a character while a Start or End box has the focus puts that
// character's column into the box. After a failed run the failing line is
// scrolled into view with its field framed; a line beyond those shown brings
// the 200 lines around it instead. A line longer than kPreviewLineLength shows
// its start and says how long it is.
class ColumnPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    // This many data lines are read for the preview, never more.
    static constexpr int kPreviewLines = 200;

    // Answers which setting's control has the focus, if any.
    using FocusedSetting = std::function<std::optional<SettingId>()>;

    ColumnPreview(SettingsModel& model, const TableFolder& folder, FocusedSetting focusedSetting,
                  QWidget* parent = nullptr);

    // Reads the table again: after the input file, its folder or the skip count changed.
    void reload();
    // Repaints with the ranges as they stand.
    void refresh();
    // Shows the data line of a failed run and frames its field.
    void showFailure(const FailurePlace& place);

    const PreviewLines& content() const { return m_content; }
    const std::vector<ShadedField>& shading() const { return m_shading; }
    const QString& overlapText() const { return m_overlapNote; }
    // The data line shown at the top of the scrolled rows (0-based).
    qint64 firstShownLine() const;
    // The middle of a column's character in a data line (0-based), in viewport coordinates.
    QPoint pointOfColumn(qint64 column, qint64 dataLine = 0) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int lineHeight() const;
    int charWidth() const;
    int visibleDataRows() const;
    void load(qint64 first);
    void updateScrollRange();

    SettingsModel& m_model;
    const TableFolder& m_folder;
    FocusedSetting m_focusedSetting;
    QFont m_font;
    PreviewLines m_content;
    std::vector<ShadedField> m_shading;
    std::vector<Overlap> m_overlaps;
    QString m_overlapNote;
    std::optional<FailurePlace> m_failure;
};

} // namespace astrolathe
