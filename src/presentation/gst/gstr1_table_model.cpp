// The GSTR-1 table's cells: texts with their fallbacks, the bold fixed-width face of numbers and
// codes, the GSTIN's colour by registration and the totals row.
#include "presentation/gst/gstr1_table_model.h"

#include "presentation/widgets/monospace_font.h"
#include "presentation/widgets/theme.h"

// One share per column in the order of Column, so this list must stay ColumnCount long.
const QList<double>& Gstr1TableModel::columnShares() {
    static const QList<double> shares = {1.8, 2.5, 2.5, 1.8, 1.8, 1.4, 1.4, 1.4, 2.0};
    return shares;
}

Gstr1TableModel::Gstr1TableModel(QObject* parent)
    : QAbstractTableModel(parent), m_mono(monospaceFont(9.0, true)) {}

// The totals are worked out once per reset, not on each paint of the totals row. The company is
// kept because the texts, the heads and the hidden columns all depend on it.
void Gstr1TableModel::setRows(const QList<gst::Gstr1Row>& rows, const company::Settings& company) {
    beginResetModel();
    m_rows = rows;
    m_company = company;
    m_totals = gst::totalsOf(rows);
    endResetModel();
}

bool Gstr1TableModel::isUnusedColumn(int column) const {
    return !m_company.isIndianGst() && (column == Sgst || column == Igst);
}

QString Gstr1TableModel::amountText(double amount) const {
    return gst::rupeesText(amount, m_company);
}

// A flat table: the root holds the documents plus one totals row, so with no documents there is
// still one row, the totals.
int Gstr1TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : documentRows() + 1;
}

int Gstr1TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString Gstr1TableModel::documentText(const gst::Gstr1Row& row, int column) const {
    switch (column) {
    case InvoiceNo:
        return gst::invoiceNoShown(row);
    case PartyName:
        return gst::partyNameShown(row);
    case GstinStatus:
        return gst::gstinStatusShown(row);
    case Pos:
        return gst::placeOfSupplyShown(row);
    case Taxable:
        return amountText(row.taxable());
    case Cgst:
        // Under another regime the CGST column carries the regime's one tax, and headerData()
        // renames its head to match.
        return amountText(m_company.isIndianGst() ? row.cgst : row.vat);
    case Sgst:
        return isUnusedColumn(column) ? QString() : amountText(row.sgst);
    case Igst:
        return isUnusedColumn(column) ? QString() : amountText(row.igst);
    case GrossTotal:
        return amountText(row.invoiceValue);
    default:
        return {};
    }
}

QString Gstr1TableModel::totalsText(int column) const {
    // The party, status and place columns stay blank in the totals row.
    switch (column) {
    case InvoiceNo:
        return QStringLiteral("TOTALS");
    case Taxable:
        return amountText(m_totals.taxable);
    case Cgst:
        return amountText(m_company.isIndianGst() ? m_totals.cgst : m_totals.vat);
    case Sgst:
        return isUnusedColumn(column) ? QString() : amountText(m_totals.sgst);
    case Igst:
        return isUnusedColumn(column) ? QString() : amountText(m_totals.igst);
    case GrossTotal:
        return amountText(m_totals.gross);
    default:
        return {};
    }
}

bool Gstr1TableModel::isMono(int column) const {
    // Relies on the amount columns coming last in Column: Taxable and every column after it take
    // the fixed-width face, along with the invoice number and the status.
    return column == InvoiceNo || column == GstinStatus || column >= Taxable;
}

QVariant Gstr1TableModel::colour(int row, int column) const {
    if (isTotalsRow(row))
        return column == GrossTotal ? theme::kAccentBlue : theme::kSlateText;
    // The registration colour comes from the shown status text: B2C in kBlueGrey, anything else in
    // kLedgerGreen.
    if (column == GstinStatus)
        return gst::isB2c(gst::gstinStatusShown(m_rows[row])) ? theme::kBlueGrey : theme::kLedgerGreen;
    return theme::kSlateText;
}

QVariant Gstr1TableModel::data(const QModelIndex& index, int role) const {
    // Bounds are checked first, so m_rows is only indexed below its size; the one row equal to
    // documentRows() is the totals row.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return isTotalsRow(row) ? totalsText(column) : documentText(m_rows[row], column);
    case Qt::ToolTipRole: // a long party name is cut to its column
        return data(index, Qt::DisplayRole);
    case Qt::FontRole:
        // In the totals row every cell is bold, in the fixed-width face where the column has it
        // and the default face otherwise. Document rows are bold only in fixed-width columns and
        // otherwise leave the font to the view.
        if (isTotalsRow(row) || isMono(column)) {
            QFont font = isMono(column) ? m_mono : QFont();
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::ForegroundRole:
        return colour(row, column);
    case Qt::BackgroundRole:
        return isTotalsRow(row) ? QVariant(theme::kSlateFill) : QVariant();
    case Qt::TextAlignmentRole:
        return column >= Taxable ? int(Qt::AlignRight | Qt::AlignVCenter)
                                 : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant Gstr1TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList titles = {"Invoice No", "Party Name",  "GSTIN Status",
                                       "POS",        "Taxable Amt", "CGST",
                                       "SGST",       "IGST",        "Gross Total"};
    // Only the horizontal header has titles; the panel hides the vertical one.
    if (orientation != Qt::Horizontal || section < 0 || section >= titles.size())
        return {};
    if (role == Qt::DisplayRole) {
        // Under another regime the status and tax heads take the regime's names, the status head
        // being the tax number label followed by Status.
        if (!m_company.isIndianGst() && section == GstinStatus)
            return m_company.taxNumberLabel() + QStringLiteral(" Status");
        if (!m_company.isIndianGst() && section == Cgst)
            return m_company.taxLabel();
        return titles[section];
    }
    if (role == Qt::TextAlignmentRole)
        return section >= Taxable ? int(Qt::AlignRight | Qt::AlignVCenter)
                                  : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}
