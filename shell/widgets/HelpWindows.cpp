#include "shell/widgets/HelpWindows.h"

#include "core/files/WorkFolder.h"
#include "core/settings/Settings.h"
#include "core/ui/SystemDialogs.h"
#include "core/ui/ApplicationFilter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextBrowser>

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace vc {

// --- TFHelp

TFHelp::TFHelp(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FHelp"));
    setWindowTitle(tr("Допомога"));
    resize(531, 359);
    auto* outer = new QVBoxLayout(this);
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("eHelp"));
    m_text->setReadOnly(true);
    outer->addWidget(m_text, 1);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("pBottom"));
    bottom->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(bottom);
    m_box = new QCheckBox(tr("Не показувати це вікно автоматично наступного разу"), bottom);
    m_box->setObjectName(QStringLiteral("cbAvtoShowHelp"));
    m_cancel = new QPushButton(tr("Закрити"), bottom);
    m_cancel->setObjectName(QStringLiteral("bCancel"));
    m_cancel->setToolTip(QStringLiteral("Esc"));
    m_cancel->setAutoDefault(false);
    row->addWidget(m_box, 1);
    row->addWidget(m_cancel);
    outer->addWidget(bottom);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_box->setChecked(!AutoShowHelp());
}

bool TFHelp::AutoShowHelp() { return TSettings::GetInstance()->boolValue(TIniSetting::isAutoShowHelp); }

void TFHelp::SetText(const QString& msg, bool showBox) {
    m_text->setPlainText(msg);
    m_box->setVisible(showBox);
}

void TFHelp::ShowInstance(const QString& msg, bool isShowCbAvto, QWidget* parent) {
    TFHelp help(parent);
    help.SetText(msg, isShowCbAvto);
    help.exec();
}

void TFHelp::done(int r) {
    TSettings::GetInstance()->SetValue(TIniSetting::isAutoShowHelp, !m_box->isChecked());
    QDialog::done(r);
}

void TFHelp::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2) {
        if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            m_cancel->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// --- TFormHelp

TFormHelp::TFormHelp(QWidget* parent) : TFParent(parent) {
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(tr("Допомога"));
    setMinimumSize(1000, 450);
    resize(1000, 511);
    auto* outer = new QVBoxLayout(this);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    m_memo->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(m_memo, 1);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(panel);
    auto* ok = new QPushButton(QStringLiteral("ОК"), panel);
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setToolTip(QStringLiteral("F2"));
    auto* cancel = new QPushButton(tr("Скасувати"), panel);
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    row->addStretch(1);
    row->addWidget(ok);
    row->addStretch(1);
    row->addWidget(cancel);
    row->addStretch(1);
    outer->addWidget(panel);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormHelp::ShowText(const QString& text, QWidget* parent) {
    if (text.isEmpty())
        return;
    TFormHelp help(parent);
    help.Memo1()->setPlainText(text);
    help.exec();
}

void TFormHelp::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        focusNextChild();
        e->accept();
        return;
    }
    TFParent::keyPressEvent(e);
}

// --- the pages of the windows

namespace {

// The manuals as the help menu names their files.
const QString kGuide = QStringLiteral("Посібник користувача Веллумкер (повний).docx");
const QString kReports = QStringLiteral("Посiбник з формування звiтiв.doc");
const QString kOperational = QStringLiteral("Звіти - оперативна інформація.doc");
const QString kSchedule = QStringLiteral("Графік роботи та форма П-5.doc");
const QString kOrders = QStringLiteral("Реєстр наказів.doc");
const QString kService = QStringLiteral("Ведення стажів - Трудова книжка.doc");
const QString kCard = QStringLiteral("Особові документи.doc");
const QString kPay = QStringLiteral("Оплата праці. Тарифікація.doc");
const QString kInstall = QStringLiteral("Інструкція з встановлення та оновлення.doc");

THelpPage guide(const char* section) { return {kGuide, QString::fromUtf8(section)}; }

} // namespace

