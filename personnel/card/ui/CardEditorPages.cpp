#include "personnel/card/ui/CardEditor.h"
#include "personnel/card/ui/CardEditorParts.h"
#include "personnel/card/ui/CardServices.h"

#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "orders/ui/OrderUtil.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/ui/FieldLine.h"
#include "personnel/workhistory/WorkBookEntries.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DataWords.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/PickerField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

// The card's window: its pages and their edits.

namespace vc::personnel {

using namespace cardwindow;

// ---------------------------------------------------------------- layout

namespace {

// A page of the card: its heading in bold, below it the row of the page's columns.
QHBoxLayout* headedColumns(QWidget* page, const QString& caption) {
    auto* outer = new QVBoxLayout(page);
    auto* heading = new QLabel(caption);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    outer->addWidget(heading);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns, 1);
    return columns;
}

// A box that only shows what its group's button fills: not a tab stop, and a click in it lands on
// the button (Ctrl+F1 in it presses the button).
void shownBy(QLineEdit* box, QAbstractButton* button) {
    box->setFocusPolicy(Qt::ClickFocus);
    PickerField(box, button);
}

// A "..." button of that name and hint; a click runs `action` guarded in `owner`.
QPushButton* dotsButton(QWidget* owner, const QString& name, const QString& hint, std::function<void()> action) {
    auto* b = new QPushButton(QStringLiteral("..."));
    b->setObjectName(name);
    b->setToolTip(hint);
    QObject::connect(b, &QPushButton::clicked, owner, [owner, action] { RunGuarded(owner, action); });
    return b;
}

// A bound box the user does not type in: the program fills it and it is no tab stop.
QLineEdit* filledOnly(QLineEdit* box) {
    box->setReadOnly(true);
    box->setProperty(kReadOnly, true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The card's pages with the tab bar that measures its tabs once a batch of changes.
class TCardPageTabs : public QTabWidget {
public:
    explicit TCardPageTabs(QWidget* parent) : QTabWidget(parent) {
        auto* bar = new TCardTabBar(this);
        bar->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
        setTabBar(bar);
    }
};

} // namespace

QLineEdit* TFormReg_Kadr_PDEd::lineEdit(const QString& column, int maxLength) {
    auto* e = new QLineEdit;
    e->setObjectName(column);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    m_bound.insert(column, e);
    m_allBound.append({column, e});
    return e;
}

TDateEdit* TFormReg_Kadr_PDEd::dateEdit(const QString& column) {
    auto* e = new TDateEdit;
    e->setObjectName(column);
    e->setDateRange(QDate(1900, 1, 1), QDate(3029, 1, 1));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 36);
    m_bound.insert(column, e);
    m_allBound.append({column, e});
    return e;
}

// "Перегляд" beside the hiring (or dismissal) order: the order item of the worker's work-book
// entry with that order's number and date, in the item editor.
QPushButton* TFormReg_Kadr_PDEd::orderViewButton(const QString& name, bool dismissal) {
    auto* b = new QPushButton(tr("Перегляд"));
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setToolTip(tr("Перегляд наказу"));
    b->setProperty(kOrderView, true);
    connect(b, &QPushButton::clicked, this, [this, dismissal] { RunGuarded(this, [this, dismissal] { ShowCardOrder(dismissal); }); });
    return b;
}

bool TFormReg_Kadr_PDEd::FindCardOrder(bool dismissal, orders::TOrderItem& item) const {
    const auto* number = findChild<QLineEdit*>(dismissal ? QStringLiteral("ZVILN_NAKAZ_NOM") : QStringLiteral("PRIN_NAKAZ_NOM"));
    const auto* date = findChild<TDateEdit*>(dismissal ? QStringLiteral("ZVILN_NAKAZ_DATA") : QStringLiteral("PRIN_NAKAZ_DATA"));
    const TWorkerKey worker = WorkerKey();
    if (!number || !date || number->text().trimmed().isEmpty() || !date->date().isValid() || worker.Worker <= 0)
        return false;
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    const TWorkBookOrder order = TNWorkBook(worker).FindOrder({m_db, tr}, number->text().trimmed(), date->date());
    tr.commit();
    if (!order.isLinked())
        return false;
    return item.Load(m_db, worker.Institution, order.group, order.order, order.paragraph, order.item);
}

void TFormReg_Kadr_PDEd::ShowCardOrder(bool dismissal) {
    orders::TOrderItem item;
    if (!FindCardOrder(dismissal, item)) {
        ShowInfo(tr("Наказ відсутній в реєстрі наказів!"));
        return;
    }
    orders::TOrderUtil::ShowOrderItem(item, this);
}

QComboBox* TFormReg_Kadr_PDEd::textCombo(const QString& column, const QStringList& items) {
    auto* c = new QComboBox;
    c->setObjectName(column);
    AddDataWordItems(c, items);
    c->setProperty("vcItems", items); // the list a refilled card starts from again
    m_bound.insert(column, c);
    m_allBound.append({column, c});
    return c;
}

QComboBox* TFormReg_Kadr_PDEd::codeCombo(const QString& column, const QList<std::pair<QString, QString>>& items) {
    auto* c = new QComboBox;
    c->setObjectName(column);
    for (const auto& [stored, shown] : items)
        c->addItem(shown, stored);
    m_codes.insert(column, items);
    m_bound.insert(column, c);
    m_allBound.append({column, c});
    return c;
}

QComboBox* TFormReg_Kadr_PDEd::lookup(const QString& column, const QString& sql) {
    auto* c = new QComboBox;
    c->setObjectName(column);
    c->setProperty("vcLookupSql", sql);
    m_bound.insert(column, c);
    m_allBound.append({column, c});
    return c;
}

QLineEdit* TFormReg_Kadr_PDEd::display(const QString& name) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    SetLocked(e, true);
    return e;
}

