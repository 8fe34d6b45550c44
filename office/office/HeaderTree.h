#pragma once
// Multi-level table headers and per-cell formats handed to the table writers.
//
// A header is an ordered tree of captions: a node's level (0 for top nodes) is its header
// row, a node with children spans the columns of its descendants, a node without children is
// one column of the table. The tree is a plain value: the writers read it and never take its
// nodes apart, so a caller may write the same header twice.

#include "office/office/OfficeTypes.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

namespace vc {

// What GridToCalc and TabGridsWithHatToCalc attach to a header cell: the caption's rotation
// (degrees) and the column width (format units; -1 = fit to contents).
struct THeaderCell {
    int angle = 0;
    double width = -1;
};

struct THatNode {
    QString text;
    std::optional<THeaderCell> cell;     // read by TabGridsWithHatToCalc
    std::optional<TOpenOfficeCF> format; // read by TableToCalc and TableToExcel
    QList<THatNode> children;

    THatNode() = default;
    explicit THatNode(QString caption, QList<THatNode> kids = {}) : text(std::move(caption)), children(std::move(kids)) {}
    THatNode& withCell(int angle, double width) {
        cell = THeaderCell{angle, width};
        return *this;
    }
    THatNode& withFormat(const TOpenOfficeCF& f) {
        format = f;
        return *this;
    }
};

// The top nodes of a header, in order.
using TTreeView = QList<THatNode>;

// The greatest level among the nodes, their following siblings and all their descendants
// (0 for top nodes only, 0 for none).
int GetMaxTreeLevel(const TTreeView& nodes, int level = 0);
// The leaves in tree order (the table's columns left to right).
int LeafCount(const TTreeView& nodes);

// Where a header node goes: its level (header row from the top), the columns it spans, whether
// it is a leaf (one column of the table) and the last of its siblings.
struct THatPlace {
    int level = 0;
    int firstCol = 0;
    int lastCol = 0;
    bool leaf = true;
    bool lastSibling = false;
};

// The leaves of a header in tree order (the table's columns left to right).
template <typename Node>
int HatLeaves(const QList<Node>& nodes) {
    int n = 0;
    for (const Node& node : nodes)
        n += node.children.isEmpty() ? 1 : HatLeaves(node.children);
    return n;
}

// The greatest level among the nodes and all their descendants, the nodes being at `level`
// (0 for none).
template <typename Node>
int HatDepth(const QList<Node>& nodes, int level = 0) {
    int best = 0;
    for (const Node& node : nodes) {
        best = std::max(best, level);
        if (!node.children.isEmpty())
            best = std::max(best, HatDepth(node.children, level + 1));
    }
    return best;
}

// The one walk of a header tree every writer uses: `enter(node, place)` for each node, a parent
// before its children, and `leave(node, place)` for a parent after its children (for what
// depends on them: a height read back, a merge over what they wrote); columns counted from
// `firstCol`. The nodes may be changed on the way when the list is not const. Returns the
// column after the header.
template <typename Nodes, typename Enter, typename Leave>
int WalkHat(Nodes& nodes, int firstCol, Enter&& enter, Leave&& leave, int level = 0) {
    int col = firstCol;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        auto& node = nodes[i];
        const int width = node.children.isEmpty() ? 1 : std::max(1, HatLeaves(node.children));
        const THatPlace place{level, col, col + width - 1, node.children.isEmpty(), i == nodes.size() - 1};
        enter(node, place);
        if (!node.children.isEmpty()) {
            WalkHat(node.children, col, enter, leave, level + 1);
            leave(node, place);
        }
        col += width;
    }
    return col;
}

// The walk with nothing to do after a parent's children.
template <typename Node, typename Visit>
int PlaceHat(const QList<Node>& nodes, int firstCol, Visit&& visit, int level = 0) {
    return WalkHat(nodes, firstCol, visit, [](const Node&, const THatPlace&) {}, level);
}

// One cell, row or column format of a table writer: the row and column are relative to the
// first data cell; RowIndex -1 = the whole data part of the column, ColIndex -1 = the whole data
// part of the row. An entry without a format applies nothing.
struct TCellFormat {
    std::optional<TOpenOfficeCF> OOCF;
    int RowIndex = -1;
    int ColIndex = -1;

    TCellFormat() = default;
    TCellFormat(const TOpenOfficeCF& oocf, int rowIndex, int colIndex) : OOCF(oocf), RowIndex(rowIndex), ColIndex(colIndex) {}
};

} // namespace vc
