#include "personnel/card/ui/CardEditor.h"
#include "staff/ui/FormZvitRabota.h"
#include "personnel/card/ui/CardResidence.h"
#include "personnel/card/ui/CardEditorParts.h"
#include "personnel/card/ui/CardDialogs.h"
#include "personnel/card/ui/CardServices.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/Settlements.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/declension/AlterForm.h"
#include "shell/forms/WorkingDate.h"
#include "personnel/objects/WorkerSql.h"
#include "shell/widgets/DateEdit.h"
#include "verification/WorkerVerifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

// The card's window: the rules of its pages (names, addresses, photo, dependent groups, the
// commands of the passport page).

namespace vc::personnel {

using namespace cardwindow;

// ---------------------------------------------------------------- page rules

void TFormReg_Kadr_PDEd::namesLeft() {
    pullCurrent();
    if (normaliseNames())
        pushAll();
}

// The three name parts as stored and the short name made of them; true when the row changed.
bool TFormReg_Kadr_PDEd::normaliseNames() {
    bool changed = false;
    for (const char* c : {"PRIZVISCHE", "IMYA", "POBATKOVI"}) {
        const QString column = QString::fromLatin1(c);
        const QString normal = NormalizeNamePart(m_card.text(column));
        if (normal != m_card.text(column)) {
            m_card.set(column, normal);
            changed = true;
        }
    }
    const QString fio = ShortFio(m_card.text("PRIZVISCHE"), m_card.text("IMYA"), m_card.text("POBATKOVI"));
    if (fio != m_card.text("FIO") && !m_card.text("PRIZVISCHE").isEmpty()) {
        m_card.set("FIO", fio);
        changed = true;
    }
    return changed;
}

void TFormReg_Kadr_PDEd::citizenshipChosen() {
    pullCurrent();
    // a citizen has no residence permit: the user chose so, the permit is cleared now
    ClearResidencePermit(m_card);
    pushAll();
}

void TFormReg_Kadr_PDEd::housingChosen() {
    pullCurrent();
    ClearHousingQueue(m_card);
    pushAll();
}

void TFormReg_Kadr_PDEd::idCardToggled(bool on) {
    QWidget* page = Page(QStringLiteral("REG_KADR_PD"));
    if (!page)
        return;
    if (QWidget* series = page->findChild<QWidget*>(QStringLiteral("PASPORT_SER")))
        series->setVisible(!on);
    for (const char* name : {"PASPORT_ZAP", "PassportRecordLabel"})
        if (QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(name)))
            w->setVisible(on);
    if (auto* l = page->findChild<QLabel*>(QStringLiteral("PassportNumberLabel")))
        l->setText(on ? tr("номер") : tr("серія, №"));
    if (auto* l = page->findChild<QLabel*>(QStringLiteral("PassportIssuerLabel")))
        l->setText(on ? tr("орган що видав") : tr("ким виданий"));
}

