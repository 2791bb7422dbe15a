/*
 * Cuts one member out of a JSON text by scanning it, without building a tree. split() walks the
 * top-level object, steps over the values it has no use for, and inside an object under "result"
 * looks for "packet"; it then returns that value's text and the body joined around the gap. The
 * scanner only moves forward, and a false from one of its steps makes split() give up with
 * nullopt.
 */
#include "PacketSplitter.h"

namespace zeb::net {

namespace {

// A small scanner over JSON text: it knows strings, nesting and commas, and
// nothing of values beyond where they end.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : text_(text) {}

    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    bool peek(char c) {
        skipSpace();
        return at_ < text_.size() && text_[at_] == c;
    }
    bool take(char c) {
        if (!peek(c))
            return false;
        ++at_;
        return true;
    }
    // A string token; its raw text (escapes left as they are) when wanted.
    bool string(std::string_view* raw = nullptr) {
        if (!take('"'))
            return false;
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != '"') {
            // A backslash takes the next character with it, so the escaped quote in "a\"b" does
            // not end the string. A backslash at the very end leaves at_ past the size, which is
            // why the test below is >= and not ==.
            if (text_[at_] == '\\')
                ++at_;
            ++at_;
        }
        if (at_ >= text_.size())
            return false;
        if (raw)
            *raw = text_.substr(start, at_ - start);
        ++at_;
        return true;
    }
    // Any value, nested ones included.
    bool value() {
        skipSpace();
        if (at_ >= text_.size())
            return false;
        const char c = text_[at_];
        if (c == '"')
            return string();
        if (c == '{' || c == '[') {
            int depth = 0;
            while (at_ < text_.size()) {
                const char d = text_[at_];
                // Strings are stepped over whole, so a brace inside one, as in {"a":"}"}, does not
                // change the depth.
                if (d == '"') {
                    if (!string())
                        return false;
                    continue;
                }
                if (d == '{' || d == '[')
                    ++depth;
                else if (d == '}' || d == ']')
                    --depth;
                ++at_;
                if (depth == 0)
                    return true;
            }
            return false;
        }
        // A number or literal runs to the next comma or closing bracket, spaces before it
        // included.
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' && text_[at_] != ']')
            ++at_;
        return true;
    }
    std::size_t at() const { return at_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<PacketSplitter::Parts> PacketSplitter::split(std::string_view body) {
    Scanner scan(body);
    if (!scan.take('{'))
        return std::nullopt;
    // At the end of the text peek() is false, so the loop goes on to string(), which fails; a
    // cut-off body gives nullopt rather than an endless loop.
    for (bool first = true; !scan.peek('}'); first = false) {
        if (!first && !scan.take(','))
            return std::nullopt;
        std::string_view key;
        if (!scan.string(&key) || !scan.take(':'))
            return std::nullopt;
        if (key != "result" || !scan.peek('{')) {
            if (!scan.value())
                return std::nullopt;
            continue;
        }
        scan.take('{');
        for (bool member = true; !scan.peek('}'); member = false) {
            // Taken before the comma is read, so that cutting from here removes the comma too.
            const std::size_t memberStart = scan.at();
            if (!member && !scan.take(','))
                return std::nullopt;
            std::string_view name;
            if (!scan.string(&name) || !scan.take(':'))
                return std::nullopt;
            scan.skipSpace();
            const std::size_t valueStart = scan.at();
            if (!scan.value())
                return std::nullopt;
            if (name != "packet")
                continue;
            Parts parts;
            parts.packet = QByteArray(body.data() + valueStart, qsizetype(scan.at() - valueStart));
            // The member goes with its comma: the one before it, or the one after
            // when it is the first member.
            std::size_t cutFrom = memberStart;
            std::size_t cutTo = scan.at();
            if (member && scan.peek(','))
                cutTo = scan.at() + 1;
            // {"a":1,"packet":{}} becomes {"a":1}, and {"packet":{},"a":1} becomes {"a":1}. What
            // follows the packet is copied without being scanned.
            parts.envelope = std::string(body.substr(0, cutFrom)) + std::string(body.substr(cutTo));
            return parts;
        }
        scan.take('}');
    }
    return Parts{std::string(body), QByteArray()};
}

} // namespace zeb::net
