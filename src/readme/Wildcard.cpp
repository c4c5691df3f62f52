#include "readme/Wildcard.h"

#include <QString>

#include <vector>

namespace astrolathe {

namespace {

QChar folded(QChar c)
{
    return c.toCaseFolded();
}

// One step of a pattern: a star, or a test of one character.
struct Token {
    enum class Kind { Star, Any, Literal, Class } kind;
    QChar literal;
    QStringView set; // the inside of "[...]" after any "!" or "^"
    bool negated = false;

    bool matches(QChar c) const
    {
        switch (kind) {
        case Kind::Any:
            return true;
        case Kind::Literal:
            return folded(c) == literal;
        case Kind::Class:
            return inSet(folded(c)) != negated;
        case Kind::Star:
            break;
        }
        return false;
    }

    bool inSet(QChar c) const
    {
        for (qsizetype i = 0; i < set.size(); ++i) {
            if (i + 2 < set.size() && set[i + 1] == u'-') {
                if (folded(set[i]) <= c && c <= folded(set[i + 2]))
                    return true;
                i += 2;
            } else if (folded(set[i]) == c) {
                return true;
            }
        }
        return false;
    }
};

std::vector<Token> tokens(QStringView pattern)
{
    std::vector<Token> all;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            if (all.empty() || all.back().kind != Token::Kind::Star) // "**" is "*"
                all.push_back({Token::Kind::Star, {}, {}});
        } else if (c == u'?') {
            all.push_back({Token::Kind::Any, {}, {}});
        } else if (c == u'[') {
            qsizetype from = i + 1;
            const bool negated = from < pattern.size() && (pattern[from] == u'!' || pattern[from] == u'^');
            if (negated)
                ++from;
            // A "]" right after the opening is one of the set.
            const qsizetype close = pattern.indexOf(u']', from + 1);
            if (close < 0) {
                all.push_back({Token::Kind::Literal, folded(c), {}});
                continue;
            }
            all.push_back({Token::Kind::Class, {}, pattern.sliced(from, close - from), negated});
            i = close;
        } else {
            all.push_back({Token::Kind::Literal, folded(c), {}});
        }
    }
    return all;
}

} // namespace

bool wildcardMatches(QStringView pattern, QStringView name)
{
    const std::vector<Token> steps = tokens(pattern);
    // Greedy matching that, on a mismatch, only lets the last star take one
    // more character: a later star can always do what an earlier one would.
    std::size_t step = 0;
    qsizetype at = 0;
    std::size_t starStep = steps.size();
    qsizetype starAt = 0;
    while (at < name.size()) {
        if (step < steps.size() && steps[step].kind == Token::Kind::Star) {
            starStep = step++;
            starAt = at;
        } else if (step < steps.size() && steps[step].matches(name[at])) {
            ++step;
            ++at;
        } else if (starStep < steps.size()) {
            step = starStep + 1;
            at = ++starAt;
        } else {
            return false;
        }
    }
    while (step < steps.size() && steps[step].kind == Token::Kind::Star)
        ++step;
    return step == steps.size();
}

} // namespace astrolathe
