/*
 * Recognizes the kinds of line a ReadMe holds: rules of one mark, headings that name the files of
 * a block, column rows, the start of a note, an equinox line, and data lines that match a block's
 * numeric columns. parseRow splits a line into words with Words. The words before the format word
 * give the bytes, then come the unit and the label, and the rest of the line is the explanation,
 * whose "?" marks readBlankMark reads. Each function looks at one line alone. The only state kept
 * is in LayoutFit, which is built once from a block's columns and then tests any number of lines.
 */
#include "readme/ReadMeLines.h"

#include "base/ControlText.h"
#include "base/Error.h"
#include "convert/NumberText.h"

#include <limits>

namespace astrolathe {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The words of a line, separated by blanks, one at a time.
class Words {
public:
    // The view must outlive the Words, and each word handed out is a slice of it, which is what
    // lets offsetOf subtract data pointers.
    explicit Words(QStringView line) : m_line(line) {}

    std::optional<QStringView> next()
    {
        while (m_at < m_line.size() && m_line[m_at].isSpace())
            ++m_at;
        if (m_at == m_line.size())
            return std::nullopt;
        const qsizetype from = m_at;
        while (m_at < m_line.size() && !m_line[m_at].isSpace())
            ++m_at;
        return m_line.sliced(from, m_at - from);
    }
    // Where the last word began (its offset in the line).
    qsizetype offsetOf(QStringView word) const { return word.data() - m_line.data(); }
    // Everything after the last word handed out, with its inner blanks kept as written; parseRow
    // takes it as the explanation.
    QStringView rest() const { return m_line.sliced(m_at).trimmed(); }

private:
    QStringView m_line;
    qsizetype m_at = 0;
};

// A, I, F, E, D or X, digits, then an optional fraction: "A17", "F6.1".
bool isFormat(QStringView word)
{
    // A lone letter has no width and is refused. "F6.1" passes: digits stop at the ".", and "1"
    // follows it. "F6." fails because nothing follows the dot.
    if (word.size() < 2 || !QStringView(u"AIFEDX").contains(word.front()))
        return false;
    qsizetype i = 1;
    while (i < word.size() && isAsciiDigit(word[i]))
        ++i;
    if (i == 1)
        return false;
    if (i == word.size())
        return true;
    if (word[i] != u'.' || i + 1 == word.size())
        return false;
    return std::all_of(word.begin() + i + 1, word.end(), isAsciiDigit);
}

// A lone "-" is also a bytes word, so "1 - 17" comes as three words. parseRow keeps the whole span
// from the first of them to the last.
bool isBytesWord(QStringView word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return isAsciiDigit(c) || c == u'-'; });
}

// A whole number of ASCII digits from `at`, which moves past them; nothing
// when there is none or it does not fit an int.
std::optional<int> readNumber(QStringView text, qsizetype& at)
{
    // The value is checked against the int limit after every digit, so the long long never
    // overflows. "2147483648" fails at its last digit.
    const qsizetype from = at;
    long long value = 0;
    while (at < text.size() && isAsciiDigit(text[at])) {
        value = value * 10 + (text[at].unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
        ++at;
    }
    return at == from ? std::nullopt : std::optional<int>(static_cast<int>(value));
}

void skipBlanks(QStringView text, qsizetype& at)
{
    while (at < text.size() && text[at].isSpace())
        ++at;
}

// "17", "1-17", "1 - 17": the first and last byte, when they read.
std::optional<std::pair<int, int>> byteRange(QStringView text)
{
    // "1 - 17" gives (1, 17) and "17" gives (17, 17). "1-" fails because no number follows the
    // hyphen, and "1-17x" fails because text is left over.
    qsizetype at = 0;
    const std::optional<int> first = readNumber(text, at);
    if (!first)
        return std::nullopt;
    skipBlanks(text, at);
    if (at == text.size())
        return std::pair{*first, *first};
    if (text[at] != u'-')
        return std::nullopt;
    ++at;
    skipBlanks(text, at);
    const std::optional<int> last = readNumber(text, at);
    if (!last || at != text.size())
        return std::nullopt;
    return std::pair{*first, *last};
}

// "?" after any "[limits]": may be blank; "?=X": X stands for no value.
void readBlankMark(ReadMeColumn& column)
{
    // "[0/99]?=-1 Distance" skips the limits and gives mayBeBlank with blankText "-1". A "[" that
    // never closes leaves the column unmarked.
    QStringView text = column.explanation;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return;
        text = text.sliced(close + 1);
    }
    if (!text.startsWith(u'?'))
        return;
    column.mayBeBlank = true;
    if (!text.startsWith(u"?="))
        return;
    text = text.sliced(2);
    qsizetype end = 0;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    column.blankText = text.first(end).toString();
}