void TFormReg_Kadr_PDEd::pickSettlement(const QString& prefix) {
    if (m_restricted)
        return;
    pullCurrent();
    TRegisterState& s = TRegisterState::instance();
    const TInstitutionKey saved = s.CurrentInstitution;
    const QString regionCol = prefix + QStringLiteral("_DIC_OBLAST_ID"), districtCol = prefix + QStringLiteral("_DIC_RAYON_USTAN_ID"),
                  settlementCol = prefix + QStringLiteral("_DIC_NAS_PUNKT_ID");
    int region = -1, district = -1, settlement = -1;
    if (!isNullValue(m_card.value(settlementCol))) {
        region = m_card.value(regionCol).toInt();
        district = isNullValue(m_card.value(districtCol)) ? -1 : m_card.value(districtCol).toInt();
        settlement = m_card.value(settlementCol).toInt();
    } else {
        InstitutionSettlement(m_db, m_card.institution, region, district, settlement);
    }
    s.SelectedRecordId = picker::NothingChosen;
    s.SelectedRegionId = region;
    s.SelectedDistrictId = district;
    s.LocateRecordId = settlement;
    QWidget* page = m_pages->currentWidget();
    auto* regionName = page->findChild<QLineEdit*>(prefix + QStringLiteral("_REGION_NAME"));
    auto* settlementName = page->findChild<QLineEdit*>(settlementCol);
    s.SelectedPlaceRegionName = regionName ? regionName->text() : QString();
    s.SelectedParentName.clear();
    s.SelectedRecordName = settlementName ? settlementName->text() : QString();
    {
        TFormDic_Nas_Punkt list(this);
        list.SetPickerMode(true);
        list.exec();
        list.SetPickerMode(false);
    }
    const int chosen = s.SelectedRecordId;
    const int chosenRegion = s.SelectedRegionId, chosenDistrict = s.SelectedDistrictId;
    const QString chosenName = s.SelectedRecordName;
    s.CurrentInstitution = saved; // the picker's answer is not the register's institution
    if (chosen == picker::NothingChosen)
        return;
    const bool idsChanged = m_card.value(regionCol).toInt() != chosenRegion || m_card.value(districtCol).toInt() != chosenDistrict ||
                            m_card.value(settlementCol).toInt() != chosen || isNullValue(m_card.value(settlementCol));
    m_card.set(regionCol, chosenRegion);
    m_card.set(districtCol, chosenDistrict);
    m_card.set(settlementCol, chosen);
    const QString textCol = prefix == QStringLiteral("PROP") ? QStringLiteral("PROPISKA") : QStringLiteral("ADRES");
    const QString text = m_card.text(textCol).trimmed();
    if (text.isEmpty() || text == QStringLiteral("-") || idsChanged) {
        m_card.set(textCol, chosenName);
        m_card.set(prefix + QStringLiteral("_IND"), QVariant());
    }
    // the registration picked on the passport page gives an empty residence the same settlement
    if (prefix == QStringLiteral("PROP") && page->objectName() == QStringLiteral("REG_KADR_PD") &&
        isNullValue(m_card.value("ADRES_DIC_OBLAST_ID"))) {
        m_card.set("ADRES_DIC_OBLAST_ID", chosenRegion);
        m_card.set("ADRES_DIC_RAYON_USTAN_ID", chosenDistrict);
        m_card.set("ADRES_DIC_NAS_PUNKT_ID", chosen);
        const QString residence = m_card.text("ADRES").trimmed();
        if (residence.isEmpty() || residence == QStringLiteral("-")) {
            m_card.set("ADRES", m_card.text("PROPISKA"));
            m_card.set("ADRES_IND", m_card.value("PROP_IND"));
        }
    }
    pushAll();
    focusNextChild();
}

void TFormReg_Kadr_PDEd::showAddressNames() {
    const bool addKind = TSettings::GetInstance()->boolValue(TIniSetting::isAddMistoSelo);
    auto settlement = [this](const QString& prefix) {
        return QVariantList{m_card.value(prefix + QStringLiteral("_DIC_OBLAST_ID")),
                            m_card.value(prefix + QStringLiteral("_DIC_RAYON_USTAN_ID")),
                            m_card.value(prefix + QStringLiteral("_DIC_NAS_PUNKT_ID"))};
    };
    auto sameSettlement = [](const QVariantList& a, const QVariantList& b) {
        for (int i = 0; i < a.size(); ++i)
            if (!sameShown(a[i], b[i]))
                return false;
        return true;
    };
    QVariantList looked;
    TAddressNames names;
    for (const QString& prefix : {QStringLiteral("PROP"), QStringLiteral("ADRES")}) {
        // most workers live where they are registered: the names are read once then
        const QVariantList ids = settlement(prefix);
        if (looked.isEmpty() || !sameSettlement(ids, looked)) {
            looked = ids;
            names = {};
            try {
                names = AddressNames(m_db, ids[0], ids[1], ids[2], addKind, ShowPlaceOldNames());
            } catch (const db::DbError& e) {
                ShowError(e.text());
            }
        }
        const std::pair<QString, QString> edits[] = {{prefix + QStringLiteral("_REGION_NAME"), names.region},
                                                     {prefix + QStringLiteral("_DISTRICT_NAME"), names.district},
                                                     {prefix + QStringLiteral("_DIC_NAS_PUNKT_ID"), names.settlement}};
        for (const auto& [name, text] : edits)
            for (QLineEdit* e : findChildren<QLineEdit*>(name)) {
                e->setText(text);
                e->setToolTip(text);
                e->setCursorPosition(0);
            }
    }
}

