#pragma once
// The statistical reports and lists: form 6-Б (tables 1 and 2), form 10-ПОІ, the personal
// military-registration list and the list of workers at the end of the year. A report computes
// its rows into a memory table (a plain model the window shows), lists the persons behind a
// figure (the same condition that counted them) and prints the table into its spreadsheet
// template.
//
// The caller gives the filter of personal cards (alias p) as a where-text made of the program's
// own fragments, every value a bound parameter; the join text adds the aliases r, s, dd and sd
// for the forms 6-Б. Every statement runs in a read-only transaction of its own. A statement
// that fails stops the run with TStatReportError naming the row and the column; the table is
// then left empty.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "office/office/OfficeTypes.h"
#include "reports/engine/TextError.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <stdexcept>

namespace vc::stat {

// The report kinds, numbered as the main menu's items give them.
enum TReportType {
    form6pv = 0,
    form6b,
    form6bt2,
    form10poi,
    formMilitaryRecord,
    formQualReqDoc,
    formQualReqNurse,
    formWorkerByYear,
    formAttestReport
};

struct TStatField {
    QString name;
    TFieldType type = TFieldType::ftInteger;
    QString caption;
    int width = -1;      // grid width in pixels; -1: the view's own
    bool hidden = false;
};

// The rows of a report: its fields (columns) and values, shown by the window's grid.
class TMemoryTable : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TMemoryTable(QObject* parent = nullptr);

    void SetFields(QList<TStatField> fields); // empties the table
    const QList<TStatField>& Fields() const { return m_fields; }
    TStatField& Field(int i) { return m_fields[i]; }
    int FieldIndex(const QString& name) const; // exact name; -1 when none
    void Clear();
    void Append(const QVariantList& row);
    const QList<QVariantList>& Rows() const { return m_rows; }
    QVariant Value(int row, const QString& field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<TStatField> m_fields;
    QList<QVariantList> m_rows;
};

// The persons behind a figure: their columns and rows.
struct TPersonList {
    QStringList fields;
    QStringList captions;
    QList<QVariantList> rows;
};

// A report statement failed: the report stopped, its table is empty.
class TStatReportError : public vc::reports::TTextError {
public:
    using TTextError::TTextError;
};

struct TStatReportParams;

class TCommonReport {
    Q_DECLARE_TR_FUNCTIONS(TCommonReport)
public:
    // The report of `id` over `md` (its fields are set), nullptr for a kind without one.
    static std::unique_ptr<TCommonReport> GetReport(TReportType id, TMemoryTable& md);
    virtual ~TCommonReport() = default;

    virtual QString GetName() const = 0;
    // The filter "where ..." of personal cards p (values as :parameters) and the join text.
    void SetCondition(const QString& condition) { _condition = condition; }
    void SetJoin(const QString& join) { _join = join; }
    // Computes the rows; `params` (nullptr: the last given) binds the statements' parameters by
    // name. Throws TStatReportError (the table emptied) when a statement fails.
    void Execute(db::Database& database, const QVariantMap* params);
    // Whether a figure of the report has persons behind it; the persons of the cell at table
    // row `row`, table column `column` (none for a column that is not a figure).
    virtual bool HasDescription() const;
    virtual TPersonList GetDescription(db::Database& database, int row, int column);
    // Whether the report asks the date its attestations must end after (parameter termin_date_to).
    virtual bool NeedsDate() const;
    // Whether the report counts as of the end of a year (parameters rep_date, 31 December, and
    // rep_year).
    virtual bool NeedsYear() const;
    // Whether the report prints into a spreadsheet template.
    virtual bool CanPrint() const;
    // The persons of the last run whose data the report's rules could not judge (no birth date,
    // a post without a classifier code), one line each; they are counted nowhere silently.
    virtual QStringList Protocol() const { return {}; }
    // The table into its template (or a new sheet): `replacements` "name=value" are put where a
    // cell holds the name. False when nothing was made (the user told).
    bool Print(const QStringList& replacements);

