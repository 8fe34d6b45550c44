#include "personnel/attachments/ui/ImagesForm.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/hooks/MessageDialog.h"
#include "core/files/AtomicWrite.h"
#include "core/ui/SystemDialogs.h"
#include "personnel/attachments/Attachments.h"
#include "personnel/objects/PersonnelRights.h"
#include "shell/errors/ExceptionHandler.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace vc::personnel {

namespace {
enum Col { ColName, ColText, ColLink };
constexpr int IdRole = Qt::UserRole + 1;
constexpr int TypeRole = Qt::UserRole + 2;
constexpr int LinkRole = Qt::UserRole + 3;
} // namespace

TImagesForm::TImagesForm(db::Database& images, QWidget* parent) : TParentForm(parent), m_images(images)
{
    setObjectName(QStringLiteral("ImagesForm"));
    setWindowTitle(tr("Прикріплені файли"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto* top = new QVBoxLayout(this);

    auto* toolbar = new QHBoxLayout;
    const auto button = [&](const QString& caption, const char* name, auto&& run) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, [this, run] { RunGuarded(this, run); });
        toolbar->addWidget(b);
        return b;
    };
    button(tr("Додати"), "bAdd", [this] {
        const QStringList files = QFileDialog::getOpenFileNames(
            this, tr("Додати"), {},
            tr("Всі файли (*)") + QStringLiteral(";;") + tr("Зображення (*.jpg *.jpeg *.bmp)") + QStringLiteral(";;")
                + tr("Документи (*.pdf *.doc *.docx *.xls *.xlsx)"));
        if (!files.isEmpty())
            AddFiles(files);
    });
    button(tr("Вилучити"), "bDelete", [this] { RemoveCurrent(); });
    button(tr("Зберегти"), "bSaveFile", [this] {
        if (currentId().isEmpty())
            return;
        const bool pdf = m_grid->item(currentRow(), ColName)->data(TypeRole).toInt() == atPdf;
        const QString path = QFileDialog::getSaveFileName(
            this, tr("Зберегти"), SafeAttachmentName(m_grid->item(currentRow(), ColName)->text()),
            pdf ? QStringLiteral("pdf (*.pdf)") : tr("Всі (*.jpg *.jpeg *.bmp *.bin *.pdf)"));
        if (!path.isEmpty())
            SaveCurrentTo(path);
    });
    toolbar->addStretch();
    top->addLayout(toolbar);

    auto* split = new QSplitter(Qt::Horizontal);
    auto* left = new QWidget;
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableWidget(0, 3);
    m_grid->setObjectName(QStringLiteral("ImagesGrid"));
    m_grid->setHorizontalHeaderLabels({tr("Назва файлу"), tr("Опис"), tr("Прикріплено до даних")});
    // each column at least as wide as its title, in either language
    m_grid->resizeColumnsToContents();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            RunGuarded(this, [this] { showCurrent(); });
    });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { OpenCurrent(); }); });
    ll->addWidget(m_grid, 1);

    auto* form = new QFormLayout;
    m_name = new QPlainTextEdit;
    m_name->setObjectName(QStringLiteral("IMAGENAME"));
    m_name->setMaximumHeight(m_name->fontMetrics().height() * 3);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("IMAGETEXT"));
    m_text->setMaximumHeight(m_text->fontMetrics().height() * 5);
    m_link = new QComboBox;
    m_link->setObjectName(QStringLiteral("linktablename"));
    m_link->addItem(QString(), QString());
    for (const TLinkTable& t : LinkTables())
        m_link->addItem(LinkTableCaption(QString::fromLatin1(t.table)), QString::fromLatin1(t.table));
    form->addRow(tr("Назва файлу"), m_name);
    form->addRow(tr("Опис"), m_text);
    form->addRow(tr("Прикріплено до даних"), m_link);
    ll->addLayout(form);
    auto* textButtons = new QHBoxLayout;
    textButtons->addStretch();
    m_saveTexts = new QPushButton(tr("Зберегти"));
    m_saveTexts->setObjectName(QStringLiteral("bOk"));
    m_saveTexts->setToolTip(QStringLiteral("F2"));
    m_cancelTexts = new QPushButton(tr("Скасувати"));
    m_cancelTexts->setObjectName(QStringLiteral("bCancel"));
    m_cancelTexts->setToolTip(QStringLiteral("Esc"));
    textButtons->addWidget(m_saveTexts);
    textButtons->addWidget(m_cancelTexts);
    ll->addLayout(textButtons);
    connect(m_saveTexts, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { SaveTexts(); }); });
    connect(m_cancelTexts, &QPushButton::clicked, this, [this] { CancelTexts(); });
    connect(m_name, &QPlainTextEdit::textChanged, this, &TImagesForm::textsChanged);
    connect(m_text, &QPlainTextEdit::textChanged, this, &TImagesForm::textsChanged);
    connect(m_link, &QComboBox::currentIndexChanged, this, &TImagesForm::textsChanged);
    split->addWidget(left);

    auto* right = new QWidget;
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    auto* scaleRow = new QHBoxLayout;
    m_scale = new QCheckBox(tr("Масштаб"));
    m_scale->setObjectName(QStringLiteral("ScaleCheck"));
    m_track = new QSlider(Qt::Horizontal);
    m_track->setObjectName(QStringLiteral("ScaleTrack"));
    m_track->setRange(-10, 10);
    m_track->setEnabled(false);
    scaleRow->addWidget(m_scale);
    scaleRow->addWidget(m_track, 1);
    rl->addLayout(scaleRow);
    connect(m_scale, &QCheckBox::toggled, this, [this](bool on) { SetScale(on, on ? m_track->value() : 0); });
    connect(m_track, &QSlider::valueChanged, this, [this] { applyScale(); });

    m_pagePanel = new QWidget;
    auto* pl = new QHBoxLayout(m_pagePanel);
    pl->setContentsMargins(0, 0, 0, 0);
    m_pageCount = new QLabel;
    m_page = new QSpinBox;
    m_page->setObjectName(QStringLiteral("PageUpDown"));
    m_pageLabel = new QLabel;
    pl->addWidget(m_pageCount);
    pl->addStretch();
    pl->addWidget(m_page);
    pl->addWidget(m_pageLabel);
    rl->addWidget(m_pagePanel);
    connect(m_page, &QSpinBox::valueChanged, this, [this](int page) {
        if (page < 1 || page > m_pdf->pageCount())
            return;
        m_pdfView->pageNavigator()->jump(page - 1, {}, m_pdfView->zoomFactor());
        m_pageLabel->setText(tr("%1 стр.").arg(page));
    });

    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("Image"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_pictureArea = new QScrollArea;
    m_pictureArea->setWidget(m_picture);
    m_pictureArea->setWidgetResizable(true);
    m_pdf = new QPdfDocument(this);
    m_pdfView = new QPdfView;
    m_pdfView->setObjectName(QStringLiteral("PdfView"));
    m_pdfView->setDocument(m_pdf);
    m_pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    rl->addWidget(m_pictureArea, 1);
    rl->addWidget(m_pdfView, 1);
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    top->addWidget(split, 1);

    m_pictureArea->hide();
    m_pdfView->hide();
    m_pagePanel->hide();
    m_saveTexts->setEnabled(false);
    m_cancelTexts->setEnabled(false);
    resize(900, 560);
}

