/*
 * Reads JSON text front to back with a single cursor, p_, and throws through Fail at the first
 * break in the grammar. The token readers skip blanks first and leave p_ just past what they took,
 * so calls can follow one another without bookkeeping. ReadString copies plain text itself and
 * hands escapes to ReadEscape and non-ASCII bytes to ReadMultiByte. SkipValue runs on the same
 * readers, so a skipped value is checked as strictly as one that is read.
 */
#include "dataset/detail/JsonScanner.h"

#include "core/Error.h"
#include "dataset/detail/Messages.h"

namespace zeb::data::detail {

namespace {

// Bounds the recursion of SkipValue, so that deeply nested text ends in a TooDeep fault and not in
// an exhausted stack. The outermost skipped value has depth 0; depth 64 still passes and 65 fails.
constexpr int kMaxDepth = 64;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Expects a code point that is no surrogate; ReadEscape has joined or refused those before. U+00E9
// takes the second branch: 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

// Keeps pointers only, so the text must stay alive and in place for as long as the scanner is
// used.
JsonScanner::JsonScanner(const char* begin, const char* end)
    : begin_(begin)
    , p_(begin)
    , end_(end) {}

void JsonScanner::Fail(Messages::JsonFault fault) const {
    Fail(Messages::JsonFaultText(fault));
}

// The position reported is wherever p_ stands now, as a byte count from zero.
void JsonScanner::Fail(const QString& fault) const {
    throw Error(Messages::BadPacket(Messages::NotJson(Offset(), fault)));
}

void JsonScanner::SkipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
        ++p_;
}

char JsonScanner::Peek() {
    SkipSpace();
    return p_ < end_ ? *p_ : '\0';
}

bool JsonScanner::AtEnd() {
    SkipSpace();
    return p_ == end_;
}

void JsonScanner::Expect(char c) {
    // Peek returns '\0' at the end, which would equal a c of '\0'; the second test keeps p_ from
    // moving past end_.
    if (Peek() != c || p_ == end_)
        Fail(Messages::JsonExpected(c));
    ++p_;
}

bool JsonScanner::Consume(char c) {
    if (Peek() != c || p_ == end_)
        return false;
    ++p_;
    return true;
}

void JsonScanner::ReadString(std::string& out) {
    Expect('"');
    for (;;) {
        const char* start = p_;
        while (p_ < end_) {
            // Plain char may be signed, and then no byte would compare as 0x80 or more.
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                break;
            ++p_;
        }
        // A whole run of plain ASCII goes over in one append; the run may be empty.
        out.append(start, p_);
        if (p_ == end_)
            Fail(Messages::JsonFault::UnterminatedString);
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            ++p_;
            return;
        }
        if (c == '\\')
            ReadEscape(out);
        else if (c < 0x20)
            Fail(Messages::JsonFault::ControlCharacter);
        else
            ReadMultiByte(out);
    }
}

void JsonScanner::ReadEscape(std::string& out) {
    ++p_;
    if (p_ == end_)
        Fail(Messages::JsonFault::BadEscape);
    const char c = *p_++;
    switch (c) {
    case '"':
    case '\\':
    case '/':
        out += c;
        return;
    case 'b':
        out += '\b';
        return;
    case 'f':
        out += '\f';
        return;
    case 'n':
        out += '\n';
        return;
    case 'r':
        out += '\r';
        return;
    case 't':
        out += '\t';
        return;
    case 'u':
        break;
    default:
        // Steps back so that the position in the message is that of the unknown escape letter.
        --p_;
        Fail(Messages::JsonFault::BadEscape);
    }
    unsigned code = ReadHex4();
    // The second half of a pair is valid only right after a first half, where the code below reads
    // it.
    if (code >= 0xDC00 && code <= 0xDFFF)
        Fail(Messages::JsonFault::LoneSurrogate);
    if (code >= 0xD800 && code <= 0xDBFF) {
        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
            Fail(Messages::JsonFault::LoneSurrogate);
        p_ += 2;
        const unsigned low = ReadHex4();
        if (low < 0xDC00 || low > 0xDFFF)
            Fail(Messages::JsonFault::LoneSurrogate);
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, code);
}

