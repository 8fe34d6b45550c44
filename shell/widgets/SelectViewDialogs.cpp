#include "shell/widgets/SelectViewDialogs.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vc {

namespace {

const int kStatusBits[10] = {2, 4, 0, 0, 8, 128, 16, 0, 32, 64};
const int kMedPracBits[7] = {0, 2, 4, 8, 16, 32, 64};
const QString kPharmacistsSecondary = QStringLiteral("фармацевти (середня освіта)");
const QString kPharmacistsMark = QStringLiteral("FRMSER");

std::function<void()>& refilterHook() {
    static std::function<void()> h;
    return h;
}

// The numbers of a list "1,4,5" (DelimetedCondition's answer).
QList<int> codesOf(const QString& delimited) {
    QList<int> codes;
    for (const QString& s : delimited.split(QLatin1Char(','), Qt::SkipEmptyParts))
        codes << s.trimmed().toInt();
    return codes;
}

TFormSelectViewStatus*& sharedStatus() {
    static TFormSelectViewStatus* d = nullptr;
    return d;
}

// Rows of a dictionary query on the main connection, in a read transaction of their own.
template <class F>
void readRows(const QString& sql, F onRow) {
    db::Database& database = requireMainConnection();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(sql);
    q.execute();
    while (q.next())
        onRow(q);
    q.close();
    tr.commit();
}

} // namespace

// --- the common part

TFormSelectViewBase::TFormSelectViewBase(QWidget* parent, const QString& allName, const QList<Value>& values,
                                         const char* allBoxName)
    : TFParentEd(parent), m_allName(allName), m_values(values), m_allBoxName(allBoxName) {
    setModal(true);
}

QCheckBox* TFormSelectViewBase::addBox(const char* name, const QString& caption, const QString& hint) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        box->setToolTip(hint);
    return box;
}

void TFormSelectViewBase::buildBoxes() {
    auto* outer = new QVBoxLayout(this);
    m_allBox = addBox(m_allBoxName, tr("показувати всіх"), QString());
    m_allBox->setProperty("Tag", 1);
    outer->addWidget(m_allBox);
    for (const Value& v : m_values) {
        QCheckBox* box = addBox(v.boxName, QCoreApplication::translate("TFormSelectView", v.caption),
                                v.hint ? QCoreApplication::translate("TFormSelectView", v.hint) : QString());
        box->setProperty("Tag", v.bit);
        outer->addWidget(box);
        m_boxes.append(box);
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) { boxToggled(box, on); });
    }
    connect(m_allBox, &QCheckBox::toggled, this, [this](bool on) { allToggled(on); });
}

