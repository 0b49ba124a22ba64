#pragma once
// A report file put in place whole: written under a temporary name beside it
// ("census.html.part") and renamed over the old one only when the caller has
// every report file complete on the disk, so that a failure leaves the old
// report files as they were.
#include <filesystem>
#include <string>
#include <string_view>

#include "text_sink.h"
#include "zorvan/staged_file.h"

namespace zorvan::report {

class StagedReport : public TextSink {
  public:
    explicit StagedReport(std::filesystem::path path);
    ~StagedReport() override;  // a temporary file not put in place is removed
    StagedReport(const StagedReport&) = delete;
    StagedReport& operator=(const StagedReport&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // False when the file may not be replaced (a folder, a read-only file) or
    // the temporary file cannot be made.
    bool open();
    void write(std::string_view text) override;  // a failure is remembered for finish()
    // True only when every write reached the disk and the file was closed.
    bool finish();
    bool put_in_place();

  private:
    bool store_pending();

    std::filesystem::path path_;
    std::filesystem::path temporary_path_;
    StagedFile file_;
    std::string pending_;  // text not yet handed to the system
    bool open_ = false;
    bool failed_ = false;
};

}  // namespace zorvan::report