// The key's letters in order, blanks and hyphens between any of them
// skipped, in any letter case; the offset after the last, or nothing.
std::optional<qsizetype> afterKey(QStringView line, QStringView key)
{
    // The keys are given in lower case and compared with case-folded letters, and blanks before
    // the first letter are skipped too. So "  Byte-by-byte Description of file:" matches
    // "bytebybytedescriptionoffile".
    qsizetype at = 0;
    for (const QChar letter : key) {
        while (at < line.size() && (line[at].isSpace() || line[at] == u'-'))
            ++at;
        if (at == line.size() || line[at].toCaseFolded() != letter)
            return std::nullopt;
        ++at;
    }
    return at;
}

bool isLetter(QStringView text, qsizetype at)
{
    return at < text.size() && text[at].isLetter();
}

} // namespace

bool isRuleOf(QStringView line, QChar mark)
{
    // Fewer than ten marks is no rule, so a short run of dashes inside the text is not taken for
    // one.
    const QStringView trimmed = line.trimmed();
    return trimmed.size() >= 10 &&
           std::all_of(trimmed.begin(), trimmed.end(), [mark](QChar c) { return c == mark; });
}

std::optional<QStringList> headingFiles(QStringView line)
{
    std::optional<qsizetype> at;
    for (const QStringView key : {u"bytebybytedescriptionoffile", u"byteperbytedescriptionoffile"}) {
        if ((at = afterKey(line, key)))
            break;
    }
    if (!at)
        return std::nullopt;
    // "Byte-by-byte Description of files: a.dat, b.dat" gives ["a.dat", "b.dat"]. A heading with
    // no names after it still counts as a heading and gives an empty list.
    if (*at < line.size() && line[*at].toCaseFolded() == u's') // "files"
        ++*at;
    if (isLetter(line, *at)) // "filename" is no heading
        return std::nullopt;
    skipBlanks(line, *at);
    if (*at < line.size() && line[*at] == u':')
        ++*at;
    const QStringView names = line.sliced(*at);
    QStringList files;
    qsizetype from = -1;
    // The loop runs to names.size() inclusive, so the end of the line closes the last name.
    for (qsizetype i = 0; i <= names.size(); ++i) {
        const bool separator = i == names.size() || names[i].isSpace() || names[i] == u',';
        if (separator && from >= 0) {
            files.append(names.sliced(from, i - from).toString());
            from = -1;
        } else if (!separator && from < 0) {
            from = i;
        }
    }
    return files;
}