QPushButton* TFormReg_Kadr_PDEd::saveButtons(QWidget* page) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* save = new QPushButton(tr("Зберегти"), page);
    save->setObjectName(QStringLiteral("Button_All1"));
    save->setToolTip(QStringLiteral("F2"));
    auto* cancel = new QPushButton(tr("Скасувати"), page);
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    row->addWidget(save);
    row->addWidget(cancel);
    connect(save, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { SaveCard(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_saveButtons << save;
    static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
    return save;
}

void TFormReg_Kadr_PDEd::build() {
    auto* layout = new QVBoxLayout(this);
    m_pages = new TCardPageTabs(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setDocumentMode(true);
    m_pages->setUsesScrollButtons(true);
    layout->addWidget(m_pages);
    const TCardTabBar::TBatch batch(m_pages->tabBar());
    for (const TCardPageDef& def : CardPages()) {
        QWidget* page = nullptr;
        const QString name = QString::fromLatin1(def.name);
        if (name == QStringLiteral("REG_KADR_PD")) {
            page = buildPassportPage();
        } else {
            page = new QWidget;
            auto* l = new QVBoxLayout(page);
            l->setContentsMargins(0, 0, 0, 0);
            // the other two data pages are built when first shown: most cards are opened to
            // be looked at on the passport page
            if (name == QStringLiteral("ZVIT") || name == QStringLiteral("REG_KADR_TRUD"))
                page->setProperty(kUnbuilt, true);
        }
        page->setObjectName(name);
        m_pages->addTab(page, QCoreApplication::translate("TFormReg_Kadr_PDEd", def.caption));
    }
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) { RunGuarded(this, [this, index] { pageChanged(index); }); });
    finishPage(Page(QStringLiteral("REG_KADR_PD")));
}

void TFormReg_Kadr_PDEd::finishPage(QWidget* page) {
    // the data pages are dense: a tight layout keeps the window within a 1366 x 768 screen
    for (QFormLayout* f : page->findChildren<QFormLayout*>())
        f->setVerticalSpacing(2);
    for (QGroupBox* g : page->findChildren<QGroupBox*>())
        if (g->layout())
            g->layout()->setContentsMargins(6, 2, 6, 2);
    for (QLayout* l : page->findChildren<QLayout*>())
        if (qobject_cast<QBoxLayout*>(l) && !qobject_cast<QGroupBox*>(l->parentWidget()))
            l->setSpacing(4);
    page->layout()->setContentsMargins(6, 4, 6, 4);
    // free texts typed by the user: trimmed, a leading "-" removed
    for (const char* c : {"NARODG_MISCE", "PASPORT_VID_KIM", "PASPORT_SER", "TEL", "TEL_MOB", "TEL_RAB1", "TEL_RAB2",
                          "VID_NA_PROG_DOV_KIM", "SVID_SER", "ADRES"})
        for (QWidget* w : m_bound.values(QString::fromLatin1(c)))
            if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly() && page->isAncestorOf(e))
                connect(e, &QLineEdit::editingFinished, this, [e] {
                    if (e->isModified() && NormalizeText(e->text()) != e->text())
                        e->setText(NormalizeText(e->text()));
                });
    for (QWidget* w : m_bound.values(QStringLiteral("PASPORT_VID_DATE")))
        if (page->isAncestorOf(w))
            connect(static_cast<QLineEdit*>(w), &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::passportDateLeft);
}

