#pragma once

#include "dataset/detail/Messages.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zeb::data::detail {

// A forward reader of JSON text that checks the grammar as it goes and builds
// nothing: the packet reader pulls values straight into its records.
class JsonScanner {
public:
    JsonScanner(const char* begin, const char* end);

    void SkipSpace();
    // The next character after blanks, or '\0' at the end of the text.
    char Peek();
    bool AtEnd();
    void Expect(char c);
    // Consumes c (after blanks) when it is next.
    bool Consume(char c);
    // Appends the unescaped UTF-8 text of the string that comes next.
    void ReadString(std::string& out);
    // The text of the number that comes next; integral when it has neither
    // fraction nor exponent.
    std::string_view ReadNumber(bool& integral);
    void ReadLiteral(std::string_view word);
    void SkipValue();

    std::size_t Offset() const { return static_cast<std::size_t>(p_ - begin_); }
    void Seek(std::size_t offset) { p_ = begin_ + offset; }

    [[noreturn]] void Fail(Messages::JsonFault fault) const;

private:
    [[noreturn]] void Fail(const QString& fault) const;
    void ReadEscape(std::string& out);
    void ReadMultiByte(std::string& out);
    unsigned ReadHex4();
    void SkipValue(int depth);

    const char* begin_;
    const char* p_;
    const char* end_;
    std::string scratch_;
};

} // namespace zeb::data::detail
