#pragma once
// Demo rows of the dictionaries the registers pick from that the creation scripts leave empty:
// the military registration offices of the demo's regions.
#include "scripts/demo/BulkWriter.h"
#include "scripts/demo/DemoCatalog.h"

namespace vc::demo {

// Two offices per region (the regional and the city one) unless the region has offices already.
void writeDictionaryDemo(BulkWriter& w, const Catalog& cat);

// The office's name for a region's name ("Вінницька" -> "Вінницький обласний ТЦК та СП").
QString RegionalOfficeName(const QString& regionName, bool city);

} // namespace vc::demo