void TFormReg_Kadr_PDEd::showForm17Names() {
    QWidget* page = Page(QStringLiteral("ZVIT"));
    auto* post = page->findChild<QLineEdit*>(QStringLiteral("K4_PROF_NAME"));
    auto* staff = page->findChild<QLineEdit*>(QStringLiteral("DIC_MED_PRAC_NAME"));
    if (!post || !staff)
        return; // the page is not built yet
    post->clear();
    staff->clear();
    db::Transaction t(m_db, db::TransactionParams::readOnly());
    t.start();
    if (!isNullValue(m_card.value("K4_PROF"))) {
        db::Query q(m_db, t);
        q.setKeepPrepared(true);
        q.prepare(QStringLiteral("select nazva from dic_dolgnost where k4_prof = :k"));
        q.setParam(QStringLiteral("k"), m_card.value("K4_PROF"));
        post->setText(q.scalar().toString().trimmed());
    }
    if (!isNullValue(m_card.value("DIC_MED_PRAC_ID"))) {
        db::Query q(m_db, t);
        q.setKeepPrepared(true);
        q.prepare(QStringLiteral("select nazva from dic_med_prac where dic_med_prac_id = :id"));
        q.setParam(QStringLiteral("id"), m_card.value("DIC_MED_PRAC_ID"));
        staff->setText(q.scalar().toString().trimmed());
    }
    t.commit();
}

void TFormReg_Kadr_PDEd::editResidence() {
    if (m_restricted)
        return;
    pullCurrent();
    const bool addKind = TSettings::GetInstance()->boolValue(TIniSetting::isAddMistoSelo);
    TFormAdres dialog(
        m_card, [this] { pickSettlement(QStringLiteral("ADRES")); },
        [this, addKind] {
            return AddressNames(m_db, m_card.value("ADRES_DIC_OBLAST_ID"), m_card.value("ADRES_DIC_RAYON_USTAN_ID"),
                                m_card.value("ADRES_DIC_NAS_PUNKT_ID"), addKind, ShowPlaceOldNames());
        },
        this);
    dialog.exec();
    pushAll();
    showAddressNames();
}

void TFormReg_Kadr_PDEd::pickForm17Post() {
    if (m_restricted || m_card.key().Worker <= 0)
        return;
    pullCurrent();
    staff::TFormZvit_Rabota picker(m_db, m_card.key(), staff::TWorkerPostsMode::NotLeft, this);
    if (picker.exec() != QDialog::Accepted)
        return;
    m_card.set("K4_PROF", picker.aK4_prof >= 0 ? QVariant(picker.aK4_prof) : QVariant());
    m_card.set("DIC_SPEC_ID", picker.aDic_spec_id >= 0 ? QVariant(picker.aDic_spec_id) : QVariant());
    m_card.set("NOM_STR", QVariant());
    pushAll();
    showForm17Names();
}