void TFormReg_Kadr_PDEd::ensureBuilt(QWidget* page) {
    if (page && page->property(kStaleLists).toBool()) {
        // built for an earlier worker: the page's lists are read again as a new page's are
        page->setProperty(kStaleLists, false);
        fillDictionaries(page, true);
        pushAll();
        return;
    }
    if (!page || !page->property(kUnbuilt).toBool())
        return;
    page->setProperty(kUnbuilt, false);
    QWidget* body = page->objectName() == QStringLiteral("ZVIT") ? buildAdditionalPage() : buildWorkBookPage();
    body->setObjectName(page->objectName() + QStringLiteral("_Body"));
    page->layout()->addWidget(body);
    finishPage(body);
    if (page->isVisible())
        body->show(); // at once, not at the next turn of the event loop
    // the new edits show the row (every other edit shows it already)
    fillDictionaries(body);
    pushAll();
}

QWidget* TFormReg_Kadr_PDEd::buildPassportPage() {
    auto* page = new QWidget;
    QHBoxLayout* columns = headedColumns(page, tr("Особова картка працівника:"));

    // left: photo and identity
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 1);
    auto* top = new QHBoxLayout;
    auto* photoBox = new QVBoxLayout;
    m_photo = new QLabel;
    m_photo->setObjectName(QStringLiteral("Image1"));
    m_photo->setFixedSize(100, 100);
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setFrameShape(QFrame::Box);
    m_photoButton = new QPushButton(tr("Внести фото"));
    m_photoButton->setObjectName(QStringLiteral("Button4"));
    m_photoButton->setFocusPolicy(Qt::NoFocus);
    connect(m_photoButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { photoButton(); }); });
    photoBox->addWidget(m_photo);
    photoBox->addWidget(m_photoButton);
    photoBox->addStretch();
    top->addLayout(photoBox);

    auto* identity = new QFormLayout;
    identity->addRow(tr("Табельний номер"), lineEdit(QStringLiteral("TAB_NOM"), 20));
    QLineEdit* fio = filledOnly(lineEdit(QStringLiteral("FIO")));
    fio->setToolTip(tr("Прізвище ім'я по-батькові"));
    identity->addRow(tr("П.І.Б."), fio);
    for (const auto& [column, caption] : {std::pair{"PRIZVISCHE", QT_TR_NOOP("Прізвище")}, std::pair{"IMYA", QT_TR_NOOP("Ім'я")},
                                          std::pair{"POBATKOVI", QT_TR_NOOP("По-батькові")}}) {
        const QString c = QString::fromLatin1(column);
        QLineEdit* e = lineEdit(c, 100);
        connect(e, &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::namesLeft);
        auto* alter = new QPushButton(tr("в"));
        alter->setObjectName(c + QStringLiteral("_ALTER"));
        alter->setToolTip(tr("Відмінки (Ctrl+F1)"));
        alter->setFixedWidth(28);
        alter->setFocusPolicy(Qt::NoFocus);
        connect(alter, &QPushButton::clicked, this, [this, c] { RunGuarded(this, [this, c] { alterName(c); }); });
        m_ctrlF1.insert(e, alter);
        identity->addRow(tr(caption), FieldLine(e, {alter}));
    }
    top->addLayout(identity, 1);
    left->addLayout(top);

    auto* person = new QFormLayout;
    QComboBox* sex = textCombo(QStringLiteral("SEX"), {QStringLiteral("чоловіча"), QStringLiteral("жіноча")});
    connect(sex, &QComboBox::activated, this, [this] { RunGuarded(this, [this] { sexChosen(); }); });
    person->addRow(tr("Стать"), sex);
    auto* birth = new QHBoxLayout;
    TDateEdit* birthDate = dateEdit(QStringLiteral("NARODG_DATE"));
    connect(birthDate, &QLineEdit::editingFinished, this, [this] { RunGuarded(this, [this] { offerExistingWorker(); }); });
    birth->addWidget(birthDate);
    birth->addWidget(lineEdit(QStringLiteral("NARODG_MISCE"), 1000), 1);
    auto* birthLabel = new QLabel(tr("Дата і місце нар."));
    birthLabel->setToolTip(tr("Дата і місце народження"));
    person->addRow(birthLabel, birth);
    QLineEdit* ident = lineEdit(QStringLiteral("IDENT_KOD"), 10);
    ident->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), ident));
    person->addRow(tr("Ідентифікаційний код"), ident);
    person->addRow(tr("Род.ст."), lookup(QStringLiteral("DIC_ROD_STAN_ID"),
                                         QStringLiteral("select dic_rod_stan_id, nazva from dic_rod_stan order by dic_rod_stan_id")));
    QComboBox* citizen = textCombo(QStringLiteral("GROMAD_UKR"), {Yes, No, QStringLiteral("-")});
    connect(citizen, &QComboBox::activated, this, [this] { RunGuarded(this, [this] { citizenshipChosen(); }); });
    QPushButton* permit = dotsButton(this, QStringLiteral("PermitButton"), tr("Вид на проживання"),
                                     [this] { rowDialog(QStringLiteral("TFormVid_Na_Prog")); });
    person->addRow(tr("Громадянство України"), FieldLine(citizen, {permit}));
    QComboBox* status = lookup(QStringLiteral("DIC_STAN_ZAPISI_ID"),
                               QStringLiteral("select dic_stan_zapisi_id, nazva from dic_stan_zapisi order by dic_stan_zapisi_id"));
    status->setEnabled(false);
    status->setProperty(kReadOnly, true);
    person->addRow(tr("Статус працівника"), status);
    person->addRow(tr("Тип мед. персоналу"),
                   lookup(QStringLiteral("DIC_MED_PRAC_ID2"),
                          QStringLiteral("select dic_med_prac_id, nazva from dic_med_prac order by dic_med_prac_id")));
    auto* specLabel = new QLabel(tr("Спеціальність осн."));
    specLabel->setToolTip(tr("Спеціальність основна"));
    person->addRow(specLabel, display(QStringLiteral("SPEC_NAZVA")));
    left->addLayout(person);

    auto* passport = new QGroupBox(tr("Паспорт:"));
    auto* pl = new QGridLayout(passport);
    m_idCard = new QCheckBox(tr("ID-картка"));
    m_idCard->setObjectName(QStringLiteral("IdCardCheck"));
    connect(m_idCard, &QCheckBox::toggled, this, &TFormReg_Kadr_PDEd::idCardToggled);
    auto* serLabel = new QLabel(tr("серія, №"));
    serLabel->setObjectName(QStringLiteral("PassportNumberLabel"));
    pl->addWidget(serLabel, 0, 0);
    pl->addWidget(lineEdit(QStringLiteral("PASPORT_SER"), 10), 0, 1);
    pl->addWidget(lineEdit(QStringLiteral("PASPORT_NOM"), 20), 0, 2);
    auto* zapLabel = new QLabel(tr("Зап."));
    zapLabel->setObjectName(QStringLiteral("PassportRecordLabel"));
    pl->addWidget(zapLabel, 0, 3);
    pl->addWidget(lineEdit(QStringLiteral("PASPORT_ZAP"), 20), 0, 4);
    pl->addWidget(m_idCard, 0, 5);
    pl->addWidget(new QLabel(tr("дата видачі ")), 1, 0);
    pl->addWidget(dateEdit(QStringLiteral("PASPORT_VID_DATE")), 1, 1);
    auto* issuerLabel = new QLabel(tr("ким виданий"));
    issuerLabel->setObjectName(QStringLiteral("PassportIssuerLabel"));
    pl->addWidget(issuerLabel, 1, 2);
    pl->addWidget(lineEdit(QStringLiteral("PASPORT_VID_KIM"), 1000), 1, 3, 1, 3);

    // the main post, education, attestation and the newest course, each with its button; a
    // field with a caption has it before it (a hint with it where the caption is shortened)
    struct Shown {
        const char* name;
        QString caption;
        QString hint;
        QString widest; // a short box is as wide as this text and does not grow; empty: it grows
    };
    const QString aDate = QStringLiteral("00.00.00000");
    auto* summary = new QGroupBox;
    auto* sg = new QGridLayout(summary);
    auto addSummary = [&](int row, const QString& button, const QString& caption, const QList<Shown>& fields) {
        auto* b = new QPushButton(caption);
        b->setObjectName(button);
        connect(b, &QPushButton::clicked, this, [this, button] { RunGuarded(this, [this, button] { quickEdit(button); }); });
        sg->addWidget(b, row, 0, Qt::AlignTop);
        auto* lines = new QVBoxLayout;
        auto* line = new QHBoxLayout;
        lines->addLayout(line);
        for (const Shown& f : fields) {
            if (!f.name) { // the next boxes on a line of their own
                line->addStretch();
                line = new QHBoxLayout;
                lines->addLayout(line);
                continue;
            }
            if (!f.caption.isEmpty()) {
                auto* label = new QLabel(f.caption);
                label->setToolTip(f.hint);
                line->addWidget(label);
            }
            QLineEdit* shown = display(QString::fromLatin1(f.name));
            shownBy(shown, b);
            if (!f.widest.isEmpty()) {
                QStyleOptionFrame frame;
                frame.initFrom(shown);
                const QSize text(shown->fontMetrics().horizontalAdvance(f.widest), shown->fontMetrics().height());
                shown->setFixedWidth(shown->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, shown).width());
            }
            line->addWidget(shown, f.widest.isEmpty() ? 1 : 0);
        }
        line->addStretch();
        sg->addLayout(lines, row, 1);
    };
    addSummary(0, QStringLiteral("MainPostButton"), tr("Основна посада"),
               {{"RABOTA_NAZVA_PODR", tr("Підрозділ"), {}, {}}, {"RABOTA_NAZVA_POS_SHTAT", {}, {}, {}},
                {"RABOTA_STAVKA", tr("ст."), tr("ставка"), QStringLiteral("00.000")}});
    addSummary(1, QStringLiteral("EducationButton"), tr("Освіта"),
               {{"OBRAZ_MED_NOT", {}, {}, {}}, {"RIVEN_RIVEN_BASE", tr("Базовий рівень"), {}, {}}});
    addSummary(2, QStringLiteral("AttestationButton"), tr("Атестація"),
               {{"ATTEST_KATEGORIYA_TIP", {}, {}, {}}, {"KATEG_NAZVA", tr("Категорія"), {}, {}},
                {nullptr, {}, {}, {}},
                {"ATTEST_TERMIN_DATE_TO", tr("Термін атестац. до:"), tr("Термін атестації до:"), aDate},
                {"ATTEST_ATTEST_NAKAZ_NOM", tr("Наказ:"), {}, {}},
                {"ATTEST_ATTEST_NAKAZ_DATE", {}, {}, aDate}});
    addSummary(3, QStringLiteral("QualificationButton"), tr("Кваліфікація"),
               {{"KVAL_VID_PIDG", {}, {}, {}}, {"KVAL_PROHOD_DATE_TO", {}, {}, aDate}});
    sg->setColumnStretch(1, 1);
    left->addWidget(summary);
    left->addStretch();

    // right: addresses, phones, dates
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    auto* reg = new QGroupBox(tr("Місце реєстрації (прописки):"));
    auto* rl = new QFormLayout(reg);
    QPushButton* pick = dotsButton(this, QStringLiteral("PROP_PICK"), tr("Населений пункт"),
                                   [this] { pickSettlement(QStringLiteral("PROP")); });
    const auto placeName = [&](const QString& name) {
        QLineEdit* e = display(name);
        shownBy(e, pick);
        return e;
    };
    auto* regionLabel = new QLabel(tr("Обл., м. респ. підп."));
    regionLabel->setToolTip(tr("Область, місто республіканського підпорядкування"));
    rl->addRow(regionLabel, placeName(QStringLiteral("PROP_REGION_NAME")));
    auto* districtLabel = new QLabel(tr("Р-н, міс.об.п."));
    districtLabel->setToolTip(tr("Район, місто обласного підпорядкування"));
    rl->addRow(districtLabel, placeName(QStringLiteral("PROP_DISTRICT_NAME")));
    rl->addRow(tr("Населений пункт"), FieldLine(placeName(QStringLiteral("PROP_DIC_NAS_PUNKT_ID")), {pick}));
    auto* address = new QHBoxLayout;
    QLineEdit* index = lineEdit(QStringLiteral("PROP_IND"), 10);
    index->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), index));
    index->setMaximumWidth(70);
    address->addWidget(index);
    QLineEdit* propiska = lineEdit(QStringLiteral("PROPISKA"), 1000);
    connect(propiska, &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::registrationTextLeft);
    address->addWidget(propiska, 1);
    rl->addRow(tr("Індекс, адреса"), address);
    right->addWidget(reg);

    auto* residence = new QHBoxLayout;
    QLineEdit* resIndex = filledOnly(lineEdit(QStringLiteral("ADRES_IND")));
    resIndex->setMaximumWidth(70);
    QLineEdit* resText = filledOnly(lineEdit(QStringLiteral("ADRES")));
    auto* resButton = new QPushButton(tr("Місце прожив."));
    resButton->setObjectName(QStringLiteral("ADRES_DIC_NAS_PUNKT_ID"));
    resButton->setToolTip(tr("Місце проживання"));
    connect(resButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { editResidence(); }); });
    shownBy(resIndex, resButton);
    shownBy(resText, resButton);
    residence->addWidget(resButton);
    residence->addWidget(resIndex);
    residence->addWidget(resText, 1);
    right->addLayout(residence);

    auto* phones = new QGroupBox(tr("Телефон:"));
    auto* phl = new QGridLayout(phones);
    phl->addWidget(new QLabel(tr("домашній")), 0, 0);
    phl->addWidget(lineEdit(QStringLiteral("TEL"), 32), 0, 1);
    phl->addWidget(new QLabel(tr("робочий №1")), 0, 2);
    phl->addWidget(lineEdit(QStringLiteral("TEL_RAB1"), 32), 0, 3);
    phl->addWidget(new QLabel(tr("мобільний")), 1, 0);
    phl->addWidget(lineEdit(QStringLiteral("TEL_MOB"), 32), 1, 1);
    phl->addWidget(new QLabel(tr("робочий №2")), 1, 2);
    phl->addWidget(lineEdit(QStringLiteral("TEL_RAB2"), 32), 1, 3);
    right->addWidget(phones);
    right->addWidget(passport);

    auto* more = new QFormLayout;
    QComboBox* housing = textCombo(QStringLiteral("GITLO"), {Yes, No});
    connect(housing, &QComboBox::activated, this, [this] { RunGuarded(this, [this] { housingChosen(); }); });
    QPushButton* housingButton =
        dotsButton(this, QStringLiteral("HousingButton"), tr("Житло"), [this] { rowDialog(QStringLiteral("TFormGitlo")); });
    more->addRow(tr("Наявність житла"), FieldLine(housing, {housingButton}));
    more->addRow(tr("Дата заповнення форми П-2"), dateEdit(QStringLiteral("T2_DATE")));
    auto* hire = new QHBoxLayout;
    hire->addWidget(dateEdit(QStringLiteral("PRIN_DATE")));
    hire->addWidget(new QLabel(tr("Наказ:")));
    hire->addWidget(lineEdit(QStringLiteral("PRIN_NAKAZ_NOM"), 32));
    hire->addWidget(dateEdit(QStringLiteral("PRIN_NAKAZ_DATA")));
    hire->addWidget(orderViewButton(QStringLiteral("Button__REG_KADR_RABOTA__NAKAZ_NOM"), false));
    more->addRow(tr("Прийом на роботу"), hire);
    auto* dismissal = new QHBoxLayout;
    dismissal->addWidget(dateEdit(QStringLiteral("ZVILN_DATA")));
    dismissal->addWidget(new QLabel(tr("Наказ:")));
    dismissal->addWidget(lineEdit(QStringLiteral("ZVILN_NAKAZ_NOM"), 32));
    dismissal->addWidget(dateEdit(QStringLiteral("ZVILN_NAKAZ_DATA")));
    dismissal->addWidget(orderViewButton(QStringLiteral("Button15"), true));
    more->addRow(tr("Звільнення з роботи"), dismissal);
    right->addLayout(more);
    m_temporaryAcceptance = new QLabel;
    m_temporaryAcceptance->setObjectName(QStringLiteral("lTemporarilyAccepted"));
    m_temporaryAcceptance->hide();
    right->addWidget(m_temporaryAcceptance);
    right->addStretch();

    saveButtons(page);
    return page;
}

