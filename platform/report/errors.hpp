#pragma once

#include <stdexcept>
#include <string>

namespace report {

// Misuse of a report (an item that is not there, a data text without a pipeline, a report
// produced from inside its own hooks) and output that cannot be written (a PDF file that
// cannot be created). Database errors of the pipelines pass through as the db layer's types.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const std::string& message) : std::runtime_error(message) {}
};

}
