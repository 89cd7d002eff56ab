#pragma once

#include <string>
#include <vector>

#include <QStringList>

class QComboBox;
class QListWidget;

// A sorted combo box: its list stays in alphabetical order ignoring case,
// whatever order items are added in, and adding items never changes the text in
// its edit field (Qt would otherwise show the first item added to an empty list).
// Typing is never a choice from the list: no completion changes what is typed,
// and leaving the box with text that equals an item does not choose that item.
void MakeSortedComboBox(QComboBox* box);

// Adds many items of 8-bit text in one step: sorted once here by the call
// box's order (rules/call_sign_order.h), the same order the box keeps, so
// the box checks only where the batch meets the items it already holds.
void AddSortedItems(QComboBox* box, std::vector<std::string> items);
// Adds one item at its place, found by halving, after every item equal to it:
// where the box would have sorted it, without sorting the rest again.
void AddSortedItem(QComboBox* box, const QString& text);

// A sorted list box, in the same order as the sorted combo box: each item goes
// in after every item that sorts before it or equal to it.
void AddSortedItem(QListWidget* box, const QString& text);
void AddSortedItems(QListWidget* box, QStringList items);
