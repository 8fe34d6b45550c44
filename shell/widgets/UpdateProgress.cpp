#include "shell/widgets/UpdateProgress.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vc {

namespace {

TFUpdateProgress*& progressInstance() {
    static TFUpdateProgress* w = nullptr;
    return w;
}

} // namespace

TFUpdateProgress* TFUpdateProgress::Instance() {
    if (!progressInstance())
        progressInstance() = new TFUpdateProgress();
    return progressInstance();
}

TFUpdateProgress* TFUpdateProgress::Existing() { return progressInstance(); }

void TFUpdateProgress::DestroyInstance() {
    delete progressInstance();
    progressInstance() = nullptr;
}

TFUpdateProgress::TFUpdateProgress(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FUpdateProgress"));
    setWindowTitle(tr("Оновлення бази даних"));
    setModal(false);
    resize(388, 399);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_log = new QTextEdit(this);
    m_log->setObjectName(QStringLiteral("eLog"));
    m_log->setReadOnly(true);
    outer->addWidget(m_log, 1);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("pBottom"));
    bottom->setFrameShape(QFrame::StyledPanel);
    bottom->setFixedHeight(33);
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(8, 4, 4, 4);
    m_progress = new QProgressBar(bottom);
    m_progress->setObjectName(QStringLiteral("iProgress"));
    m_progress->setRange(0, 0); // a running bar
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(215, 15);
    m_ok = new QPushButton(QStringLiteral("Ok"), bottom);
    m_ok->setObjectName(QStringLiteral("bOk"));
    m_ok->setToolTip(QStringLiteral("F2"));
    m_ok->setFixedSize(107, 25);
    row->addWidget(m_progress);
    row->addStretch(1);
    row->addWidget(m_ok);
    outer->addWidget(bottom);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

TFUpdateProgress::~TFUpdateProgress() {
    if (progressInstance() == this)
        progressInstance() = nullptr;
}

void TFUpdateProgress::append(const QString& msg, bool bold, const QColor* color) {
    QTextCursor c(m_log->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    if (color)
        f.setForeground(*color);
    else
        f.setForeground(m_log->palette().text());
    if (m_lines++ > 0)
        c.insertBlock();
    c.insertText(msg, f);
    m_log->setFocus();
    m_log->setTextCursor(c);
    m_log->ensureCursorVisible();
    QCoreApplication::processEvents();
}

void TFUpdateProgress::Clear() {
    m_log->clear();
    m_lines = 0;
}
void TFUpdateProgress::Log(const QString& msg) { append(msg, false, nullptr); }
void TFUpdateProgress::Group(const QString& msg) { append(msg, true, nullptr); }
void TFUpdateProgress::Error(const QString& msg) {
    const QColor red(Qt::red);
    append(msg, true, &red);
}

QString TFUpdateProgress::LogText() const { return m_log->toPlainText(); }

void TFUpdateProgress::StartAnimate() {
    if (!m_progress->isVisible())
        m_progress->setVisible(true);
    QCoreApplication::processEvents();
}

void TFUpdateProgress::StopAnimate() {
    if (m_progress->isVisible() || !m_progress->isHidden())
        m_progress->setVisible(false);
    QCoreApplication::processEvents();
}

bool TFUpdateProgress::IsAnimating() const { return !m_progress->isHidden(); }

void TFUpdateProgress::EnableNextButton() {
    m_ok->setEnabled(true);
    if (isVisible())
        m_ok->setFocus();
}

void TFUpdateProgress::DisableNextButton() { m_ok->setEnabled(false); }

void TFUpdateProgress::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier && m_ok->isEnabled()) {
        m_ok->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace vc

#include "moc_UpdateProgress.cpp"
