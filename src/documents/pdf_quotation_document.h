// The quotation document: its own A4 layout (not the trade-document writer's), one page flow that
// continues on further pages as its lines need, written as PDF bytes for the print dialog.
#pragma once

#include "domain/quotation_rules.h"

#include <QByteArray>
#include <QVariantMap>

#include <optional>

class PdfQuotationDocument {
public:
    PdfQuotationDocument() = delete;

    // The document of `quotation`. `company` is the profile row (none: every company text at its
    // fallback), `customer` the quotation's account row (none: every customer text at its
    // fallback); `taxRegime` decides the tax lines of the totals. The job name is the title.
    static QByteArray layout(const SavedQuotation& quotation, const QString& taxRegime,
                             const std::optional<QVariantMap>& company,
                             const std::optional<QVariantMap>& customer);
};
