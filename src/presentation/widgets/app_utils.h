// AppUtils: short coloured notices that float near the top right of the window for 2.4 seconds.
// A new notice replaces the one shown. Only the purchase entry screen uses them.
#pragma once

#include "presentation/widgets/theme.h"

#include <QColor>
#include <QString>

class QWidget;

// The icons a notice can carry, drawn in white at 16 units.
enum class ToastIcon {
    checkCircleRounded,
    errorOutlineRounded,
    warningAmberRounded,
};

class AppUtils {
public:
    AppUtils() = delete;

    static constexpr int kToastDurationMs = 2400;
    static inline const QColor kSuccessColor = theme::kNoticeSuccess;
    static inline const QColor kErrorColor = theme::kNoticeError;
    static inline const QColor kWarningColor = theme::kNoticeWarning;
    static inline const QString kErrorText =
        QStringLiteral("Unexpected Error in purchase entry logic pipeline.");
    static inline const QString kWarningText = QStringLiteral("Please input a valid Supplier Invoice No.");

    // `context` is any widget of the screen; the notice floats over its window.
    static void showToast(const QColor& color, QWidget* context, ToastIcon icon, const QString& message);
    static void toastSuccess(QWidget* context, const QString& message);
    static void toastError(QWidget* context);
    // kErrorText followed by `outcome` (a full disk's "nothing was saved").
    static void toastError(QWidget* context, const QString& outcome);
    static void toastWarning(QWidget* context);
};
