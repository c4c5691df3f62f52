#include "readme/ReadMe.h"

#include "base/Error.h"
#include "readme/ReadMeLines.h"

namespace astrolathe {

namespace {

bool isRule(QStringView line)
{
    return isRuleOf(line, u'-') || isRuleOf(line, u'=');
}

// "VII/202   Globular  Clusters (Harris, 1997)" -> "Globular Clusters (Harris, 1997)":
// runs of blanks as one, and the catalogue's designation (a first word with
// a "/") left out.
QString titleText(QStringView line)
{
    QStringList words;
    for (const QStringView word : line.tokenize(u' ', Qt::SkipEmptyParts))
        words.append(word.trimmed().toString());
    words.removeAll(QString());
    if (words.size() > 1 && words.front().contains(u'/'))
        words.removeFirst();
    return words.join(u' ');
}

// Reads a ReadMe one line at a time and keeps only what it describes.
class ReadMeParser {
public:
    explicit ReadMeParser(bool describesItself) : m_describesItself(describesItself) {}

    // Takes the next line; false once the first data line of a file that
    // describes itself has been found.
    bool take(QStringView line)
    {
        ++m_lineNumber;
        readTitle(line);
        if (!m_readMe.equinox) {
            if ((m_readMe.equinox = equinoxOfLine(line)))
                m_readMe.equinoxLine = {line.trimmed().toString(), m_lineNumber};
        }
        if (const std::optional<QStringList> files = headingFiles(line)) {
            startBlock(*files);
            return true;
        }
        if (isRuleOf(line, u'='))
            closeBlock(); // a rule of "=" closes the description part of a ReadMe
        return m_describesItself ? takeOfItself(line) : takeRow(line);
    }

    ReadMe finish()
    {
        if (m_describesItself && !m_dataLine) {
            // Lines that fit, then only the end (or a dashed line closing the file).
            if (m_candidate)
                begin(*m_candidate, DataStart::Inferred);
            else
                m_readMe.dataStart = DataStart::NotFound;
        }
        if (m_describesItself)
            m_readMe.linesBeforeData = m_dataLine ? *m_dataLine - 1 : m_lineNumber;
        std::erase_if(m_readMe.blocks, [](const ReadMeBlock& b) { return b.columns.empty(); });
        if (m_readMe.blocks.empty())
            throw Error(QStringLiteral("The ReadMe has no byte-by-byte description of a file"));
        return std::move(m_readMe);
    }

private:
    // Where a file that describes itself stands.
    enum class Phase {
        Description, // before the first row of a block
        Rows,        // among the rows of a block
        AfterRule,   // after a dashed line that followed rows or notes
        Notes,       // among the notes after the rows
    };

    void readTitle(QStringView line)
    {
        if (m_lineNumber == 1) {
            if (line.trimmed().startsWith(u"Title:", Qt::CaseInsensitive)) {
                m_readMe.title = {titleText(line.trimmed().sliced(6)), 1};
                m_titleGoesOn = true;
            } else if (!headingFiles(line)) {
                m_firstLine = titleText(line);
            }
        } else if (m_titleGoesOn && !line.trimmed().isEmpty() && line.front().isSpace()) {
            m_readMe.title.text += u' ' + titleText(line);
        } else {
            m_titleGoesOn = false;
            // A first line is the title when a rule of "=" underlines it.
            if (m_lineNumber == 2 && isRuleOf(line, u'=') && !m_firstLine.isEmpty())
                m_readMe.title = {m_firstLine, 1};
        }
    }

    void count(qsizetype items)
    {
        m_items += items;
        if (m_items > kMaxReadMeItems)
            throw Error(QStringLiteral("The ReadMe describes more than %1 columns and files, more than any "
                                       "catalogue's ReadMe; it is not read")
                            .arg(kMaxReadMeItems));
    }

    // Headings in a row, with no rows between them, share the block that follows.
    void startBlock(const QStringList& files)
    {
        count(files.size());
        if (!m_open || !m_readMe.blocks.back().columns.empty()) {
            if (!m_readMe.blocks.empty() && m_readMe.blocks.back().columns.empty())
                m_readMe.blocks.pop_back(); // a closed heading that no row followed
            m_readMe.blocks.emplace_back();
        }
        ReadMeBlock& block = m_readMe.blocks.back();
        block.files += files;
        block.fileLines.insert(block.fileLines.end(), static_cast<std::size_t>(files.size()), m_lineNumber);
        m_open = true;
        m_phase = Phase::Description;
    }