void TFormSelectViewBase::finishButtons() {
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    layout->addStretch(1);
    auto* row = new QHBoxLayout();
    m_ok = new QPushButton(tr("Вибрати"), this);
    m_ok->setObjectName(QStringLiteral("Button_Ok"));
    m_ok->setToolTip(QStringLiteral("F2"));
    auto* cancel = new QPushButton(tr("Скасувати"), this);
    cancel->setObjectName(QStringLiteral("Button_Cancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    row->addStretch(1);
    row->addWidget(m_ok);
    row->addWidget(cancel);
    row->addStretch(1);
    layout->addLayout(row);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QCheckBox* TFormSelectViewBase::ValueBox(int number) const {
    for (int i = 0; i < m_values.size(); ++i)
        if (m_values[i].number == number)
            return m_boxes.value(i);
    return nullptr;
}

quint16 TFormSelectViewBase::valueBits() const {
    quint16 bits = 0;
    for (const Value& v : m_values)
        bits |= quint16(v.bit);
    return bits;
}

namespace {

// The names the reference dictionaries give the statuses and the kinds of medical staff, and the
// lists' "all", shown in the interface's language.
[[maybe_unused]] const char* const kDictionaryNames[] = {
    QT_TRANSLATE_NOOP("TFormSelectView", "всі кадри"),
    QT_TRANSLATE_NOOP("TFormSelectView", "всі"),
    QT_TRANSLATE_NOOP("TFormSelectView", "тимч. відсутні працівники"),
    QT_TRANSLATE_NOOP("TFormSelectView", "тимчасово відсутні без ставки"),
    QT_TRANSLATE_NOOP("TFormSelectView", "звільнені працівники"),
};

QString shownName(const QString& stored) {
    return QCoreApplication::translate("TFormSelectView", stored.toUtf8().constData());
}

} // namespace

QString TFormSelectViewBase::ShownText(const QString& storedText) const {
    QStringList names = m_names.values();
    names << m_allName;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString text = storedText;
    for (const QString& n : names)
        if (!n.isEmpty() && shownName(n) != n)
            text.replace(n, shownName(n));
    return text;
}

QString TFormSelectViewBase::StoredText(const QString& shownText) const {
    QStringList names = m_names.values();
    names << m_allName;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return shownName(a).size() > shownName(b).size(); });
    QString text = shownText;
    for (const QString& n : names)
        if (!n.isEmpty() && shownName(n) != n)
            text.replace(shownName(n), n);
    return text;
}

quint16 TFormSelectViewBase::ParseNames(const QString& shown) const {
    const QString text = StoredText(shown);
    if (text == m_allName)
        return 255;
    QList<Value> byBit = m_values;
    std::sort(byBit.begin(), byBit.end(), [](const Value& a, const Value& b) { return a.bit < b.bit; });
    const QString search = SearchText(text);
    quint16 set = 0;
    for (const Value& v : byBit) {
        const QString name = nameOf(v.bit);
        if (!name.isEmpty() && search.contains(SearchName(name)))
            set |= quint16(v.bit);
    }
    return set;
}

QString TFormSelectViewBase::NamesText() const {
    if (m_set & 1)
        return m_allName;
    QList<Value> byBit = m_values;
    std::sort(byBit.begin(), byBit.end(), [](const Value& a, const Value& b) { return a.bit < b.bit; });
    QStringList names;
    for (const Value& v : byBit)
        if ((m_set & v.bit) && !nameOf(v.bit).isEmpty())
            names << nameOf(v.bit);
    return names.join(QStringLiteral(", "));
}

void TFormSelectViewBase::SetSet(quint16 set) {
    m_set = set;
    syncBoxes();
}

namespace {
template <class V>
QList<V> byNumber(QList<V> values) {
    std::sort(values.begin(), values.end(), [](const V& a, const V& b) { return a.number < b.number; });
    return values;
}
} // namespace

QString TFormSelectViewBase::PrefixedCondition() const {
    if (m_set & 1)
        return QString();
    QStringList terms;
    for (const Value& v : byNumber(m_values))
        if (m_set & v.bit)
            terms << u'(' + Term(v.number, true) + u')';
    return terms.isEmpty() ? QString() : u'(' + terms.join(QStringLiteral(" or ")) + u')';
}

QString TFormSelectViewBase::BareCondition() const {
    if (m_set & 1)
        return QString();
    QStringList terms;
    for (const Value& v : byNumber(m_values))
        if (m_set & v.bit)
            terms << Term(v.number, false);
    return terms.isEmpty() ? QString() : u'(' + terms.join(QStringLiteral(" or ")) + u')';
}

QString TFormSelectViewBase::DelimitedIds() const {
    if (m_set & 1)
        return QString();
    QStringList ids;
    for (const Value& v : byNumber(m_values))
        if (m_set & v.bit)
            ids << QString::number(v.number);
    return ids.join(u',');
}

void TFormSelectViewBase::syncBoxes() {
    m_syncing = true;
    for (QCheckBox* box : m_boxes)
        box->setChecked(m_set & box->property("Tag").toInt());
    m_allBox->setChecked(m_set & 1);
    m_syncing = false;
}

void TFormSelectViewBase::boxToggled(QCheckBox* box, bool on) {
    if (m_syncing)
        return;
    const quint16 bit = quint16(box->property("Tag").toInt());
    if (on) {
        m_set |= bit;
        if ((m_set & valueBits()) == valueBits() && !m_allBox->isChecked())
            m_allBox->setChecked(true);
    } else {
        m_set &= quint16(~bit);
        if ((m_set & 1) && m_allBox->isChecked())
            m_allBox->setChecked(false);
    }
}

void TFormSelectViewBase::allToggled(bool on) {
    if (m_syncing)
        return;
    if (on) {
        m_set = 255;
    } else {
        if (m_set == 255)
            m_set = 0;
        else
            m_set &= quint16(~1);
    }
    syncBoxes();
}

void TFormSelectViewBase::SetStaticList(QComboBox* names) const {
    if (!names)
        return;
    QStringList items;
    for (int i = 0; i < names->count(); ++i)
        items << names->itemText(i);
    const QString current = names->currentText();
    // Appended when missing, then exchanged into its place.
    auto place = [&items](const QString& text, int position) {
        int found = int(items.indexOf(text));
        if (found < 0) {
            items.append(text);
            found = int(items.size()) - 1;
        }
        if (found != position && position < items.size())
            items.swapItemsAt(found, position);
    };
    place(shownName(m_allName), 0);
    QList<Value> byBit = m_values;
    std::sort(byBit.begin(), byBit.end(), [](const Value& a, const Value& b) { return a.bit < b.bit; });
    int position = 1;
    for (const Value& v : byBit) {
        if (!nameOf(v.bit).isEmpty())
            place(shownName(nameOf(v.bit)), position);
        ++position;
    }
    const QSignalBlocker block(names);
    names->clear();
    names->addItems(items);
    names->setCurrentIndex(names->findText(current));
}

void TFormSelectViewBase::SetList(QComboBox* names) const {
    if (!names)
        return;
    SetStaticList(names);
    const QString text = ShownText(NamesText());
    if (!text.isEmpty() && names->findText(text) < 0) {
        if (names->count() > 15) {
            const int all = names->findText(shownName(m_allName));
            if (all >= 0 && all + 1 < names->count())
                names->removeItem(all + 1);
        }
        names->addItem(text);
    }
    names->setCurrentIndex(text.isEmpty() ? -1 : names->findText(text));
    names->setToolTip(text);
}

void TFormSelectViewBase::showEvent(QShowEvent* e) {
    TFParentEd::showEvent(e);
    syncBoxes();
}

void TFormSelectViewBase::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (m_ok && m_ok->isEnabled())
            m_ok->click();
        e->accept();
        return;
    }
    TFParentEd::keyPressEvent(e);
}

