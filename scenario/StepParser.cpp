/*
 * Turns one line of scenario text into a Step, or into an Error that says what was expected. Parse
 * splits the line into tokens, looks up its first word in CommandReaders and passes the remaining
 * tokens, wrapped in Arguments, to the reader found; for expect a second table, ExpectReaders,
 * picks the reader by the next word. Readers set the step's kind, consume tokens from left to
 * right and leave alone the members their kind does not use. Parse checks at the end that no token
 * is left over.
 */
#include "scenario/StepParser.h"

#include "core/Error.h"
#include "scenario/Tokenizer.h"

#include <QHash>

#include <functional>
#include <initializer_list>
#include <utility>

namespace zeb::scenario {

namespace {

// Walks the tokens of one line after its command word.
class Arguments {
public:
    Arguments(std::vector<Token> tokens, QString command)
        : tokens_(std::move(tokens))
        , context_(std::move(command)) {}

    bool AtEnd() const { return pos_ == tokens_.size(); }
    // The pointer is null at the end of the line, so callers test it before looking at the kind.
    const Token* Peek() const { return AtEnd() ? nullptr : &tokens_[pos_]; }

    QString Name(const QString& what) {
        const Token& token = Take(what);
        if (token.kind != Token::Kind::Word)
            Fail(QStringLiteral("expected %1, found %2").arg(what, Describe(token)));
        return Advance(token.text);
    }

    QString Text(const QString& what) {
        const Token& token = Take(what);
        if (token.kind != Token::Kind::Text)
            Fail(QStringLiteral("expected %1 in double quotes, found %2")
                     .arg(what, Describe(token)));
        return Advance(token.text);
    }

    // Callers must have seen a Pair token with Peek first: neither the end of the line nor the
    // kind is checked here.
    Token Pair() { return tokens_[pos_++]; }

    // An expected text, given as it is or after "like" as a pattern.
    void ExpectedText(Step& step, const QString& what) {
        const Token* next = Peek();
        // Only the bare word counts: after expect message, like "a*" is a pattern, while "like" in
        // quotes is the literal text to expect.
        step.like = next && next->kind == Token::Kind::Word && next->text == QLatin1String("like");
        if (step.like)
            ++pos_;
        step.text = Text(what);
    }

    int Number(const QString& what, int minimum) {
        // Going through Name means the number must be unquoted. With minimum 1, the words 0, 2.5
        // and abc all fail, as does a number too large for an int.
        const QString word = Name(what);
        bool ok = false;
        const int value = word.toInt(&ok);
        if (!ok || value < minimum)
            Fail(QStringLiteral("expected %1 (a whole number from %2), found %3")
                     .arg(what)
                     .arg(minimum)
                     .arg(word));
        return value;
    }

    // The index of the word among choices.
    int Choice(std::initializer_list<const char*> choices) {
        QStringList names;
        for (const char* choice : choices)
            names << QString::fromLatin1(choice);
        const QString what = names.join(QStringLiteral(" or "));
        const QString word = Name(what);
        // Matching is by exact case, and the result follows the order of the caller's list, so
        // reordering a list changes what its caller does.
        const int index = int(names.indexOf(word));
        if (index < 0)
            Fail(QStringLiteral("expected %1, found %2").arg(what, word));
        return index;
    }

    bool YesNo() { return Choice({"yes", "no"}) == 0; }

    // Once the word state has been added, an error from an expect line starts with "expect state:
    // " instead of "expect: ".
    void Extend(const QString& word) { context_ += QLatin1Char(' ') + word; }

    // For the line open now, the reader of open takes nothing, so now is reported here.
    void End() const {
        if (!AtEnd())
            Fail(QStringLiteral("unexpected %1 at the end of the line")
                     .arg(Describe(tokens_[pos_])));
    }

    // Ends the call by throwing, so code after a check runs only when the check has passed.
    [[noreturn]] void Fail(const QString& what) const {
        throw Error(QStringLiteral("%1: %2").arg(context_, what));
    }

private:
    // Hands out the current token without moving on; Name and Text call Advance once the kind is
    // right, so the token still stands when an error describes it.
    const Token& Take(const QString& what) const {
        if (AtEnd())
            Fail(QStringLiteral("expected %1").arg(what));
        return tokens_[pos_];
    }