    void closeBlock() { m_open = false; }

    // A row of the open block; false for any other line.
    bool addRow(QStringView line)
    {
        if (!m_open)
            return false;
        std::optional<ReadMeColumn> column = parseRow(line, m_lineNumber);
        if (!column)
            return false;
        count(1);
        m_readMe.blocks.back().columns.push_back(std::move(*column));
        m_fit.reset();
        return true;
    }

    bool takeRow(QStringView line)
    {
        addRow(line);
        return true;
    }

    // The data begin after the dashed line that closes the rows and their
    // notes; where no dashed line closes the notes, at the first line that
    // fits the layout and is followed by three more (or by the end). Once
    // they have begun nothing more is read: a dashed line among them is data.
    bool takeOfItself(QStringView line)
    {
        const bool rule = isRule(line);
        switch (m_phase) {
        case Phase::Description:
        case Phase::Rows:
            if (addRow(line))
                m_phase = Phase::Rows;
            else if (rule && m_phase == Phase::Rows)
                m_phase = Phase::AfterRule;
            return true;
        case Phase::AfterRule:
            if (rule || line.trimmed().isEmpty())
                return true;
            if (m_candidate && m_ruleAfterCandidate) {
                // The lines that fitted were notes: a dashed line closed them.
                m_candidate.reset();
                m_ruleAfterCandidate = false;
            }
            if (addRow(line))
                m_phase = Phase::Rows;
            else if (isNoteStart(line))
                m_phase = Phase::Notes;
            else
                return begin(m_lineNumber, DataStart::AfterDashedLine);
            return true;
        case Phase::Notes:
            return takeNote(line, rule);
        }
        return true;
    }

    bool takeNote(QStringView line, bool rule)
    {
        if (rule) {
            m_ruleAfterCandidate = m_candidate.has_value();
            m_phase = Phase::AfterRule;
            return true;
        }
        if (line.trimmed().isEmpty())
            return true;
        if (!m_fit)
            m_fit.emplace(m_readMe.blocks.back().columns);
        if (isNoteStart(line) || !m_fit->fits(line)) {
            m_candidate.reset();
            return true;
        }
        if (!m_candidate) {
            m_candidate = m_lineNumber;
            m_fitting = 0;
        }
        if (++m_fitting < 4)
            return true;
        return begin(*m_candidate, DataStart::Inferred);
    }

    bool begin(int dataLine, DataStart how)
    {
        m_dataLine = dataLine;
        m_readMe.dataStart = how;
        return false;
    }

    const bool m_describesItself;
    ReadMe m_readMe;
    int m_lineNumber = 0;
    qint64 m_items = 0;
    bool m_open = false; // the last block takes rows
    Phase m_phase = Phase::Description;
    std::optional<LayoutFit> m_fit; // of the last block, once its notes are read
    std::optional<int> m_candidate; // the first of the lines in a row that fit the layout
    int m_fitting = 0;
    bool m_ruleAfterCandidate = false;
    std::optional<int> m_dataLine;
    QString m_firstLine;
    bool m_titleGoesOn = false;
};

} // namespace

ReadMe readReadMe(LineReader& reader, bool describesItself)
{
    ReadMeParser parser(describesItself);
    QString line;
    qint64 characters = 0;
    qint64 lines = 0;
    while (!reader.atEnd()) {
        reader.readLine(line);
        characters += line.size() + 1;
        if (characters > kMaxReadMeCharacters || ++lines > kMaxReadMeLines)
            throw Error(
                QStringLiteral("The ReadMe is larger than %1 MB or longer than %2 lines, more than any "
                               "catalogue's ReadMe; it is not read")
                    .arg(QString::number(kMaxReadMeCharacters >> 20), QString::number(kMaxReadMeLines)));
        if (!parser.take(line))
            break;
    }
    return parser.finish();
}

} // namespace astrolathe
