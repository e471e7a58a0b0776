#pragma once

// Reads the two halves of a grid template: "Grid" and "Templet".

#include "controls/cards/draw_tree_options.h"
#include "controls/cards/market_rows.h"
#include "controls/cards/template_node.h"
#include "controls/cards/virtual_component.h"

#include <memory>

/// `options` with everything that a template sets taken from the "Grid" element.
DrawTreeOptions ReadTemplateOptions(const TemplateNode& grid, DrawTreeOptions options);
std::vector<DrawTreeColumn> ReadTemplateColumns(const TemplateNode& grid);
std::vector<TFilterItem> ReadTemplateFilters(const TemplateNode& grid); ///< Leaves out those that are refused.
std::vector<TSortItem> ReadTemplateSorts(const TemplateNode& grid);

/// A "Component" element with its conditions, children and pictures. Raises an `Error` for an unknown kind, a refused
/// condition, a size that is no integer, or nesting without end.
std::unique_ptr<TVirtualComponent> ReadComponent(const TemplateNode& node, const QString& imageFolder, int depth = 0);
