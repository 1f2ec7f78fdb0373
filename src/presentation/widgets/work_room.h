// The least room a work area keeps: a cart, an allocation grid, a document list or a party list
// asks its layout for the height of a few whole rows, so that the panes around it give way first.
#pragma once

class QAbstractItemView;

namespace work_room {

// Rows a list a person works in shows whole on the smallest window the program is used on.
inline constexpr int kLeastRows = 5;

// The height that shows `rows` rows of `view` whole, with its header and frame.
int heightForRows(const QAbstractItemView* view, int rows = kLeastRows);
// Keeps that height as the view's least, again whenever its model changes.
void keepRoomForRows(QAbstractItemView* view, int rows = kLeastRows);

} // namespace work_room