void TFormReg_Kadr_PDEd::showPhoto() {
    // a photo is only shown here: a row without an extension keeps its photo
    const QImage image = StoredPhoto(m_card.value("PHOTO").toByteArray(), m_card.text("PHOTO_EXT"));
    if (image.isNull()) {
        m_photo->clear();
        m_photoButton->setText(tr("Внести фото"));
        return;
    }
    const QSize size = FittedPhotoSize(image.width(), image.height());
    m_photo->setPixmap(QPixmap::fromImage(
        size == image.size() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_photoButton->setText(tr("Вилучити фото"));
}

void TFormReg_Kadr_PDEd::photoButton() {
    if (m_restricted || !MayChangeWorkers())
        return;
    pullCurrent();
    if (!StoredPhoto(m_card.value("PHOTO").toByteArray(), m_card.text("PHOTO_EXT")).isNull()) {
        if (MessageDialog(tr("Ви дійсно бажаєте вилучити фото?"), TMsgDlgType::mtConfirmation,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
            return;
        m_card.set("PHOTO", QVariant());
        m_card.set("PHOTO_EXT", QVariant());
        showPhoto();
        return;
    }
    QFileDialog dialog(this, tr("Фото"));
    dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Усі (*.jpg *.jpeg *.bmp *.png)"), tr("Зображення JPEG (*.jpg *.jpeg)"), tr("Рисунки BMP (*.bmp)")});
    const int answer = dialog.exec();
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QFile file(dialog.selectedFiles().first());
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(tr("Не вдалося прочитати файл ") + file.fileName() + QStringLiteral(": ") + file.errorString());
        return;
    }
    QString error;
    const QByteArray jpeg = PhotoForStore(file.readAll(), &error);
    if (jpeg.isEmpty()) {
        ShowError(error);
        return;
    }
    m_card.set("PHOTO", jpeg);
    m_card.set("PHOTO_EXT", QStringLiteral("jpg"));
    showPhoto();
}

void TFormReg_Kadr_PDEd::showTotalExperience() {
    if (!m_totalYears)
        return;
    const TYearsMonthsDays prior{m_card.value("STAG_YEAR").toInt(), m_card.value("STAG_MONTH").toInt(),
                                 m_card.value("STAG_DAY").toInt()};
    QDate hire = m_card.date("PRIN_DATE");
    if (auto* page = Page(QStringLiteral("REG_KADR_TRUD")); page && page->isVisible())
        if (auto* e = page->findChild<TDateEdit*>(QStringLiteral("PRIN_DATE")); e && !e->isWrong())
            hire = e->date();
    const TYearsMonthsDays total = TotalExperience(hire, prior, m_onDate->date(), vc::WorkingDate());
    m_totalYears->setText(QString::number(total.years));
    m_totalMonths->setText(QString::number(total.months));
    m_totalDays->setText(QString::number(total.days));
}

void TFormReg_Kadr_PDEd::priorServiceLeft(QLineEdit* edit, int maximum) {
    if (edit->text().trimmed().isEmpty())
        edit->setText(QStringLiteral("0"));
    const int value = edit->text().toInt();
    if (value < 0 || value > maximum) {
        ShowError(tr("Невірне значення, спробуйте ще раз"));
        edit->setText(QStringLiteral("0"));
        edit->setFocus();
    }
    if (edit->text() != plainText(m_card.value(edit->objectName())))
        m_card.set(edit->objectName(), edit->text().toInt());
    showTotalExperience();
}

void TFormReg_Kadr_PDEd::fillMaritalStatuses() {
    // the statuses of the worker's sex, "-" and the one the card holds
    QComboBox* c = qobject_cast<QComboBox*>(FieldEdit(QStringLiteral("DIC_ROD_STAN_ID")));
    if (!c)
        return;
    const QSignalBlocker block(c);
    c->clear();
    c->addItem(QString(), QVariant());
    db::Transaction t(m_db, db::TransactionParams::readOnly());
    db::Query q(m_db, t);
    q.setKeepPrepared(true);
    q.prepare(QStringLiteral("select dic_rod_stan_id, nazva from dic_rod_stan where sex = :sex or sex = '-' or "
                             "dic_rod_stan_id is not distinct from :current order by dic_rod_stan_id"));
    q.setParam(QStringLiteral("sex"), m_card.text("SEX"));
    q.setParam(QStringLiteral("current"), m_card.value("DIC_ROD_STAN_ID"));
    t.start();
    q.execute();
    while (q.next())
        c->addItem(q.value(1).toString().trimmed(), q.value(0));
    t.commit();
    int i = -1;
    for (int k = 0; k < c->count(); ++k)
        if (sameShown(c->itemData(k), m_card.value("DIC_ROD_STAN_ID")))
            i = k;
    c->setCurrentIndex(i);
}

void TFormReg_Kadr_PDEd::showSummary() {
    QWidget* page = Page(QStringLiteral("REG_KADR_PD"));
    if (!page)
        return;
    TCardSummary s;
    try {
        s = CardSummary(m_db, m_card, TSettings::GetInstance()->boolValue(TIniSetting::isGetSpecForAttest));
    } catch (const db::DbError& e) {
        ShowError(e.text());
    }
    auto date = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    const std::pair<const char*, QString> shown[] = {
        {"RABOTA_NAZVA_PODR", s.postSubdivision}, {"RABOTA_NAZVA_POS_SHTAT", s.postName}, {"RABOTA_STAVKA", s.postRate},
        {"OBRAZ_MED_NOT", s.educationKind}, {"RIVEN_RIVEN_BASE", s.educationLevel}, {"ATTEST_KATEGORIYA_TIP", s.attestKind},
        {"KATEG_NAZVA", s.attestCategory}, {"ATTEST_TERMIN_DATE_TO", date(s.attestTermTo)},
        {"ATTEST_ATTEST_NAKAZ_NOM", s.attestOrderNumber}, {"ATTEST_ATTEST_NAKAZ_DATE", date(s.attestOrderDate)}, {"KVAL_VID_PIDG", s.courseKind},
        {"KVAL_PROHOD_DATE_TO", date(s.courseEnd)}, {"SPEC_NAZVA", s.mainSpeciality}};
    for (const auto& [name, text] : shown)
        if (auto* e = page->findChild<QLineEdit*>(QString::fromLatin1(name))) {
            e->setText(TranslateFieldText(text)); // the stored data words in the interface's language
            e->setCursorPosition(0);
        }
    // the colour through the label's palette: a style sheet would polish the label anew each time
    const QColor colour = s.temporaryUrgent ? QColor(Qt::red) : QColor(Qt::blue);
    if (m_temporaryAcceptance->palette().color(QPalette::WindowText) != colour) {
        QPalette palette = m_temporaryAcceptance->palette();
        palette.setColor(QPalette::WindowText, colour);
        m_temporaryAcceptance->setPalette(palette);
    }
    if (m_temporaryAcceptance->text() != s.temporaryText)
        m_temporaryAcceptance->setText(s.temporaryText);
    m_temporaryAcceptance->setVisible(!s.temporaryText.isEmpty());
}

void TFormReg_Kadr_PDEd::applyDependentStates() {
    // what the row shows decides which groups may be typed into; nothing is written here
    QWidget* page = Page(QStringLiteral("ZVIT"));
    if (!page || m_restricted)
        return;
    const bool foreigner = m_card.text("GROMAD_UKR") == No;
    // the passport page's editors of the permit and of the housing queue
    if (QWidget* passport = Page(QStringLiteral("REG_KADR_PD"))) {
        if (QWidget* b = passport->findChild<QWidget*>(QStringLiteral("PermitButton")))
            b->setEnabled(foreigner);
        if (QWidget* b = passport->findChild<QWidget*>(QStringLiteral("HousingButton")))
            b->setEnabled(m_card.text("GITLO") == No);
    }
    for (const char* c : {"VID_NA_PROG", "VID_NA_PROG_NOM_DOV", "VID_NA_PROG_DOV_KIM", "VID_NA_PROG_DOV_DATE", "VID_NA_PROG_DOV_DO_DATE"})
        if (QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(c))) {
            w->setEnabled(foreigner);
            SetLocked(w, !foreigner);
        }
    const bool homeless = m_card.text("GITLO") == No;
    for (const char* c : {"DIC_GITLO_ID", "NA_OBLIKU_Z_DATE", "HOUSE_ORDER_NUMBER", "HOUSE_ORDER_DATE"})
        if (QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(c))) {
            w->setEnabled(homeless);
            SetLocked(w, !homeless);
        }
    const bool byHand = m_card.text("IS_AUTO") == QStringLiteral("0");
    for (const char* c : {"DIC_SPEC_ID", "DIC_KATEG_ID", "K4_PROF_NAME", "DIC_MED_PRAC_NAME"})
        if (QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(c)))
            w->setEnabled(byHand);
}

