#include "shell/widgets/HelpWindows.h"

#include "core/settings/Settings.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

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

} // namespace vc

#include "moc_HelpWindows.cpp"
