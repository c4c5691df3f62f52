/*
 * Paints a window of table lines in a fixed-pitch font under a key and a column ruler, shading
 * each field's column range in its own colour and hatching columns that two fields share. load
 * reads up to kPreviewLines lines from a given line into m_content. refresh recomputes the
 * shading, overlaps and note from the model and then the scroll ranges; paintEvent draws only from
 * that cached state, so a model change shows only after refresh. The vertical scroll bar counts
 * rows within m_content, which firstShownLine turns into table lines. showFailure boxes a failed
 * cut in red, loading the lines around it first when needed.
 */
#include "app/ColumnPreview.h"

#include "convert/NumberText.h"
#include "import/EntryParser.h"
#include "import/Fields.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <array>
#include <limits>

namespace astrolathe {

namespace {

// Rows above the data lines: the key, then the ruler's hundreds, tens and units.
constexpr int kKeyRow = 0;
constexpr int kHundredsRow = 1;
constexpr int kTensRow = 2;
constexpr int kUnitsRow = 3;
constexpr int kFirstDataRow = 4;
// Pixel gap around everything drawn; pointOfColumn, paintEvent and mousePressEvent all offset by
// it and must agree.
constexpr int kMargin = 4;

// One light colour per field, in the order of the fields: a qualitative
// palette whose neighbours differ in hue, so that every pair can be told apart.
constexpr std::array<QRgb, 13> kFieldColors = {0x8dd3c7, 0xffffb3, 0xbebada, 0xfb8072, 0x80b1d3,
                                               0xfdb462, 0xb3de69, 0xfccde5, 0xd9d9d9, 0xbc80bd,
                                               0xccebc5, 0xffed6f, 0xe5c494};

QColor fieldColor(int field)
{
    // field must be from 0 to 12, one per colour.
    return QColor::fromRgb(kFieldColors[static_cast<std::size_t>(field)]);
}

// What a code unit looks like in the preview: a tab as an arrow, other control
// characters as a middle dot, each half of a surrogate pair as a box, so that
// every column is one character wide.
QChar shown(QChar unit)
{
    // The tab test comes before the control test because a tab is below 32 too.
    if (unit == u'\t')
        return QChar(0x2192);
    if (unit.unicode() < 32)
        return QChar(0x00B7);
    if (unit.isSurrogate())
        return QChar(0x25AF);
    return unit;
}

// Written after the characters kept of a line cut short.
QString cutNote(qsizetype length)
{
    // For a 5000-character line this reads " … the line goes on to 5000 characters; the preview
    // keeps the first" followed by kPreviewLineLength.
    return QStringLiteral(" \u2026 the line goes on to %1 characters; the preview keeps the first %2")
        .arg(length)
        .arg(kPreviewLineLength);
}

} // namespace

ColumnPreview::ColumnPreview(SettingsModel& model, const TableFolder& folder, FocusedSetting focusedSetting,
                             QWidget* parent)
    : QAbstractScrollArea(parent), m_model(model), m_folder(folder),
      m_focusedSetting(std::move(focusedSetting)), m_font(QFontDatabase::systemFont(QFontDatabase::FixedFont))
{
    // A pixel size rather than a point size fixes lineHeight and charWidth in pixels.
    m_font.setPixelSize(10);
    // The preview never takes the focus, so a click leaves it on the Start or End box that
    // mousePressEvent writes to.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setToolTip(
        QStringLiteral("Click a character while a Start or End box has the focus to enter its column."));
}

int ColumnPreview::lineHeight() const
{
    return QFontMetrics(m_font).height();
}

int ColumnPreview::charWidth() const
{
    // The width of '0' serves as every column's width, which holds because the font is the
    // system's fixed-pitch one.
    return QFontMetrics(m_font).horizontalAdvance(u'0');
}

int ColumnPreview::visibleDataRows() const
{
    // Whole rows that fit inside the margins, less the four rows above the data, and never below
    // 1: 200 px high with 13 px lines gives 192 / 13 = 14, less 4, so 10.
    return std::max(1, (viewport()->height() - 2 * kMargin) / lineHeight() - kFirstDataRow);
}

qint64 ColumnPreview::firstShownLine() const
{
    // The scroll value is a row within m_content; adding m_content.first gives the zero-based data
    // line.
    return m_content.first + verticalScrollBar()->value();
}

void ColumnPreview::load(qint64 first)
{
    // The whole window is replaced; setting the new scroll range in refresh clamps a scroll value
    // that no longer fits.
    m_content = readPreviewLines(m_model, m_folder, first, kPreviewLines);
    refresh();
}

void ColumnPreview::reload()
{
    // A reload starts again at the first line, so a failure marker from earlier content is
    // dropped.
    m_failure.reset();
    load(0);
}