const QList<THelpPageEntry>& HelpPageTable() {
    static const QList<THelpPageEntry> table{
        // the main window and the registers
        {"TFMain", guide("Головне меню")},
        {"TFormReg_Ustan", guide("Медичний заклад і підрозділи")},
        {"TFormReg_UstanEd", guide("Медичний заклад і підрозділи")},
        {"TFormDic_Podrazd", guide("Медичний заклад і підрозділи")},
        {"TFormDic_PodrazdEd", guide("Медичний заклад і підрозділи")},
        {"TCopyDialog", guide("Копіювання між закладами")},
        {"TFormReg_Shtat", guide("Штатний розпис")},
        {"TFormReg_ShtatEd", guide("Штатний розпис")},
        {"TChangeListForm", guide("Штатний розпис")},
        {"TChangeEditForm", guide("Штатний розпис")},
        {"TFormReg_Shtat_OplEd", {kPay, QStringLiteral("Оплата в штатному розписі")}},
        {"TSetPaymentForm", {kPay, QStringLiteral("Оплата в штатному розписі")}},
        {"TFShtatSalaryRecalc", {kPay, QStringLiteral("Перерахунок окладів")}},
        {"TMinDefaultSalaryForm", {kPay, QStringLiteral("Перерахунок окладів")}},
        {"TFormReg_Kadr_PD", guide("Кадри і особова картка")},
        {"TPostsForm", guide("Посади працівника")},
        {"TFormPost", guide("Посади працівника")},
        {"TTransferPostForm", guide("Посади працівника")},
        {"TFormZviln_Dek", guide("Посади працівника")},
        {"TFormZviln_Dek_Ext", guide("Посади працівника")},
        {"TFormRegIntern", guide("Студенти та інтерни")},
        // the personal card and its tabs
        {"TFormReg_Kadr_PDEd", {kCard, QStringLiteral("Паспортні дані та ідентифікація")}},
        {"TFormReg_Kadr_Obraz", {kCard, QStringLiteral("Освіта, атестація, курси")}},
        {"TFormReg_Kadr_Attest", {kCard, QStringLiteral("Освіта, атестація, курси")}},
        {"TFormReg_Kadr_Kval", {kCard, QStringLiteral("Освіта, атестація, курси")}},
        {"TFormReg_Kadr_Viysk", {kCard, QStringLiteral("Військовий облік і родина")}},
        {"TFormReg_Rodyna", {kCard, QStringLiteral("Військовий облік і родина")}},
        {"TFPersonnelPhoto", {kCard, QStringLiteral("Фото та прикріплені файли")}},
        {"TImagesForm", {kCard, QStringLiteral("Фото та прикріплені файли")}},
        {"TFP2Tuning", {kCard, QStringLiteral("Друк")}},
        // the work-record book and length of service
        {"TFormWorkHistory", {kService, QStringLiteral("Трудова діяльність")}},
        {"TFormTrud_Rabota", {kService, QStringLiteral("Трудова діяльність")}},
        {"TFormReg_Kadr_Trud", {kService, QStringLiteral("Трудова діяльність")}},
        {"TFormReg_Kadr_TrudEd", {kService, QStringLiteral("Трудова діяльність")}},
        {"TFormReg_Kadr_Experience", {kService, QStringLiteral("Стаж")}},
        {"TFormReg_Kadr_ExperienceEd", {kService, QStringLiteral("Стаж")}},
        {"TFormReg_Kadr_Prizv", {kService, QStringLiteral("Зміна прізвища")}},
        {"TFormReg_Kadr_PrizvEd", {kService, QStringLiteral("Зміна прізвища")}},
        {"TReportExperienciesForm", {kService, QStringLiteral("Звіт по стажу")}},
        // orders
        {"TOrderForm", {kOrders, QStringLiteral("Наказ")}},
        {"TFormReg_NakazEd", {kOrders, QStringLiteral("Наказ")}},
        {"TFormNakaz_Kadr", {kOrders, QStringLiteral("Пункти наказу")}},
        {"TFormNakaz_Kadr_Punkt", {kOrders, QStringLiteral("Пункти наказу")}},
        {"TOrderItemForm", {kOrders, QStringLiteral("Пункти наказу")}},
        // vacations, work schedules and P-5
        {"TFVacationSchedule", guide("Графік відпусток")},
        {"TFVacationScheduleDetails", guide("Графік відпусток")},
        {"TVacationForm", guide("Відпустки")},
        {"TFSchedule", {kSchedule, QStringLiteral("Реєстр графіків роботи")}},
        {"TFScheduleDetails", {kSchedule, QStringLiteral("Складання графіка")}},
        {"TFScheduleDetailsEd", {kSchedule, QStringLiteral("Зміна графіка")}},
        {"TFWorkType", {kSchedule, QStringLiteral("Види робочого часу")}},
        {"TfP5Tuning", {kSchedule, QStringLiteral("Табель за формою П-5")}},
        {"TSickLeavesForm", {kSchedule, QStringLiteral("Лікарняні листи")}},
        // reports
        {"TZvitTuning", {kReports, QStringLiteral("Вікно налаштування звіту")}},
        {"TStatReportForm", {kReports, QStringLiteral("Статистичні форми МОЗ України")}},
        {"TForm5PNForm", {kReports, QStringLiteral("Статистичні форми МОЗ України")}},
        {"TReportConditionsForm", {kReports, QStringLiteral("Внутрішні списки")}},
        {"TZvitShtatPodr", {kReports, QStringLiteral("Звіти за штатним розписом і з оплати праці")}},
        {"TZvitOplat", {kPay, QStringLiteral("Звіти з оплати праці")}},
        {"TfReportOperational", {kOperational, QStringLiteral("Як сформувати звіт")}},
        {"TListOfMilitaryPersons", {kReports, QStringLiteral("Інші звіти")}},
        {"TZvitDatabaseFormation", {kReports, QStringLiteral("Інші звіти")}},
        {"TReportWorkDaysForm", {kReports, QStringLiteral("Інші звіти")}},
        {"TUnivers_Sel", {kReports, QStringLiteral("Інші звіти")}},
        {"TFormDic_Univers", {kReports, QStringLiteral("Інші звіти")}},
        // service
        {"TPrgTuning", guide("Налаштування програми")},
        {"TFVerifyRegisters", guide("Перевірка даних")},
        {"TFVerify", guide("Перевірка даних")},
        {"TFVerifyProtocol", guide("Перевірка даних")},
        {"TFVerifyReport", guide("Перевірка даних")},
        {"TMessageForm", guide("Перевірка даних")},
        {"TGdbExportForm", guide("Експорт та імпорт інформації")},
        {"TGdbImport", guide("Експорт та імпорт інформації")},
        {"TFDbExport", guide("Експорт та імпорт інформації")},
        {"TfRegLog", guide("Обслуговування бази")},
        {"TFormGarbageCollector", guide("Обслуговування бази")},
        {"TFSecurity", guide("Користувачі та права")},
        {"TFSecurityEd", guide("Користувачі та права")},
        {"TFRole", guide("Користувачі та права")},
        {"TFRoleEd", guide("Користувачі та права")},
        {"TFUpgrade", {kInstall, QStringLiteral("Оновлення")}},
        // the dictionaries' lists and editors
        {"TTableListForm", guide("Клавіші")},
        {"TTableEditForm", guide("Клавіші")},
    };
    return table;
}

