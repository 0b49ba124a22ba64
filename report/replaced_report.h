#pragma once
// A report file replaced whole (see zorvan/replaced_file.h) that the page and
// the table are written into. The caller puts both in place only once both
// are finished, so a failure leaves the old report files as they were.
#include <string_view>

#include "text_sink.h"
#include "zorvan/replaced_file.h"

namespace zorvan::report {

class ReplacedReport final : public ReplacedFile, public TextSink {
  public:
    using ReplacedFile::ReplacedFile;
    // A failure is remembered for finish().
    void write(std::string_view text) override { ReplacedFile::write(text); }
};

}  // namespace zorvan::report
