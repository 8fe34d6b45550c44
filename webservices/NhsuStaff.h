#pragma once
// The staff API of the national health service (НСЗУ): the staff-position vocabulary, the upload
// of an institution's staff file and the download of the staff it holds; and the vocabulary kept
// for the running program.
//
// The service's address, its API key and the time-out are installation settings ("nhsu.ini" of
// the work folder, section [NHSU]: ApiUrl, ApiKey, TimeoutSeconds, CaFile), the file readable by
// its user only; bodies are written by the ordered JSON writer.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace vc::webservices {

struct TNhsuConfig {
    QString apiUrl;        // the API's root, without the closing "/"
    QString apiKey;        // the "API-key" header of the upload
    int timeoutMs = 30000;
    QString caFile;
};

TNhsuConfig NhsuConfig();
void SetNhsuConfig(const TNhsuConfig& config); // tests
void ResetNhsuConfig();

class TStaffNSZUService {
public:
    // Sends the staff file: true on HTTP 200; `error` the answer's body on another status, the
    // transport's reason when no answer came (or the file cannot be read).
    static bool CreateStaff(const QString& fileName, const QString& refresh_token, const QString& client_id,
                            const QString& edrpou, const QString& staffDate, QString& error);
    // The staff held for the date: true on HTTP 200; the body handed out whenever an answer came.
    static bool GetStaff(const QString& refresh_token, const QString& client_id, const QString& staffDate,
                         QString& staffResponse);
    // The vocabulary's answer, on HTTP 200 only.
    static bool GetPositions(QString& positions);
    // Why the last request of this class came to nothing (empty after an answer).
    static QString LastTransportError();
};

class TStaffPositionsService {
public:
    // "id=name" lines ordered by name, then by identifier (both as text); the list is left as it
    // was when the vocabulary cannot be had.
    static void GetPositionList(QStringList& alist);
    static QString GetValueById(const QString& id);
    static QString GetIdByValue(const QString& value);
    // Appends the names, in the order of GetPositionList, to the items of a drop-down list.
    static void FillCombobox(QStringList& items);
    // Why the vocabulary could not be had (empty when it is loaded).
    static QString LastError();
    // Forgets the vocabulary (tests; a changed installation).
    static void Reset();
};

} // namespace vc::webservices
