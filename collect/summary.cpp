#include "summary.h"

#include "zorvan/native_path.h"

namespace zorvan::collect {

namespace {

// The order of the reasons in the summary line.
constexpr Outcome kReasons[] = {Outcome::NoAnswer,   Outcome::Missing,     Outcome::NotPlainFile,
                                Outcome::Unreadable, Outcome::WriteFailed, Outcome::NotStarted,
                                Outcome::ClockAhead};

std::string computer_line(const ComputerResult& result) {
    return "Компьютер " + std::to_string(result.computer) + ": " + utf8_path(result.source) +
           " — " + std::string(reason_text(result.outcome));
}

// "; нет ответа: 5, 9", or nothing when no computer has that reason.
std::string reason_part(const std::vector<ComputerResult>& results, Outcome reason) {
    std::string numbers;
    for (const ComputerResult& result : results) {
        if (result.outcome != reason) continue;
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(result.computer);
    }
    return numbers.empty() ? "" : "; " + std::string(reason_text(reason)) + ": " + numbers;
}

}  // namespace

std::string_view reason_text(Outcome outcome) {
    switch (outcome) {
        case Outcome::Collected:
            return "";
        case Outcome::ClockAhead:
            return "время компьютера впереди";
        case Outcome::Missing:
            return "нет файла";
        case Outcome::NotPlainFile:
            return "не обычный файл";
        case Outcome::Unreadable:
            return "не читается";
        case Outcome::NoAnswer:
            return "нет ответа";
        case Outcome::WriteFailed:
            return "не удалось записать";
        case Outcome::NotStarted:
            return "копирование не запустилось";
    }
    return "";
}

std::vector<std::string> run_lines(const std::vector<ComputerResult>& results) {
    std::vector<std::string> lines;
    int collected = 0;
    for (const ComputerResult& result : results) {
        if (is_collected(result.outcome)) ++collected;
        if (result.outcome != Outcome::Collected) lines.push_back(computer_line(result));
    }
    std::string summary =
        "Собрано " + std::to_string(collected) + " из " + std::to_string(results.size());
    for (const Outcome reason : kReasons) summary += reason_part(results, reason);
    lines.push_back(summary);
    return lines;
}

int exit_status(const std::vector<ComputerResult>& results) {
    int status = 0;
    for (const ComputerResult& result : results) {
        if (is_run_failure(result.outcome)) return 1;
        if (!is_collected(result.outcome)) status = 2;
    }
    return status;
}

}  // namespace zorvan::collect