QWidget* TFormReg_Kadr_PDEd::buildAdditionalPage() {
    auto* page = new QWidget;
    QHBoxLayout* columns = headedColumns(page, tr("Особова картка працівника (додаткові відомості):"));
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* f17 = new QGroupBox(tr("Дані для форми 17 т.1000, 1001"));
    auto* fl = new QFormLayout(f17);
    QPushButton* postPick = dotsButton(this, QStringLiteral("K4_PROF_PICK"), tr("Посади"), [this] { pickForm17Post(); });
    fl->addRow(tr("Посада з класиф."), FieldLine(display(QStringLiteral("K4_PROF_NAME")), {postPick}));
    fl->addRow(tr("Спеціальність"),
               lookup(QStringLiteral("DIC_SPEC_ID"), QStringLiteral("select dic_spec_id, nazva from dic_spec order by nazva")));
    fl->addRow(tr("Тип мед. персоналу"), display(QStringLiteral("DIC_MED_PRAC_NAME")));
    fl->addRow(tr("Категорія"),
               lookup(QStringLiteral("DIC_KATEG_ID"), QStringLiteral("select dic_kateg_id, nazva from dic_kateg order by prioritet")));
    QComboBox* autoBox = codeCombo(QStringLiteral("IS_AUTO"), {{QStringLiteral("1"), Yes}, {QStringLiteral("0"), No}});
    autoBox->setToolTip(tr("Автоматичний розрахунок"));
    connect(autoBox, &QComboBox::activated, this, &TFormReg_Kadr_PDEd::applyDependentStates);
    auto* compute = new QPushButton(tr("Розрахувать"));
    compute->setObjectName(QStringLiteral("ComputeButton"));
    connect(compute, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { computeForm17(); }); });
    fl->addRow(tr("Автомат. розрахунок"), FieldLine(autoBox, {compute}));
    left->addWidget(f17);

    auto* permit = new QGroupBox(tr("Вид на проживання"));
    auto* vl = new QFormLayout(permit);
    QComboBox* citizen = textCombo(QStringLiteral("GROMAD_UKR"), {Yes, No, QStringLiteral("-")});
    connect(citizen, &QComboBox::activated, this, [this] { RunGuarded(this, [this] { citizenshipChosen(); }); });
    vl->addRow(tr("Громадянст. України"), citizen);
    vl->addRow(tr("Вид на проживання"), textCombo(QStringLiteral("VID_NA_PROG"), {Yes, No, QStringLiteral("-")}));
    vl->addRow(tr("Номер довідки"), lineEdit(QStringLiteral("VID_NA_PROG_NOM_DOV"), 32));
    vl->addRow(tr("Ким видана довідка"), lineEdit(QStringLiteral("VID_NA_PROG_DOV_KIM"), 1000));
    vl->addRow(tr("Дата видачі довідки"), dateEdit(QStringLiteral("VID_NA_PROG_DOV_DATE")));
    vl->addRow(tr("Діє до:"), dateEdit(QStringLiteral("VID_NA_PROG_DOV_DO_DATE")));
    left->addWidget(permit);

    auto* house = new QGroupBox(tr("Житло"));
    auto* hl = new QFormLayout(house);
    QComboBox* housing = textCombo(QStringLiteral("GITLO"), {Yes, No});
    connect(housing, &QComboBox::activated, this, [this] { RunGuarded(this, [this] { housingChosen(); }); });
    hl->addRow(tr("Наявність житла"), housing);
    hl->addRow(tr("Вид ж-ла для незаб."),
               lookup(QStringLiteral("DIC_GITLO_ID"), QStringLiteral("select dic_gitlo_id, nazva from dic_gitlo order by dic_gitlo_id")));
    hl->addRow(tr("На обліку з:"), dateEdit(QStringLiteral("NA_OBLIKU_Z_DATE")));
    hl->addRow(tr("№ розпорядження"), lineEdit(QStringLiteral("HOUSE_ORDER_NUMBER"), 32));
    hl->addRow(tr("Дата розп. викон."), dateEdit(QStringLiteral("HOUSE_ORDER_DATE")));
    left->addWidget(house);
    left->addStretch();

    // the two addresses, each with its own picker
    for (const auto& [prefix, caption] : {std::pair{"ADRES", QT_TR_NOOP("Місце проживання")},
                                          std::pair{"PROP", QT_TR_NOOP("Місце реєстрації (прописки)")}}) {
        const QString p = QString::fromLatin1(prefix);
        auto* group = new QGroupBox(tr(caption));
        auto* gl = new QFormLayout(group);
        QPushButton* b = dotsButton(this, p + QStringLiteral("_PICK"), tr("Населений пункт"), [this, p] { pickSettlement(p); });
        const auto placeName = [&](const QString& name) {
            QLineEdit* e = display(name);
            shownBy(e, b);
            return e;
        };
        gl->addRow(tr("Область, місто респ. підп."), placeName(p + QStringLiteral("_REGION_NAME")));
        gl->addRow(tr("Р-н, міс.об.п."), placeName(p + QStringLiteral("_DISTRICT_NAME")));
        gl->addRow(tr("Населений пункт"), FieldLine(placeName(p + QStringLiteral("_DIC_NAS_PUNKT_ID")), {b}));
        auto* a = new QHBoxLayout;
        QLineEdit* ind = lineEdit(p + QStringLiteral("_IND"), 10);
        ind->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), ind));
        ind->setMaximumWidth(70);
        a->addWidget(ind);
        QLineEdit* text = lineEdit(p == QStringLiteral("PROP") ? QStringLiteral("PROPISKA") : QStringLiteral("ADRES"), 1000);
        if (p == QStringLiteral("PROP"))
            connect(text, &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::registrationTextLeft);
        a->addWidget(text, 1);
        gl->addRow(tr("Індекс, адреса"), a);
        right->addWidget(group);
    }

    auto* svid = new QGroupBox(tr("Свідоцтво про соціальне страхування"));
    auto* sl = new QHBoxLayout(svid);
    sl->addWidget(new QLabel(tr("Свідотство:")));
    sl->addWidget(new QLabel(tr("серія, №")));
    sl->addWidget(lineEdit(QStringLiteral("SVID_SER"), 10));
    QLineEdit* svidNom = lineEdit(QStringLiteral("SVID_NOM"), 20);
    svidNom->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), svidNom));
    sl->addWidget(svidNom);
    sl->addWidget(new QLabel(tr("дата видачі ")));
    sl->addWidget(dateEdit(QStringLiteral("SVID_DATE")));
    right->addWidget(svid);

    auto* p2 = new QGroupBox(tr("Дані для форми П2 з останнього місця роботи"));
    auto* p2l = new QFormLayout(p2);
    auto* lastJob = new QLabel(tr("Останнє місце роб."));
    lastJob->setToolTip(tr("Останнє місце роботи"));
    p2l->addRow(lastJob, lineEdit(QStringLiteral("P2_LAST_JOB"), 1000));
    p2l->addRow(tr("Дата звільнення"), dateEdit(QStringLiteral("P2_LAST_JOB_DISMISS_DATE")));
    p2l->addRow(tr("Остання посада"), lineEdit(QStringLiteral("P2_LAST_POST"), 1000));
    p2l->addRow(tr("Причина звільнення"), lineEdit(QStringLiteral("P2_DISMISS_REASON"), 1000));
    right->addWidget(p2);

    auto* contacts = new QFormLayout;
    m_printWork = new QCheckBox(tr("Виводити у телефонний довідник робочий номер"));
    m_printWork->setObjectName(QStringLiteral("PRINTWORKPHONE"));
    m_printHome = new QCheckBox(tr("домашній номер"));
    m_printHome->setObjectName(QStringLiteral("PRINTHOMEPHONE"));
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(m_printWork);
    ticks->addWidget(m_printHome);
    contacts->addRow(ticks);
    contacts->addRow(tr("Електронна пошта"), lineEdit(QStringLiteral("EMAIL"), 100));
    contacts->addRow(tr("Післядипломне навчання"),
                     codeCombo(QStringLiteral("AFTEREDU"), {{QStringLiteral("0"), QStringLiteral("-")},
                                                           {QStringLiteral("1"), tr("резидентура")},
                                                           {QStringLiteral("2"), tr("аспірантура")},
                                                           {QStringLiteral("3"), tr("докторантура")}}));
    right->addLayout(contacts);
    right->addStretch();
    saveButtons(page);
    return page;
}