std::optional<ReadMeColumn> parseRow(QStringView line, int lineNumber)
{
    // A word other than a bytes word before the format means the line is no row. A dashed rule is
    // one bytes word with no format after it, so it also gives nothing.
    Words words(line);
    qsizetype bytesFrom = -1;
    qsizetype bytesTo = -1;
    std::optional<QStringView> format;
    while (const std::optional<QStringView> word = words.next()) {
        if (isFormat(*word)) {
            format = word;
            break;
        }
        if (!isBytesWord(*word))
            return std::nullopt;
        if (bytesFrom < 0)
            bytesFrom = words.offsetOf(*word);
        bytesTo = words.offsetOf(*word) + word->size();
    }
    if (!format || bytesFrom < 0)
        return std::nullopt;
    const QStringView bytes = line.sliced(bytesFrom, bytesTo - bytesFrom);
    // A bytes span of hyphens alone, such as "--- A1", is no row.
    if (std::none_of(bytes.begin(), bytes.end(), isAsciiDigit))
        return std::nullopt;
    const std::optional<QStringView> unit = words.next();
    const std::optional<QStringView> label = unit ? words.next() : std::nullopt;
    // A row needs a unit and a label after its format; the explanation may be empty.
    if (!label)
        return std::nullopt;
    const std::optional<std::pair<int, int>> range = byteRange(bytes);
    // Once a line has the shape of a row, bytes that cannot be read throw instead of passing the
    // line over. "17-1" and "0-5" fail here.
    if (!range || range->first < 1 || range->second < range->first)
        throw Error(QStringLiteral("Line %1 of the ReadMe: the bytes '%2' of column %3 cannot be read")
                        .arg(QString::number(lineNumber), escapeControls(bytes), escapeControls(*label)));
    ReadMeColumn column;
    column.first = range->first;
    column.last = range->second;
    column.format = format->toString();
    column.unit = unit->toString();
    column.label = label->toString();
    column.explanation = words.rest().toString();
    column.line = lineNumber;
    readBlankMark(column);
    return column;
}

bool isNoteStart(QStringView line)
{
    const QStringView text = line.trimmed();
    if (!text.startsWith(u"note", Qt::CaseInsensitive))
        return false;
    // "Note (1):" and "Notes:" start a note; "Notation" does not, because a letter follows "note".
    const qsizetype after = text.size() > 4 && (text[4] == u's' || text[4] == u'S') ? 5 : 4;
    return !isLetter(text, after);
}

std::optional<Equinox> equinoxOfLine(QStringView line)
{
    const QStringView text = line.trimmed();
    // "Equinox: B1950." gives the value "B1950" to parseEquinox. "Equinoxes" is refused because a
    // letter follows the key.
    if (!text.startsWith(u"equinox", Qt::CaseInsensitive) || isLetter(text, 7))
        return std::nullopt;
    qsizetype at = 7;
    skipBlanks(text, at);
    if (at < text.size() && (text[at] == u':' || text[at] == u'='))
        ++at;
    skipBlanks(text, at);
    qsizetype end = at;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    QStringView value = text.sliced(at, end - at);
    if (value.endsWith(u'.'))
        value.chop(1);
    return parseEquinox(value);
}

LayoutFit::LayoutFit(const std::vector<ReadMeColumn>& columns)
{
    for (const ReadMeColumn& column : columns) {
        // Only I, F, E and D columns are tested. format is never empty here, because isFormat
        // needs at least two characters.
        if (QStringView(u"IFED").contains(column.format.front()))
            m_numeric.push_back({column.first, column.last, column.blankText});
    }
    std::stable_sort(m_numeric.begin(), m_numeric.end(),
                     [](const Numeric& a, const Numeric& b) { return a.first < b.first; });
}

bool LayoutFit::fits(QStringView line) const
{
    // With no numeric columns, a line fits when it is not blank and not indented.
    if (m_numeric.empty())
        return !line.trimmed().isEmpty() && !line.front().isSpace();
    // The characters compared are capped at twice the line's length. Columns whose ranges overlap
    // until their slices pass that cap make the line not fit.
    qsizetype budget = 2 * line.size();
    bool number = false;
    for (const Numeric& column : m_numeric) {
        const qsizetype from = column.first - 1;
        if (from >= line.size())
            break; // this column and the later ones are blank
        // A column that runs past the end of the line is cut there. With a 30-character line, a
        // column 29-37 gives 2 characters.
        const QStringView text =
            line.sliced(from, std::min<qsizetype>(column.last - from, line.size() - from));
        if ((budget -= text.size()) < 0)
            return false;
        const QStringView value = text.trimmed();
        // Blank values and the column's no-value text are passed over. The line fits only when at
        // least one column holds a number that parses and none holds anything else.
        if (value.isEmpty() || (!column.blankText.isEmpty() && value == column.blankText))
            continue;
        if (!parseNumber(value, NumberFormat()))
            return false;
        number = true;
    }
    return number;
}

} // namespace astrolathe
