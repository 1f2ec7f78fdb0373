// The dialog that adds a head to the chart: its title, its category and, for an asset, its
// sub-type and opening. It is window-modal and opened with open(), so it never blocks; a click
// outside or Escape does not close it, and a failed save leaves it open with what was typed.
#pragma once

#include "presentation/widgets/dialog_frame.h"

class QComboBox;
class QPushButton;
class FormField;

// What the dialog holds; the screen keeps the category and type for the next opening.
struct HeadDraft {
    QString category = QStringLiteral("ASSETS");
    QString accountType = QStringLiteral("BANK");
    QString title;
    QString opening;
    int places = 2; // the company's, which the opening's hint shows
};

class AddAccountHeadDialog : public DialogFrame {
    Q_OBJECT
public:
    AddAccountHeadDialog(QWidget* screen, const HeadDraft& draft);

    HeadDraft draft() const;
    // The title's check and, while it is shown, the opening's; true when both pass.
    bool validate();

Q_SIGNALS:
    void saveRequested();
    // The category or the sub-type was chosen.
    void draftChanged(const HeadDraft& draft);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void putIconBeforeTitle();
    void chooseCategory(int index);
    void chooseSubType(int index);
    void redraw();

    HeadDraft m_draft;
    FormField* m_title = nullptr;
    QComboBox* m_category = nullptr;
    QWidget* m_assetBox = nullptr;
    QComboBox* m_subType = nullptr;
    FormField* m_opening = nullptr;
};
