#include "shell/declension/AlterForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"

#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vc {

namespace {

const char* const kCaseNames[7] = {
    QT_TRANSLATE_NOOP("vc::TAlterForm", "Називний"), QT_TRANSLATE_NOOP("vc::TAlterForm", "Родовий"),
    QT_TRANSLATE_NOOP("vc::TAlterForm", "Давальний"), QT_TRANSLATE_NOOP("vc::TAlterForm", "Знахідний"),
    QT_TRANSLATE_NOOP("vc::TAlterForm", "Орудний"),   QT_TRANSLATE_NOOP("vc::TAlterForm", "Місцевий"),
    QT_TRANSLATE_NOOP("vc::TAlterForm", "Кличний")};

QWidget* MainWindowOrNull() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

} // namespace

TAlterForm::TAlterForm(QWidget* parent) : TFParentEd(parent) {
    setObjectName(u"TAlterForm"_s);
    setWindowTitle(tr("Відмінювання слів"));
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_editor = new QTableWidget(7, 2, this);
    m_editor->setObjectName(u"AlterWordEditor"_s);
    m_editor->setHorizontalHeaderLabels({tr("Відмінок"), tr("Написання слова")});
    m_editor->verticalHeader()->hide();
    m_editor->horizontalHeader()->setStretchLastSection(true);
    m_editor->setSelectionMode(QAbstractItemView::SingleSelection);
    m_editor->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (int r = 0; r < 7; ++r) {
        auto* key = new QTableWidgetItem(tr(kCaseNames[r]));
        key->setFlags(Qt::ItemIsEnabled);
        m_editor->setItem(r, 0, key);
        m_editor->setItem(r, 1, new QTableWidgetItem());
    }
    m_editor->resizeColumnToContents(0);
    layout->addWidget(m_editor, 1);

    m_panel = new QWidget(this);
    m_panel->setObjectName(u"Panel1"_s);
    m_panel->setFixedHeight(36);
    m_save = new QPushButton(tr("Зберегти"), m_panel);
    m_save->setObjectName(u"SaveButton"_s);
    m_save->setToolTip(u"F2"_s);
    m_save->setAutoDefault(false);
    m_cancel = new QPushButton(tr("Скасувати"), m_panel);
    m_cancel->setObjectName(u"CancelButton"_s);
    m_cancel->setToolTip(u"Esc"_s);
    m_cancel->setAutoDefault(false);
    layout->addWidget(m_panel);
    // All seven cases in view: the table asks for the title row and its seven rows, and the
    // window is as tall as that and the buttons, and no taller.
    m_editor->resizeRowsToContents();
    m_editor->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setMinimumHeight(m_editor->sizeHint().height());
    const int height = layout->sizeHint().height();
    setMinimumSize(std::max(463, layout->sizeHint().width()), height);
    setMaximumHeight(height);
    resize(minimumWidth(), height);
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    if (db::Database* db = mainConnection()) {
        m_transaction = std::make_unique<db::Transaction>(*db, db::TransactionParams::write());
        m_transaction->start();
    }
}

TAlterForm::~TAlterForm() {
    // The window's transaction is committed whether or not anything was written.
    if (m_transaction && m_transaction->isActive()) {
        try {
            m_transaction->commit();
        } catch (const db::DbError& e) {
            WriteLog(u"Відмінювання слів: "_s + e.text());
        }
    }
}

bool TAlterForm::AlterWord(int aid, const QString& atable) {
    return AlterWord(TInstitutionKey{}, aid, atable, u"nazva"_s);
}

bool TAlterForm::AlterWord(const TInstitutionKey& akey, int aid, const QString& atable, const QString& afield) {
    TAlterForm form(MainWindowOrNull());
    form.SetTarget(akey, aid, atable, afield);
    return form.exec() == QDialog::Accepted;
}

void TAlterForm::SetTarget(const TInstitutionKey& akey, int aid, const QString& atable, const QString& afield) {
    m_target.institution = akey;
    m_target.id = aid;
    m_target.table = atable;
    m_target.field = afield;
    m_loaded = false;
}

void TAlterForm::LoadForms() {
    m_loaded = true;
    m_source = declension::AlterSource{};
    m_source.alter = declension::AlterKindOfField(m_target.field);
    m_text.clear();
    m_stored = declension::StoredAlter{};
    if (m_transaction) {
        db::Database& db = m_transaction->database();
        m_stored = declension::ReadStoredAlter(db, *m_transaction, m_target);
        m_text = m_stored.text;
        m_source = declension::ReadAlterSource(db, *m_transaction, m_target);
    }
    const QStringList rows = declension::FormsFromStoredText(m_text, m_source);
    for (int r = 0; r < 7; ++r)
        m_editor->item(r, 1)->setText(rows.at(r));
    m_editor->setFocus();
    m_editor->setCurrentCell(0, 1);
}

QStringList TAlterForm::Rows() const {
    QStringList rows;
    for (int r = 0; r < 7; ++r)
        rows << m_editor->item(r, 1)->text();
    return rows;
}

bool TAlterForm::Save() {
    // A cell being edited is written first.
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused != m_editor && m_editor->isAncestorOf(focused))
        QMetaObject::invokeMethod(m_editor, "commitData", Q_ARG(QWidget*, focused));
    m_text = declension::StoredTextFromForms(Rows(), m_source);
    if (m_text.isEmpty() && !m_stored.exists)
        return true;
    if (!m_transaction) {
        ShowError(u"Error Save"_s);
        return false;
    }
    try {
        declension::WriteStoredAlter(m_transaction->database(), *m_transaction, m_target, m_stored, m_text);
        m_transaction->commitRetaining();
        if (!m_stored.exists) {
            m_stored.exists = true;
            m_stored.region = m_target.institution.Region;
        }
        return true;
    } catch (const db::DbError& e) {
        WriteLog(u"Відмінювання слів: "_s + e.text());
        m_transaction->rollbackRetaining();
        ShowError(u"Error Save"_s);
        return false;
    }
}

void TAlterForm::showEvent(QShowEvent* e) {
    TFParentEd::showEvent(e);
    if (!m_loaded)
        LoadForms();
    if (QWidget* main = parentWidget())
        move(main->geometry().center() - rect().center());
}

void TAlterForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        if (Save())
            accept();
        e->accept();
        return;
    }
    TFParentEd::keyPressEvent(e);
}

void TAlterForm::resizeEvent(QResizeEvent* e) {
    TFParentEd::resizeEvent(e);
    placeButtons();
}

void TAlterForm::placeButtons() {
    const int left = qRound(m_panel->width() / 2.0) - 115;
    m_save->setGeometry(left, 6, 100, 25);
    m_cancel->setGeometry(left + 155, 6, 100, 25);
}

} // namespace vc

#include "moc_AlterForm.cpp"
