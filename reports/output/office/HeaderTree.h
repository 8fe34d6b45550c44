#pragma once
// Multi-level table headers and per-cell formats handed to the table writers.
//
// A header is an ordered tree of captions: a node's level (0 for top nodes) is its header
// row, a node with children spans the columns of its descendants, a node without children is
// one column of the table. The tree is a plain value: the writers read it and never take its
// nodes apart, so a caller may write the same header twice.

#include "reports/output/office/OfficeTypes.h"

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

// The one walk of a header tree every writer uses: `visit(node, place)` for each node, a parent
// before its children, columns counted from `firstCol`. Returns the column after the header.
template <typename Node>
int HatLeaves(const QList<Node>& nodes) {
    int n = 0;
    for (const Node& node : nodes)
        n += node.children.isEmpty() ? 1 : HatLeaves(node.children);
    return n;
}

template <typename Node, typename Visit>
int PlaceHat(const QList<Node>& nodes, int firstCol, Visit&& visit, int level = 0) {
    int col = firstCol;
    for (int i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        const int width = node.children.isEmpty() ? 1 : std::max(1, HatLeaves(node.children));
        visit(node, THatPlace{level, col, col + width - 1, node.children.isEmpty(), i == nodes.size() - 1});
        if (!node.children.isEmpty())
            PlaceHat(node.children, col, visit, level + 1);
        col += width;
    }
    return col;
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
