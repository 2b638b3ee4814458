#pragma once
// The program's icon (icon 128) as Qt pixmaps, for the window and the icon controls.

#include <QIcon>
#include <QPixmap>

namespace kotari::qt {

QIcon ProgramIcon();  // every built-in size
QPixmap ProgramIconPixmap(int size);

}  // namespace kotari::qt
