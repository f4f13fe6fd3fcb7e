// The printed chart's texts for a birth record: its title and birth data, the full reading of
// the chart and the credits.
#pragma once

#include "presentation/chart_layout.h"
#include "presentation/document_content.h"
#include "shell/rules/birth_facts.h"

namespace form {

// chart: the record's computed chart. Fills the reading tables once if nothing has yet.
ChartDocument chartDocument(const BirthRecord& record, const ChartTables& chart);

}  // namespace form
