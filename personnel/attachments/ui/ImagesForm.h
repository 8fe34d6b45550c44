#pragma once
// "Прикріплені файли": the files attached to a worker (docked in the personnel card) or to one of
// his records (opened from the record's editor): the list, the picture or PDF of the current
// file, adding, removing, saving out and opening them.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QSize>

class QPdfDocument;
class QPdfView;

namespace vc::personnel {

class TImagesForm : public TParentForm {
    Q_OBJECT
public:
    TImagesForm(db::Database& images, QWidget* parent = nullptr);

    // The files of `worker`; with a table only those of that table, with an id above 0 those of
    // that record.
    void SetWorker(const TWorkerKey& worker, const QString& table = {}, int dataId = 0);
    const TWorkerKey& Worker() const { return m_worker; }

    // Attaches the files; true when all were stored.
    bool AddFiles(const QStringList& paths);
    // Removes the current file after the question; true when removed.
    bool RemoveCurrent();
    // Writes the current file to `path` (an extension is added when it has none); true when written.
    bool SaveCurrentTo(QString path);
    // Opens the current file in the desktop's program from the private folder; programs and
    // scripts are written there but not opened. True when handed over.
    bool OpenCurrent();
    // Stores the edited name, description and link table of the current file.
    bool SaveTexts();
    void CancelTexts();

    int currentRow() const;
    void setCurrentRow(int row);
    int rowCount() const;
    // What is shown for the current file: 0 a picture, 1 a PDF page, 2 nothing.
    int shownKind() const { return m_shownKind; }
    QSize shownPictureSize() const;
    int pdfPageCount() const;

    void SetScale(bool on, int position);

    // Opens the window modally for the worker or one record; nothing (false) when the
    // attachments database cannot be reached.
    static bool ShowImage(const TWorkerKey& worker, const QString& table, int dataId, QWidget* parent = nullptr);
    static bool ShowImagesForm(const TWorkerKey& worker, QWidget* parent = nullptr);

private:
    void reload(const QString& keepId = {});
    void showCurrent();
    void textsChanged();
    void applyScale();
    QString currentId() const;

    db::Database& m_images;
    TWorkerKey m_worker;
    QString m_table;
    int m_dataId = 0;
    int m_shownKind = 2;
    bool m_loading = false;
    QSize m_baseSize;
    QPixmap* m_pixmap = nullptr;

    QTableWidget* m_grid;
    QPlainTextEdit* m_name;
    QPlainTextEdit* m_text;
    QComboBox* m_link;
    QPushButton* m_saveTexts;
    QPushButton* m_cancelTexts;
    QCheckBox* m_scale;
    QSlider* m_track;
    QLabel* m_picture;
    QScrollArea* m_pictureArea;
    QPdfDocument* m_pdf;
    QPdfView* m_pdfView;
    QWidget* m_pagePanel;
    QLabel* m_pageCount;
    QLabel* m_pageLabel;
    QSpinBox* m_page;
};

} // namespace vc::personnel
