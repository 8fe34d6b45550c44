#pragma once
// An item of a personnel order, as the personnel register sees it when it picks workers for the
// item: the item's kind decides whether a picked worker's name becomes the item's text (action
// code "2") or the item's own editors are shown for the worker; the item is then saved, and for
// orders of many items made ready for the next worker.

#include "core/keys/Keys.h"

#include <QList>
#include <QString>

class QWidget;

namespace vc::orders {

class IOrderItem {
public:
    virtual ~IOrderItem() = default;
    // The action code of the item's kind in the order item dictionary.
    virtual QString ActionCode() const = 0;
    // The item's reason text.
    virtual void SetReasonText(const QString& text) = 0;
    // Saves the item with its text for the worker; true when saved.
    virtual bool SaveWithText(const TWorkerKey& worker) = 0;
    // Shows the item's editors for the worker; true when the item was saved.
    virtual bool ShowEditForms(const TWorkerKey& worker, QWidget* parent) = 0;
    // Saves the item's text; true when saved.
    virtual bool SaveText() = 0;
    // Makes the item new again (the next worker gets an item of its own).
    virtual void Reset() = 0;
};

// The item of an order that only lists its workers: each pick saves the worker with the text it
// was given (the worker's name for action code "2"). Used where no order document exists yet.
class TWorkerListItem : public IOrderItem {
public:
    explicit TWorkerListItem(QString actionCode = QStringLiteral("2")) : m_actionCode(std::move(actionCode)) {}

    struct Entry {
        TWorkerKey worker;
        QString text;
    };
    QList<Entry> Saved() const { return m_saved; }

    QString ActionCode() const override { return m_actionCode; }
    void SetReasonText(const QString& text) override { m_text = text; }
    bool SaveWithText(const TWorkerKey& worker) override;
    bool ShowEditForms(const TWorkerKey& worker, QWidget* parent) override;
    bool SaveText() override { return !m_saved.isEmpty(); }
    void Reset() override { m_text.clear(); }

private:
    QString m_actionCode;
    QString m_text;
    QList<Entry> m_saved;
};

} // namespace vc::orders