void TFormReg_Kadr_PDEd::computeForm17() {
    if (m_restricted)
        return;
    pullCurrent();
    QString warning;
    try {
        warning = ComputeForm17Data(m_db, m_card, vc::WorkingDate());
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return;
    }
    if (!warning.isEmpty())
        ShowWarning(warning);
    pushAll();
}

bool TFormReg_Kadr_PDEd::storeBeforeCommand() {
    if (!ValidateCard())
        return false;
    return storeNow();
}

void TFormReg_Kadr_PDEd::alterName(const QString& column) {
    if (m_restricted)
        return;
    // The window declines the stored word and keeps its forms in a table of their own: the card's
    // typing stays in the card until "Зберегти" or "Скасувати". A new card has no record yet for
    // the forms to belong to: it is stored first.
    if (m_card.inserting && (!storeBeforeCommand() || m_card.inserting))
        return;
    TAlterForm::AlterWord(m_card.institution, m_card.key().Worker, QStringLiteral("reg_kadr_pd"), column);
}

void TFormReg_Kadr_PDEd::sexChosen() {
    pullCurrent();
    fillMaritalStatuses();
    offerExistingWorker();
}

void TFormReg_Kadr_PDEd::offerExistingWorker() {
    if (!m_card.inserting)
        return;
    pullCurrent();
    int found = 0;
    try {
        found = ExistingWorker(m_db, m_card);
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return;
    }
    if (found <= 0 || !AskYesNo(tr("Знайдено інформацію про працівника. Завантажити її?")))
        return;
    // the card now edits the worker found; what was typed for the new card is dropped
    try {
        m_card = LoadCard(m_db, {m_card.institution, found});
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return;
    }
    pushAll();
    showPhoto();
    FillCaption();
}

