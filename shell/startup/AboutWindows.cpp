#include "shell/startup/AboutWindows.h"

#include "core/data/ImageList.h"
#include "core/log/AppVersion.h"
#include "core/settings/SettingsFiles.h"
#include "core/state/RegisterState.h"
#include "shell/forms/Glyphs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace vc {

namespace {
const QString ProductName = QStringLiteral("Облік Веллумкер України");

// The program's emblem (its own picture "about"); the theme's office picture where it cannot be
// drawn.
QIcon programEmblem()
{
    const QIcon own = programPicture(QStringLiteral("about"));
    return own.isNull() ? QIcon::fromTheme(QStringLiteral("applications-office")) : own;
}
} // namespace

TTitle::TTitle(QWidget* parent)
    : TFParentEd(parent, RegisterState::instance().SelectedRecordId == picker::ProgramStart
                             ? Qt::Dialog | Qt::FramelessWindowHint
                             : Qt::Dialog)
{
    setObjectName(QStringLiteral("Title"));
    setWindowTitle(tr("Про програму"));
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    Image1 = new QLabel(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(programEmblem().pixmap(128, 128));
    Image1->setVisible(!AllowConterminalFeatures());
    Label1 = new QLabel(tr("версія: "), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(tr("версія бази: "), panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    if (AllowConterminalFeatures()) {
        Label1->setStyleSheet(QStringLiteral("color: blue"));
        Label2->setStyleSheet(QStringLiteral("color: blue"));
    }
    auto* inner = new QVBoxLayout(panel);
    auto* title = new QLabel(ProductName, panel);
    QFont f = title->font();
    f.setBold(true);
    f.setPixelSize(16);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    inner->addWidget(title);
    inner->addWidget(Image1, 1);
    inner->addWidget(Label1);
    inner->addWidget(Label2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    resize(360, 260);
}

void TTitle::showEvent(QShowEvent* e)
{
    TFParentEd::showEvent(e);
    Label2->setText(tr("версія бази: ") + GetAppBuild());
    Label1->setText(tr("версія: ") + GetAppVersion());
}

TAboutProg::TAboutProg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutProg"));
    setWindowTitle(tr("Про програму"));
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("ImageLogo"));
    logo->setPixmap(programEmblem().pixmap(64, 64));
    LblProductName = new QLabel(ProductName, this);
    LblProductName->setObjectName(QStringLiteral("LblProductName"));
    QFont f = LblProductName->font();
    f.setBold(true);
    f.setPixelSize(16);
    LblProductName->setFont(f);
    const QString version = AppVersionText().isEmpty() ? BuiltAppVersionText() : AppVersionText();
    LblVersion = new QLabel(tr("Версія %1").arg(version), this);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    lSaiferInfo = new QLabel(EncryptionNotice(), this);
    lSaiferInfo->setObjectName(QStringLiteral("lSaiferInfo"));
    lSaiferInfo->setWordWrap(true);
    BtnOk = new QPushButton(tr("ОК"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::reject);
    auto* top = new QVBoxLayout(this);
    top->addWidget(logo, 0, Qt::AlignCenter);
    top->addWidget(LblProductName, 0, Qt::AlignCenter);
    top->addWidget(LblVersion, 0, Qt::AlignCenter);
    top->addWidget(lSaiferInfo);
    top->addWidget(BtnOk, 0, Qt::AlignCenter);
    // As wide as the notice asks (at least 420), not resizable.
    setMinimumWidth(420);
    top->setSizeConstraint(QLayout::SetFixedSize);
}

QString TAboutProg::EncryptionNotice()
{
    return tr("Конфіденційність персональних даних\r\nзабезпечується Модулем шифрування\r\nданих для СУБД Firebird виробництва\r\nкомпанії Сайфер.\r\nМодуль шифрування побудований на основі бібліотек криптографічних примітивів Шифр+, що володіє чинним позитивним експертним висновком Держспецзв'язку України.");
}

void TAboutProg::show_form(QWidget* parent)
{
    TAboutProg box(parent);
    box.exec();
}

TSplashForm::TSplashForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    SplashFormLabel1 = new QLabel(tr("Зачекайте! "), frame);
    SplashFormLabel1->setObjectName(QStringLiteral("SplashFormLabel1"));
    SplashFormLabel1->setAlignment(Qt::AlignCenter);
    SplashFormLabel2 = new QLabel(tr("Відбувається резервування бази"), frame);
    SplashFormLabel2->setObjectName(QStringLiteral("SplashFormLabel2"));
    SplashFormLabel2->setAlignment(Qt::AlignCenter);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(SplashFormLabel1);
    inner->addWidget(SplashFormLabel2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    setModal(false);
}

} // namespace vc

#include "moc_AboutWindows.cpp"