namespace {

THelpPage pageOfClass(const QMetaObject* meta) {
    for (; meta; meta = meta->superClass()) {
        QString name = QString::fromLatin1(meta->className());
        name = name.mid(name.lastIndexOf(u':') + 1);
        for (const THelpPageEntry& e : HelpPageTable())
            if (name == QLatin1String(e.windowClass))
                return e.page;
    }
    return {};
}

} // namespace

THelpPage WindowHelpPage(const QWidget* window) {
    for (const QWidget* w = window ? window->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        const THelpPage page = pageOfClass(w->metaObject());
        if (!page.isEmpty())
            return page;
    }
    return {kGuide, {}};
}

QString HelpPageFile(const QString& manual) {
    QString name = manual;
    for (const QString& suffix : {QStringLiteral(".docx"), QStringLiteral(".doc")})
        if (name.endsWith(suffix)) {
            name.chop(suffix.size());
            break;
        }
    return QDir(dataFolder(QStringLiteral("Doc"))).filePath(name + QStringLiteral(".html"));
}

// --- TFormHelpPage

TFormHelpPage::TFormHelpPage(const THelpPage& page, QWidget* parent) : TFParent(parent), m_page(page) {
    setObjectName(QStringLiteral("FormHelpPage"));
    auto* outer = new QVBoxLayout(this);
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("HelpText"));
    m_text->setOpenLinks(false);
    outer->addWidget(m_text, 1);
    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton(tr("Закрити"), this);
    close->setObjectName(QStringLiteral("bCancel"));
    close->setToolTip(QStringLiteral("Esc"));
    buttons->addStretch(1);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    m_text->setSource(QUrl::fromLocalFile(HelpPageFile(page.manual)));
    // a scroll of the user's own (bar, wheel, keys) leaves the text where he put it
    connect(m_text->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { m_keepSection = false; });
    m_text->viewport()->installEventFilter(this);
    const QString title = m_text->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Допомога") : tr("Допомога") + QStringLiteral(" — ") + title);
    resize(760, 560);
}