void TFormReg_Kadr_PDEd::registrationTextLeft() {
    auto* e = qobject_cast<QLineEdit*>(sender());
    if (!e || !e->isModified())
        return;
    e->setText(NormalizeText(e->text()));
    pullCurrent();
    const QString residence = m_card.text("ADRES").trimmed();
    if (residence.isEmpty() || residence == QStringLiteral("-")) {
        m_card.set("ADRES", m_card.value("PROPISKA"));
        m_card.set("ADRES_IND", m_card.value("PROP_IND"));
        pushAll();
    }
}

void TFormReg_Kadr_PDEd::passportDateLeft() {
    auto* e = qobject_cast<TDateEdit*>(sender());
    QWidget* page = m_pages->currentWidget();
    auto* birth = page ? page->findChild<TDateEdit*>(QStringLiteral("NARODG_DATE")) : nullptr;
    const QDate birthDate = birth ? birth->date() : m_card.date("NARODG_DATE");
    if (!e || !e->date().isValid() || !birthDate.isValid())
        return;
    if (e->date() < birthDate.addYears(14)) {
        ShowError(tr("Недопустимо мала дата видачі паспорту"));
        e->setFocus();
    }
}

void TFormReg_Kadr_PDEd::quickEdit(const QString& button) {
    if (!storeBeforeCommand() || m_card.inserting)
        return;
    if (button == QStringLiteral("MainPostButton")) {
        openPosts(m_card.key(), this);
        refreshFromDatabase();
        return;
    }
    if (button != QStringLiteral("EducationButton")) {
        bool mainPost = false;
        try {
            mainPost = HasMainPost(m_db, m_card.key());
        } catch (const db::DbError& e) {
            ShowError(e.text());
            return;
        }
        if (!mainPost) {
            if (QWidget* b = FieldEdit(QStringLiteral("MainPostButton")))
                b->setFocus();
            ShowError(tr("С початку введіть основну посаду!"));
            return;
        }
    }
    const QString page = button == QStringLiteral("EducationButton")     ? QStringLiteral("REG_KADR_OBRAZ")
                         : button == QStringLiteral("AttestationButton") ? QStringLiteral("REG_KADR_ATTEST")
                                                                         : QStringLiteral("REG_KADR_KVAL");
    m_pages->setCurrentWidget(Page(page));
}

