// The program's look: Fusion with one palette derived from a blue primary in the Material 3
// manner, and the stylesheet in the resources. Every colour the screens paint or style with is
// named here; the stylesheet refers to them as @name.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QApplication;

namespace theme {

// The tonal palette.
inline const QColor kPrimary{0x00, 0x61, 0xA4};
inline const QColor kPrimaryHover{0x1A, 0x6F, 0xB0};
inline const QColor kPrimaryPressed{0x00, 0x4A, 0x7F};
inline const QColor kOnPrimary{0xFF, 0xFF, 0xFF};
inline const QColor kPrimaryContainer{0xD1, 0xE4, 0xFF};
inline const QColor kOnPrimaryContainer{0x00, 0x1D, 0x36};
inline const QColor kSurface{0xFD, 0xFC, 0xFF};
inline const QColor kSurfaceContainer{0xF0, 0xF4, 0xFA};
inline const QColor kOnSurface{0x1A, 0x1C, 0x1E};
inline const QColor kOnSurfaceVariant{0x43, 0x47, 0x4E};
inline const QColor kOutline{0x73, 0x77, 0x7F};
inline const QColor kOutlineVariant{0xC3, 0xC7, 0xCF};
inline const QColor kWhite{0xFF, 0xFF, 0xFF};
inline const QColor kError{0xBA, 0x1A, 0x1A};
inline const QColor kSuccess{0x2E, 0x7D, 0x32};
inline const QColor kWarning{0xEF, 0x6C, 0x00};
// The boot page behind the spinner, the title bars and the panel headers.
inline const QColor kNavy{0x0D, 0x1B, 0x3E};

// Surfaces and edges of pages, cards and tables.
inline const QColor kPageBackground{0xF2, 0xF4, 0xF8};
inline const QColor kCardEdge{0xDD, 0xE1, 0xE7};
inline const QColor kHoverFill{0xF5, 0xF9, 0xFF};
inline const QColor kRowHover{0xF3, 0xF6, 0xFB};
inline const QColor kHoverEdge{0x9E, 0xC3, 0xEA};
inline const QColor kDivider{0xE6, 0xE8, 0xEC};
inline const QColor kGridLine{0xE1, 0xE2, 0xE8};
inline const QColor kHeaderFill{0xE7, 0xEE, 0xF8};
inline const QColor kMutedText{0x6B, 0x70, 0x78};
inline const QColor kChevron{0x9A, 0x9F, 0xA8};
inline const QColor kDisabledFill{0xDF, 0xE2, 0xEB};
inline const QColor kDisabledText{0x8C, 0x91, 0x99};
inline const QColor kFilledInput{0xE0, 0xE3, 0xEB};
inline const QColor kFilledInputFocus{0xD8, 0xDE, 0xE9};
inline const QColor kChipEdge{0xC9, 0xCE, 0xD6};
inline const QColor kChipHover{0xEE, 0xF4, 0xFC};
inline const QColor kScrollHandle{0xB8, 0xBD, 0xC6};
inline const QColor kScrollHandleHover{0x8C, 0x91, 0x99};
// On the navy panels.
inline const QColor kBrandText{0xC3, 0xD0, 0xE8};
inline const QColor kBrandMuted{0x8F, 0xA3, 0xC7};
inline const QColor kOnNavyEdge{0xFF, 0xFF, 0xFF, 0x8C};
inline const QColor kOnNavyHover{0xFF, 0xFF, 0xFF, 0x1F};
inline const QColor kOnNavyPressed{0xFF, 0xFF, 0xFF, 0x33};
inline const QColor kAmber{0xFF, 0xC1, 0x07};
inline const QColor kConfigOrange{0xFF, 0x98, 0x00};

// Danger and warning surfaces.
inline const QColor kDanger{0xB7, 0x1C, 0x1C};
inline const QColor kDangerFill{0xFF, 0xEB, 0xEE};
inline const QColor kDangerHover{0xFF, 0xDD, 0xE2};
inline const QColor kDangerEdge{0xF3, 0xB6, 0xBD};
inline const QColor kOutOfStockFill{0xFF, 0xCD, 0xD2};
inline const QColor kWarningStrong{0xE6, 0x51, 0x00};
inline const QColor kWarningFill{0xFF, 0xF3, 0xE0};
inline const QColor kLowStockFill{0xFF, 0xEC, 0xB3};
inline const QColor kWarningEdge{0xFF, 0xCC, 0x80};
inline const QColor kWarningInk{0x5D, 0x40, 0x37};

// The hues that tell one module, figure or notice from another.
inline const QColor kAccentGreen{0x2E, 0x7D, 0x32};
inline const QColor kAccentBlue{0x15, 0x65, 0xC0};
inline const QColor kAccentTeal{0x00, 0x89, 0x7B};
inline const QColor kAccentRed{0xE5, 0x39, 0x35};
inline const QColor kAccentDeepRed{0xC6, 0x28, 0x28};
inline const QColor kAccentOrange{0xEF, 0x6C, 0x00};
inline const QColor kAccentIndigo{0x39, 0x49, 0xAB};
inline const QColor kAccentBlueGrey{0x54, 0x6E, 0x7A};
inline const QColor kAccentPurple{0x8E, 0x24, 0xAA};
inline const QColor kAccentBrown{0x6D, 0x4C, 0x41};
// The floating notices and the snack bar.
inline const QColor kNoticeSuccess{0x38, 0x8E, 0x3C};
inline const QColor kNoticeError{0xD3, 0x2F, 0x2F};
inline const QColor kNoticeWarning{0xEF, 0x6C, 0x00};
inline const QColor kNoticeInfo{0x15, 0x65, 0xC0};
// The barrier a dialog lays over its window.
inline const QColor kScrim{0x00, 0x00, 0x00, 0x8A};

// The party and account masters: slate surfaces, the two kinds of party, the chart's groups.
inline const QColor kSlate{0x1E, 0x29, 0x3B};
inline const QColor kSlateHover{0x33, 0x41, 0x55};
inline const QColor kBlueGrey{0x64, 0x74, 0x8B};
inline const QColor kSlateEdge{0xE2, 0xE8, 0xF0};
inline const QColor kSlateFill{0xF1, 0xF5, 0xF9};
inline const QColor kSlateText{0x0F, 0x17, 0x2A};
inline const QColor kCustomerGreen{0x10, 0xB9, 0x81};
inline const QColor kSupplierOrange{0xF9, 0x73, 0x16};
inline const QColor kSelectedRow{0xE0, 0xF2, 0xFE};
inline const QColor kLedgerGreen{0x16, 0x65, 0x34};
inline const QColor kMappedFill{0xEC, 0xFD, 0xF5};
inline const QColor kMappedEdge{0xA7, 0xF3, 0xD0};
inline const QColor kGroupAssetsBadge{0x2E, 0x7D, 0x32};
inline const QColor kGroupAssetsIcon{0x38, 0x8E, 0x3C};
inline const QColor kGroupCustomersBadge{0x00, 0x79, 0x6B};
inline const QColor kGroupCustomersIcon{0x00, 0x89, 0x7B};
inline const QColor kGroupLiabilitiesBadge{0x45, 0x5A, 0x64};
inline const QColor kGroupLiabilitiesIcon{0x60, 0x7D, 0x8B};
inline const QColor kGroupSuppliersBadge{0x7B, 0x1F, 0xA2};
inline const QColor kGroupSuppliersIcon{0x8E, 0x24, 0xAA};
inline const QColor kGroupEquityBadge{0xFF, 0x8F, 0x00};
inline const QColor kGroupEquityIcon{0xFF, 0xA0, 0x00};
inline const QColor kGroupIncomeBadge{0x19, 0x76, 0xD2};
inline const QColor kGroupIncomeIcon{0x1E, 0x88, 0xE5};
inline const QColor kGroupExpensesBadge{0xEF, 0x6C, 0x00};
inline const QColor kGroupExpensesIcon{0xF5, 0x7C, 0x00};
// The debit note's accent.
inline const QColor kDeepPurple{0x5E, 0x35, 0xB1};

struct NamedColour {
    const char* name;
    QColor colour;
};
// The colours the stylesheet may name, each as "@" and its name.
const QList<NamedColour>& styleSheetColours();

// The stylesheet text with every @name replaced by its colour. A name not in the list is left
// as written, so a test can find it.
QString expandColours(const QString& styleSheet);
// The resource stylesheet, expanded.
QString styleSheet();

void apply(QApplication& app);

} // namespace theme