void TFormHelpPage::scrollToSection() {
    if (m_page.section.isEmpty() || !m_keepSection)
        return;
    // the heading's block from its top (its line alone would leave the heading's upper edge cut)
    QTextDocument* document = m_text->document();
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(m_page.section)) {
                const QRectF r = document->documentLayout()->blockBoundingRect(b);
                QScrollBar* bar = m_text->verticalScrollBar();
                bar->setValue(std::min(bar->maximum(), int(std::floor(r.top()))));
                return;
            }
    m_text->scrollToAnchor(m_page.section);
}

void TFormHelpPage::scrollToSectionLater() {
    QPointer<TFormHelpPage> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->scrollToSection();
        },
        Qt::QueuedConnection);
}

bool TFormHelpPage::eventFilter(QObject* watched, QEvent* e) {
    // the text flowed anew at another width: the section back at the top
    if (watched == m_text->viewport() && e->type() == QEvent::Resize && m_keepSection && !m_page.section.isEmpty())
        scrollToSectionLater();
    return TFParent::eventFilter(watched, e);
}

void TFormHelpPage::showEvent(QShowEvent* e) {
    TFParent::showEvent(e);
    if (m_page.section.isEmpty())
        return;
    scrollToSection();
    // Again once the window has its final size: the section's heading at the top.
    scrollToSectionLater();
}

void TFormHelpPage::ShowPage(const THelpPage& page, QWidget* parent) {
    if (page.isEmpty())
        return;
    if (!QFileInfo::exists(HelpPageFile(page.manual))) {
        OpenDocument(QDir(dataFolder(QStringLiteral("Doc"))).filePath(page.manual));
        return;
    }
    TFormHelpPage window(page, parent);
    window.exec();
}

void ShowWindowHelp(QWidget* window) {
    TFormHelpPage::ShowPage(WindowHelpPage(window), window ? window->window() : nullptr);
}

namespace {

// F1 reaches a window when neither the focused control nor the controls around it took it. The
// window's own handler is asked first (report windows explain their report); only a key it
// leaves unanswered opens the window's page.
class TWindowHelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (m_asking || e->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || qobject_cast<TFormHelpPage*>(window))
            return false;
        // accepted unless the handler leaves it (the bases ignore a key they do not answer)
        QKeyEvent ask(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat());
        m_asking = true;
        QPointer<QWidget> guard(window);
        QCoreApplication::sendEvent(window, &ask);
        m_asking = false;
        if (!ask.isAccepted() && guard && !key->isAutoRepeat())
            ShowWindowHelp(guard);
        return true;
    }

private:
    bool m_asking = false;
};

} // namespace

void InstallWindowHelpKey() {
    InstallApplicationFilterOnce<TWindowHelpKey>();
}

} // namespace vc

#include "moc_HelpWindows.cpp"
