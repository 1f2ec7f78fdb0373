// The pictograms of the update dialogs: the new-release badge and the system-update device.
#pragma once

#include <QPixmap>

QPixmap newReleasePixmap(int size);
QPixmap systemUpdatePixmap(int size);