unsigned JsonScanner::ReadHex4() {
    // Checked once for all four digits, so the loop can advance without looking at end_.
    if (end_ - p_ < 4)
        Fail(Messages::JsonFault::BadHexEscape);
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = *p_++;
        code <<= 4;
        if (IsDigit(c))
            code |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            code |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            code |= static_cast<unsigned>(c - 'A' + 10);
        else
            Fail(Messages::JsonFault::BadHexEscape);
    }
    return code;
}

// Lead bytes 80 to C1 and F5 to FF can't start a valid sequence and fail. Only the second byte has
// a range that depends on the lead; later ones take 80 to BF.
void JsonScanner::ReadMultiByte(std::string& out) {
    const auto lead = static_cast<unsigned char>(*p_);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // encode a surrogate.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 a second byte below 90 is overlong; after F4 one above 8F would exceed
        // U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        Fail(Messages::JsonFault::BadUtf8);
    }
    if (end_ - p_ < length)
        Fail(Messages::JsonFault::BadUtf8);
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(p_[i]);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
            Fail(Messages::JsonFault::BadUtf8);
    }
    out.append(p_, p_ + length);
    p_ += length;
}

// The result is a view into the scanned text, not a copy. integral goes by spelling, so 1.0 and
// 1e2 are not integral.
std::string_view JsonScanner::ReadNumber(bool& integral) {
    SkipSpace();
    const char* start = p_;
    integral = true;
    if (p_ < end_ && *p_ == '-')
        ++p_;
    // A leading zero ends the whole part: 012 yields 0 and leaves 12, on which the caller's next
    // Expect fails.
    if (p_ < end_ && *p_ == '0') {
        ++p_;
    } else if (p_ < end_ && IsDigit(*p_)) {
        while (p_ < end_ && IsDigit(*p_))
            ++p_;
    } else {
        Fail(Messages::JsonFault::BadNumber);
    }
    if (p_ < end_ && *p_ == '.') {
        integral = false;
        ++p_;
        if (p_ == end_ || !IsDigit(*p_))
            Fail(Messages::JsonFault::BadNumber);
        while (p_ < end_ && IsDigit(*p_))
            ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
        integral = false;
        ++p_;
        if (p_ < end_ && (*p_ == '+' || *p_ == '-'))
            ++p_;
        if (p_ == end_ || !IsDigit(*p_))
            Fail(Messages::JsonFault::BadNumber);
        while (p_ < end_ && IsDigit(*p_))
            ++p_;
    }
    return {start, static_cast<std::size_t>(p_ - start)};
}

void JsonScanner::ReadLiteral(std::string_view word) {
    SkipSpace();
    // The length test comes first so that the view never reaches beyond end_.
    if (static_cast<std::size_t>(end_ - p_) < word.size() ||
        std::string_view(p_, word.size()) != word)
        Fail(Messages::JsonFault::UnknownValue);
    p_ += word.size();
}

void JsonScanner::SkipValue() {
    SkipValue(0);
}

void JsonScanner::SkipValue(int depth) {
    if (depth > kMaxDepth)
        Fail(Messages::JsonFault::TooDeep);
    switch (Peek()) {
    case '"':
        scratch_.clear();
        ReadString(scratch_);
        return;
    case '{':
        ++p_;
        if (Consume('}'))
            return;
        do {
            // The key is thrown away once read, so nested levels can share scratch_.
            scratch_.clear();
            ReadString(scratch_);
            Expect(':');
            // After a comma the loop demands another key, so a trailing comma fails.
            SkipValue(depth + 1);
        } while (Consume(','));
        Expect('}');
        return;
    case '[':
        ++p_;
        if (Consume(']'))
            return;
        do {
            SkipValue(depth + 1);
        } while (Consume(','));
        Expect(']');
        return;
    case 't':
        ReadLiteral("true");
        return;
    case 'f':
        ReadLiteral("false");
        return;
    case 'n':
        ReadLiteral("null");
        return;
    // Whatever else comes, the end of the text included, fails in ReadNumber as a bad number.
    default: {
        bool integral;
        ReadNumber(integral);
    }
    }
}

} // namespace zeb::data::detail