void TImagesForm::SetWorker(const TWorkerKey& worker, const QString& table, int dataId)
{
    m_worker = worker;
    m_table = table;
    m_dataId = dataId;
    reload();
}

int TImagesForm::currentRow() const { return m_grid->currentRow(); }
void TImagesForm::setCurrentRow(int row) { m_grid->setCurrentCell(row, 0); }
int TImagesForm::rowCount() const { return m_grid->rowCount(); }

QString TImagesForm::currentId() const
{
    const int row = currentRow();
    return row < 0 ? QString() : m_grid->item(row, ColName)->data(IdRole).toString();
}

void TImagesForm::reload(const QString& keepId)
{
    const QList<TAttachment> rows = ListAttachments(m_images, m_worker, m_table, m_dataId);
    m_loading = true;
    m_grid->setRowCount(0);
    int keep = rows.isEmpty() ? -1 : 0;
    for (const TAttachment& a : rows) {
        const int r = m_grid->rowCount();
        m_grid->insertRow(r);
        auto* name = new QTableWidgetItem(a.Name);
        name->setData(IdRole, a.Id);
        name->setData(TypeRole, a.Type);
        m_grid->setItem(r, ColName, name);
        m_grid->setItem(r, ColText, new QTableWidgetItem(a.Text));
        auto* link = new QTableWidgetItem(LinkTableCaption(a.LinkTable));
        link->setData(LinkRole, a.LinkTable);
        m_grid->setItem(r, ColLink, link);
        if (a.Id == keepId)
            keep = r;
    }
    m_loading = false;
    m_grid->setCurrentCell(keep, 0);
    showCurrent();
}