// --- statuses

TFormSelectViewStatus::TFormSelectViewStatus(QWidget* parent)
    : TFormSelectViewBase(parent, QStringLiteral("всі кадри"),
                          {
                              {0, 2, "CheckStatus0", QT_TRANSLATE_NOOP("TFormSelectView", "основні працівники"), nullptr},
                              {1, 4, "CheckStatus1", QT_TRANSLATE_NOOP("TFormSelectView", "зовнішні сумісники"), nullptr},
                              {4, 8, "CheckStatus4",
                               QT_TRANSLATE_NOOP("TFormSelectView", "тимчасово відсутні (декретна відпустка, тощо)"), nullptr},
                              {5, 128, "CheckStatus5",
                               QT_TRANSLATE_NOOP("TFormSelectView", "тимчасово відсутні зовнішні сумісники"), nullptr},
                              {6, 16, "CheckStatus6", QT_TRANSLATE_NOOP("TFormSelectView", "працюючі декретниці"), nullptr},
                              {8, 32, "CheckStatus8", QT_TRANSLATE_NOOP("TFormSelectView", "кандидати"), nullptr},
                              {9, 64, "CheckStatus9", QT_TRANSLATE_NOOP("TFormSelectView", "звільнені"), nullptr},
                          },
                          "CheckStatus10") {
    setObjectName(QStringLiteral("FormSelectViewStatus"));
    setWindowTitle(tr("Статус працівників"));
    buildBoxes();
    m_innerLine = new QFrame(this);
    m_innerLine->setObjectName(QStringLiteral("Bevel2"));
    m_innerLine->setFrameShape(QFrame::HLine);
    m_inner = new QCheckBox(tr("внутрішні сумісники"), this);
    m_inner->setObjectName(QStringLiteral("cbInnerJoinWorker"));
    layout()->addWidget(m_innerLine);
    layout()->addWidget(m_inner);
    finishButtons();
    ReadNames();
    SetSet(2);
}