bool TFormReg_Kadr_PDEd::checkMainEducation() {
    if (m_card.inserting || m_restricted)
        return true;
    refreshFromDatabase(); // the education tab may have chosen the main education itself
    bool several = false;
    int main = -1;
    try {
        main = MainEducationFor(m_db, m_card.key(), m_card.value("REG_KADR_OBRAZ_ID"), &several);
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return true;
    }
    if (main < 0)
        return true;
    if (several && AskYesNo(tr("Необхідно вибрати основну освіту.\nБажаєте виправити?\nтак - виправити вручну;\n"
                               "ні - виправити автоматично.")))
        return false;
    if (!MayChangeWorkers())
        return true;
    m_card.set("REG_KADR_OBRAZ_ID", main);
    return storeNow();
}

bool TFormReg_Kadr_PDEd::verifyPostsOnLeave() {
    if (m_card.inserting || m_restricted)
        return true;
    // the status and the main post are put right only after the posts were changed here: a
    // card that was only looked at is never written
    bool postsChanged = false;
    for (QWidget* docked : m_docked.values(m_current))
        if (docked && docked->property("modified").toBool())
            postsChanged = true;
    const bool mayCorrect = postsChanged && MayChangeWorkers();
    bool ambiguous = false, corrected = false;
    QString errors, warnings;
    try {
        db::Transaction t(m_db);
        t.start();
        TNVerifyWorker verifier(m_db, t);
        if (!verifier.Prepare(m_card.key()))
            return true;
        TVerifyMessages& messages = verifier.Messages();
        // several posts compete for the main post: the user is asked before one is chosen
        auto takeAmbiguity = [&] {
            if (!messages.Exists(-1))
                return;
            while (messages.Exists(-1))
                messages.DeleteMessage(-1);
            ambiguous = true;
        };
        if (!verifier.Verify()) {
            verifier.NeedCorrectStatus = mayCorrect && messages.Exists({1, 2, 3, 4, 5, 6, 44});
            verifier.NeedCorrectMainPost = mayCorrect && messages.Exists({8, 9, 10});
            if (messages.Exists(-1))
                verifier.NeedCorrectMainPost = false;
            takeAmbiguity();
            if (verifier.NeedCorrectStatus || verifier.NeedCorrectMainPost) {
                verifier.Correct();
                corrected = true;
                messages.Clear();
                verifier.Verify();
                takeAmbiguity();
            }
        }
        t.commit();
        errors = messages.ErrorMessages();
        warnings = messages.WarningMessages();
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return false;
    }
    if (corrected) {
        m_modified = true;
        refreshFromDatabase();
    }
    FillCaption();
    if (errors.isEmpty() && warnings.isEmpty())
        return true;
    QString text;
    if (!errors.isEmpty())
        text += tr("У посадах знайдені помилки:") + QLatin1Char('\n') + errors + QLatin1Char('\n');
    if (!warnings.isEmpty())
        text += tr("Попередження:") + QLatin1Char('\n') + warnings + QLatin1Char('\n');
    if (ambiguous && mayCorrect)
        text += QLatin1Char('\n') + tr("В посадах відсутня або некоректно виставлена основна посада, ") + QLatin1Char('\n') +
                tr("якщо відмовитись від корегування вона буде встановлена автоматично.");
    text += QLatin1Char('\n') + tr("Залишитись в закладці \"посади\" для подальшого корегування?");
    if (MessageDialog(text, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) == mrYes)
        return false;
    if (ambiguous && mayCorrect) {
        // the main post chosen among the candidates as the rules order them
        try {
            db::Transaction t(m_db);
            t.start();
            TNVerifyWorker verifier(m_db, t);
            if (verifier.Prepare(m_card.key()) && !verifier.Verify() && verifier.CorrectMainPost()) {
                verifier.NeedCorrectMainPost = true;
                verifier.Correct();
            }
            t.commit();
        } catch (const db::DbError& e) {
            ShowError(e.text());
            return false;
        }
        m_modified = true;
        refreshFromDatabase();
    }
    return true;
}

