/*
 * Cuts a line into tokens in one pass from left to right. Split hands the line to a LineReader,
 * whose Tokens loop skips blanks and then reads one token until the line or its code part ends.
 * The reading methods share pos_, the 0-based index of the next unread character, while the
 * columns in tokens and errors count from 1.
 */
#include "scenario/Tokenizer.h"

#include "core/Error.h"

namespace zeb::scenario {

namespace {

constexpr QChar kQuote = u'"';
constexpr QChar kBackslash = u'\\';
constexpr QChar kComment = u'#';

class LineReader {
public:
    explicit LineReader(const QString& line)
        : line_(line) {}

    std::vector<Token> Tokens() {
        std::vector<Token> tokens;
        while (SkipBlanks())
            tokens.push_back(Next());
        return tokens;
    }

private:
    // False at the end of the line or at a comment.
    bool SkipBlanks() {
        while (pos_ < line_.size() && line_[pos_].isSpace())
            ++pos_;
        return pos_ < line_.size() && line_[pos_] != kComment;
    }

    Token Next() {
        Token token;
        token.column = int(pos_) + 1;
        if (line_[pos_] == kQuote) {
            token.kind = Token::Kind::Text;
            token.text = QuotedText();
        } else {
            token.text = Word();
            if (pos_ < line_.size() && line_[pos_] == kQuote) {
                // Word stops at the quote, so NAME="x" arrives here as NAME= and chopping the last
                // character leaves the key NAME. A lone = has no name and fails like a word
                // without one.
                if (!token.text.endsWith(u'=') || token.text.size() == 1)
                    Fail(pos_, QStringLiteral("a text must be separated from the word before it"));
                token.kind = Token::Kind::Pair;
                token.key = token.text.chopped(1);
                token.text = QuotedText();
            }
        }
        // A word already ends at a blank, a quote or #, so this catches only what touches a
        // closing quote: "a"b fails at b, while "a"#b passes.
        if (pos_ < line_.size() && !line_[pos_].isSpace() && line_[pos_] != kComment)
            Fail(pos_, QStringLiteral("a text must be followed by a blank"));
        // One past the token counted from 0 is its last character counted from 1: "ab" at the
        // start of a line gets column 1 and end 4.
        token.end = int(pos_);
        return token;
    }

    QString Word() {
        const qsizetype start = pos_;
        while (pos_ < line_.size() && !line_[pos_].isSpace() && line_[pos_] != kQuote &&
               line_[pos_] != kComment)
            ++pos_;
        return line_.mid(start, pos_ - start);
    }

    QString QuotedText() {
        // Kept so that an unclosed text is reported at its opening quote.
        const qsizetype open = pos_++;
        QString text;
        while (pos_ < line_.size()) {
            const QChar c = line_[pos_++];
            if (c == kQuote)
                return text;
            if (c != kBackslash) {
                text += c;
                continue;
            }
            // A backslash at the end of the line has nothing to escape, so the text counts as
            // unclosed.
            if (pos_ == line_.size())
                break;
            const QChar escaped = line_[pos_];
            if (escaped != kQuote && escaped != kBackslash)
                Fail(pos_ - 1, QStringLiteral("unknown escape \\%1 (only \\\" and \\\\ are known)")
                                   .arg(escaped));
            text += escaped;
            ++pos_;
        }
        Fail(open, QStringLiteral("the text has no closing quote"));
    }

    [[noreturn]] void Fail(qsizetype at, const QString& what) const {
        throw Error(QStringLiteral("column %1: %2").arg(at + 1).arg(what));
    }

    const QString& line_;
    qsizetype pos_ = 0;
};

} // namespace

std::vector<Token> Tokenizer::Split(const QString& line) {
    return LineReader(line).Tokens();
}

} // namespace zeb::scenario
