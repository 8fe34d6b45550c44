#include "staff/ui/StaffRowPicker.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/ui/GridRoutines.h"
#include "shell/forms/FormBases.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vc::staff {

namespace {

class TStaffRowPickForm : public TFParent {
public:
    TStaffRowPickForm(db::Database& database, const TStaffPickRequest& request, QWidget* parent)
        : TFParent(parent), m_tr(database, db::TransactionParams::readOnly()), m_rows(database, m_tr) {
        setObjectName(QStringLiteral("TStaffRowPickForm"));
        setWindowTitle(QCoreApplication::translate("vc::staff::StaffRowPicker", "Вибір посади штатного розпису"));
        resize(900, 520);
        auto* layout = new QVBoxLayout(this);
        QString sql = QStringLiteral(
            "select s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, s.reg_shtat_id, p.nazva nazva_podr, s.nazva, "
            "mp.nazva med_nazva, s.stavka, s.stavka_zan, s.stavka_svob from reg_shtat s left join dic_podrazd p on "
            "(p.dic_oblast_id = s.dic_oblast_id and p.gruppa = s.gruppa and p.territoriy = s.territoriy and "
            "p.nom_ustan = s.nom_ustan and p.dic_podrazd_id = s.dic_podrazd_id) left join dic_med_prac mp on "
            "(mp.dic_med_prac_id = s.dic_med_prac_id) where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and "
            "s.nom_ustan = :u");
        if (!request.medTypeName.isEmpty())
            sql += QStringLiteral(" and mp.nazva = :mt");
        sql += QStringLiteral(" order by p.prioritet, p.nazva, s.reg_shtat_id");
        m_rows.setSelectSql(sql);
        BindInstitutionKey(m_rows, request.institution);
        if (!request.medTypeName.isEmpty())
            m_rows.setParam(QStringLiteral("mt"), request.medTypeName);
        m_tr.start();
        m_rows.open();
        if (request.current.Staff > 0)
            m_rows.locate(QStringLiteral("reg_shtat_id"), request.current.Staff);
        m_grid = new QTableView(this);
        m_grid->setObjectName(QStringLiteral("StaffGrid"));
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
        m_grid->verticalHeader()->hide();
        m_model = new db::DataSetModel(&m_rows, this);
        m_model->setReadOnly(true);
        m_model->setColumns({{QStringLiteral("REG_SHTAT_ID"), QCoreApplication::translate("vc::staff::StaffRowPicker", "№")},
                             {QStringLiteral("NAZVA_PODR"), QCoreApplication::translate("vc::staff::StaffRowPicker", "Підрозділ")},
                             {QStringLiteral("NAZVA"), QCoreApplication::translate("vc::staff::StaffRowPicker", "Посада в штат. роз.")},
                             {QStringLiteral("MED_NAZVA"), QCoreApplication::translate("vc::staff::StaffRowPicker", "Тип мед. персоналу")},
                             {QStringLiteral("STAVKA"), QCoreApplication::translate("vc::staff::StaffRowPicker", "Ставок"), 0, QStringLiteral("2")},
                             {QStringLiteral("STAVKA_ZAN"), QCoreApplication::translate("vc::staff::StaffRowPicker", "Зайнято"), 0, QStringLiteral("2")},
                             {QStringLiteral("STAVKA_SVOB"), QCoreApplication::translate("vc::staff::StaffRowPicker", "Вільно"), 0, QStringLiteral("2")}});
        m_grid->setModel(m_model);
        m_grid->resizeColumnsToContents();
        KeepColumnTitlesWhole(m_grid);
        connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
            if (i.isValid() && i.row() != m_rows.currentRow())
                m_rows.setCurrentRow(i.row());
        });
        if (m_rows.currentRow() >= 0)
            m_grid->setCurrentIndex(m_model->index(m_rows.currentRow(), 0));
        connect(m_grid, &QTableView::doubleClicked, this, [this, request] {
            if (!request.viewOnly)
                pick();
        });
        layout->addWidget(m_grid, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        auto* ok = new QPushButton(QCoreApplication::translate("vc::staff::StaffRowPicker", "Вибрати"), this);
        ok->setObjectName(QStringLiteral("bOk"));
        ok->setEnabled(!request.viewOnly);
        auto* cancel = new QPushButton(QCoreApplication::translate("vc::staff::StaffRowPicker", "Скасувати"), this);
        cancel->setObjectName(QStringLiteral("bCancel"));
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        connect(ok, &QPushButton::clicked, this, [this] { pick(); });
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        m_grid->installEventFilter(this);
        m_viewOnly = request.viewOnly;
    }

    TStaffKey chosen;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_grid && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !m_viewOnly) {
                pick();
                return true;
            }
        }
        return TFParent::eventFilter(watched, e);
    }

private:
    void pick() {
        if (!m_rows.isOpen() || m_rows.isEmpty())
            return;
        chosen = {{m_rows.asInt(QStringLiteral("DIC_OBLAST_ID")), m_rows.asInt(QStringLiteral("GRUPPA")),
                   m_rows.asInt(QStringLiteral("TERRITORIY")), m_rows.asInt(QStringLiteral("NOM_USTAN"))},
                  m_rows.asInt(QStringLiteral("REG_SHTAT_ID"))};
        accept();
    }

    db::Transaction m_tr;
    db::DataSet m_rows;
    QTableView* m_grid = nullptr;
    db::DataSetModel* m_model = nullptr;
    bool m_viewOnly = false;
};

} // namespace

bool PickStaffRowFromList(db::Database& database, const TStaffPickRequest& request, TStaffKey& chosen, QWidget* parent) {
    TStaffRowPickForm form(database, request, parent);
    if (form.exec() != QDialog::Accepted || request.viewOnly)
        return false;
    chosen = form.chosen;
    return chosen.Staff > 0;
}

TStaffRowPicker& staffRowPicker() {
    static TStaffRowPicker picker = PickStaffRowFromList;
    return picker;
}

} // namespace vc::staff