int TFormSelectViewStatus::StatusBit(int status) { return status >= 0 && status <= 9 ? kStatusBits[status] : 0; }

void TFormSelectViewStatus::ReadNames() {
    readRows(QStringLiteral("select dic_stan_zapisi_id, nazva, nazva2, nazva3, help from dic_stan_zapisi "
                            "order by dic_stan_zapisi_id"),
             [this](db::Query& q) {
                 const QVariant id = q.value(QStringLiteral("dic_stan_zapisi_id"));
                 const int n = id.toInt();
                 if (!id.isValid() || n < 0 || n > 9)
                     return;
                 if (const int bit = StatusBit(n))
                     setName(bit, q.asString(QStringLiteral("nazva3")).trimmed());
                 if (QCheckBox* box = findChild<QCheckBox*>(QStringLiteral("CheckStatus") + QString::number(n)))
                     box->setToolTip(q.asString(QStringLiteral("help")));
             });
    setName(1, QStringLiteral("всі кадри"));
}

QString TFormSelectViewStatus::Term(int number, bool prefixed) const {
    const QString prefix = prefixed ? (TableName.isEmpty() ? QStringLiteral("k_pd") : TableName) + u'.' : QString();
    return prefix + QStringLiteral("DIC_STAN_ZAPISI_ID + 0 = ") + QString::number(number);
}

void TFormSelectViewStatus::showEvent(QShowEvent* e) {
    TFormSelectViewBase::showEvent(e);
    m_inner->setVisible(FExtended);
    m_innerLine->setVisible(FExtended);
    setFixedHeight(FExtended ? 386 : 342);
}

bool TFormSelectViewStatus::AddToStanZapisi(QComboBox* names, const QString& names_text, int dic_stan_zapisi_id) {
    SetStatus(names_text);
    const int bit = StatusBit(dic_stan_zapisi_id);
    if (bit && (Set() & bit))
        return false;
    SetSet(quint16(Set() | bit));
    SetList(names);
    if (refilterHook())
        refilterHook()();
    return true;
}

QString TFormSelectViewStatus::Select(const QString& anames, bool aext, QWidget* parent) {
    TFormSelectViewStatus dialog(parent);
    dialog.FExtended = aext;
    dialog.SetStatus(anames);
    if (dialog.exec() != QDialog::Accepted)
        return anames;
    return dialog.StatusText();
}

QString TFormSelectViewStatus::Condition(const QString& anames, const QString&, const QString& atable) {
    TFormSelectViewStatus dialog;
    dialog.TableName = atable;
    dialog.SetStatus(anames);
    return dialog.viewStatusSQL();
}

QString TFormSelectViewStatus::DelimetedCondition(const QString& anames) {
    TFormSelectViewStatus dialog;
    dialog.SetStatus(anames);
    return dialog.DelimitedIds();
}

QList<int> TFormSelectViewStatus::Codes(const QString& anames) { return codesOf(DelimetedCondition(anames)); }

TFormSelectViewStatus* TFormSelectViewStatus::FormSelectViewStatus() { return sharedStatus(); }

void TFormSelectViewStatus::FreeFormSelectViewStatus() {
    delete sharedStatus();
    sharedStatus() = nullptr;
}

bool TFormSelectViewStatus::AddWorkerStatus(QComboBox* anames, const QString& anamestext, int astatus) {
    if (!sharedStatus())
        sharedStatus() = new TFormSelectViewStatus();
    return sharedStatus()->AddToStanZapisi(anames, anamestext, astatus);
}

void TFormSelectViewStatus::SetRefilterHook(std::function<void()> hook) { refilterHook() = std::move(hook); }

// --- staff types

