// The ACCOUNT DETAILS tab of the party master: a read-only view of the party picked in the
// register (its header, three figures and five details), or a line asking for a pick.
#pragma once

#include "domain/money.h"
#include "presentation/widgets/theme.h"

#include <QScrollArea>
#include <QVariantMap>

#include <optional>

class PartyInspectionPanel : public QScrollArea {
    Q_OBJECT
public:
    explicit PartyInspectionPanel(QWidget* parent = nullptr);

    // The party to show, with the opening it was created with; nothing shows the placeholder.
    // Amounts in the company's `format`.
    // The tax number's line names the regime's number; "GSTIN" until set.
    void setTaxNumberLabel(const QString& label) { m_taxNumberLabel = label; }
    void showParty(const std::optional<QVariantMap>& party, double opening, const money::Format& format);

private:
    QString m_taxNumberLabel = QStringLiteral("GSTIN");
    QWidget* buildReadOnlyInspectionTerminalView(const std::optional<QVariantMap>& party, double opening,
                                                 const money::Format& format);
    QWidget* buildPlaceholder();
    QWidget* buildHeaderCard(const QVariantMap& party);
    QWidget* buildInspectionDataRow(const QString& name, const QString& label, const QString& value,
                                    bool isMono = false, bool highlighted = false);
    QWidget* buildInspectionMetricsCard(const QString& name, const QString& title, const QString& value,
                                        const QString& caption, const QColor& valueColour = theme::kBlueGrey);
};
