#pragma once
// Lists of the words the database keeps in Ukrainian ("так", "жіноча", "вища"...), shown in the
// interface's language.
#include <QStringList>

class QComboBox;

namespace vc {

// Fills a list of stored words: each item shows the word in the interface's language
// (TFLanguage::TranslateFieldText) and carries the word as stored as its data.
void AddDataWordItems(QComboBox* box, const QStringList& storedWords);
// Shows the items AddDataWordItems made in the interface's language of now (a window kept
// between showings).
void RelabelDataWordItems(QComboBox* box);

} // namespace vc
