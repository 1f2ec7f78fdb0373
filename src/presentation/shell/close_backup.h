// The backup on close: as the program ends (its exit on the dashboard, or its window closed), the
// book is copied into the backup folder when the configuration's switch says so. A copy that
// fails is said before the program ends; it ends all the same.
#pragma once

class QWidget;

namespace shell {

// Makes the copy, or tells over `parent` why it could not be made.
void backupOnClose(QWidget* parent);

} // namespace shell