void TImagesForm::showCurrent()
{
    m_loading = true;
    const int row = currentRow();
    const QString id = currentId();
    m_name->setPlainText(row < 0 ? QString() : m_grid->item(row, ColName)->text());
    m_text->setPlainText(row < 0 ? QString() : m_grid->item(row, ColText)->text());
    m_link->setCurrentIndex(std::max(0, m_link->findData(row < 0 ? QString() : m_grid->item(row, ColLink)->data(LinkRole).toString())));
    m_saveTexts->setEnabled(false);
    m_cancelTexts->setEnabled(false);
    m_loading = false;

    m_shownKind = 2;
    m_pictureArea->hide();
    m_pdfView->hide();
    m_pagePanel->hide();
    m_picture->clear();
    m_pdf->close();
    const int type = row < 0 ? atOther : m_grid->item(row, ColName)->data(TypeRole).toInt();
    m_scale->setVisible(type != atOther && row >= 0);
    m_track->setVisible(type != atOther && row >= 0);
    if (id.isEmpty() || type == atOther)
        return;
    const QByteArray content = AttachmentContent(m_images, id);
    if (content.isEmpty())
        return;
    if (type == atPicture) {
        QPixmap pixmap;
        if (!pixmap.loadFromData(content))
            return;
        m_picture->setPixmap(pixmap);
        m_baseSize = pixmap.size();
        m_pictureArea->show();
        m_shownKind = 0;
    } else {
        auto* buffer = new QBuffer(m_pdf);
        buffer->setData(content);
        buffer->open(QIODevice::ReadOnly);
        m_pdf->load(buffer);
        if (m_pdf->status() != QPdfDocument::Status::Ready)
            return;
        m_pdfView->show();
        m_pagePanel->show();
        m_baseSize = m_pdf->pagePointSize(0).toSize();
        m_page->setRange(1, std::max(1, m_pdf->pageCount()));
        m_page->setValue(1);
        m_pageCount->setText(tr("Всього сторінок: %1").arg(m_pdf->pageCount()));
        m_pageLabel->setText(tr("%1 стр.").arg(1));
        m_shownKind = 1;
    }
    applyScale();
}

QSize TImagesForm::shownPictureSize() const
{
    const QPixmap p = m_picture->pixmap();
    return p.isNull() ? QSize() : m_picture->property("scaledSize").toSize().isValid() ? m_picture->property("scaledSize").toSize() : p.size();
}

int TImagesForm::pdfPageCount() const { return m_pdf->pageCount(); }

void TImagesForm::SetScale(bool on, int position)
{
    const QSignalBlocker block(m_scale);
    m_scale->setChecked(on);
    m_track->setEnabled(on);
    m_track->setValue(on ? position : 0);
    applyScale();
}

void TImagesForm::applyScale()
{
    const int p = m_scale->isChecked() ? m_track->value() : 0;
    if (m_shownKind == 0) {
        QSize size = m_baseSize;
        if (p > 0)
            size = QSize(int(std::lround(m_baseSize.width() * (p / 5.0 + 1))), int(std::lround(m_baseSize.height() * (p / 5.0 + 1))));
        else if (p < 0)
            size = QSize(int(std::lround(m_baseSize.width() / (-p / 5.0 + 1))), int(std::lround(m_baseSize.height() / (-p / 5.0 + 1))));
        m_picture->setProperty("scaledSize", size);
        if (m_scale->isChecked()) {
            m_pictureArea->setWidgetResizable(false);
            m_picture->setScaledContents(true);
            m_picture->resize(size);
        } else {
            m_pictureArea->setWidgetResizable(true);
            m_picture->setScaledContents(false);
        }
    } else if (m_shownKind == 1) {
        if (m_scale->isChecked()) {
            m_pdfView->setZoomMode(QPdfView::ZoomMode::Custom);
            m_pdfView->setZoomFactor(std::max(0.1, std::abs(p + 10) * 10 / 100.0));
        } else {
            m_pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        }
    }
}

