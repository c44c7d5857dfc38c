#include "efd/engine/tree.hpp"

#include "platform/db/detail/case_fold.hpp"

#include <algorithm>

namespace efd::engine {

namespace {

std::string named(const Node& node)
{
    return "EFD: node " + std::string(node.code) + ": ";
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const auto end = text.find(separator);
        const auto part = trimmed(text.substr(0, end));
        if (!part.empty())
            parts.push_back(part);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

std::vector<ParamLink> linksOf(const Node& node)
{
    std::vector<ParamLink> links;
    for (const auto part : split(node.fromParent, ',')) {
        const auto equals = part.find('=');
        const auto param = trimmed(part.substr(0, equals));
        const auto column = equals == std::string_view::npos ? param : trimmed(part.substr(equals + 1));
        if (param.empty() || column.empty())
            throw TreeError(named(node) + "malformed fromParent \"" + std::string(node.fromParent) + "\"");
        links.push_back({std::string(param), std::string(column)});
    }
    return links;
}

std::vector<OwnParam> ownOf(const Node& node, const std::vector<ParamLink>& links)
{
    std::vector<OwnParam> own;
    for (const auto part : split(node.params, ',')) {
        const auto equals = part.find('=');
        const auto param = trimmed(part.substr(0, equals));
        if (equals == std::string_view::npos || param.empty())
            throw TreeError(named(node) + "malformed params \"" + std::string(node.params) + "\"");
        const auto value = trimmed(part.substr(equals + 1));
        for (const ParamLink& link : links)
            if (db::detail::FoldedEqual{}(link.param, param))
                throw TreeError(named(node) + "parameter " + std::string(param) + " is given by the parent row and by the node");
        const bool quoted = value.size() >= 2 && value.front() == '\'' && value.back() == '\'';
        const bool digits = !value.empty() && value.size() < 10
                            && value.find_first_not_of("0123456789") == std::string_view::npos;
        if (quoted)
            own.push_back({std::string(param), db::Variant(std::string(value.substr(1, value.size() - 2)))});
        else
            own.push_back({std::string(param), digits ? db::Variant(std::stoi(std::string(value))) : db::Variant(value)});
    }
    return own;
}

std::vector<std::string> keptOf(const Node& node)
{
    std::vector<std::string> kept;
    for (const auto column : split(node.keepColumns, ' '))
        kept.emplace_back(column);
    if (node.keep == Keep::FirstRow && kept.empty())
        throw TreeError(named(node) + "keeps its first row but names no column to keep");
    if (node.keep != Keep::FirstRow && !kept.empty())
        throw TreeError(named(node) + "names columns to keep but keeps no row");
    return kept;
}

template <class Item>
bool inRange(const Item& item, std::string_view layoutCode)
{
    return (item.since.empty() || item.since <= layoutCode) && (item.until.empty() || layoutCode <= item.until);
}

}

bool inLayout(const Node& node, std::string_view layoutCode)
{
    return inRange(node, layoutCode);
}

bool inLayout(const Block& block, std::string_view layoutCode)
{
    return inRange(block, layoutCode);
}

ResolvedTree::ResolvedTree(const Layout& layout, const Hooks& hooks, const SqlSource& sql)
{
    for (const Block& block : layout.blocks)
        if (inLayout(block, layout.code))
            m_blocks.emplace_back().block = &block;
    resolveNodes(layout);
    resolveBlocks(layout);
    checkNames(hooks, sql);
}

int ResolvedTree::blockIndex(char letter) const
{
    for (std::size_t i = 0; i < m_blocks.size(); ++i)
        if (m_blocks[i].block->letter == letter)
            return int(i);
    return -1;
}

void ResolvedTree::resolveNodes(const Layout& layout)
{
    if (m_blocks.empty())
        throw TreeError("EFD: layout " + std::string(layout.code) + " has no blocks");
    // Letters of the table's blocks that this layout code lacks, and the codes of the nodes
    // left out with them (their children go too).
    std::string absentBlocks;
    for (const Block& block : layout.blocks)
        if (!inLayout(block, layout.code))
            absentBlocks += block.letter;
    std::vector<std::string_view> leftOut;
    const auto isLeftOut = [&](std::string_view code) {
        return std::find(leftOut.begin(), leftOut.end(), code) != leftOut.end();
    };
    int current = 0;
    for (const Node& node : layout.tree) {
        if (!inLayout(node, layout.code))
            continue;
        ResolvedNode resolved;
        resolved.node = &node;
        resolved.links = linksOf(node);
        resolved.own = ownOf(node, resolved.links);
        resolved.kept = keptOf(node);
        if (!node.parent.empty()) {
            for (int i = int(m_nodes.size()) - 1; i >= 0; --i)
                if (m_nodes[std::size_t(i)].node->code == node.parent) {
                    resolved.parent = i;
                    break;
                }
            if (resolved.parent < 0 && isLeftOut(node.parent)) {
                leftOut.push_back(node.code);
                continue;
            }
            if (resolved.parent < 0)
                throw TreeError(named(node) + "parent " + std::string(node.parent) + " is not before it");
            const Node& parent = *m_nodes[std::size_t(resolved.parent)].node;
            if (parent.query.empty() && (!resolved.links.empty() || !node.beforeOpen.empty()))
                throw TreeError(named(node) + "takes parameters from a step, which has no row");
            if (parent.query.empty() && node.fetch != Fetch::PerRow)
                throw TreeError(named(node) + "fetches ahead of a step, which has no rows");
            if (node.fetch == Fetch::Batch && (resolved.links.empty() || !node.beforeOpen.empty()))
                throw TreeError(named(node) + "runs per batch of parent rows without parameters from them");
            if (node.fetch == Fetch::Stream && (resolved.links.empty() || !node.beforeOpen.empty()))
                throw TreeError(named(node) + "streams its rows without the columns that match them to the parent's");
        } else if (!resolved.links.empty() || !node.beforeOpen.empty()) {
            throw TreeError(named(node) + "takes parameters from a parent it does not have");
        } else if (node.fetch != Fetch::PerRow) {
            throw TreeError(named(node) + "fetches ahead of a parent it does not have");
        }
        char letter = node.block;
        if (letter == 0 && resolved.parent >= 0)
            letter = m_nodes[std::size_t(resolved.parent)].block;
        if (letter == 0 && node.output == Output::Lines && !node.code.empty())
            letter = node.code.front();
        if (letter != 0 && absentBlocks.find(letter) != std::string::npos) {
            leftOut.push_back(node.code);
            continue;
        }
        const int index = letter == 0 ? current : blockIndex(letter);
        if (index < 0)
            throw TreeError(named(node) + "block " + std::string(1, letter) + " is not a block of the layout");
        if (index < current)
            throw TreeError(named(node) + "block " + std::string(1, letter) + " comes out of order");
        current = index;
        resolved.block = m_blocks[std::size_t(index)].block->letter;
        const int self = int(m_nodes.size());
        if (resolved.parent >= 0)
            m_nodes[std::size_t(resolved.parent)].children.push_back(self);
        else
            m_blocks[std::size_t(index)].topLevel.push_back(self);
        m_nodes.push_back(std::move(resolved));
    }
}

void ResolvedTree::resolveBlocks(const Layout& layout)
{
    for (ResolvedBlock& resolved : m_blocks) {
        const Block& block = *resolved.block;
        for (const auto code : split(block.movementRows, ' ')) {
            // A register that the layout code lacks simply has no rows.
            const bool present = std::any_of(m_nodes.begin(), m_nodes.end(),
                                             [&](const ResolvedNode& n) { return n.node->code == code; });
            if (!present)
                continue;
            const auto found = std::find_if(resolved.topLevel.begin(), resolved.topLevel.end(), [&](int i) {
                return m_nodes[std::size_t(i)].node->code == code && !m_nodes[std::size_t(i)].node->query.empty();
            });
            if (found == resolved.topLevel.end())
                throw TreeError("EFD: block " + std::string(1, block.letter) + ": movement register "
                                + std::string(code) + " is no top-level query of the block");
            resolved.movement.push_back(*found);
        }
        if (block.opening == Opening::Query && block.openingQuery.empty())
            throw TreeError("EFD: block " + std::string(1, block.letter) + " has no opening query");
        if (block.closing == Closing::Query && block.closingQuery.empty())
            throw TreeError("EFD: block " + std::string(1, block.letter) + " has no closing query");
    }
    if (m_blocks.back().block->letter != '9')
        throw TreeError("EFD: layout " + std::string(layout.code) + " does not end with block 9");
}

void ResolvedTree::checkNames(const Hooks& hooks, const SqlSource& sql) const
{
    const auto require = [](const auto& map, std::string_view name, const std::string& what) {
        if (!name.empty() && map.find(name) == map.end())
            throw TreeError(what + " \"" + std::string(name) + "\" is not registered");
    };
    const auto requireSql = [&](std::string_view name, const std::string& what) {
        if (!name.empty() && !sql.find(name))
            throw TreeError(what + " " + std::string(name) + " has no .sql file");
    };
    for (const ResolvedNode& resolved : m_nodes) {
        const Node& node = *resolved.node;
        const std::string prefix = named(node);
        require(hooks.gates, node.gate, prefix + "gate");
        if (node.query.empty()) {
            if (node.hook.empty())
                throw TreeError(prefix + "has neither a query nor a step hook");
            require(hooks.steps, node.hook, prefix + "step");
        } else {
            require(hooks.rows, node.hook, prefix + "row hook");
        }
        require(hooks.params, node.beforeOpen, prefix + "beforeOpen hook");
        require(hooks.sql, node.sql, prefix + "SQL hook");
        requireSql(node.query, prefix + "query");
        if (node.intoKey != 0 && node.keyColumn.empty())
            throw TreeError(prefix + "puts no column into key " + std::to_string(node.intoKey));
        if (node.ifEmpty == IfEmpty::Stop && node.message.empty())
            throw TreeError(prefix + "stops without a message");
    }
    for (const ResolvedBlock& resolved : m_blocks) {
        const Block& block = *resolved.block;
        const std::string prefix = "EFD: block " + std::string(1, block.letter) + ": ";
        require(hooks.gates, block.presence, prefix + "presence gate");
        require(hooks.gates, block.movementGate, prefix + "movement gate");
        requireSql(block.openingQuery, prefix + "opening query");
        requireSql(block.closingQuery, prefix + "closing query");
    }
    requireSql("Q_Registro9900", "EFD: block 9: query");
}

std::vector<int> ResolvedTree::group(int index) const
{
    std::vector<int> out{index};
    for (const int child : node(index).children) {
        const auto sub = group(child);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

}
