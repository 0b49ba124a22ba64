// Zorvan-Collect: every computer's findings file copied into the program's
// folder as resultN.zrx in one run, all computers at once, each new file
// replaced whole with its source's time; what could not be collected is
// printed with its reason.
#include <variant>

#include "arguments.h"
#include "copiers.h"
#include "summary.h"
#include "zorvan/console.h"
#include "zorvan/native_path.h"
#include "zorvan/program_folder.h"
#include "zorvan/record_files.h"
#include "zorvan/replaced_file.h"

namespace zorvan::collect {

namespace {

constexpr std::string_view kProgram = "Zorvan-Collect";

// A file of our own made and thrown away again: whether the copies can be
// written beside the program at all.
bool folder_takes_files(const Path& folder) {
    ReplacedFile probe(data_file_path(folder, "collect.probe"));
    return probe.open();
}

std::vector<CopyJob> jobs_of(const Request& request, const Path& folder) {
    std::vector<CopyJob> jobs;
    for (int computer = 1; computer <= request.computer_count; ++computer)
        jobs.push_back({computer, source_path(request.source_pattern, computer),
                        computer_findings_path(folder, computer)});
    return jobs;
}

// The first job whose source is one of the folder's own findings files.
const CopyJob* own_source(const std::vector<CopyJob>& jobs, const Path& folder) {
    for (const CopyJob& job : jobs)
        if (own_findings_number(job.source, folder) != 0) return &job;
    return nullptr;
}

int collect(const Request& request) {
    const Path folder = program_folder();
    const std::vector<CopyJob> jobs = jobs_of(request, folder);
    if (const CopyJob* job = own_source(jobs, folder))
        return refuse(kProgram, "источник компьютера " + std::to_string(job->computer) + " " +
                                    utf8_path(job->source) +
                                    " — файл в папке самой программы, он был бы своей "
                                    "же копией");
    if (!folder_takes_files(folder))
        return refuse(kProgram, "не удалось записать в папку программы " + utf8_path(folder));

    const std::vector<Outcome> outcomes = run_copiers(jobs, request.timeout);
    std::vector<ComputerResult> results;
    for (std::size_t i = 0; i < jobs.size(); ++i)
        results.push_back({jobs[i].computer, jobs[i].source, outcomes[i]});
    for (const std::string& line : run_lines(results)) print_line(line);
    return exit_status(results);
}

}  // namespace

}  // namespace zorvan::collect

int main(int argc, char** argv) {
    using namespace zorvan::collect;
    const std::vector<NativeText> arguments = native_arguments(argc, argv);
    if (const std::optional<int> status = run_as_copier(arguments)) return *status;
    const auto request = read_request(arguments);
    if (const auto* problem = std::get_if<std::string>(&request))
        return zorvan::refuse(kProgram, *problem);
    return collect(std::get<Request>(request));
}