    QString TemplateName() { PrepareForPrint(); return _template.trimmed(); }
    int GetFirstXltCol() const { return _first_xlt_col; }
    int GetFirstXltRow() const { return _first_xlt_row; }
    int FirstDataField() const { return _first_data_field; }
    const QVariantMap& Params() const { return _params; }

protected:
    explicit TCommonReport(TMemoryTable& md) : _md(md) {}
    // A report of the window's own kinds: its template, first cells, decimals and what the window
    // offers for it come from the table of the kinds' parameters.
    TCommonReport(TMemoryTable& md, TReportType kind);
    void Init(); // CreateFields and the condition lists
    virtual QList<TStatField> CreateFields() = 0;
    virtual void PrepareForPrint();
    virtual void Fill(db::Database& database) = 0;
    virtual void SetGridColums() {}

    void SetColumnTitle(const QString& fieldName, const QString& caption, int width);
    void HideColumn(const QString& fieldName);

    // Runs `sql` read-only with the report's parameters (and `extra`); each row to `row`.
    void Select(db::Database& database, const QString& sql, const QVariantMap& extra,
                const std::function<void(const QVariantList& values, const QStringList& names)>& row) const;
    // Every row of `sql` run as Select runs it, with the columns' names (none when it has no rows).
    struct TSelected {
        QList<QVariantList> rows;
        QStringList names;
    };
    TSelected SelectAll(db::Database& database, const QString& sql, const QVariantMap& extra = {}) const;
    // SelectAll of the list a whole report stands on: a failure fails the report, named `all` for
    // both its row and its column.
    TSelected SelectAllOrFail(db::Database& database, const QString& sql, const QString& all) const;
    TPersonList MilitaryDescription(db::Database& database, const QString& militaryJoin, int row, int column);
    [[noreturn]] void Fail(const QString& rowName, const QString& column, const std::exception& e) const;

    QString _template;
    int _first_xlt_row = 0;
    int _first_xlt_col = 0;
    TMemoryTable& _md;
    QString _condition;
    QString _join;
    int _first_data_field = 0;
    int _precision = 0;
    QVariantMap _params;
    QStringList _rowConditions;
    QStringList _colConditions;

private:
    const TStatReportParams* m_params = nullptr;
};

// A report kind of the window provided from elsewhere: `make` returns the report over the table.
// A registered kind takes the place of the built-in one; the window offers every kind that has
// a report.
using TStatReportFactory = std::function<std::unique_ptr<TCommonReport>(TMemoryTable& md)>;
void RegisterStatReport(int kind, TStatReportFactory make);
bool HasStatReport(int kind);

// The report of form 6-ПВ (Form6PV.cpp), the built-in report of the kind form6pv.
std::unique_ptr<TCommonReport> MakeForm6PV(TMemoryTable& md);

// The full name from surname, first name and patronymic: each trimmed, the last two after a
// blank when not empty.
QString JoinFullName(const QString& surname, const QString& name, const QString& patronymic);

// The institution's part of the filter of personal cards: "where" and a term for each of the key's
// parts that is set (-1: any), over the parameters dic_oblast_id, gruppa, territoriy, nom_ustan
// the caller binds.
QString InstitutionCondition(const TInstitutionKey& key);

// The filter of personal cards the report window gives: the institution's part as above and the
// working statuses.
QString CardCondition(const TInstitutionKey& key);

// The worker's main post (current record), its staff row, the post in the dictionary and the
// subdivision: the aliases r, s, dd and sd of the forms 6-Б.
inline constexpr const char* kMainPostJoin =
    " join reg_kadr_rabota r on (p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa and p.territoriy = "
    "r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id and p.reg_kadr_rabota_id = "
    "r.reg_kadr_rabota_id and r.noviy = 'так' and r.stan_zapisi <> '2')"
    " left join reg_shtat s on (r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa and r.org_territoriy = "
    "s.territoriy and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id)"
    " left join dic_dolgnost dd on (dd.k4_prof = s.k4_prof)"
    " left join dic_podrazd sd on (s.dic_oblast_id = sd.dic_oblast_id and s.gruppa = sd.gruppa and s.territoriy = "
    "sd.territoriy and s.nom_ustan = sd.nom_ustan and s.dic_podrazd_id = sd.dic_podrazd_id)";

} // namespace vc::stat
