#pragma once

// The named hooks of a layout: what a table row cannot say. Every name that a tree or a
// block table uses must be registered here (tree.hpp checks it when the run starts).
//
//   Gate        a condition: runs a node, a whole block (presence) or tells the movement
//   RowHook     runs per row of a node's query, after its line (a check, a scratch-list key)
//   StepHook    a step of its own: hand-built lines (context.writeLine), a staging pass, ...
//   ParamsHook  sets a child statement's parameters from the parent row (before-open handler)
//   SqlHook     rewrites a query's text before it is prepared (optional SQL blocks)
//   ReportHook  reads the inconsistency report and returns the step that shows it
// Hooks throw to fail the run (the failure path of the layout follows); db::SilentAbort
// ends it after the hook's own message.

#include "platform/db/param.hpp"
#include "platform/db/result_row.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace efd::engine {

class RunContext;

using Gate = std::function<bool(RunContext&)>;
using RowHook = std::function<void(RunContext&, const db::ResultRow& row)>;
using StepHook = std::function<void(RunContext&)>;
using ParamsHook = std::function<void(const db::ResultRow& parent, db::Params& child)>;
using SqlHook = std::function<std::string(std::string sql, RunContext&)>;
using ReportHook = std::function<std::function<void()>(RunContext&)>;

struct Hooks {
    std::map<std::string, Gate, std::less<>> gates;
    std::map<std::string, RowHook, std::less<>> rows;
    std::map<std::string, StepHook, std::less<>> steps;
    std::map<std::string, ParamsHook, std::less<>> params;
    std::map<std::string, SqlHook, std::less<>> sql;
    // The inconsistency report. It reads in the run's transaction, after the last line and
    // before the commit, so that it names what the file holds, not what other users changed
    // since; the step it returns (empty: nothing to show) runs once the file is in place, as
    // the question and the preview wait for the user. After a failure under
    // FailurePolicy::ClosingPart both run at once. Empty: no report.
    ReportHook inconsistencyReport;
};

}
