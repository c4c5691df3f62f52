#include "app/ColumnPreview.h"

#include "import/Fields.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <array>

namespace astrolathe {

namespace {

// Rows above the data lines: the key, then the ruler's tens and units.
constexpr int kKeyRow = 0;
constexpr int kTensRow = 1;
constexpr int kUnitsRow = 2;
constexpr int kFirstDataRow = 3;
constexpr int kMargin = 4;

// One light colour per field, in the order of the fields.
constexpr std::array<QRgb, 13> kFieldColors = {0xf4a3a3, 0xf6c28b, 0xf7e08a, 0xc9e59a, 0x9fdc9f,
                                               0x8fd6c4, 0x8fcde6, 0x9db8f0, 0xb9a7f0, 0xdba6ec,
                                               0xf0a6d3, 0xc8b89a, 0xb0b8c0};

QColor fieldColor(int field)
{
    return QColor::fromRgb(kFieldColors[static_cast<std::size_t>(field)]);
}

// What a code unit looks like in the preview: a tab as an arrow, other control
// characters as a middle dot, each half of a surrogate pair as a box, so that
// every column is one character wide.
QChar shown(QChar unit)
{
    if (unit == u'\t')
        return QChar(0x2192);
    if (unit.unicode() < 32)
        return QChar(0x00B7);
    if (unit.isSurrogate())
        return QChar(0x25AF);
    return unit;
}

} // namespace

ColumnPreview::ColumnPreview(SettingsModel& model, QWidget* parent)
    : QAbstractScrollArea(parent), m_model(model), m_font(QFontDatabase::systemFont(QFontDatabase::FixedFont))
{
    m_font.setPixelSize(10);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setToolTip(
        QStringLiteral("Click a character while a Start or End box has the focus to enter its column."));
}

int ColumnPreview::lineHeight() const
{
    return QFontMetrics(m_font).height();
}

int ColumnPreview::charWidth() const
{
    return QFontMetrics(m_font).horizontalAdvance(u'0');
}

int ColumnPreview::dataLineCount() const
{
    return std::max(1, (viewport()->height() - 2 * kMargin) / lineHeight() - kFirstDataRow);
}

void ColumnPreview::reload()
{
    m_content = readPreviewLines(m_model, dataLineCount());
    refresh();
}

void ColumnPreview::refresh()
{
    m_shading = shadedFields(m_model);
    updateScrollRange();
    viewport()->update();
}

void ColumnPreview::updateScrollRange()
{
    qsizetype widest = 50;
    for (const QString& line : m_content.lines)
        widest = std::max(widest, line.size());
    const int contentWidth =
        static_cast<int>(std::min<qsizetype>(widest, 100000)) * charWidth() + 2 * kMargin;
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(charWidth());
}

void ColumnPreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    reload();
}

QPoint ColumnPreview::pointOfColumn(qint64 column) const
{
    const int x = kMargin + static_cast<int>(column - 1) * charWidth() + charWidth() / 2 -
                  horizontalScrollBar()->value();
    return {x, kMargin + kFirstDataRow * lineHeight() + lineHeight() / 2};
}

void ColumnPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    painter.setFont(m_font);
    const int height = lineHeight();
    const int width = charWidth();
    const int ascent = QFontMetrics(m_font).ascent();
    const int scroll = horizontalScrollBar()->value();
    const auto rowTop = [height](int row) { return kMargin + row * height; };

    // The key stays in place while the columns scroll.
    int keyX = kMargin;
    for (const ShadedField& shaded : m_shading) {
        const QString caption = fieldCaption(m_model, kFields[static_cast<std::size_t>(shaded.field)]);
        painter.fillRect(keyX, rowTop(kKeyRow) + 2, width, height - 4, fieldColor(shaded.field));
        painter.setPen(palette().text().color());
        painter.drawText(keyX + width + 3, rowTop(kKeyRow) + ascent, caption);
        keyX += width + 3 + QFontMetrics(m_font).horizontalAdvance(caption) + 10;
    }

    painter.translate(-scroll, 0);
    const int firstColumn = scroll / width + 1;
    const int lastColumn = (scroll + viewport()->width()) / width + 1;
    painter.setPen(palette().placeholderText().color());
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const int x = kMargin + (column - 1) * width;
        painter.drawText(x, rowTop(kTensRow) + ascent, QString::number(column / 10 % 10));
        painter.drawText(x, rowTop(kUnitsRow) + ascent, QString::number(column % 10));
    }

    if (m_content.lines.isEmpty()) {
        painter.setPen(palette().text().color());
        painter.drawText(kMargin + scroll, rowTop(kFirstDataRow) + ascent, m_content.note);
        return;
    }
    for (int row = 0; row < m_content.lines.size(); ++row) {
        const QString& line = m_content.lines[row];
        const int top = rowTop(kFirstDataRow + row);
        for (const ShadedField& shaded : m_shading) {
            QColor color = fieldColor(shaded.field);
            color.setAlpha(170);
            const qint64 last = std::min<qint64>(shaded.last, line.size());
            if (shaded.first <= last)
                painter.fillRect(kMargin + static_cast<int>(shaded.first - 1) * width, top,
                                 static_cast<int>(last - shaded.first + 1) * width, height, color);
        }
        painter.setPen(palette().text().color());
        const qsizetype end = std::min<qsizetype>(line.size(), lastColumn);
        for (qsizetype i = std::max(0, firstColumn - 1); i < end; ++i)
            painter.drawText(kMargin + static_cast<int>(i) * width, top + ascent, QString(shown(line[i])));
    }
}

void ColumnPreview::mousePressEvent(QMouseEvent* event)
{
    if (!m_target || event->button() != Qt::LeftButton)
        return;
    const int x = event->position().toPoint().x() + horizontalScrollBar()->value() - kMargin;
    if (x < 0)
        return;
    m_model.setText(*m_target, QString::number(x / charWidth() + 1));
}

} // namespace astrolathe
