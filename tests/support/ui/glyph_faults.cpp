// The glyph checks.
#include "support/ui/glyph_faults.h"

#include "presentation/widgets/elided_label.h"
#include "presentation/widgets/fit_label.h"
#include "presentation/widgets/marked_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QTabBar>
#include <QToolButton>

#include <typeinfo>

namespace testing_support::ui {

namespace {

// U+200D is the zero-width joiner and U+FE00 to U+FE0F are the variation selectors; they bind
// emoji sequences and have no glyph of their own.
bool isJoinerOrSelector(char32_t c) {
    return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

// The texts `w` paints with its own font; none for a widget that paints its text its own way.
QStringList shownTexts(const QWidget* w) {
    // Exact dynamic types are compared, so a subclass of QLabel or of a button that paints its own
    // text is not read. MarkedLabel and QTabBar go through qobject_cast and so match their
    // subclasses too.
    const std::type_info& type = typeid(*w);
    if (auto* marked = qobject_cast<const MarkedLabel*>(w))
        return {marked->shownWords()};
    if (type == typeid(QLabel) || type == typeid(ElidedLabel) || type == typeid(FitLabel)) {
        const auto* label = static_cast<const QLabel*>(w);
        // Rich text yields an empty string, which has no characters to miss, because its markup is
        // not what gets painted.
        return {label->textFormat() == Qt::RichText ? QString() : label->text()};
    }
    if (type == typeid(QPushButton) || type == typeid(QToolButton) || type == typeid(QCheckBox) ||
        type == typeid(QRadioButton))
        return {static_cast<const QAbstractButton*>(w)->text()};
    if (type == typeid(QLineEdit)) {
        const auto* line = static_cast<const QLineEdit*>(w);
        return {line->text(), line->placeholderText()};
    }
    if (type == typeid(QComboBox))
        return {static_cast<const QComboBox*>(w)->currentText()};
    if (auto* tabs = qobject_cast<const QTabBar*>(w)) {
        QStringList out;
        for (int i = 0; i < tabs->count(); ++i)
            out << tabs->tabText(i);
        return out;
    }
    return {};
}

QString describe(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

} // namespace

QStringList charactersWithoutGlyph(const QString& text, const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    QStringList missing;
    // toUcs4 joins surrogate pairs, so a character above U+FFFF is checked as one code point.
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || QChar::isSpace(c) || isJoinerOrSelector(c) || face.supportsCharacter(c))
            continue;
        // The figure is padded to at least four hex digits: 0x3A9 gives "U+03A9" and 0x1F600 gives
        // "U+1F600".
        const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        // Each missing character is listed once, in the order it first appears.
        if (!missing.contains(code))
            missing << code;
    }
    return missing;
}

QStringList missingGlyphs(QWidget* root) {
    QStringList faults;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // The root is prepended because findChildren returns only its descendants.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        for (const QString& text : shownTexts(w)) {
            const QStringList missing = charactersWithoutGlyph(text, w->font());
            if (!missing.isEmpty())
                faults << QStringLiteral("%1 \"%2\": no glyph for %3")
                              .arg(describe(w), text.left(40), missing.join(QStringLiteral(", ")));
        }
    }
    return faults;
}

} // namespace testing_support::ui
