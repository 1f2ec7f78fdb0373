// The desk's list models.
#include "presentation/quotations/quotation_lists.h"

#include "domain/number_text.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/theme.h"

#include <QBrush>

namespace {

// Only a null cell takes the fallback; any other value, even an empty string, is shown as its
// text.
QString storedOr(const QVariant& value, const QString& fallback) {
    return value.isNull() ? fallback : value.toString();
}

// A stored number as the table holds it: a real in the real-number form.
QString storedNumber(const QVariant& value) {
    // A null tax shows as nothing, so the catalogue line then ends in a bare "%".
    if (value.isNull())
        return QString();
    // A double goes through numtext::real, so 18.0 and 18.5 read as the table's own real form;
    // text and integer cells are shown as stored.
    return value.typeId() == QMetaType::Double ? numtext::real(value.toDouble()) : value.toString();
}

QString moneyOf(const QVariant& value, const money::Format& format) {
    // A null amount is shown as zero in the company's money form rather than as a blank.
    return quotations::moneyText(value.isNull() ? 0.0 : value.toDouble(), format);
}

} // namespace

sqlite::RowSet rowsWhere(const sqlite::RowSet& rows,
                         const std::function<bool(const sqlite::RowView&)>& keep) {
    // The new set takes the input's columns, so an empty input or one where nothing passes still
    // gives a set with the same columns.
    sqlite::RowSet kept(rows.columns());
    // One cell list is reused for every row and cleared before each, so every appended row has
    // exactly columnCount cells.
    QVariantList cells;
    for (const sqlite::RowView& row : rows) {
        if (!keep(row))
            continue;
        cells.clear();
        for (qsizetype c = 0; c < rows.columnCount(); ++c)
            cells << row.at(c);
        kept.appendRow(cells);
    }
    return kept;
}

// The quantity stays a QVariant so the stored form travels on; only a missing one is replaced, by
// the integer 1.
QList<QuotationCartLine> cartLinesOf(const sqlite::RowSet& items) {
    QList<QuotationCartLine> lines;
    for (const sqlite::RowView& item : items) {
        const QVariant quantity = item.value("quantity");
        const QVariant rate = item.value("rate");
        const QVariant tax = item.value("tax_rate");
        const QVariant unit = item.value("product_unit");
        lines.append(QuotationCartLine{
            item.value("product_id").toLongLong(), item.value("item_name").toString(),
            quantity.isNull() ? QVariant(qint64(1)) : quantity, rate.isNull() ? 0.0 : rate.toDouble(),
            tax.isNull() ? 0.0 : tax.toDouble(), unit.isNull() ? quotations::kDefaultUnit : unit.toString()});
    }
    return lines;
}

// The format is captured as a pointer and read each time a price is drawn, so it must outlive the
// model, and a changed format shows at the next redraw.
RowSetModel* makeCatalogueModel(QObject* parent, const money::Format* format) {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    return new RowSetModel({RowSetColumn(QStringLiteral("Product"), QStringLiteral("name"))
                                .withText([](const QVariant& name, const sqlite::RowView& row) {
                                    // A product named "Tea" with no code reads "Tea" over "SKU:
                                    // N/A  •  Unit: " and its unit, then "  •  Tax: " and its tax
                                    // with "%".
                                    return storedOr(name, quotations::kUnnamedItem) +
                                           QStringLiteral("\nSKU: ") +
                                           storedOr(row.value("item_code"), QStringLiteral("N/A")) +
                                           QStringLiteral("  •  Unit: ") +
                                           storedOr(row.value("unit"), quotations::kDefaultUnit) +
                                           QStringLiteral("  •  Tax: ") +
                                           storedNumber(row.value("tax_percent")) + QLatin1Char('%');
                                }),
                            RowSetColumn(QStringLiteral("Price"), QStringLiteral("selling_price"), right)
                                .withText([format](const QVariant& price, const sqlite::RowView&) {
                                    return moneyOf(price, *format);
                                })},
                           parent);
}