TFormSelectViewMedPrac::TFormSelectViewMedPrac(QWidget* parent)
    : TFormSelectViewBase(
          parent, QStringLiteral("всі"),
          {
              {1, 2, "CheckMedPrac1", QT_TRANSLATE_NOOP("TFormSelectView", "лікарі"),
               QT_TRANSLATE_NOOP("TFormSelectView", "показувати лікарів")},
              {2, 4, "CheckMedPrac2", QT_TRANSLATE_NOOP("TFormSelectView", "середній медперсонал"),
               QT_TRANSLATE_NOOP("TFormSelectView", "показувати середній медперсонал")},
              {3, 8, "CheckMedPrac3", QT_TRANSLATE_NOOP("TFormSelectView", "молодший медперсонал"),
               QT_TRANSLATE_NOOP("TFormSelectView", "показувати молодший медперсонал")},
              {4, 16, "CheckMedPrac4", QT_TRANSLATE_NOOP("TFormSelectView", "фармацевти"),
               QT_TRANSLATE_NOOP("TFormSelectView", "показувати провізорів")},
              {5, 32, "CheckMedPrac5", QT_TRANSLATE_NOOP("TFormSelectView", "фармацевти (середня освіта)"),
               QT_TRANSLATE_NOOP("TFormSelectView", "показувати фармацевтів")},
              {6, 64, "CheckMedPrac6", QT_TRANSLATE_NOOP("TFormSelectView", "інші"),
               QT_TRANSLATE_NOOP("TFormSelectView", "показувати інший персонал")},
          },
          "CheckMedPrac10") {
    setObjectName(QStringLiteral("FormSelectViewMedPrac"));
    setWindowTitle(tr("Тип мед. персоналу"));
    buildBoxes();
    finishButtons();
    ReadNames();
    SetSet(0);
}

int TFormSelectViewMedPrac::MedPracBit(int type) { return type >= 0 && type <= 6 ? kMedPracBits[type] : 0; }

void TFormSelectViewMedPrac::ReadNames() {
    readRows(QStringLiteral("select * from dic_med_prac order by prioritet, dic_med_prac_id"), [this](db::Query& q) {
        const QVariant id = q.value(QStringLiteral("dic_med_prac_id"));
        const int n = id.toInt();
        if (!id.isValid() || n < 0 || n > 6)
            return;
        if (const int bit = MedPracBit(n))
            setName(bit, q.asString(QStringLiteral("nazva")).trimmed());
    });
    setName(1, QStringLiteral("всі"));
}

QString TFormSelectViewMedPrac::Term(int number, bool prefixed) const {
    if (!prefixed)
        return QStringLiteral("dic_med_prac_id = ") + QString::number(number);
    const QString prefix = (TableName.isEmpty() ? QStringLiteral("k_pd") : TableName) + u'.';
    return prefix + id_name + QStringLiteral(" = ") + QString::number(number);
}

QString TFormSelectViewMedPrac::SearchText(const QString& text) const {
    QString t = text;
    t.replace(kPharmacistsSecondary, kPharmacistsMark, Qt::CaseInsensitive);
    return t;
}

QString TFormSelectViewMedPrac::SearchName(const QString& name) const {
    return name == kPharmacistsSecondary ? kPharmacistsMark : name;
}

QString TFormSelectViewMedPrac::Select(const QString& anames, QWidget* parent) {
    TFormSelectViewMedPrac dialog(parent);
    dialog.SetMedPrac(anames);
    if (dialog.exec() != QDialog::Accepted)
        return anames;
    return dialog.MedTypeText();
}

QString TFormSelectViewMedPrac::Condition(const QString& anames, const QString& afield, const QString& atable) {
    TFormSelectViewMedPrac dialog;
    dialog.TableName = atable;
    dialog.id_name = afield;
    dialog.SetMedPrac(anames);
    return dialog.viewMedPracSQL();
}

QString TFormSelectViewMedPrac::DelimetedCondition(const QString& anames) {
    TFormSelectViewMedPrac dialog;
    dialog.SetMedPrac(anames);
    return dialog.DelimitedIds();
}

QList<int> TFormSelectViewMedPrac::Codes(const QString& anames) { return codesOf(DelimetedCondition(anames)); }

} // namespace vc

#include "moc_SelectViewDialogs.cpp"
