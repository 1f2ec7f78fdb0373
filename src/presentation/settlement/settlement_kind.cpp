// The two kinds of the settlement screen.
#include "presentation/settlement/settlement_kind.h"

#include "presentation/widgets/theme.h"

// Built once on the first call and kept for the program's life; SettlementScreen keeps only a
// reference to its kind, so the returned object must outlive every screen.
const SettlementScreenKind& receiptScreenKind() {
    // Receipts pick CUSTOMER accounts, read the past receipts' party from customer_name and show a
    // person avatar with the blue badge.
    static const SettlementScreenKind kind{
        .kind = settlement::Kind::Receipt,
        .name = QStringLiteral("receipt"),
        .partyType = QStringLiteral("CUSTOMER"),
        .partyPrompt = QStringLiteral("Select a Customer Account..."),
        .trail = QStringLiteral("RECEIPT ENTRY"),
        .historyHeading = QStringLiteral("RECENT RECEIPTS"),
        .historyEmpty = QStringLiteral("No cash receipts found."),
        .sectionHeading = QStringLiteral("1. RECEIPT DETAILS"),
        .paymentModeFirst = false,
        .pickerTitle = QStringLiteral("Select Customer Account"),
        .badgeColour = theme::kAccentBlue,
        .shopFrontAvatar = false,
        .saveCaption = QStringLiteral("SAVE RECEIPT"),
        .savedMessage = QStringLiteral("Receipt voucher and allocations saved cleanly!"),
        .partyNameKey = QStringLiteral("customer_name"),
        .slipTitle = QStringLiteral("RECEIPT VOUCHER DETAILED SLIP"),
        .slipTotalCaption = QStringLiteral("TOTAL RECEIPT AMOUNT"),
        .slipPartyCaption = QStringLiteral("Received From:"),
    };
    return kind;
}

// Same lifetime as receiptScreenKind: a function-local static returned by reference.
const SettlementScreenKind& paymentScreenKind() {
    // Payments differ from receipts in the party type, the supplier_name key, the orange badge,
    // the shop-front avatar and a first form row that starts with Payment Mode.
    static const SettlementScreenKind kind{
        .kind = settlement::Kind::Payment,
        .name = QStringLiteral("payment"),
        .partyType = QStringLiteral("SUPPLIER"),
        .partyPrompt = QStringLiteral("Select a Supplier Account..."),
        .trail = QStringLiteral("PAYMENT ENTRY"),
        .historyHeading = QStringLiteral("RECENT PAYMENTS"),
        .historyEmpty = QStringLiteral("No cash payments found."),
        .sectionHeading = QStringLiteral("1. PAYMENT DETAILS"),
        .paymentModeFirst = true,
        .pickerTitle = QStringLiteral("Select Supplier Account"),
        .badgeColour = theme::kAccentOrange,
        .shopFrontAvatar = true,
        .saveCaption = QStringLiteral("SAVE PAYMENT"),
        .savedMessage = QStringLiteral("Payment voucher and allocations saved cleanly!"),
        .partyNameKey = QStringLiteral("supplier_name"),
        .slipTitle = QStringLiteral("PAYMENT VOUCHER DETAILED SLIP"),
        .slipTotalCaption = QStringLiteral("TOTAL PAYMENT AMOUNT"),
        .slipPartyCaption = QStringLiteral("Paid To:"),
    };
    return kind;
}