SavedQuotationsModel::SavedQuotationsModel(QObject* parent)
    : RowSetModel({RowSetColumn(QStringLiteral("Quotation"), QStringLiteral("voucher_number"))
                       .withText([](const QVariant& number, const sqlite::RowView& row) {
                           // The voucher number stands over the party's name, split by a newline,
                           // which data() relies on to place its label.
                           return storedOr(number, QStringLiteral("N/A")) + QLatin1Char('\n') +
                                  storedOr(row.value("party_name"), QStringLiteral("General Account Link"));
                       }),
                   RowSetColumn(QStringLiteral("Total"), QStringLiteral("total_amount"),
                                Qt::AlignRight | Qt::AlignVCenter)
                       .withText([this](const QVariant& total, const sqlite::RowView& row) {
                           // The total is written in m_money as it is when the cell is drawn, so
                           // setMoney takes effect at the next redraw.
                           return moneyOf(total, m_money) + QLatin1Char('\n') +
                                  storedOr(row.value("voucher_date"), {});
                       })},
                  parent) {}

// Every cell is marked changed, since the old edited row and the new one may be anywhere; with no
// rows there is nothing to repaint.
void SavedQuotationsModel::setEditingId(std::optional<qint64> id) {
    m_editingId = id;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool SavedQuotationsModel::isEdited(int row) const {
    // With no quotation being edited no row counts; otherwise the row whose id matches does.
    return m_editingId && rowAt(row).value("id").toLongLong() == *m_editingId;
}

// Only the first column's text, the colours of the edited row and the first column's icon differ
// from the base model; every other case falls through to it.
QVariant SavedQuotationsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const bool edited = isEdited(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The edited entry says so beside its number.
        if (edited && index.column() == 0) {
            QString text = RowSetModel::data(index, role).toString();
            // The label goes in before the newline: "Q-7" over "Acme" becomes "Q-7   ACTIVE EDIT"
            // over "Acme".
            return text.insert(text.indexOf(QLatin1Char('\n')), QStringLiteral("   ACTIVE EDIT"));
        }
        break;
    case Qt::BackgroundRole:
        return edited ? QVariant(QBrush(theme::kPrimaryContainer)) : QVariant();
    case Qt::ForegroundRole:
        return edited ? QVariant(QBrush(theme::kAccentBlue)) : QVariant();
    case Qt::DecorationRole:
        // Every row's first column carries the receipt icon, edited or not.
        return index.column() == 0 ? QVariant(glyphIcon(Glyph::LongReceipt, theme::kAccentBlue, 20))
                                   : QVariant();
    default:
        break;
    }
    return RowSetModel::data(index, role);
}

void QuotationCartModel::setLines(const QList<QuotationCartLine>& lines) {
    // The whole list is replaced, so views are reset rather than told of single rows.
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

int QuotationCartModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

int QuotationCartModel::columnCount(const QModelIndex& parent) const {
    // Four figure columns, 0 to 3, and the remove column at 4, which has no text of its own.
    return parent.isValid() ? 0 : kRemoveColumn + 1;
}

QVariant QuotationCartModel::data(const QModelIndex& index, int role) const {
    // A row past the end of the lines gives nothing, whatever the role.
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const QuotationCartLine& line = m_lines.at(index.row());
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter))
                                   : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    // A name cut to fit its column reads whole under the pointer.
    if (role == Qt::ToolTipRole && index.column() == 0)
        return data(index, Qt::DisplayRole);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        // A line named "Tea" with a 5 percent tax reads "Tea" over "Tax Break: 5%".
        return line.name + QStringLiteral("\nTax Break: ") + numtext::real(line.taxRate) + QLatin1Char('%');
    case 1:
        return quotations::quantityText(line.quantity) + QLatin1Char(' ') + line.unit;
    case 2:
        return quotations::moneyText(line.rate, m_money);
    case 3:
        // The line's amount comes from amount(), written in the company's money form.
        return quotations::moneyText(line.amount(), m_money);
    default:
        return {};
    }
}

QVariant QuotationCartModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList headings = {QStringLiteral("ITEM DESCRIPTION"), QStringLiteral("QTY"),
                                         QStringLiteral("PRICE"), QStringLiteral("TOTAL"), QString()};
    // Vertical headers and sections outside 0 to 4 are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= headings.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return headings.at(section);
    // Headings stand over their figures: the description at the left, the amounts at the right.
    if (role == Qt::TextAlignmentRole)
        return section == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}