    QString Advance(const QString& value) {
        ++pos_;
        return value;
    }

    static QString Describe(const Token& token) {
        switch (token.kind) {
        case Token::Kind::Word:
            return QStringLiteral("%1").arg(token.text);
        case Token::Kind::Text:
            return QStringLiteral("the text \"%1\"").arg(token.text);
        case Token::Kind::Pair:
            return QStringLiteral("%1=\"%2\"").arg(token.key, token.text);
        }
        return {};
    }

    std::vector<Token> tokens_;
    QString context_;
    // Index of the next unread token; it equals the token count when the line is used up.
    std::size_t pos_ = 0;
};

using Reader = std::function<void(Arguments& args, Step& step)>;

KeyStroke ReadKey(Arguments& args) {
    static const QHash<QString, KeyStroke> named = {
        {QStringLiteral("backspace"), ui::kBackspace},
        {QStringLiteral("tab"), ui::kTab},
        {QStringLiteral("enter"), ui::kEnter},
        {QStringLiteral("escape"), ui::kEscape},
        {QStringLiteral("up"), ui::Key::Up},
        {QStringLiteral("down"), ui::Key::Down},
        {QStringLiteral("left"), ui::Key::Left},
        {QStringLiteral("right"), ui::Key::Right},
        {QStringLiteral("home"), ui::Key::Home},
        {QStringLiteral("end"), ui::Key::End},
        {QStringLiteral("insert"), ui::Key::Insert},
        {QStringLiteral("delete"), ui::Key::Delete},
        {QStringLiteral("backtab"), ui::Key::BackTab},
        {QStringLiteral("ctrl-delete"), ui::Key::CtrlDelete},
    };
    const QString what = QStringLiteral("a character code (1 to 65535) or a key name");
    const QString word = args.Name(what);
    // Names are tried first and in any case, so Enter and enter are the same. A bare number is a
    // character code, not a digit to type: 65 gives A, and typing the digit 1 takes 49.
    if (auto it = named.constFind(word.toLower()); it != named.constEnd())
        return *it;
    bool ok = false;
    const int code = word.toInt(&ok);
    if (!ok || code < 1 || code > 0xFFFF)
        args.Fail(QStringLiteral("expected %1, found %2").arg(what, word));
    return QChar(char16_t(code));
}

void ReadPick(Arguments& args, Step& step) {
    // Peek decides between the three forms, since Name would refuse a pair such as COD="7", which
    // becomes name COD and text 7.
    const Token* token = args.Peek();
    if (token && token->kind == Token::Kind::Pair) {
        const Token pair = args.Pair();
        step.kind = StepKind::PickMatch;
        step.name = pair.key;
        step.text = pair.text;
        return;
    }
    if (token && token->kind == Token::Kind::Word && token->text == QLatin1String("none")) {
        // This call only steps over none; the empty description cannot show up, as the token is
        // known to be a word.
        args.Name(QString());
        step.kind = StepKind::PickNone;
        return;
    }
    if (!token || token->kind != Token::Kind::Word)
        args.Fail(QStringLiteral("expected a row number, FIELD=\"value\" or none"));
    step.kind = StepKind::PickRow;
    step.number = args.Number(QStringLiteral("a row number"), 1);
}

void ReadPickList(Arguments& args, Step& step) {
    const Token* token = args.Peek();
    // Bare none gives PickListNone; "none" in quotes is read below as chosen codes.
    if (token && token->kind == Token::Kind::Word && token->text == QLatin1String("none")) {
        args.Name(QString());
        step.kind = StepKind::PickListNone;
        return;
    }
    step.kind = StepKind::PickList;
    step.text = args.Text(QStringLiteral("the chosen codes joined by \"_\", or none"));
}

void ReadGrid(Arguments& args, Step& step) {
    step.target = args.Name(QStringLiteral("a grid name"));
    // Later errors then name the grid as well as the command.
    args.Extend(step.target);
    // The case numbers are positions in this list. Choice throws for other words, so default
    // stands for button alone.
    switch (args.Choice({"column", "row", "edit", "button"})) {
    case 0:
        step.kind = StepKind::GridColumn;
        step.name = args.Name(QStringLiteral("a field name"));
        break;
    case 1:
        step.kind = StepKind::GridRow;
        step.number = args.Number(QStringLiteral("a row number"), 1);
        break;
    case 2:
        step.kind = StepKind::GridEdit;
        step.text = args.Text(QStringLiteral("the text to type"));
        break;
    default:
        step.kind = StepKind::GridButton;
        break;
    }
}

data::DataSetState ReadState(Arguments& args) {
    // The two lists must keep the same order: edit is at index 2 in both and gives Edit. The words
    // are also the ones StateName returns.
    static constexpr data::DataSetState states[] = {
        data::DataSetState::Inactive, data::DataSetState::Browse, data::DataSetState::Edit,
        data::DataSetState::Insert};
    return states[args.Choice({"inactive", "browse", "edit", "insert"})];
}

const QHash<QString, Reader>& ExpectReaders() {
    // Filled on the first call and shared afterwards. The lambdas capture nothing; what they know
    // of the line comes through the two parameters.
    static const QHash<QString, Reader> readers = {
        {QStringLiteral("message"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectMessage;
             a.ExpectedText(s, QStringLiteral("the message"));
         }},
        {QStringLiteral("info"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectInfo;
             a.ExpectedText(s, QStringLiteral("the message"));
         }},
        {QStringLiteral("no"),
         [](Arguments& a, Step& s) {
             // A second word is needed after no: message is index 0, and the only other word
             // Choice accepts is call.
             s.kind = a.Choice({"message", "call"}) == 0 ? StepKind::ExpectNoMessage
                                                         : StepKind::ExpectNoCall;
         }},
        {QStringLiteral("enabled"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectEnabled;
             s.target = a.Name(QStringLiteral("a control name"));
             s.flag = a.YesNo();
         }},
        {QStringLiteral("text"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectText;
             s.target = a.Name(QStringLiteral("a control name"));
             a.ExpectedText(s, QStringLiteral("the text"));
         }},
        {QStringLiteral("focus"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectFocus;
             s.target = a.Name(QStringLiteral("a control name"));
         }},
        {QStringLiteral("page"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectPage;
             s.target = a.Name(QStringLiteral("a page control name"));
             s.name = a.Name(QStringLiteral("a tab sheet name"));
         }},
        {QStringLiteral("current"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectCurrent;
             const QString name = a.Name(QStringLiteral("a dataset name or none"));
             // The word none becomes an empty target, the mark for no current dataset.
             s.target = name == QLatin1String("none") ? QString() : name;
         }},
        {QStringLiteral("state"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectState;
             s.target = a.Name(QStringLiteral("a dataset name"));
             s.state = ReadState(a);
         }},
        {QStringLiteral("count"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectCount;
             s.target = a.Name(QStringLiteral("a dataset name"));
             // Zero is allowed, unlike for row numbers, so a scenario can expect an empty dataset.
             s.number = a.Number(QStringLiteral("a record count"), 0);
         }},
        {QStringLiteral("field"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectField;
             s.target = a.Name(QStringLiteral("a dataset name"));
             s.name = a.Name(QStringLiteral("a field name"));
             a.ExpectedText(s, QStringLiteral("the field's text"));
         }},
        {QStringLiteral("screens"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectScreens;
             s.number = a.Number(QStringLiteral("a number of screens"), 0);
         }},
        {QStringLiteral("call"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::ExpectCall;
             s.target = a.Name(QStringLiteral("a method name"));
             // Takes the rest of the line, so End finds nothing left; with no texts the argument
             // list stays empty. A bare word fails in Text.
             while (!a.AtEnd())
                 s.arguments << a.Text(QStringLiteral("an argument"));
         }},
    };
    return readers;
}

void ReadExpect(Arguments& args, Step& step) {
    const auto& readers = ExpectReaders();
    QStringList known = readers.keys();
    // QHash gives its keys in no fixed order, so they are sorted to keep the message the same from
    // run to run.
    known.sort();
    const QString what =
        QStringLiteral("what to expect (%1)").arg(known.join(QStringLiteral(", ")));
    const QString word = args.Name(what);
    const auto it = readers.constFind(word);
    if (it == readers.constEnd())
        args.Fail(QStringLiteral("expected %1, found %2").arg(what, word));
    // The word is added after the lookup, so an unknown word is reported under expect alone.
    args.Extend(word);
    (*it)(args, step);
}

Reader Fixed(StepKind kind) {
    // kind is captured by value because the reader stays in the static table after this function
    // returns. The reader takes no tokens, so End rejects whatever follows the command.
    return [kind](Arguments&, Step& s) {
        s.kind = kind;
    };
}

Reader OnControl(StepKind kind) {
    return [kind](Arguments& a, Step& s) {
        s.kind = kind;
        s.target = a.Name(QStringLiteral("a control name"));
    };
}

Reader OnControlWithText(StepKind kind) {
    return [kind](Arguments& a, Step& s) {
        s.kind = kind;
        s.target = a.Name(QStringLiteral("a control name"));
        s.text = a.Text(QStringLiteral("the text"));
    };
}

const QHash<QString, Reader>& CommandReaders() {
    static const QHash<QString, Reader> readers = {
        {QStringLiteral("open"), Fixed(StepKind::Open)},
        {QStringLiteral("close"), Fixed(StepKind::Close)},
        {QStringLiteral("dump"), Fixed(StepKind::Dump)},
        {QStringLiteral("focus"), OnControl(StepKind::Focus)},
        {QStringLiteral("click"), OnControl(StepKind::Click)},
        {QStringLiteral("type"), OnControlWithText(StepKind::Type)},
        {QStringLiteral("set"), OnControlWithText(StepKind::Set)},
        {QStringLiteral("key"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::Key;
             s.target = a.Name(QStringLiteral("a control name"));
             s.key = ReadKey(a);
         }},
        {QStringLiteral("grid"), ReadGrid},
        {QStringLiteral("pick"), ReadPick},
        {QStringLiteral("picklist"), ReadPickList},
        {QStringLiteral("confirm"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::Confirm;
             s.flag = a.YesNo();
         }},
        {QStringLiteral("sql"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::Sql;
             s.text = a.Text(QStringLiteral("the statement"));
         }},
        {QStringLiteral("today"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::Today;
             const QString word = a.Name(QStringLiteral("a date as YYYY-MM-DD"));
             s.date = QDate::fromString(word, Qt::ISODate);
             // Qt's ISO parsing can accept text after the date, so the length is checked as well:
             // YYYY-MM-DD has ten characters.
             if (!s.date.isValid() || word.size() != 10)
                 a.Fail(QStringLiteral("expected a date as YYYY-MM-DD, found %1").arg(word));
         }},
        {QStringLiteral("operator"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::Operator;
             s.text = a.Name(QStringLiteral("an operator code"));
         }},
        {QStringLiteral("server"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::Server;
             s.flag = a.Choice({"up", "down"}) == 0;
         }},
        {QStringLiteral("trace"),
         [](Arguments& a, Step& s) {
             s.kind = StepKind::TraceCalls;
             // A choice of one word: it accepts only calls, and its result of 0 carries nothing.
             a.Choice({"calls"});
             a.Extend(QStringLiteral("calls"));
             s.flag = a.Choice({"on", "off"}) == 0;
         }},
        {QStringLiteral("expect"), ReadExpect},
    };
    return readers;
}

} // namespace

std::optional<Step> StepParser::Parse(const QString& line, int lineNumber) {
    std::vector<Token> tokens = Tokenizer::Split(line);
    if (tokens.empty())
        return std::nullopt;
    Step step;
    step.line = lineNumber;
    // column counts from 1 and end is the last column included: for open written in columns 3 to 6
    // this is mid(2, 4).
    step.source =
        line.mid(tokens.front().column - 1, tokens.back().end - tokens.front().column + 1);
    // A copy, because the erase that follows overwrites or destroys the first element.
    const Token command = tokens.front();
    tokens.erase(tokens.begin());
    if (command.kind != Token::Kind::Word)
        throw Error(QStringLiteral("a line starts with a command, not a text"));
    const auto& readers = CommandReaders();
    // The lookup is by exact case, so Open is an unknown command.
    const auto it = readers.constFind(command.text);
    if (it == readers.constEnd())
        throw Error(QStringLiteral("unknown command \"%1\"").arg(command.text));
    Arguments args(std::move(tokens), command.text);
    (*it)(args, step);
    args.End();
    return step;
}

} // namespace zeb::scenario