void ColumnPreview::refresh()
{
    // The overlaps come from the shading and the note from the overlaps, so these three steps must
    // run in this order.
    m_shading = shadedFields(m_model);
    m_overlaps = overlaps(m_shading);
    m_overlapNote = overlapNote(m_model, m_overlaps);
    updateScrollRange();
    viewport()->update();
}

void ColumnPreview::showFailure(const FailurePlace& place)
{
    const qint64 line = place.dataLine - 1;
    if (line < m_content.first || line >= m_content.first + m_content.lines.size())
        load(std::max<qint64>(0, line - kPreviewLines / 2));
    m_failure = place;
    const int row = static_cast<int>(line - m_content.first);
    // The view scrolls only when the line is out of sight, and then puts it about half a screen
    // down.
    if (line < firstShownLine() || line >= firstShownLine() + visibleDataRows())
        verticalScrollBar()->setValue(std::max(0, row - visibleDataRows() / 2));
    const std::optional<int> start = parseInteger(place.startText);
    if (start) {
        // A start below 1 is treated as column 1; the view scrolls sideways only when that column
        // lies left of the view or within 40 px of its right edge, bringing it to a third of the
        // width.
        const int x = (std::max(*start, 1) - 1) * charWidth();
        if (x < horizontalScrollBar()->value() ||
            x > horizontalScrollBar()->value() + viewport()->width() - 40)
            horizontalScrollBar()->setValue(std::max(0, x - viewport()->width() / 3));
    }
    viewport()->update();
}

void ColumnPreview::updateScrollRange()
{
    // The width is at least 50 columns, and a line that was cut short also needs room for its
    // note.
    qsizetype widest = 50;
    for (std::size_t i = 0; i < m_content.length.size(); ++i) {
        const QString& line = m_content.lines[static_cast<qsizetype>(i)];
        widest = std::max(widest,
                          line.size() +
                              (m_content.length[i] > line.size() ? cutNote(m_content.length[i]).size() : 0));
    }
    // 120 columns at 6 px plus both margins is 728 px; in a 600 px viewport the horizontal range
    // is 0 to 128.
    const int contentWidth = static_cast<int>(widest) * charWidth() + 2 * kMargin;
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(charWidth());
    const int rows = static_cast<int>(m_content.lines.size());
    // The vertical range counts rows, not pixels: 300 lines with 20 visible gives 0 to 280.
    verticalScrollBar()->setRange(0, std::max(0, rows - visibleDataRows()));
    verticalScrollBar()->setPageStep(visibleDataRows());
    verticalScrollBar()->setSingleStep(1);
}

void ColumnPreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Both the visible row count and the viewport width depend on the size, so the ranges are
    // recomputed.
    updateScrollRange();
}

QPoint ColumnPreview::pointOfColumn(qint64 column, qint64 dataLine) const
{
    // column counts from 1 and the result is the cell's centre in viewport coordinates: column 3
    // at 6 px with no scroll gives 4 + 12 + 3 = 19.
    const int x = kMargin + static_cast<int>(column - 1) * charWidth() + charWidth() / 2 -
                  horizontalScrollBar()->value();
    const int row = kFirstDataRow + static_cast<int>(dataLine - firstShownLine());
    return {x, kMargin + row * lineHeight() + lineHeight() / 2};
}

void ColumnPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    painter.setFont(m_font);
    const QFontMetrics metrics(m_font);
    const int height = lineHeight();
    const int width = charWidth();
    const int ascent = metrics.ascent();
    const int scroll = horizontalScrollBar()->value();
    const auto rowTop = [height](int row) { return kMargin + row * height; };

    // The key and the overlap note stay in place while the columns scroll.
    int keyX = kMargin;
    // The key is drawn before the translate, so it keeps its place while the columns scroll.
    for (const ShadedField& shaded : m_shading) {
        const QString caption =
            plainCaption(fieldCaption(m_model, kFields[static_cast<std::size_t>(shaded.field)]));
        painter.fillRect(keyX, rowTop(kKeyRow) + 2, width, height - 4, fieldColor(shaded.field));
        painter.setPen(palette().text().color());
        painter.drawText(keyX + width + 3, rowTop(kKeyRow) + ascent, caption);
        keyX += width + 3 + metrics.horizontalAdvance(caption) + 10;
    }
    if (!m_overlapNote.isEmpty()) {
        painter.setPen(Qt::red);
        painter.drawText(keyX, rowTop(kKeyRow) + ascent, m_overlapNote);
    }

    // From here on, x is in content coordinates: kMargin + (column - 1) * width, with no scroll
    // subtracted.
    painter.translate(-scroll, 0);
    // Only visible columns are drawn: a scroll of 60 px at 6 px per column in a 600 px viewport
    // gives columns 11 to 111.
    const int firstColumn = scroll / width + 1;
    const int lastColumn = (scroll + viewport()->width()) / width + 1;
    painter.setPen(palette().placeholderText().color());
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const int x = kMargin + (column - 1) * width;
        if (column >= 100)
            painter.drawText(x, rowTop(kHundredsRow) + ascent, QString::number(column / 100 % 10));
        painter.drawText(x, rowTop(kTensRow) + ascent, QString::number(column / 10 % 10));
        painter.drawText(x, rowTop(kUnitsRow) + ascent, QString::number(column % 10));
    }

    if (m_content.lines.isEmpty()) {
        painter.setPen(palette().text().color());
        // Adding scroll undoes the translate, so the note stays at the left edge.
        painter.drawText(kMargin + scroll, rowTop(kFirstDataRow) + ascent, m_content.note);
        return;
    }
    const auto columnsRect = [&](qint64 first, qint64 last, int top) {
        return QRect(kMargin + static_cast<int>(first - 1) * width, top,
                     static_cast<int>(last - first + 1) * width, height);
    };
    const int firstLine = verticalScrollBar()->value();
    // One row beyond the visible count is drawn so that a partly shown bottom row is filled; the
    // clip keeps it out of the ruler.
    const int lastLine =
        std::min<int>(static_cast<int>(m_content.lines.size()), firstLine + visibleDataRows() + 1);
    painter.setClipRect(QRect(scroll, rowTop(kFirstDataRow), viewport()->width(),
                              viewport()->height() - rowTop(kFirstDataRow)));
    for (int index = firstLine; index < lastLine; ++index) {
        const QString& line = m_content.lines[index];
        const int top = rowTop(kFirstDataRow + index - firstLine);
        for (const ShadedField& shaded : m_shading) {
            QColor color = fieldColor(shaded.field);
            color.setAlpha(200);
            // Shading stops at the end of the line: a field from 20 to 30 on a 25-character line
            // covers 20 to 25, and a line shorter than 20 gets none.
            const qint64 last = std::min<qint64>(shaded.last, line.size());
            if (shaded.first <= last)
                painter.fillRect(columnsRect(shaded.first, last, top), color);
        }
        // Columns that two fields cut are hatched, so no blend of colours hides the conflict.
        for (const Overlap& overlap : m_overlaps) {
            const qint64 last = std::min<qint64>(overlap.to, line.size());
            if (overlap.from <= last)
                painter.fillRect(columnsRect(overlap.from, last, top), QBrush(Qt::red, Qt::BDiagPattern));
        }
        painter.setPen(palette().text().color());
        const qsizetype end = std::min<qsizetype>(line.size(), lastColumn);
        for (qsizetype i = std::max(0, firstColumn - 1); i < end; ++i)
            painter.drawText(kMargin + static_cast<int>(i) * width, top + ascent, QString(shown(line[i])));
        const qsizetype length = m_content.length[static_cast<std::size_t>(index)];
        if (length > line.size()) {
            painter.setPen(palette().placeholderText().color());
            painter.drawText(kMargin + static_cast<int>(line.size()) * width, top + ascent, cutNote(length));
        }
        // dataLine counts from 1, while index counts rows of m_content from 0.
        if (m_failure && m_failure->dataLine == m_content.first + index + 1) {
            const std::optional<int> start = parseInteger(m_failure->startText);
            const std::optional<int> stop = parseInteger(m_failure->endText);
            // An unlimited line length makes the box follow the Start and End texts alone; if they
            // do not parse or give no columns, the whole line is boxed, at least one column wide.
            const std::optional<Columns> columns =
                start && stop ? cutColumns(*start, *stop, std::numeric_limits<qsizetype>::max())
                              : std::nullopt;
            painter.setPen(QPen(Qt::red, 2));
            painter.drawRect(columns ? columnsRect(columns->first, columns->last, top).adjusted(0, 1, 0, -1)
                                     : QRect(kMargin, top + 1,
                                             std::max<int>(1, static_cast<int>(line.size())) * width,
                                             height - 2));
        }
    }
}

// Only a box that has the focus now takes the column: a click while the focus
// is elsewhere must never change a range behind the user's back.
void ColumnPreview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<SettingId> box = m_focusedSetting();
    if (!box || !isRangeBox(*box))
        return;
    // The click becomes a content x; a click in the left margin gives a negative x and is ignored.
    const int x = event->position().toPoint().x() + horizontalScrollBar()->value() - kMargin;
    if (x < 0)
        return;
    // x 25 at 6 px per column is column 25 / 6 + 1 = 5.
    m_model.setText(*box, QString::number(x / charWidth() + 1));
}

} // namespace astrolathe
