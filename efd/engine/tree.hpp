#pragma once

// ResolvedTree: a layout's tables checked and indexed for one run: the nodes that the layout
// code has (since/until), each node's parent, children, block and parameter links, and each
// block's top-level nodes and movement probes.
// Throws TreeError, naming the node, for: an unknown parent, a parent after its child, a
// block letter that the layout lacks or that comes out of order, a gate, hook or SQL name
// that Hooks lacks, a query that the SQL source lacks, a movement register of the tree that
// is not a top-level query node of its block (one the layout code lacks has no rows), a
// malformed fromParent or params list, a parameter given both by the parent row and by the
// node, Keep::FirstRow without the columns to keep, a child in batches without parameters from
// its parent or with a beforeOpen hook. The nodes of a block that the layout code
// lacks are left out with their block.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/engine/sql_source.hpp"
#include "platform/db/variant.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace efd::engine {

class TreeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct ParamLink {
    std::string param;
    std::string column;
};

// A parameter value of the node's own (Node::params).
struct OwnParam {
    std::string param;
    db::Variant value;
};

struct ResolvedNode {
    const Node* node = nullptr;
    int parent = -1;
    std::vector<int> children;
    std::vector<ParamLink> links;
    std::vector<OwnParam> own;
    std::vector<std::string> kept;  // Keep::FirstRow: the columns that become run values
    char block = 0;
};

struct ResolvedBlock {
    const Block* block = nullptr;
    std::vector<int> topLevel;   // in table order
    std::vector<int> movement;   // the probed nodes, in the order given
};

class ResolvedTree {
public:
    ResolvedTree(const Layout& layout, const Hooks& hooks, const SqlSource& sql);

    const std::vector<ResolvedNode>& nodes() const { return m_nodes; }
    const std::vector<ResolvedBlock>& blocks() const { return m_blocks; }
    const ResolvedNode& node(int index) const { return m_nodes[std::size_t(index)]; }
    // The node and its descendants, depth first in table order.
    std::vector<int> group(int index) const;

private:
    void resolveNodes(const Layout& layout);
    void resolveBlocks(const Layout& layout);
    void checkNames(const Hooks& hooks, const SqlSource& sql) const;
    int blockIndex(char letter) const;

    std::vector<ResolvedNode> m_nodes;
    std::vector<ResolvedBlock> m_blocks;
};

// The layout has the node (the block): since <= code <= until (three-digit codes compare as
// text).
bool inLayout(const Node& node, std::string_view layoutCode);
bool inLayout(const Block& block, std::string_view layoutCode);

}