void TImagesForm::textsChanged()
{
    if (m_loading || currentId().isEmpty())
        return;
    m_saveTexts->setEnabled(true);
    m_cancelTexts->setEnabled(true);
}

bool TImagesForm::SaveTexts()
{
    const QString id = currentId();
    if (id.isEmpty() || !MayChangeWorkers())
        return false;
    // written only while nobody else changed the file's texts since they were listed
    const int row = currentRow();
    TAttachment listed;
    listed.Id = id;
    listed.Name = m_grid->item(row, ColName)->text();
    listed.Text = m_grid->item(row, ColText)->text();
    listed.LinkTable = m_grid->item(row, ColLink)->data(LinkRole).toString();
    UpdateAttachmentTexts(m_images, id, m_name->toPlainText().left(200), m_text->toPlainText().left(2000),
                          m_link->currentData().toString(), &listed);
    reload(id);
    return true;
}

void TImagesForm::CancelTexts() { showCurrent(); }

bool TImagesForm::AddFiles(const QStringList& paths)
{
    if (!MayChangeWorkers())
        return false;
    QString last;
    bool all = true;
    for (const QString& path : paths) {
        try {
            last = AddAttachment(m_images, m_worker, m_table, m_dataId, path);
        } catch (...) {
            all = false;
            reload(last);
            throw;
        }
    }
    reload(last);
    return all;
}

bool TImagesForm::RemoveCurrent()
{
    const QString id = currentId();
    if (id.isEmpty() || !MayChangeWorkers())
        return false;
    if (!AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return false;
    const int row = currentRow();
    RemoveAttachment(m_images, id);
    reload();
    if (rowCount() > 0)
        setCurrentRow(std::min(row, rowCount() - 1));
    return true;
}

bool TImagesForm::SaveCurrentTo(QString path)
{
    const QString id = currentId();
    if (id.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += m_grid->item(currentRow(), ColName)->data(TypeRole).toInt() == atPdf ? QStringLiteral(".pdf") : QStringLiteral(".jpg");
    QString error;
    if (!WriteFileAtomically(path, AttachmentContent(m_images, id), &error)) {
        ShowError(tr("Не вдалося записати файл \"%1\": %2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    return true;
}

bool TImagesForm::OpenCurrent()
{
    const QString id = currentId();
    if (id.isEmpty())
        return false;
    const QString stored = m_grid->item(currentRow(), ColName)->text();
    const QByteArray content = AttachmentContent(m_images, id);
    QString error;
    const QString path = WriteAttachmentForViewing(stored, content, &error);
    if (path.isEmpty()) {
        ShowError(error);
        return false;
    }
    if (IsRunnableAttachment(path, content)) {
        ShowWarning(tr("Файл \"%1\" є програмою або сценарієм, тому не відкривається. Його збережено в папці \"%2\".")
                        .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).path())));
        return false;
    }
    return OpenDocument(path);
}

bool TImagesForm::ShowImage(const TWorkerKey& worker, const QString& table, int dataId, QWidget* parent)
{
    TVellData& data = requireVellData();
    if (!ConnectImagesDatabase(data.ImagesDatabase(), data.pFIBDatabase().params()))
        return false;
    TImagesForm form(data.ImagesDatabase(), parent);
    form.SetWorker(worker, table, dataId);
    form.exec();
    return false;
}

bool TImagesForm::ShowImagesForm(const TWorkerKey& worker, QWidget* parent) { return ShowImage(worker, {}, 0, parent); }

} // namespace vc::personnel

#include "moc_ImagesForm.cpp"
