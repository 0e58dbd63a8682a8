#pragma once

#include <QString>

#include <cstdint>

class StructTreeItem;

// Tree image index of an item type; -1 for codes without an image.
int ItemTypeImageIndex(std::int32_t type);

// Text of the tree's second column: always empty.
QString ItemColumnText(const StructTreeItem *item);
