#include "personnel/card/ui/CardEditor.h"
#include "personnel/card/ui/CardEditorParts.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/attachments/Attachments.h"
#include "personnel/attachments/ui/ImagesForm.h"
#include "personnel/card/ui/LockedControls.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/cardtabs/ui/ScienceTabForms.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/ui/PersonnelWindows.h"
#include "personnel/workhistory/ui/WorkHistoryTabs.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DataWords.h"
#include "shell/forms/WorkingDate.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace vc::personnel {

namespace cardwindow {

const QList<TCardPageDef>& CardPages() {
    static const QList<TCardPageDef> pages{
        {"REG_KADR_PD", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Паспортні дані"), -1, ""},
        {"REG_RODYNA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Склад сім'ї"), int(TIniSetting::isShowTab_REG_RODYNA), "TFormReg_Rodyna"},
        {"REG_KADR_OBRAZ", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Освіта"), -1, "TFormReg_Kadr_Obraz"},
        {"REG_KADR_KVAL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Кваліфікація"), -1, "TFormReg_Kadr_Kval"},
        {"REG_KADR_ATTEST", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Атестація, кваліфік."), -1, "TFormReg_Kadr_Attest"},
        {"REG_KADR_KATEG", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Категорії, пенсії"), int(TIniSetting::isShowTab_REG_KADR_KATEG), "TFormReg_Kadr_Kateg"},
        {"ZVIT", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Додаткові відомості"), -1, ""},
        {"REG_KADR_RABOTA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Посади"), -1, "TPostsForm"},
        {"REG_KADR_OPL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Оплата праці"), int(TIniSetting::isShowTab_REG_KADR_OPL), "TFormReg_Kadr_Opl"},
        {"REG_KADR_VIDP", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Відпустки"), int(TIniSetting::isShowTab_REG_KADR_VIDP), "TVacationsForm"},
        {"REG_KADR_NEPRAC", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Відсутність на р.місті"), int(TIniSetting::isShowTab_REG_KADR_NEPRAC), "TFormReg_Kadr_Neprac"},
        {"REG_KADR_GOL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Головний спеціаліст"), int(TIniSetting::isShowTab_REG_KADR_GOL), "TFormReg_Kadr_Gol"},
        {"REG_KADR_DERG", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Держслужба"), int(TIniSetting::isShowTab_REG_KADR_DERG), "TFormReg_Kadr_Derg"},
        {"REG_KADR_TRUD", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Трудова книжка, стаж"), -1, ""},
        {"REG_KADR_VIYSK", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Військовий облік"), int(TIniSetting::isShowTab_REG_KADR_VIYSK), "TFormReg_Kadr_Viysk"},
        {"REG_KADR_LICENS", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Ліцензія"), int(TIniSetting::isShowTab_REG_KADR_LICENS), "TFormReg_Kadr_Licens"},
        {"REG_KADR_NAGOROD", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Нагороди, відзнаки"), int(TIniSetting::isShowTab_REG_KADR_NAGOROD), "TFormReg_Kadr_Nagorod"},
        {"REG_KADR_VCHEN", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Наук. ступ., вчене зв."), int(TIniSetting::isShowTab_REG_KADR_VCHEN), "TFormReg_Kadr_Vchen"},
        {"REG_KADR_VIBIR", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Виборні органи"), int(TIniSetting::isShowTab_REG_KADR_VIBIR), "TFormReg_Kadr_Vibir"},
        {"REG_KADR_MOVA", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Іноземні мови"), int(TIniSetting::isShowTab_REG_KADR_MOVA), "TFormReg_Kadr_Mova"},
        {"REG_KADR_PRIZV", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Зміна прізвища"), int(TIniSetting::isShowTab_REG_KADR_PRIZV), "TFormReg_Kadr_Prizv"},
        {"REG_Images", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Прикріплені файли"), int(TIniSetting::isShowTab_REG_IMAGES), "TImagesForm"},
    };
    return pages;
}

} // namespace cardwindow

using namespace cardwindow;

TFormReg_Kadr_PDEd::TFormReg_Kadr_PDEd(db::Database& database, QWidget* parent) : TFParentEd(parent), m_db(database) {
    setObjectName(QStringLiteral("TFormReg_Kadr_PDEd"));
    setWindowTitle(tr("Кадри"));
    build();
    resize(992, 650);
    setMinimumSize(900, 600);
}

namespace {

// The cards being shown, the innermost last.
QList<QPointer<TFormReg_Kadr_PDEd>>& shownCards() {
    static QList<QPointer<TFormReg_Kadr_PDEd>> cards;
    return cards;
}

} // namespace

TFormReg_Kadr_PDEd::~TFormReg_Kadr_PDEd() { shownCards().removeAll(this); }

TFormReg_Kadr_PDEd* TFormReg_Kadr_PDEd::Current() {
    auto& cards = shownCards();
    cards.removeAll(nullptr);
    return cards.isEmpty() ? nullptr : cards.last().data();
}

QDate TFormReg_Kadr_PDEd::ShownBirthDate() const {
    if (QWidget* page = Page(QStringLiteral("REG_KADR_PD")))
        if (auto* birth = page->findChild<TDateEdit*>(QStringLiteral("NARODG_DATE")); birth && !birth->isWrong())
            return birth->date();
    return m_card.date("NARODG_DATE");
}

db::DataSet* TFormReg_Kadr_PDEd::workerRow() {
    if (!m_workerRow) {
        m_workerRowTr = std::make_unique<db::Transaction>(m_db, db::TransactionParams::readOnly());
        m_workerRow = std::make_unique<db::DataSet>(m_db, *m_workerRowTr);
    }
    refreshWorkerRow();
    return m_workerRow.get();
}

void TFormReg_Kadr_PDEd::refreshWorkerRow() {
    if (!m_workerRow)
        return;
    const TWorkerKey k = m_card.key();
    const QDate birth = ShownBirthDate();
    QString surname = m_card.value("PRIZVISCHE").toString();
    if (QWidget* page = Page(QStringLiteral("REG_KADR_PD")))
        if (auto* box = page->findChild<QLineEdit*>(QStringLiteral("PRIZVISCHE")))
            surname = box->text();
    m_workerRow->close();
    m_workerRow->setSelect(QStringLiteral("select cast(:r as integer) as dic_oblast_id, cast(:g as integer) as gruppa, "
                                          "cast(:t as integer) as territoriy, cast(:u as integer) as nom_ustan, "
                                          "cast(:w as integer) as reg_kadr_pd_id, cast(:b as date) as narodg_date, "
                                          "cast(:p as varchar(120)) as prizvische from rdb$database"),
                           {{QStringLiteral("r"), k.Institution.Region},
                            {QStringLiteral("g"), k.Institution.Group},
                            {QStringLiteral("t"), k.Institution.Territory},
                            {QStringLiteral("u"), k.Institution.Institution},
                            {QStringLiteral("w"), k.Worker},
                            {QStringLiteral("b"), birth.isValid() ? QVariant(birth) : QVariant()},
                            {QStringLiteral("p"), surname}});
    m_workerRowTr->startIfNeeded();
    m_workerRow->open();
}

void TFormReg_Kadr_PDEd::hideEvent(QHideEvent* e) {
    shownCards().removeAll(this);
    TFParentEd::hideEvent(e);
}

// ---------------------------------------------------------------- values

void TFormReg_Kadr_PDEd::pushAll() {
    for (auto it = m_bound.cbegin(); it != m_bound.cend(); ++it) {
        const QVariant v = m_card.value(it.key());
        QWidget* w = it.value();
        const QSignalBlocker block(w);
        if (auto* d = qobject_cast<TDateEdit*>(w)) {
            d->setDate(dateOfValue(v));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(plainText(v));
            e->setCursorPosition(0);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (m_codes.contains(it.key()) || c->property("vcLookupSql").isValid()) {
                int i = -1;
                for (int k = 0; k < c->count(); ++k)
                    if (sameShown(c->itemData(k), v))
                        i = k;
                c->setCurrentIndex(i);
            } else {
                // a data word is found by the word stored, shown in the interface's language
                RelabelDataWordItems(c);
                int i = plainText(v).isEmpty() ? -1 : c->findData(plainText(v));
                if (i < 0)
                    i = c->findText(plainText(v));
                if (i < 0 && !plainText(v).isEmpty()) {
                    c->addItem(plainText(v));
                    i = c->count() - 1;
                }
                c->setCurrentIndex(i);
            }
        }
    }
    if (m_printHome) {
        m_printHome->setChecked(m_card.value("PRINTHOMEPHONE").toInt() == 1);
        m_printWork->setChecked(m_card.value("PRINTWORKPHONE").toInt() == 1);
    }
    showAddressNames();
    // the names of form 17 are read for the additional page when it is the page shown
    if (m_pages->currentWidget() == Page(QStringLiteral("ZVIT")))
        showForm17Names();
    showTotalExperience();
    showSummary();
    applyDependentStates();
}

void TFormReg_Kadr_PDEd::pullFrom(QWidget* page) {
    if (!page || m_restricted)
        return;
    for (auto it = m_bound.cbegin(); it != m_bound.cend(); ++it) {
        QWidget* w = it.value();
        if (!page->isAncestorOf(w) || w->property(kReadOnly).toBool())
            continue;
        const QString column = it.key();
        const QVariant now = m_card.value(column);
        if (auto* d = qobject_cast<TDateEdit*>(w)) {
            if (d->isWrong())
                continue; // a date being typed wrongly stays in the edit; the checks report it
            if (d->date() != dateOfValue(now))
                m_card.set(column, d->date());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->text() != plainText(now))
                m_card.set(column, e->text());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (m_codes.contains(column) || c->property("vcLookupSql").isValid()) {
                // a code the list does not hold stays as it is
                if (c->currentIndex() < 0)
                    continue;
                const QVariant chosen = c->currentData();
                if (!sameShown(chosen, now))
                    m_card.set(column, chosen);
            } else if (const QString chosen = c->currentData().isValid() ? c->currentData().toString() : c->currentText();
                       chosen != plainText(now)) {
                m_card.set(column, chosen);
            }
        }
    }
    if (page->objectName() == QStringLiteral("ZVIT") && m_printHome) {
        // the phone-directory ticks are written only when they differ from the row
        const int home = m_printHome->isChecked() ? 1 : 0, work = m_printWork->isChecked() ? 1 : 0;
        if (m_card.value("PRINTHOMEPHONE").toInt() != home)
            m_card.set("PRINTHOMEPHONE", home);
        if (m_card.value("PRINTWORKPHONE").toInt() != work)
            m_card.set("PRINTWORKPHONE", work);
    }
}

void TFormReg_Kadr_PDEd::pullCurrent() { pullFrom(m_pages->currentWidget()); }

void TFormReg_Kadr_PDEd::fillDictionaries(QWidget* scope, bool again) {
    db::Transaction t(m_db, db::TransactionParams::readOnly());
    t.start();
    for (auto it = m_bound.cbegin(); it != m_bound.cend(); ++it) {
        auto* c = qobject_cast<QComboBox*>(it.value());
        if (!c || !c->property("vcLookupSql").isValid() || (c->count() > 0 && !again) || (scope && !scope->isAncestorOf(c)))
            continue;
        // the marital statuses are those of the worker's sex (fillMaritalStatuses)
        if (it.key() == QStringLiteral("DIC_ROD_STAN_ID"))
            continue;
        db::Query q(m_db, t);
        q.setKeepPrepared(true); // the same lists for every card opened
        q.prepare(c->property("vcLookupSql").toString());
        q.execute();
        QList<std::pair<QString, QVariant>> items;
        while (q.next())
            items.append({q.value(1).toString().trimmed(), q.value(0)});
        // a list read again for the next worker is rebuilt only when it changed
        bool same = c->count() == items.size() + 1;
        for (int i = 0; same && i < items.size(); ++i)
            same = c->itemText(i + 1) == items[i].first && c->itemData(i + 1) == items[i].second;
        if (same)
            continue;
        const QSignalBlocker block(c);
        c->clear();
        c->addItem(QString(), QVariant()); // nothing chosen
        for (const auto& [shown, stored] : std::as_const(items))
            c->addItem(shown, stored);
    }
    t.commit();
}

// ---------------------------------------------------------------- opening

void TFormReg_Kadr_PDEd::OpenCard(const TWorkerKey& key) {
    TCardRecord card = LoadCard(m_db, key);
    prepareRefill();
    m_card = std::move(card);
    m_modified = false;
}

void TFormReg_Kadr_PDEd::StartNewCard(const TInstitutionKey& institution) {
    TCardRecord card = NewCard(m_db, institution);
    prepareRefill();
    m_card = std::move(card);
    m_modified = false;
}

void TFormReg_Kadr_PDEd::prepareRefill() {
    if (!property("vcFilled").toBool() || isVisible())
        return; // never shown (nothing to empty), or being shown (the row alone changes)
    releaseDocked();
    // the notes of pages that showed no docked window
    for (QWidget* note : m_pages->findChildren<QWidget*>(QStringLiteral("NotBuiltNote")))
        delete note;
    // the edits a restricted view or a post took out of the binding, bound again as they were
    for (const TDetached& d : std::as_const(m_detached)) {
        if (!d.widget)
            continue;
        d.widget->setProperty(kReadOnly, false);
        if (auto* e = qobject_cast<QLineEdit*>(d.widget.data())) {
            e->setInputMask(d.inputMask);
            e->setMaxLength(d.maxLength);
            e->setReadOnly(d.readOnly);
            e->setAlignment(d.alignment);
            if (QAction* calendar = e->findChild<QAction*>(QStringLiteral("CalendarAction")))
                calendar->setVisible(true);
        }
        d.widget->setMinimumWidth(d.minimumWidth);
        d.widget->setMaximumWidth(d.maximumWidth);
        SetLocked(d.widget, d.locked);
        d.widget->setEnabled(!d.disabled);
    }
    if (!m_detached.isEmpty()) {
        m_detached.clear();
        m_bound.clear();
        for (const auto& [column, w] : std::as_const(m_allBound))
            m_bound.insert(column, w);
    }
    // what a restricted view made read-only or disabled besides the hidden edits
    for (const TViewOnly& v : std::as_const(m_viewOnly)) {
        if (!v.widget)
            continue;
        if (!v.readOnly)
            v.widget->setEnabled(v.before);
        else if (auto* e = qobject_cast<QLineEdit*>(v.widget.data()))
            e->setReadOnly(v.before);
        else if (auto* t = qobject_cast<QPlainTextEdit*>(v.widget.data()))
            t->setReadOnly(v.before);
        else if (auto* t = qobject_cast<QTextEdit*>(v.widget.data()))
            t->setReadOnly(v.before);
        else if (auto* b = qobject_cast<QAbstractSpinBox*>(v.widget.data()))
            b->setReadOnly(v.before);
    }
    m_viewOnly.clear();
    m_idCard->setEnabled(true);
    for (QPushButton* b : std::as_const(m_saveButtons))
        b->setEnabled(true);
    QWidget* passport = Page(QStringLiteral("REG_KADR_PD"));
    for (const char* name : {"ADRES_DIC_NAS_PUNKT_ID", "PermitButton", "HousingButton"})
        if (auto* b = passport->findChild<QPushButton*>(QString::fromLatin1(name)))
            b->setEnabled(true);
    // a text list holds only its own items again (a value it lacked was added to show it)
    for (QComboBox* c : findChildren<QComboBox*>())
        if (const QVariant items = c->property("vcItems"); items.isValid() && c->count() != items.toStringList().size()) {
            const QSignalBlocker block(c);
            c->clear();
            AddDataWordItems(c, items.toStringList());
        }
    // the later pages built for the previous worker read their lists again when they show
    for (const char* name : {"ZVIT", "REG_KADR_TRUD"})
        if (QWidget* page = Page(QString::fromLatin1(name)); !page->property(kUnbuilt).toBool()) {
            page->setProperty(kStaleLists, true);
            for (const char* shown : {"K4_PROF_NAME", "DIC_MED_PRAC_NAME"})
                if (auto* e = page->findChild<QLineEdit*>(QString::fromLatin1(shown)))
                    e->clear();
        }
    m_postKey = {};
    m_restricted = false;
    setProperty("vcFilled", false);
    setProperty("vcShown", false);
    setProperty("vcRefill", true);
}

void TFormReg_Kadr_PDEd::releaseDocked() {
    for (QWidget* docked : std::as_const(m_docked)) {
        if (!docked)
            continue;
        noteTabChanges(docked);
        docked->close();
        docked->deleteLater();
    }
    m_docked.clear();
}

void TFormReg_Kadr_PDEd::done(int result) {
    TFParentEd::done(result);
    // a closed card keeps nothing open in the database: its docked windows go, its worker's row
    // is read again when the card shows next
    releaseDocked();
    if (m_workerRow) {
        m_workerRow->close();
        if (m_workerRowTr->isActive())
            m_workerRowTr->commit();
    }
}

void TFormReg_Kadr_PDEd::detach(const QString& column, QWidget* w) {
    auto* e = qobject_cast<QLineEdit*>(w);
    m_detached.append({w, w->testAttribute(Qt::WA_ForceDisabled), e && e->isReadOnly(), IsLocked(w), e ? e->maxLength() : 0,
                       e ? e->inputMask() : QString(), w->minimumWidth(), w->maximumWidth(),
                       e ? e->alignment() : Qt::Alignment()});
    m_bound.remove(column, w);
    w->setProperty(kReadOnly, true);
}

void TFormReg_Kadr_PDEd::fitScreen() {
    // at least as large as the pages ask, at most as large as the screen less the window's frame
    if (!screen())
        return;
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty())
        frame = QSize(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 2 * border);
    const QSize room = screen()->availableGeometry().size() - frame;
    resize(size().expandedTo(sizeHint()).boundedTo(room));
    const QRect available = screen()->availableGeometry();
    QRect r = frameGeometry();
    if (!available.contains(r)) {
        r.moveCenter(available.center());
        move(r.topLeft() - (frameGeometry().topLeft() - pos()));
    }
}

void TFormReg_Kadr_PDEd::hidePagesBySettings() {
    TSettings* settings = TSettings::GetInstance();
    QList<bool> shown;
    bool changed = false;
    for (int i = 0; i < CardPages().size(); ++i) {
        const int setting = CardPages()[i].setting;
        shown << (setting < 0 || settings->boolValue(TIniSetting(setting)));
        changed = changed || shown[i] != m_pages->isTabVisible(i);
    }
    // a refilled card whose pages show as they did keeps its tabs as they are measured
    if (changed) {
        const TCardTabBar::TBatch batch(m_pages->tabBar());
        for (int i = 0; i < shown.size(); ++i)
            m_pages->setTabVisible(i, shown[i]);
    }
    // the attachments page needs a taller window
    if (!m_pages->isTabVisible(CardPages().size() - 1) && height() == 700)
        resize(width(), 679);
    else if (m_pages->isTabVisible(CardPages().size() - 1) && height() < 700)
        resize(width(), 700);
}

void TFormReg_Kadr_PDEd::setVisible(bool visible) {
    // the first showing fills the card before the window is laid out and painted: it is laid out
    // once, at the size it shows with and with the texts it shows
    if (visible && !property("vcFilled").toBool()) {
        setProperty("vcFilled", true);
        RunGuarded(this, [this] { firstShow(); });
    }
    TFParentEd::setVisible(visible);
}

void TFormReg_Kadr_PDEd::showEvent(QShowEvent* e) {
    TFParentEd::showEvent(e);
    if (!shownCards().contains(this))
        shownCards().append(this);
    if (property("vcShown").toBool())
        return;
    setProperty("vcShown", true);
    RunGuarded(this, [this] {
        fitScreen(); // the window's frame is known now
        if (QWidget* tab = FieldEdit(QStringLiteral("TAB_NOM")))
            tab->setFocus();
    });
}

void TFormReg_Kadr_PDEd::firstShow() {
    if (property("vcRefill").toBool()) {
        // the lists are read again: another workstation may have changed them
        setProperty("vcRefill", false);
        fillDictionaries(Page(QStringLiteral("REG_KADR_PD")), true);
    } else {
        fillDictionaries();
    }
    fillMaritalStatuses();
    {
        const QSignalBlocker block(m_pages);
        m_pages->setCurrentIndex(0);
        m_current = 0;
    }
    hidePagesBySettings();
    fitScreen();
    ApplyAccessRights();
    // "ID-картка": a stored card whose passport has no series
    {
        const QSignalBlocker block(m_idCard);
        const QString series = m_card.text("PASPORT_SER").trimmed();
        m_idCard->setChecked(!m_card.inserting && (series.isEmpty() || series == QStringLiteral("-")));
        idCardToggled(m_idCard->isChecked());
    }
    if (m_onDate)
        m_onDate->setDate(vc::WorkingDate());
    if (m_postKey.Post > 0 && !m_card.inserting)
        bindToPost();
    pushAll();
    showPhoto();
    FillCaption();
}

void TFormReg_Kadr_PDEd::ApplyAccessRights() {
    m_restricted = false;
    if (const ISecurityRole* role = currentRoleProvider() ? currentRoleProvider()() : nullptr)
        m_restricted = !role->Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saView) &&
                       role->Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saRestrictedView);
    if (!m_restricted)
        return;
    lockRestrictedView();
    // (an address's postcode is part of the address)
    static const QStringList hidden{"IDENT_KOD", "NARODG_MISCE", "PROP_IND", "PROPISKA", "ADRES_IND", "ADRES", "PASPORT_SER", "PASPORT_ZAP",
                                    "PASPORT_VID_DATE", "PASPORT_VID_KIM", "PASPORT_NOM", "NARODG_DATE", "TEL", "TEL_MOB"};
    QWidget* passport = Page(QStringLiteral("REG_KADR_PD"));
    for (const QString& column : hidden)
        for (QWidget* w : m_bound.values(column))
            if (passport->isAncestorOf(w)) {
                if (auto* e = qobject_cast<QLineEdit*>(w)) {
                    detach(column, e);
                    e->setInputMask(QString()); // a date's mask would keep only its dots
                    e->setMaxLength(32767);
                    e->setText(tr("Доступ обмежено"));
                    // a hidden date has no calendar to pick from, and its button would cover the words
                    if (QAction* calendar = e->findChild<QAction*>(QStringLiteral("CalendarAction")))
                        calendar->setVisible(false);
                    // read from its start and whole: a date's edit is narrower than the words
                    e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                    e->setCursorPosition(0);
                    QStyleOptionFrame frame;
                    frame.initFrom(e);
                    frame.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, e) : 0;
                    const QMargins margins = e->textMargins();
                    // the edit's own side margins (2 pixels each) and the caret's width
                    const int text = e->fontMetrics().horizontalAdvance(e->text()) + margins.left() + margins.right() + 2 * 2 + 2;
                    const int needed =
                        e->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(text, e->fontMetrics().height()), e).width();
                    if (e->maximumWidth() < needed)
                        e->setMaximumWidth(needed);
                    if (e->minimumWidth() < needed)
                        e->setMinimumWidth(needed);
                }
                w->setEnabled(false);
            }
    m_idCard->setEnabled(false);
    if (auto* b = passport->findChild<QPushButton*>(QStringLiteral("ADRES_DIC_NAS_PUNKT_ID")))
        b->setEnabled(false);
    for (QPushButton* b : std::as_const(m_saveButtons))
        b->setEnabled(false);
    static const QStringList shown{"REG_KADR_PD", "REG_KADR_OPL", "REG_KADR_RABOTA"};
    const TCardTabBar::TBatch batch(m_pages->tabBar());
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->setTabVisible(i, shown.contains(m_pages->widget(i)->objectName()));
}

void TFormReg_Kadr_PDEd::lockRestrictedView() {
    // nothing of the card can be stored: every field shows its value read-only and every button
    // that would change the card (pickers, name cases, photo) is off; "Скасувати" and the view
    // of an order stay
    QWidget* passport = Page(QStringLiteral("REG_KADR_PD"));
    const auto viewOnly = [this](QWidget* w, bool readOnly, bool before) {
        for (const TViewOnly& v : std::as_const(m_viewOnly))
            if (v.widget == w)
                return;
        m_viewOnly.append({w, readOnly, before});
    };
    for (QWidget* w : passport->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QComboBox*>(e->parentWidget()))
                continue; // the combo's own edit: the combo is disabled
            viewOnly(e, true, e->isReadOnly());
            e->setReadOnly(true);
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            viewOnly(t, true, t->isReadOnly());
            t->setReadOnly(true);
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            viewOnly(t, true, t->isReadOnly());
            t->setReadOnly(true);
        } else if (auto* b = qobject_cast<QAbstractSpinBox*>(w)) {
            viewOnly(b, true, b->isReadOnly());
            b->setReadOnly(true);
        } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)) {
            if (w->objectName() == QLatin1String("bCancel") || w->property(kOrderView).toBool())
                continue;
            viewOnly(w, false, !w->testAttribute(Qt::WA_ForceDisabled));
            w->setEnabled(false);
        }
    }
}

QWidget* TFormReg_Kadr_PDEd::Page(const QString& name) const {
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->objectName() == name)
            return m_pages->widget(i);
    return nullptr;
}

QWidget* TFormReg_Kadr_PDEd::FieldEdit(const QString& column) const {
    if (QWidget* page = m_pages->currentWidget())
        if (QWidget* w = page->findChild<QWidget*>(column))
            return w;
    const auto all = m_bound.values(column);
    return all.isEmpty() ? nullptr : all.last();
}

void TFormReg_Kadr_PDEd::FillCaption() {
    try {
        QString caption = CardCaption(m_db, m_card);
        if (const QString version = QCoreApplication::applicationVersion(); !version.isEmpty())
            caption += QString(20, QLatin1Char(' ')) + version;
        setWindowTitle(caption);
    } catch (const db::DbError&) {
        setWindowTitle(tr("Кадри"));
    }
}

// ---------------------------------------------------------------- checks and storing

TCardPage TFormReg_Kadr_PDEd::pageKind(int index) const {
    const QString name = m_pages->widget(index)->objectName();
    if (name == QStringLiteral("REG_KADR_PD"))
        return TCardPage::Passport;
    if (name == QStringLiteral("ZVIT"))
        return TCardPage::Additional;
    if (name == QStringLiteral("REG_KADR_TRUD"))
        return TCardPage::WorkBook;
    return TCardPage::Other;
}

bool TFormReg_Kadr_PDEd::isDataPage(int index) const { return pageKind(index) != TCardPage::Other; }

bool TFormReg_Kadr_PDEd::ValidateCard() {
    pullCurrent();
    TCardState state;
    state.row = m_card.row;
    state.oldRow = m_card.old;
    state.inserting = m_card.inserting;
    state.page = pageKind(m_pages->currentIndex());
    state.status = m_card.old.value("DIC_STAN_ZAPISI_ID").toInt();
    state.idCard = m_idCard->isChecked();
    state.openedPost = m_postKey.Post;
    state.workingDate = vc::WorkingDate();
    state.today = QDate::currentDate();
    state.verifyPhone = TSettings::GetInstance()->boolValue(TIniSetting::isVerifyPhone);
    // the date edits hold what was typed: a date that is not one is reported as such (the three
    // dates of the additional page by the page's own messages)
    static const QStringList ownMessages{"NA_OBLIKU_Z_DATE", "VID_NA_PROG_DOV_DATE", "VID_NA_PROG_DOV_DO_DATE"};
    TDateEdit* firstWrong = nullptr;
    for (TDateEdit* d : m_pages->currentWidget()->findChildren<TDateEdit*>()) {
        if (!d->isWrong() || !m_bound.contains(d->objectName(), d))
            continue;
        if (state.page == TCardPage::Additional && ownMessages.contains(d->objectName())) {
            state.row.insert(d->objectName(), d->text());
            if (!firstWrong)
                firstWrong = d;
            continue;
        }
        if (!AcceptTypedDate(d))
            return false;
    }
    const TCardCheck check = personnel::ValidateCard(m_db, state);
    // the steps that correct the row (the post's id put back, the series of an ID card, the staff type)
    bool corrected = false;
    for (const char* c : {"REG_KADR_RABOTA_ID", "PASPORT_SER", "DIC_MED_PRAC_ID2"}) {
        const QString column = QString::fromLatin1(c);
        if (!sameShown(state.row.value(column), m_card.value(column))) {
            m_card.set(column, state.row.value(column));
            corrected = true;
        }
    }
    if (corrected)
        pushAll();
    if (!check.ok) {
        QWidget* w = check.field.isEmpty() ? firstWrong : FieldEdit(check.field);
        if (w && w->isEnabled() && w->isVisible())
            w->setFocus();
        return false;
    }
    return true;
}

bool TFormReg_Kadr_PDEd::storeNow() {
    if (!m_card.changed())
        return true;
    // a name part stored while the caret is still in its box: the short name follows it
    const QStringList typed = m_card.changedColumns();
    if ((m_card.inserting || typed.contains(QStringLiteral("PRIZVISCHE")) || typed.contains(QStringLiteral("IMYA")) ||
         typed.contains(QStringLiteral("POBATKOVI"))) &&
        normaliseNames())
        pushAll();
    if (!MayChangeWorkers())
        return false;
    try {
        if (StoreCard(m_db, m_card))
            m_modified = true;
        pushAll();
        FillCaption();
        return true;
    } catch (const db::DbError& e) {
        ShowError(e.text());
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
    }
    return false;
}

bool TFormReg_Kadr_PDEd::unchangedSinceRead() {
    if (m_card.inserting)
        return false;
    pullCurrent();
    if (m_card.changed())
        return false;
    // a date typed wrongly stays in its edit, not in the row: something was typed
    for (TDateEdit* d : m_pages->currentWidget()->findChildren<TDateEdit*>())
        if (d->isWrong() && m_bound.contains(d->objectName(), d))
            return false;
    // "ID-картка" as the stored passport shows it (ticking it clears the series on storing)
    const QString series = m_card.old.value(QStringLiteral("PASPORT_SER")).toString().trimmed();
    return m_idCard->isChecked() == (series.isEmpty() || series == QStringLiteral("-"));
}

bool TFormReg_Kadr_PDEd::SaveCard() {
    const int index = m_pages->currentIndex();
    if (!isDataPage(index) || m_restricted)
        return false;
    if (!MayChangeWorkers())
        return false;
    // nothing typed since the row was read or stored: nothing is checked or written, the card
    // closes (what its docked pages stored counts as before)
    if (unchangedSinceRead()) {
        accept();
        return true;
    }
    if (!ValidateCard())
        return false;
    // automatic form 17 data only for the staff types that have it
    const int staffType = m_card.value("DIC_MED_PRAC_ID2").toInt();
    if (m_card.text("IS_AUTO") == QStringLiteral("1") && (staffType < 1 || staffType > 5))
        m_card.set("IS_AUTO", QStringLiteral("0"));
    // the main education against the staff type
    if (m_card.value("REG_KADR_OBRAZ_ID").isValid() && !m_card.inserting) {
        db::Transaction t(m_db, db::TransactionParams::readOnly());
        db::Query q(m_db, t);
        q.prepare(QStringLiteral("select o.dic_riven_osvit_id, r.nazva, m.nazva from reg_kadr_obraz o "
                                 "left join dic_riven_osvit r on r.dic_riven_osvit_id = o.dic_riven_osvit_id "
                                 "left join dic_med_prac m on m.dic_med_prac_id = :staff where ") +
                  WorkerWhere(QStringLiteral("o.")) + QStringLiteral(" and o.reg_kadr_obraz_id = :obraz"));
        BindWorker(q, m_card.key());
        q.setParam(QStringLiteral("staff"), staffType);
        q.setParam(QStringLiteral("obraz"), m_card.value("REG_KADR_OBRAZ_ID"));
        t.start();
        q.execute();
        if (q.next() && (staffType == 1 || staffType == 4) && q.value(0).isValid() && q.value(0).toInt() != 1) {
            const QString text = tr("Базовий рівень освіти - \"") + q.value(1).toString().trimmed() + tr("\" не відповідає\n") +
                                 tr("типу мед. персоналу – \"") + q.value(2).toString().trimmed() + QStringLiteral("\"!");
            t.commit();
            ShowError(text);
            if (QWidget* w = FieldEdit(QStringLiteral("DIC_MED_PRAC_ID2")))
                w->setFocus();
            return false;
        }
        t.commit();
    } else if (!m_card.value("REG_KADR_OBRAZ_ID").isValid()) {
        if (QWidget* education = FieldEdit(QStringLiteral("EducationButton")); education && education->isVisible())
            education->setFocus();
        if (staffType == 1 || staffType == 4) {
            ShowError(tr("Відсутня основна освіта!"));
            return false;
        }
        if ((staffType == 2 || staffType == 5) && !AskYesNo(tr("Відсутня основна освіта!\nПродовжити?")))
            return false;
    }
    if (!storeNow())
        return false;
    accept();
    return true;
}

bool TFormReg_Kadr_PDEd::leaveDataPage(int index) {
    if (m_restricted)
        return true;
    pullFrom(m_pages->widget(index));
    // the checks run on the page being left
    {
        const QSignalBlocker block(m_pages);
        m_pages->setCurrentIndex(index);
    }
    if (!ValidateCard())
        return false;
    if (!m_card.changed())
        return true;
    return storeNow();
}

void TFormReg_Kadr_PDEd::pageChanged(int index) {
    const int left = m_current;
    const QString leftName = m_pages->widget(left)->objectName();
    if (left != index && ((leftName == QStringLiteral("REG_KADR_OBRAZ") && !checkMainEducation()) ||
                          (leftName == QStringLiteral("REG_KADR_RABOTA") && !verifyPostsOnLeave()))) {
        const QSignalBlocker block(m_pages);
        m_pages->setCurrentIndex(left);
        return;
    }
    if (left != index && isDataPage(left)) {
        if (!leaveDataPage(left)) {
            const QSignalBlocker block(m_pages);
            m_pages->setCurrentIndex(left);
            return;
        }
        const QSignalBlocker block(m_pages);
        m_pages->setCurrentIndex(index);
    }
    // the docked window of the page left is closed
    for (QWidget* docked : m_docked.values(left)) {
        if (!docked)
            continue;
        noteTabChanges(docked);
        docked->close();
        docked->deleteLater();
    }
    m_docked.remove(left);
    m_current = index;
    showPage(index);
}

void TFormReg_Kadr_PDEd::showPage(int index) {
    ensureBuilt(m_pages->widget(index));
    const QString name = m_pages->widget(index)->objectName();
    if (name == QStringLiteral("ZVIT")) {
        // showing the page only shows the row: nothing is derived or stored
        refreshFromDatabase();
        showAddressNames();
        showForm17Names();
    } else if (name == QStringLiteral("REG_KADR_TRUD")) {
        refreshFromDatabase();
        m_onDate->setDate(vc::WorkingDate());
        showTotalExperience();
        dockTab(index);
    } else if (name == QStringLiteral("REG_KADR_PD")) {
        refreshFromDatabase();
        showPhoto();
    } else {
        dockTab(index);
    }
    // a docked window may ask for more room (once it shows)
    fitScreen();
    QTimer::singleShot(0, this, [this] { fitScreen(); });
    FillCaption();
}

void TFormReg_Kadr_PDEd::dockTab(int index) {
    QWidget* page = m_pages->widget(index);
    if (page->objectName() == QStringLiteral("REG_KADR_TRUD")) {
        dockInto(index, page->findChild<QWidget*>(QStringLiteral("WorkBookBody")), QStringLiteral("TFormReg_Kadr_Trud"));
        return;
    }
    dockInto(index, page, QString::fromLatin1(CardPages()[index].tab));
}

void TFormReg_Kadr_PDEd::dockInto(int index, QWidget* holder, const QString& dockedName) {
    if (!holder)
        return;
    for (const QPointer<QWidget>& w : m_docked.values(index))
        if (w && w->parentWidget() == holder)
            return; // docked already
    // a note left by an earlier showing goes
    for (QWidget* note : holder->findChildren<QWidget*>(QStringLiteral("NotBuiltNote"), Qt::FindDirectChildrenOnly))
        note->deleteLater();
    // a page that shows no window says why
    const auto leaveNote = [holder](const QString& text) {
        auto* note = new QLabel(text, holder);
        note->setObjectName(QStringLiteral("NotBuiltNote"));
        note->setAlignment(Qt::AlignCenter);
        holder->layout()->addWidget(note);
    };
    if (m_card.inserting) {
        leaveNote(tr("Спочатку збережіть картку працівника."));
        return;
    }
    if (dockedName == QStringLiteral("TPostsForm")) {
        // the posts window docked through the personnel windows' table
        if (const auto& dock = PersonnelWindows().dockPosts) {
            if (QWidget* posts = dock(m_card.key(), holder, m_postKey)) {
                posts->show();
                m_docked.insert(index, posts);
                return;
            }
        }
        auto* open = new QPushButton(tr("Посади працівника..."), holder);
        open->setObjectName(QStringLiteral("NotBuiltNote"));
        connect(open, &QPushButton::clicked, this, [this] {
            RunGuarded(this, [this] {
                openPosts(m_card.key(), this);
                refreshFromDatabase();
            });
        });
        holder->layout()->addWidget(open);
        holder->layout()->setAlignment(open, Qt::AlignCenter);
        return;
    }
    if (dockedName == QStringLiteral("TVacationsForm")) {
        // the worker's vacations window, lent by the vacations subsystem
        if (const auto& dock = PersonnelWindows().dockVacations) {
            if (QWidget* vacations = dock(m_card.key(), holder)) {
                vacations->show();
                m_docked.insert(index, vacations);
                return;
            }
        }
    }
    if (dockedName == QStringLiteral("TFormReg_Kadr_Trud")) {
        // the book's entries ("Трудова діяльність") and the length of service ("Розрахунок
        // стажу") as vertical tabs; the page's header goes with the book
        QTabWidget* tabs = CreateWorkBookPage(holder, m_card.key());
        QWidget* header = m_pages->widget(index)->findChild<QWidget*>(QStringLiteral("WorkBookHeader"));
        connect(tabs, &QTabWidget::currentChanged, header, [header](int i) { header->setVisible(i == 0); });
        header->setVisible(tabs->currentIndex() == 0);
        m_docked.insert(index, tabs);
        return;
    }
    if (dockedName == QStringLiteral("TFormReg_Kadr_Prizv")) {
        auto* surnames = new TFormReg_Kadr_Prizv;
        surnames->SetWorker(m_card.key());
        surnames->Dock(holder);
        m_docked.insert(index, surnames);
        return;
    }
    if (dockedName == QStringLiteral("TImagesForm")) {
        // the attached files live in their own database beside the main one
        TVellData* data = VellData();
        if (data && ConnectImagesDatabase(data->ImagesDatabase(), data->pFIBDatabase().params())) {
            auto* files = new TImagesForm(data->ImagesDatabase(), holder);
            files->setWindowFlags(Qt::Widget);
            holder->layout()->addWidget(files);
            files->SetWorker(m_card.key());
            files->show();
            m_docked.insert(index, files);
            return;
        }
        leaveNote(tr("Не вдалося відкрити базу прикріплених файлів."));
        return;
    }
    if (dockedName == QStringLiteral("TFormReg_Kadr_Vchen")) {
        // degrees, academic titles and academies: three lists in the one page
        QWidget* science = cardtabs::CreateSciencePage(m_card.key(), holder);
        for (cardtabs::TCardTabForm* tab : science->findChildren<cardtabs::TCardTabForm*>())
            tab->SetWorkerDataSet(workerRow());
        m_docked.insert(index, science);
        return;
    }
    if (cardtabs::TCardTabForm* tab = cardtabs::CreateCardTab(dockedName, holder)) {
        tab->SetWorkerDataSet(workerRow());
        tab->Dock(holder);
        m_docked.insert(index, tab);
        return;
    }
    leaveNote(tr("Ця закладка ще не доступна в програмі."));
}

void TFormReg_Kadr_PDEd::noteTabChanges(QWidget* docked) {
    // what a docked tab stored counts as a change of the worker
    auto* tab = qobject_cast<cardtabs::TCardTabForm*>(docked);
    QList<cardtabs::TCardTabForm*> tabs = docked->findChildren<cardtabs::TCardTabForm*>();
    if (tab)
        tabs << tab;
    for (cardtabs::TCardTabForm* t : tabs)
        if (t->Modified())
            m_modified = true;
    // the docked posts window tells it by its property
    if (docked->property("modified").toBool())
        m_modified = true;
}

void TFormReg_Kadr_PDEd::refreshFromDatabase() {
    // what the docked windows stored (the status, the main post or education) shows on the card;
    // the card's own edits not stored yet stay
    if (m_card.inserting)
        return;
    try {
        const TCardRecord fresh = LoadCard(m_db, m_card.key());
        for (auto it = fresh.row.cbegin(); it != fresh.row.cend(); ++it) {
            const QVariant mine = m_card.row.value(it.key());
            const QVariant was = m_card.old.value(it.key());
            const bool unchanged = isNullValue(mine) ? isNullValue(was)
                                                     : (!isNullValue(was) && (mine.typeId() == QMetaType::QByteArray
                                                                                  ? mine.toByteArray() == was.toByteArray()
                                                                                  : mine.toString() == was.toString()));
            if (unchanged)
                m_card.row.insert(it.key(), it.value());
        }
        m_card.old = fresh.row;
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return;
    }
    pushAll();
}

void TFormReg_Kadr_PDEd::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::ControlModifier) {
        if (QPushButton* b = m_ctrlF1.value(focusWidget()); b && b->isEnabled() && b->isVisible())
            b->click();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        if (isDataPage(m_pages->currentIndex()))
            SaveCard();
        e->accept();
        return;
    }
    TFParentEd::keyPressEvent(e);
}

void TFormReg_Kadr_PDEd::reject() {
    const QString page = m_pages->currentWidget()->objectName();
    if ((page == QStringLiteral("REG_KADR_OBRAZ") && !checkMainEducation()) ||
        (page == QStringLiteral("REG_KADR_RABOTA") && !verifyPostsOnLeave()))
        return;
    // what was stored stays stored; edits not stored yet are dropped
    for (QWidget* docked : std::as_const(m_docked))
        if (docked) {
            noteTabChanges(docked);
            docked->close();
        }
    m_card.row = m_card.old;
    TFParentEd::reject();
}

} // namespace vc::personnel

#include "moc_CardEditor.cpp"
