#pragma once

// The description of one EFD layout that the engine runs: its blocks in file order and its
// register tree. Both are constexpr tables of plain aggregates written with designated
// initializers; a layout adds rows and .sql files, never code paths of the engine.
//
// A Node is one register (or one pass over a query, or one named step) of the tree:
//   - top-level nodes (no parent) run once, in table order, inside the block they belong to;
//     their rows stream from a server cursor;
//   - a child runs once per row of its parent, on a statement prepared once per run, with
//     parameters taken from the parent row (fromParent or a beforeOpen hook) and, for the
//     rest, from the run's values (run_values.hpp); a child may instead run once per batch
//     of parent rows (Fetch::Batch), its query written for that form;
//   - a node's parent is the nearest node before it with that code, so a pass over C100/C160
//     and the real C100/C160 of block C may both be in one table.
// Block membership: a node that writes lines belongs to the block of its code's first
// character; any other node to the block of the node before it (the first block when none),
// unless `block` says otherwise.
// Every name (query, gate, hook) is checked when the tree is resolved (tree.hpp): a typo is
// an error at the start of the run, never a silent skip.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace efd::engine {

// Value of Node::columns for "up to the column whose value is #FIM#".
inline constexpr int ToEndMark = 0;

// Which rows of the node's query are used.
enum class Rows { All, First };

// When a child's statement runs for the rows of its parent.
enum class Fetch {
    PerRow,  // for each parent row as it is handled
    // For all the parent rows still in the client's batch at once, in one round trip (the
    // results are kept until their row comes). Only for a query that reads nothing the run
    // writes while those rows are handled, and whose parameters depend on the parent row
    // and on run values that stay as they are: the item registers under their document.
    Ahead,
    // Once for all the parent rows still in the client's batch, in one execution: each
    // parameter that fromParent links is bound as an array (text form, "{...}") of the
    // distinct values of those rows, so the query selects with "= ANY(:param)". Its result
    // carries a column named after each linked parameter, its rows ordered by those columns
    // first and by the register's own order within them; each parent row takes the rows of
    // its values (none when one of them is null). Only the rows that the node's gate lets in
    // take part: the gate is asked for each row of the batch when the batch is read, with that
    // row as the parent's current row, so it must depend on the rows and on values that stay
    // as they are. Same conditions as Ahead, and no beforeOpen. For the registers of
    // documents that are many: one execution per batch, not per row.
    Batch,
    // Once for the whole run, on a connection of its own that a thread reads ahead while the
    // run goes on: for the item lines of a month's documents, which the server then computes
    // beside everything else. The query selects the rows of all the parent rows, in the order
    // in which the parent rows come; fromParent names the columns that the parent row and the
    // query's rows share ("param=COLUMN": the query's column `param`, the parent's COLUMN),
    // whole numbers whose values grow from one parent row to the next. Each parent row takes
    // the rows of its values; rows of values that no parent row has (its gate kept it out, or
    // it is not there) are passed over. The connection sees only what is committed, nothing
    // the run wrote; the parameters are run values and the node's own; no beforeOpen. When the
    // run has them all at its start (none kept from a row, no SQL hook), the query starts with
    // the run, so those values must stay as they are. A run in a transaction that someone else
    // opened reads the same rows from a cursor of its own connection instead, which sees that
    // transaction's work, from the first parent row on.
    Stream,
};

// What a node does with its rows.
enum class Output {
    Lines,  // one line per row through the line writer, counted for the register
    None,   // a pass or a check: its rows feed hooks and scratch-list keys only
};

// When the register's count goes to scratch-list key 2 (always after the loop of its
// top-level ancestor; a count of 0 never reaches block 9).
enum class Count {
    WhenRun,      // whenever its gate was open at least once (the default)
    Always,       // also when its gate kept it out
    WhenWritten,  // only when it wrote at least one line
    Never,
};

// How a line is assembled.
enum class Line {
    Layout,      // the layout's default
    Trimmed,     // the line writer's EFD form: leading "|", trimmed values each followed by "|"
    AsReturned,  // field by field: leading "|", each value as the query returned it and "|"
};

// What a node does when its query returns no row.
enum class IfEmpty {
    Continue,
    Stop,  // show `message` (of `messageKind`) and end the run through the failure path
};

// Kind of the stop message.
enum class MessageKind { Error, Warning, Information };

// Whether a node's first row is kept as run values for the gates, hooks and parameters of
// everything after it: the 0000 row's settlement options. Only the columns that keepColumns
// names become run values, so that a column of that row (its UF, its CNPJ) never stands in
// for a parameter of the same name of a later query.
enum class Keep { Nothing, FirstRow };

