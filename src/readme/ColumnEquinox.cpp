/*
 * Finds the equinox of a set of coordinate columns by trying, in a fixed order, the middle of its
 * labels, the explanations of its one or two columns and the ReadMe's own equinox. Every candidate
 * word goes through the same dot trimming, parsing and year check, and equinoxText turns the
 * result into box text.
 */
#include "readme/ColumnEquinox.h"

namespace astrolathe {

namespace {

// Equinoxes of real catalogues: 1855 to 2000, and the current ones.
constexpr double kFirstYear = 1800;
constexpr double kLastYear = 2100;

// Dots at either end are trimmed first, since a word may close a sentence: "B1950." becomes
// "B1950". A parsed equinox is kept only when its year lies in the range, both ends included.
std::optional<Equinox> equinoxOfWord(QStringView word)
{
    while (word.endsWith(u'.'))
        word.chop(1);
    while (word.startsWith(u'.'))
        word = word.sliced(1);
    const std::optional<Equinox> equinox = parseEquinox(word);
    if (!equinox || equinox->year < kFirstYear || equinox->year > kLastYear)
        return std::nullopt;
    return equinox;
}

// Dots count as word characters so that "1950.0" stays one word.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'.';
}

} // namespace

std::optional<Equinox> equinoxInText(QStringView text)
{
    QStringView previous;
    qsizetype at = 0;
    // Each pass skips separators, then takes one word: "epoch 1950, J2000" yields "epoch", then
    // "1950" (passed over as it follows "epoch"), then "J2000".
    while (at < text.size()) {
        while (at < text.size() && !isWordCharacter(text[at]))
            ++at;
        const qsizetype from = at;
        while (at < text.size() && isWordCharacter(text[at]))
            ++at;
        const QStringView word = text.sliced(from, at - from);
        // An empty word comes only when the separators run to the end of the text.
        if (word.isEmpty())
            break;
        const bool afterEpoch = previous.compare(u"epoch", Qt::CaseInsensitive) == 0 ||
                                previous.compare(u"ep", Qt::CaseInsensitive) == 0;
        if (!afterEpoch) {
            if (const std::optional<Equinox> equinox = equinoxOfWord(word))
                return equinox;
        }
        previous = word;
    }
    return std::nullopt;
}

std::optional<FoundEquinox> equinoxOfSet(QStringView labelMiddle, const ReadMeColumn& first,
                                         const ReadMeColumn* second, const ReadMe& readMe)
{
    if (const std::optional<Equinox> equinox = equinoxOfWord(labelMiddle))
        return FoundEquinox{*equinox, QStringLiteral("the label %1").arg(first.label)};
    for (const ReadMeColumn* column : {&first, second}) {
        if (!column)
            continue;
        if (const std::optional<Equinox> equinox = equinoxInText(column->explanation))
            return FoundEquinox{*equinox, QStringLiteral("the explanation of %1").arg(column->label)};
    }
    if (readMe.equinox)
        return FoundEquinox{*readMe.equinox,
                            QStringLiteral("line %1 of the ReadMe").arg(readMe.equinoxLine.line)};
    return std::nullopt;
}

// QString::number drops a zero fraction, so year 2000 gives "J2000", and a Besselian 1991.25 gives
// "B1991.25".
QString equinoxText(const Equinox& equinox)
{
    return (equinox.besselian ? u'B' : u'J') + QString::number(equinox.year);
}

} // namespace astrolathe
