// The setup wizard. For now a page that names itself; the wizard's steps come with their own work.
#include "presentation/setup_screen.h"

#include <QLabel>
#include <QVBoxLayout>

SetupScreen::SetupScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("setupScreen"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Setup"));
    title->setObjectName(QStringLiteral("setupTitle"));
    title->setProperty("role", "title");
    layout->addWidget(title, 0, Qt::AlignCenter);
}