QWidget* TFormReg_Kadr_PDEd::buildWorkBookPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("WorkBookHeader"));
    auto* hl = new QGridLayout(header);
    auto* book = new QGroupBox(tr("Трудова книжка"));
    auto* bl = new QFormLayout(book);
    bl->addRow(tr("серія"), lineEdit(QStringLiteral("TRUD_SER"), 10));
    bl->addRow(tr("номер"), lineEdit(QStringLiteral("TRUD_NOM"), 20));
    bl->addRow(tr("дата видачі"), dateEdit(QStringLiteral("TRUD_DATE")));
    hl->addWidget(book, 0, 0, 2, 1);
    auto* hire = new QGroupBox(tr("Прийом "));
    auto* hil = new QFormLayout(hire);
    TDateEdit* hireDate = dateEdit(QStringLiteral("PRIN_DATE"));
    connect(hireDate, &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::showTotalExperience);
    hil->addRow(tr("дата"), hireDate);
    hil->addRow(tr("наказ №"), lineEdit(QStringLiteral("PRIN_NAKAZ_NOM"), 32));
    hil->addRow(tr("дата н-зу"), dateEdit(QStringLiteral("PRIN_NAKAZ_DATA")));
    hl->addWidget(hire, 0, 1, 2, 1);
    auto* dismissal = new QGroupBox(tr("Звільнення "));
    auto* dl = new QFormLayout(dismissal);
    dl->addRow(tr("дата"), dateEdit(QStringLiteral("ZVILN_DATA")));
    dl->addRow(tr("наказ №"), lineEdit(QStringLiteral("ZVILN_NAKAZ_NOM"), 32));
    dl->addRow(tr("дата н-зу"), dateEdit(QStringLiteral("ZVILN_NAKAZ_DATA")));
    hl->addWidget(dismissal, 0, 2, 2, 1);
    auto* total = new QGroupBox(tr("Загальний стаж роботи"));
    auto* tl = new QGridLayout(total);
    tl->addWidget(new QLabel(tr("на дату прийому:")), 0, 0);
    const std::pair<const char*, int> prior[] = {{"STAG_YEAR", 999}, {"STAG_MONTH", 11}, {"STAG_DAY", 31}};
    const char* units[] = {QT_TR_NOOP("років"), QT_TR_NOOP("місяців"), QT_TR_NOOP("днів")};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* e = lineEdit(QString::fromLatin1(prior[i].first), 3);
        e->setValidator(new QIntValidator(0, 999, e));
        const int maximum = prior[i].second;
        connect(e, &QLineEdit::editingFinished, this, [this, e, maximum] { priorServiceLeft(e, maximum); });
        e->setMaximumWidth(60);
        tl->addWidget(e, 0, 2 + 2 * i);
        tl->addWidget(new QLabel(tr(units[i])), 0, 3 + 2 * i);
    }
    tl->addWidget(new QLabel(tr("на дату:")), 1, 0);
    m_onDate = new TDateEdit;
    m_onDate->setObjectName(QStringLiteral("OnDateEdit"));
    connect(m_onDate, &QLineEdit::editingFinished, this, &TFormReg_Kadr_PDEd::showTotalExperience);
    tl->addWidget(m_onDate, 1, 1);
    QLineEdit** results[] = {&m_totalYears, &m_totalMonths, &m_totalDays};
    const char* names[] = {"TotalYears", "TotalMonths", "TotalDays"};
    for (int i = 0; i < 3; ++i) {
        *results[i] = display(QString::fromLatin1(names[i]));
        (*results[i])->setMaximumWidth(60);
        tl->addWidget(*results[i], 1, 2 + 2 * i);
        tl->addWidget(new QLabel(tr(units[i])), 1, 3 + 2 * i);
    }
    tl->setColumnStretch(8, 1);
    hl->addWidget(total, 2, 0, 1, 3);
    outer->addWidget(header);

    // the work-record book and the length of service, docked when the page shows
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("WorkBookBody"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(body, 1);
    saveButtons(page);
    return page;
}

} // namespace vc::personnel
