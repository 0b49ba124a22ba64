#pragma once
// Where a report's text goes, a row or so at a time: a file replaced whole in the
// program, so that a room of any size is never held in memory as text, and a
// string in the tests.
#include <string>
#include <string_view>

namespace zorvan::report {

class TextSink {
  public:
    virtual ~TextSink() = default;
    virtual void write(std::string_view text) = 0;
};

class StringSink : public TextSink {
  public:
    void write(std::string_view text) override { text_ += text; }
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }  // keeps the storage for the next text

  private:
    std::string text_;
};

}  // namespace zorvan::report
