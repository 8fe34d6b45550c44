#include "personnel/photos/ui/PersonnelPhotoForm.h"

#include "core/data/VellData.h"
#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/photos/PhotoOperations.h"
#include "office/export/SuiteChoice.h"
#include "shell/errors/ExceptionHandler.h"

#include <QCoreApplication>
#include <utility>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {

// Runs `work` with the wait window's gauge over the cards; the window stays painted and
// Shift+F10 stops the run.
template <class Work>
TPhotoRunResult WithProgress(Work&& work)
{
    IWaitWindow* wait = WaitWindow();
    WaitWindowScope scope(0);
    if (wait) {
        wait->setProgressCount(4);
        wait->setProgressParams(1, 0, 1);
    }
    return work([wait](int done, int total) {
        if (wait) {
            wait->setProgressParams(1, 0, total);
            wait->setProgress(1, done);
        }
        QCoreApplication::processEvents();
        return !(wait && wait->isCancel());
    });
}

} // namespace

TFPersonnelPhoto::TFPersonnelPhoto(db::Database& database, const std::optional<TInstitutionKey>& institution, QWidget* parent)
    : TFParentEd(parent), m_db(database), m_institution(institution.value_or(TInstitutionKey{}))
{
    setObjectName(QStringLiteral("FPersonnelPhoto"));
    setWindowTitle(tr("Операції з фотографіями"));
    auto* top = new QVBoxLayout(this);

    auto* scope = new QGroupBox(tr("Картки"));
    auto* sl = new QVBoxLayout(scope);
    m_allButDismissed = new QRadioButton(tr("По всім установам (крім звільнених)"));
    m_allButDismissed->setObjectName(QStringLiteral("RBPersonnel"));
    m_institutionCards = new QRadioButton(tr("В поточній установі (всі картки)"));
    m_institutionCards->setObjectName(QStringLiteral("RBPersonnelFilter"));
    m_allCards = new QRadioButton(tr("По всім установам (всі картки)"));
    m_allCards->setObjectName(QStringLiteral("RBFullEx"));
    for (QRadioButton* b : {m_allButDismissed, m_institutionCards, m_allCards})
        sl->addWidget(b);
    if (institution) {
        m_institutionCards->setChecked(true);
    } else {
        m_institutionCards->setEnabled(false);
        m_allButDismissed->setChecked(true);
    }
    top->addWidget(scope);

    const auto section = [&](const QString& title, const char* button, void (TFPersonnelPhoto::*run)()) {
        auto* box = new QGroupBox(title);
        auto* l = new QHBoxLayout(box);
        l->addStretch();
        auto* b = new QPushButton(tr("Виконати"));
        b->setObjectName(QString::fromLatin1(button));
        connect(b, &QPushButton::clicked, this, [this, run] { RunGuarded(this, [this, run] { (this->*run)(); }); });
        l->addWidget(b);
        top->addWidget(box);
    };
    section(tr("Пошук фотографій"), "bFind", &TFPersonnelPhoto::FindPhotos);
    section(tr("Масштабування фотографій"), "bScale", &TFPersonnelPhoto::ScalePhotos);
    section(tr("Вилучення фотографій"), "bRemove", &TFPersonnelPhoto::RemovePhotos);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(tr("Скасувати"));
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
}

int TFPersonnelPhoto::range() const
{
    if (m_institutionCards->isChecked())
        return int(TPhotoRange::Institution);
    if (m_allCards->isChecked())
        return int(TPhotoRange::All);
    return int(TPhotoRange::AllButDismissed);
}

void TFPersonnelPhoto::FindPhotos()
{
    QList<TWorkerKey> found;
    {
        WaitWindowScope wait(0);
        found = personnel::FindPhotos(m_db, TPhotoRange(range()), m_institution);
    }
    ShowInfo(found.isEmpty() ? tr("Карток з фотографіями не знайдено")
                             : tr("Карток з фотографіями знайдено: %1").arg(found.size()));
}

void TFPersonnelPhoto::ScalePhotos()
{
    const auto r = runOverCards([this](const TPhotoProgress& p) { return RescalePhotos(m_db, TPhotoRange(range()), m_institution, p); });
    if (!r)
        return;
    if (!r->Failures.isEmpty())
        ExportFailures(*r);
    ShowInfo(r->Found == 0 ? tr("Карток з фотографіями не знайдено")
                           : tr("Карток з фотографіями знайдено: %1\nЗмаштабовано: %2").arg(r->Found).arg(r->Changed));
}

void TFPersonnelPhoto::RemovePhotos()
{
    const auto r = runOverCards(
        [this](const TPhotoProgress& p) { return personnel::RemovePhotos(m_db, TPhotoRange(range()), m_institution, p); });
    if (r)
        ShowInfo(r->Found == 0 ? tr("Карток з фотографіями не знайдено") : tr("Вилучено фотографій: %1").arg(r->Changed));
}

std::optional<TPhotoRunResult> TFPersonnelPhoto::runOverCards(const std::function<TPhotoRunResult(const TPhotoProgress&)>& work)
{
    if (!MayChangeWorkers() || !AskYesNo(tr("Ви впевнені?"), TMsgDlgBtn::mbNo))
        return std::nullopt;
    // The window steps aside while the cards are worked on and comes back whatever happens.
    hide();
    TPhotoRunResult r;
    try {
        r = WithProgress(work);
    } catch (...) {
        show();
        throw;
    }
    show();
    if (r.Cancelled) {
        ShowInfo(tr("Операцію перервано, фотографії не змінено"));
        return std::nullopt;
    }
    return r;
}

void TFPersonnelPhoto::ExportFailures(const TPhotoRunResult& result)
{
    TMemoryGrid grid;
    const std::pair<const char*, QString> columns[] = {{"USTAN", tr("Заклад")},
                                                       {"TAB_NOM", tr("Код")},
                                                       {"FIO", tr("П.І.Б.")},
                                                       {"STATUS", tr("Статус працівника")},
                                                       {"MED", tr("Тип мед. персоналу")},
                                                       {"ERROR", tr("Текст помилки")},
                                                       {"NOTE", tr("Примітка")}};
    for (const auto& [name, caption] : columns)
        grid.addField(QString::fromLatin1(name), TFieldType::ftString, caption);
    for (const TPhotoFailure& f : result.Failures)
        grid.rows << QVariantList{f.Institution, f.TabNum, f.Fio, f.Status, f.MedType, f.Error, QString()};
    ExportGridToSpreadsheet(grid, nullptr, 0, tr("Кадри"));
}

void ShowPersonnelPhotoWindow(const std::optional<TInstitutionKey>& institution, QWidget* parent)
{
    TFPersonnelPhoto form(requireVellData().pFIBDatabase(), institution, parent);
    form.exec();
}

} // namespace vc::personnel

#include "moc_PersonnelPhotoForm.cpp"
