#pragma once

class QAbstractItemView;

// A list in which nothing is chosen yet counts as standing before its first
// row: the first Down, Up, Home or Page Up chooses the first row (the toolkit
// would move on from the row it marks on taking the focus, or stay there and
// choose nothing). End and Page Down move as they always do.
void ChooseFirstRowOnFirstMove(QAbstractItemView* list);

// The list's current row framed by a dotted line while the list has the
// focus, however the focus came to it (the style marks it only after a key).
void ShowFocusMark(QAbstractItemView* list);
