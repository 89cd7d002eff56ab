#pragma once

#include <QStringList>

class QComboBox;

// A sorted combo box: its list stays in alphabetical order ignoring case,
// whatever order items are added in, and adding items never changes the text in
// its edit field (Qt would otherwise show the first item added to an empty list).
// Typing is never a choice from the list: no completion changes what is typed,
// and leaving the box with text that equals an item does not choose that item.
void MakeSortedComboBox(QComboBox* box);

// Adds many items in one step: sorted once here, so the box need not sort again.
void AddSortedItems(QComboBox* box, QStringList items);
