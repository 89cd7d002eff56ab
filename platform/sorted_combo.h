#pragma once

#include <QStringList>

class QComboBox;
class QListWidget;

// A sorted combo box: its list stays in alphabetical order ignoring case,
// whatever order items are added in, and adding items never changes the text in
// its edit field (Qt would otherwise show the first item added to an empty list).
// Typing is never a choice from the list: no completion changes what is typed,
// and leaving the box with text that equals an item does not choose that item.
void MakeSortedComboBox(QComboBox* box);

// Adds many items in one step: sorted once here, so the box need not sort again.
void AddSortedItems(QComboBox* box, QStringList items);

// A sorted list box, in the same order as the sorted combo box: each item goes
// in after every item that sorts before it or equal to it.
void AddSortedItem(QListWidget* box, const QString& text);
void AddSortedItems(QListWidget* box, QStringList items);