struct Node {
    std::string_view code = {};   // register code ("C170"), or the name of a pass or step
    std::string_view query = {};  // .sql resource name ("Q_RegistroC170"); empty: a step
    int columns = ToEndMark;      // N of the line writer
    std::string_view parent = {}; // code of the parent node; empty: top level
    std::string_view gate = {};   // named condition to run the node (hooks.hpp)
    std::string_view fromParent = {}; // "param" or "param=COLUMN" of the parent row, comma separated
    // This node's own parameter values, "param=value" comma separated: they take the place
    // of the run values of the same name for this node only, so two nodes that share a query
    // can ask it different things. A value of digits binds as an integer, any other as text;
    // one in single quotes binds as the text between them ("leiaute='010'").
    std::string_view params = {};
    Rows rows = Rows::All;
    Fetch fetch = Fetch::PerRow;
    Count count = Count::WhenRun;
    Output output = Output::Lines;
    Line line = Line::Layout;
    std::string_view hook = {};   // query node: runs per row (after its line); step: the step
    std::string_view beforeOpen = {}; // names a ParamsHook that sets the child's parameters
    std::string_view sql = {};    // names an SqlHook applied to the text before it is prepared
    int intoKey = 0;              // a pass: the value of keyColumn of each row into this key
    std::string_view keyColumn = {};
    Keep keep = Keep::Nothing;
    std::string_view keepColumns = {};  // with Keep::FirstRow: the kept columns, space separated
    IfEmpty ifEmpty = IfEmpty::Continue;
    std::string_view message = {};
    MessageKind messageKind = MessageKind::Error;
    char block = 0;               // explicit block letter; 0: by the rule above
    std::string_view since = {};  // first layout code ("015") that has the node; empty: all
    std::string_view until = {};  // last layout code that has it; empty: all
};

// How a block's opening line is written.
enum class Opening {
    Query,   // X001 from its query, with :tem_movimento when the query has it
    InTree,  // the opening register is a node of the tree (block 0: 0001 after 0000)
};

// Whether the registers of a block run when it has no movement.
enum class Body { Always, WithMovement };

// How a block's closing line is written.
enum class Closing {
    HandBuilt,  // |X990|lines|
    Query,      // from closingQuery, its one parameter bound to the block's lines
};

struct Block {
    char letter = 0;                        // '0', 'B', 'C', ... '9'
    std::string_view presence = {};     // gate of the whole block; empty: always written
    Opening opening = Opening::Query;
    std::string_view openingQuery = {}; // "Q_RegistroC001"
    // The block has movement (tem_movimento 1) when movementGate holds (when given) and one
    // of the top-level registers named in movementRows (space separated) returns a row (when
    // given); with neither, always. The probed registers' queries stay open for their nodes.
    std::string_view movementRows = {};
    std::string_view movementGate = {};
    Body body = Body::Always;
    Closing closing = Closing::HandBuilt;
    std::string_view closingQuery = {}; // "Q_RegistroK990"
    std::span<const int> clearKeysBeforeClosing = {};
    // Layout codes that have the block (as Node::since/until); a block that the layout code
    // lacks is not written, and its nodes are left out with it.
    std::string_view since = {};
    std::string_view until = {};
};

// What the run does after a failure, once the file is discarded and the run's database
// work is rolled back; the error is raised again in both.
enum class FailurePolicy {
    ReportError,  // "Erro ao tentar gerar o arquivo!" (the writers from layout 005 on, PGVAT)
    ClosingPart,  // the closing part: the inconsistency report is still offered (002 to 004)
};

struct Layout {
    std::string_view code = {};            // "018"
    std::span<const Block> blocks = {};    // file order; block 9 last
    std::span<const Node> tree = {};
    std::span<const int> clearKeysAtStart = {};
    Line line = Line::Trimmed;             // the default form of the lines
    FailurePolicy failure = FailurePolicy::ReportError;
    std::string_view sqlPrefix = {};       // Qt resource folder of the layout's .sql files
};

// Another layout on the same blocks, tree, lines, failure policy and queries: the layouts of a
// family differ in their code and in the keys they clear at the start.
constexpr Layout sameTree(const Layout& layout, std::string_view code, std::span<const int> clearKeysAtStart)
{
    Layout other = layout;
    other.code = code;
    other.clearKeysAtStart = clearKeysAtStart;
    return other;
}

// One tree from its parts in file order, so that each block's registers can live in a file of
// their own: constexpr auto tree = joinNodes(head, blockC, blockD);
template <std::size_t... N>
constexpr std::array<Node, (N + ... + 0)> joinNodes(const std::array<Node, N>&... parts)
{
    std::array<Node, (N + ... + 0)> all{};
    std::size_t next = 0;
    ((void)[&] {
        for (const Node& node : parts)
            all[next++] = node;
    }(), ...);
    return all;
}

}
