#pragma once
#include "scripts/demo/DemoRandom.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vc::demo {

enum class Sex { Male, Female };

// Values of REG_KADR_PD.SEX.
QString sexText(Sex s);

struct PersonName {
    Sex sex = Sex::Female;
    QString surname, name, patronymic;
    // "Прізвище І.Б.", as the personnel card writes FIO.
    QString fio() const;
    // "Прізвище Ім'я По батькові".
    QString full() const;
};

// Ukrainian names: surnames in both genders, first names, patronymics formed from the father's
// name. The first names handed out are a fixed showcase that has every letter the search
// must cope with (apostrophes, Ґ, Є, Ї), so even a small demo can be searched for them.
class NameMaker {
public:
    explicit NameMaker(Random& rnd) : m_rnd(rnd) {}
    PersonName make(Sex sex);
    // A name of the ordinary lists, never a showcase one (the showcase is for the workers).
    PersonName plain(Sex sex);
    // The sex of the next name when it is a showcase name; otherwise `wanted`.
    Sex sexFor(Sex wanted) const;
    QString maleName();
    QString femaleName();

private:
    Random& m_rnd;
    int m_made = 0;
};

// The surname of the same family in the form of `sex` ("Кам'янська" -> "Кам'янський"); a surname
// the lists do not know is given back as it is.
QString familySurname(const QString& surname, Sex sex);
// The patronymic of a son or daughter of a father named `fatherName`; empty for a name the lists
// do not know.
QString patronymicOf(const QString& fatherName, Sex sex);
// The father's first name a patronymic comes from; empty for one the lists do not know.
QString fatherOf(const QString& patronymic);

// A region of the demo: its regional centre, one more town with its district.
struct RegionPlaces {
    int regionId = 0;
    QString centre;   // "Вінниця"
    QString town;     // "Жмеринка"
    QString townAdj;  // "Жмеринська" (for "... центральна районна лікарня")
    QString district; // "Жмеринський район"
    QString university;   // the region's medical university
    QString postalPrefix; // first two digits of the region's postal codes
};

// The places of the regions the demo knows; regions without an entry are not chosen.
const std::vector<RegionPlaces>& knownRegions();

// Villages of a district, streets of a town, birth places.
const QStringList& villageNames();
const QStringList& streetNames();
QString birthPlace(Random& rnd);

// "Вінницька" -> "Вінницький", "Вінницькій" (adjectives of the region names).
QString adjectiveMasculine(const QString& feminine);
QString adjectiveLocative(const QString& feminine);

} // namespace vc::demo
