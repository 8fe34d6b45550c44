#pragma once
// "Експорт призначень інтернів": the main menu's export and import of interns' distribution
// links, and the page of records an import refused.

#include "personnel/interns/InternPostLink.h"
#include "shell/forms/FormBases.h"

class QTableWidget;

namespace vc::personnel {

class TFormInternPostLink : public TFParentEd {
    Q_OBJECT
public:
    explicit TFormInternPostLink(const QList<TInternPostRejection>& rejected, QWidget* parent = nullptr);
    void Print();

    // The main menu's commands: each asks for the archive, runs and tells the outcome.
    static void ExportInternPostLink(QWidget* parent = nullptr);
    static void ImportInternPostLink(QWidget* parent = nullptr);

private:
    QList<TInternPostRejection> m_rejected;
    QTableWidget* m_grid;
};

} // namespace vc::personnel
