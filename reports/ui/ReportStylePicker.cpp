#include "reports/ui/ReportSettingsForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/data/SqlText.h"
#include "core/state/RegisterState.h"
#include "core/rules/Formatting.h"
#include "core/rules/Lookups.h"
#include "core/ui/GridRoutines.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "office/office/GridData.h"
#include "reports/output/FormPrint.h"
#include "reports/ui/TervolkExportForm.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/DateEdit.h"
#include "staff/ui/StaffRowPicker.h"
#include "core/rules/Dates.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace vc::reports {

namespace {
// the style codes offered, in their order
const struct {
    const char* name;
    const char* code;
} kStyles[] = {{QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "звичайний"), "З"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "жирний"), "Ж"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "курсив"), "К"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "підкреслений"), "П"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "жирний курсив"), "ЖК"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "жирний підкреслений"), "ЖП"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "курсив підкреслений"), "КП"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "жирний курсив підкреслений"), "ЖКП"}};


} // namespace

QFont StyledFont(QFont f, const QString& code)
{
    const TFontStyles s = LettersToFontStyle(code);
    f.setBold(s.testFlag(TFontStyle::fsBold));
    f.setItalic(s.testFlag(TFontStyle::fsItalic));
    f.setUnderline(s.testFlag(TFontStyle::fsUnderline));
    return f;
}

// ---- style picker

TFormSel_Font::TFormSel_Font(QWidget* parent) : TFParent(parent)
{
    setObjectName(QStringLiteral("FormSel_Font"));
    setWindowTitle(tr("Шрифт"));
    auto* l = new QVBoxLayout(this);
    m_grid = new QTableWidget(int(std::size(kStyles)), 1);
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setHorizontalHeaderLabels({tr("Шрифт")});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < int(std::size(kStyles)); ++i) {
        auto* item = new QTableWidgetItem(tr(kStyles[i].name));
        item->setData(Qt::UserRole, QString::fromUtf8(kStyles[i].code));
        item->setFont(StyledFont(item->font(), QString::fromUtf8(kStyles[i].code)));
        m_grid->setItem(i, 0, item);
    }
    m_grid->setCurrentCell(0, 0);
    l->addWidget(m_grid);
    auto* select = new QPushButton(tr("    Вибрати"));
    select->setObjectName(QStringLiteral("bbSelect"));
    select->setToolTip(QStringLiteral("Enter"));
    l->addWidget(select);
    connect(select, &QPushButton::clicked, this, &TFormSel_Font::choose);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { this->choose(); });
    resize(320, 330);
}

void TFormSel_Font::choose()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    m_selected = m_grid->item(row, 0)->data(Qt::UserRole).toString();
    accept();
}

void TFormSel_Font::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        choose();
        return;
    }
    TFParent::keyPressEvent(e);
}

QString TFormSel_Font::Pick(QWidget* parent)
{
    TFormSel_Font window(parent);
    window.exec();
    return window.Selected();
}

} // namespace vc::reports