void TFormReg_Kadr_PDEd::bindToPost() {
    QVariantMap post;
    {
        db::Transaction t(m_db, db::TransactionParams::readOnly());
        db::Query q(m_db, t);
        q.prepare(QStringLiteral("select priyiom_date_on, priyiom_date_off, nakaz_nom, nakaz_data, zviln_nakaz_nom, "
                                 "zviln_nakaz_data, tab_nom from reg_kadr_rabota where ") +
                  WorkerWhere() + QStringLiteral(" and reg_kadr_rabota_id = :post"));
        BindWorker(q, m_card.key());
        q.setParam(QStringLiteral("post"), m_postKey.Post);
        t.start();
        q.execute();
        if (q.next())
            for (int i = 0; i < q.fieldCount(); ++i)
                post.insert(q.field(i).name.toUpper(), q.value(i));
        q.close();
        t.commit();
    }
    if (post.isEmpty())
        return;
    QWidget* passport = Page(QStringLiteral("REG_KADR_PD"));
    static const std::pair<const char*, const char*> shown[] = {
        {"PRIN_DATE", "PRIYIOM_DATE_ON"},      {"ZVILN_DATA", "PRIYIOM_DATE_OFF"},
        {"PRIN_NAKAZ_NOM", "NAKAZ_NOM"},       {"PRIN_NAKAZ_DATA", "NAKAZ_DATA"},
        {"ZVILN_NAKAZ_NOM", "ZVILN_NAKAZ_NOM"}, {"ZVILN_NAKAZ_DATA", "ZVILN_NAKAZ_DATA"},
        {"TAB_NOM", "TAB_NOM"}};
    for (const auto& [column, postColumn] : shown) {
        const QVariant value = post.value(QString::fromLatin1(postColumn));
        for (QWidget* w : m_bound.values(QString::fromLatin1(column))) {
            auto* e = qobject_cast<QLineEdit*>(w);
            if (!e || !passport->isAncestorOf(e))
                continue;
            detach(QString::fromLatin1(column), e);
            if (auto* d = qobject_cast<TDateEdit*>(e))
                d->setDate(dateOfValue(value));
            else
                e->setText(plainText(value));
            e->setReadOnly(true);
            SetLocked(e, true);
        }
    }
}

void TFormReg_Kadr_PDEd::rowDialog(const QString& name) {
    if (m_restricted || !MayChangeWorkers())
        return;
    pullCurrent();
    const bool confirmed = name == QStringLiteral("TFormVid_Na_Prog") ? EditResidencePermit(m_db, m_card, this)
                                                                      : EditHousing(m_db, m_card, this);
    if (confirmed)
        pushAll();
    focusNextChild();
}

} // namespace vc::personnel
