// The frame of the file: each block's opening line with its movement, its registers, its
// closing line, and block 9 from the counts of key 2.

#include "efd/engine/run.hpp"
#include "efd/engine/run_node_state.hpp"
#include "shell/text/line_writer.hpp"

#include <string>

namespace efd::engine {

namespace {

// codeOf('C', "001") gives "C001"; an empty suffix gives the bare letter, which closeBlock uses to
// build a value name.
std::string codeOf(char letter, const char* suffix)
{
    return std::string(1, letter) + suffix;
}

}

// A block opened by query gets its opening and closing lines even without movement; its body then
// runs only under Body::Always. With another kind of opening nothing is tested and the body runs.
void Run::runBlock(const ResolvedBlock& resolved)
{
    const Block& block = *resolved.block;
    m_context.resetBlock();
    m_observer->blockStarted(block.letter);
    bool movement = true;
    if (block.opening == Opening::Query) {
        movement = movementOf(resolved);
        openBlock(block, movement);
    }
    if (movement || block.body == Body::Always)
        for (const int index : resolved.topLevel)
            runTopLevel(index);
    // The movement test may have opened cursors whose body was then skipped, so they are closed
    // here whether or not the nodes ran.
    for (const int index : resolved.topLevel) {
        NodeState& state = *m_states[std::size_t(index)];
        if (state.cursor)
            state.cursor->close();
        state.opened = false;
    }
    for (const int key : block.clearKeysBeforeClosing)
        m_context.limpaClausulaIn(key);
    closeBlock(block);
}

// A closed block gate means no movement, and an empty movement list means there is movement.
// Otherwise the first node with a row decides: its cursor stays open for the body, and the nodes
// after it are not opened here.
bool Run::movementOf(const ResolvedBlock& resolved)
{
    const Block& block = *resolved.block;
    if (!block.movementGate.empty() && !gateOpen(block.movementGate))
        return false;
    if (resolved.movement.empty())
        return true;
    for (const int index : resolved.movement) {
        if (!gateOpen(*m_tree->node(index).node))
            continue;
        nomeandoRegistro(index, [&] { openCursor(index); });
        if (!m_states[std::size_t(index)]->cursor->eof())
            return true;
    }
    return false;
}

// tem_movimento must be set before the query opens, because open() binds the parameters from the
// run values at that moment.
void Run::openBlock(const Block& block, bool movement)
{
    const std::string code = codeOf(block.letter, "001");
    m_context.values().set("tem_movimento", db::Variant(movement ? 1 : 0));
    db::Statement& statement = m_context.open(block.openingQuery);
    for (; !statement.eof(); statement.next()) {
        writeRow(statement.row(), 2, m_layout.line);
        m_context.stepLine(code);
    }
    storeCount(code, m_context.count(code));
}

void Run::closeBlock(const Block& block)
{
    const std::string code = codeOf(block.letter, "990");
    // The closing line counts itself: after 11 lines in the block it states 12.
    const std::int64_t lines = m_context.blockLines() + 1;
    if (block.closing == Closing::Query) {
        m_context.values().set(codeOf(block.letter, "").insert(0, "qtd_lin_"), db::Variant(static_cast<long long>(lines)));
        db::Statement& statement = m_context.open(block.closingQuery);
        shell::GravaLinhaArquivo(statement, 2, "|", *m_context.m_file, shell::LineMode::Register);
        m_context.fileLine();
    } else {
        m_context.writeLine(code, {std::to_string(lines)});  // its step in the block no longer counts
    }
    // The query path above never stepped this code and writeLine did; setting 1 makes both end
    // alike before the count goes to key 2.
    m_context.setCount(code, 1);
    storeCount(code, 1);
}

void Run::blockNine(const ResolvedBlock& resolved)
{
    const Block& block = *resolved.block;
    m_context.resetBlock();
    m_observer->blockStarted('9');
    openBlock(block, true);
    // Opened after openBlock has stored its own count, so the list can include the opening
    // register of this block.
    db::Statement& list = m_context.open("Q_Registro9900");
    for (; !list.eof(); list.next()) {
        shell::GravaLinhaArquivo(list, 3, "|", *m_context.m_file, shell::LineMode::Register);
        m_context.stepLine("9900");
    }
    // The lines of 9900 itself, 9990 and 9999, which no count of key 2 holds; 9990 counts
    // itself and 9999, 9999 counts itself.
    m_context.writeLine("9900", {"9900", std::to_string(m_context.count("9900") + 3)});
    m_context.writeLine("9900", {"9990", "1"});
    m_context.writeLine("9900", {"9999", "1"});
    // With one opening line and 20 listed rows, the three lines above bring the block to 24, so
    // 9990 states 26.
    m_context.writeLine("9990", {std::to_string(m_context.blockLines() + 2)});
    m_context.writeLine("9999", {std::to_string(m_context.fileLines() + 1)});
}

}
